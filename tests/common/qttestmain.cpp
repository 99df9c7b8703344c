// The main of the Qt test programs: offscreen unless a platform is chosen, and the
// built-in English texts installed as the program installs them.
#include "texts/texts.h"

#include <QApplication>
#include <QTranslator>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The built-in English texts, as the program installs them.
    QTranslator english;
    if (english.load(QStringLiteral(":/i18n/strings_en.qm")))
        QApplication::installTranslator(&english);
    zumvo::installEngineTexts();
    return RUN_ALL_TESTS();
}
