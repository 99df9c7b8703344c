// Golden reports: every folder under golden/ is one case, run as a user would run it.
// A case holds one document (any name other than those below), optionally the settings
// file zumvo.conf, and the expected report.txt and/or report.csv; "${DIR}" in them stands
// for the folder the document is analysed in. Setting ZUMVO_GOLDEN_WRITE=1 writes what the
// program gives into the case folders instead of comparing (read them before committing).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QStringList kCaseFiles = {QStringLiteral("zumvo.conf"), QStringLiteral("report.txt"),
                                QStringLiteral("report.csv")};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The first line where two texts differ, for a readable failure.
std::string firstDifference(const QByteArray &expected, const QByteArray &actual)
{
    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QByteArray el = e.value(i, "<end>");
        const QByteArray al = a.value(i, "<end>");
        if (el != al)
            return "line " + std::to_string(i + 1) + "\n  expected: " + el.toStdString() +
                   "\n  actual:   " + al.toStdString();
    }
    return {};
}

// Runs the program on the case's document in a fresh folder; the report's bytes, or an
// empty array after a failure that the test has reported.
QByteArray runCase(const QDir &caseDir, const QString &document, const QString &report,
                   QString &runDir)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    dir.setAutoRemove(true);
    runDir = dir.path();
    const QString configDir = dir.filePath(QStringLiteral("config/Brellix"));
    QDir().mkpath(configDir);
    if (caseDir.exists(QStringLiteral("zumvo.conf")))
        QFile::copy(caseDir.filePath(QStringLiteral("zumvo.conf")),
                    configDir + QStringLiteral("/zumvo.conf"));
    QFile::copy(caseDir.filePath(document), dir.filePath(document));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    const QString platform = qEnvironmentVariable("ZUMVO_TEST_PLATFORM");
    if (!platform.isEmpty() && platform != QLatin1String("unset"))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    // English reports whatever the tester's locale: a German module is built beside the program.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(ZUMVO_EXE),
            {dir.filePath(document), QStringLiteral("-R"), report, QStringLiteral("-Q")});
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "zumvo did not end";
        return {};
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QByteArray written = readAll(dir.filePath(report));
    dir.remove();
    return written;
}

TEST(GoldenReports, EveryCaseGivesItsReports)
{
    const QDir root(QStringLiteral(ZUMVO_GOLDEN_DIR));
    const QStringList cases = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(cases.isEmpty()) << "no golden cases in " << root.path().toStdString();
    const bool rewrite = qEnvironmentVariableIntValue("ZUMVO_GOLDEN_WRITE") == 1;
    for (const QString &name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QDir caseDir(root.filePath(name));
        QStringList documents = caseDir.entryList(QDir::Files, QDir::Name);
        for (const QString &known : kCaseFiles)
            documents.removeAll(known);
        ASSERT_EQ(documents.size(), 1) << "a case holds exactly one document";
        int reports = 0;
        for (const QString &report : {QStringLiteral("report.txt"), QStringLiteral("report.csv")}) {
            const QString expectedPath = caseDir.filePath(report);
            if (!rewrite && !QFile::exists(expectedPath))
                continue;
            ++reports;
            SCOPED_TRACE(report.toStdString());
            QString runDir;
            const QByteArray actual = runCase(caseDir, documents.constFirst(), report, runDir);
            QByteArray general = actual;
            general.replace(runDir.toUtf8(), "${DIR}");
            if (rewrite) {
                EXPECT_TRUE(writeAll(expectedPath, general));
                continue;
            }
            const QByteArray expected = readAll(expectedPath);
            EXPECT_TRUE(general == expected) << firstDifference(expected, general);
        }
        EXPECT_GT(reports, 0) << "a case expects at least one report";
    }
}

} // namespace
