// The built program, with the German module built beside it, started in the user's locale:
// the report follows the user's languages. No de_DE locale needs to be installed, as only
// the variables are read.
#include "programenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A -R -Q run of a small page with exactly the locale variables given; the report's bytes.
QByteArray reportIn(const QStringList &locale, QByteArray *err)
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("page.html")));
    EXPECT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Red Apple</title></head><body><p>An apple a day. Red "
               "apples!</p></body></html>\n");
    page.close();

    const QProcessEnvironment env =
        programEnvironment(dir.filePath(QStringLiteral("config")), locale);

    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(ZUMVO_EXE), {QStringLiteral("page.html"), QStringLiteral("-R"),
                                        QStringLiteral("r.txt"), QStringLiteral("-Q")});
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "zumvo did not end";
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    *err = p.readAllStandardError();
    QFile report(dir.filePath(QStringLiteral("r.txt")));
    return report.open(QIODevice::ReadOnly) ? report.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(CommandLineRun, TheReportIsInTheUsersLanguage)
{
    struct Case
    {
        QStringList locale;
        bool german;
    };
    const Case cases[] = {
        {{"LANG=de_DE.UTF-8"}, true},
        {{"LANG=de_AT.UTF-8"}, true},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=fr:de"}, true},
        {{"LANG=C.UTF-8"}, false},
        {{}, false},
        {{"LANG=C.UTF-8", "LANGUAGE=de"}, false}, // as gettext: the C locale ignores LANGUAGE
        {{"LANG=de_DE.UTF-8", "LC_ALL=C"}, false},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, false},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.join(QLatin1Char(' ')).toStdString());
        QByteArray err;
        const QByteArray report = reportIn(c.locale, &err);
        EXPECT_EQ(err, QByteArray()) << "no module refused";
        const QByteArrayList expected =
            c.german
                ? QByteArrayList{" Bericht\r\n\r\nDateiname = ",
                                 "\r\nWortzahl des Dokuments = 6\r\n",
                                 "alle\r\nZeichen einschlie\xc3\x9flich",
                                 "\r\nWort  |Anzahl|Prozent|Titel|"}
                : QByteArrayList{" Report\r\n\r\nFile name = ", "\r\nDocument word count = 6\r\n",
                                 "\r\nWord  |Count|Percent|Title|"};
        for (const QByteArray &line : expected)
            EXPECT_TRUE(report.contains(line)) << line.constData() << "\n" << report.constData();
    }
}
