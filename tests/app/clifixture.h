// The built program run as a user would, without a display, in a fresh settings folder;
// shared by the command-line tests.
#pragma once

#include "programenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

struct RunResult
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

struct CliFixture
{
    QTemporaryDir dir;
    QString program = QStringLiteral(ZUMVO_EXE);
    QStringList runAsNobody; // e.g. setpriv with its switches, when set
    QString forcedPlatform;  // QT_QPA_PLATFORM for the program, when set
    // The locale variables of the program, NAME=VALUE; none of the tester's are passed on,
    // so the built German module beside the program is not taken by chance.
    QStringList locale{QStringLiteral("LANG=C.UTF-8")};

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void write(const char *name, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const char *name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void settings(const QByteArray &options) const
    {
        write("config/Brellix/zumvo.conf", "[Options]\n" + options);
    }
    // Runs in the child before the program starts (limits, signal dispositions).
    std::function<void()> childSetup;

    RunResult run(const QStringList &args) const { return start(program, args); }
    // Arguments as bytes that need not be UTF-8 (QProcess would encode them): a shell
    // passes them on from printf escapes, such as "lat\\351.html".
    RunResult runEscaped(const QStringList &printfArgs) const
    {
        QString script = QStringLiteral("exec \"$0\"");
        for (const QString &a : printfArgs)
            script += QStringLiteral(" \"$(printf '%b' '%1')\"").arg(a);
        return start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, program});
    }
    RunResult start(const QString &executable, const QStringList &args) const
    {
        QProcess p;
        QProcessEnvironment env = programEnvironment(path("config"), locale);
        if (!forcedPlatform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), forcedPlatform);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        if (childSetup)
            p.setChildProcessModifier(childSetup);
        if (runAsNobody.isEmpty())
            p.start(executable, args);
        else
            p.start(runAsNobody.constFirst(), runAsNobody.mid(1) + QStringList{executable} + args);
        RunResult r;
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "zumvo did not end";
            return r;
        }
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }
};

inline constexpr char kPage[] = "<html><head><title>Red Apple</title>\n"
                                "<meta name=\"keywords\" content=\"apple, apple pie\">\n"
                                "</head><body><p>An apple a day. Red apples!</p></body></html>\n";

inline const QByteArray kDetails = "Document word count = 9\r\n"
                                   "Document character count = 41\r\n"
                                   "\r\n"
                                   "Title word count = 2\r\n"
                                   "Title character count = 9\r\n"
                                   "\r\n"
                                   "Meta Dadaravs word count = 3\r\n"
                                   "Meta Dadaravs characters count = 16\r\n"
                                   "\r\n"
                                   "Meta Description word count = 0\r\n"
                                   "Meta Description character count = 0\r\n"
                                   "\r\n"
                                   "The character counts shown takes into account all\r\n"
                                   "characters including punctuation and spaces.\r\n";
