// The main of the test programs that run without a display or a widget: a plain
// QCoreApplication, and the built-in English texts installed as the program installs them.
#include "texts/texts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QTranslator english;
    if (!english.load(QStringLiteral(":/i18n/strings_en.qm")))
        return 1;
    QCoreApplication::installTranslator(&english);
    zumvo::installEngineTexts();
    return RUN_ALL_TESTS();
}
