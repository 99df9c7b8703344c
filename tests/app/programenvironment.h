#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The program's environment in a test: no display, the platform under test
// (ZUMVO_TEST_PLATFORM, "unset" for none), its own settings folder, and exactly the locale
// variables given (NAME=VALUE), so the German module built beside the program is not
// taken because of the tester's locale.
inline QProcessEnvironment programEnvironment(const QString &configFolder,
                                              const QStringList &locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    const QString platform = qEnvironmentVariable("ZUMVO_TEST_PLATFORM");
    if (!platform.isEmpty() && platform != QLatin1String("unset"))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    for (const QString &variable : locale)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return env;
}
