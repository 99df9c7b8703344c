// The main window under a real X server, with and without a window manager: Xvfb with
// openbox, the program started, moved, ended with Exit and started again, its frame read back
// with xwininfo and xprop as the window manager placed it. Skipped where the tools are missing.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
QT_END_NAMESPACE

namespace {

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

void pause(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

// An X server of its own, with openbox on it when asked.
class XSession
{
public:
    XSession(bool windowManager, QSize screen)
        : m_windowManager(windowManager)
    {
        m_xvfb.setProgram(tool("Xvfb"));
        // -displayfd 1: the server picks a free display and says which on its output.
        m_xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_xvfb.start();
        QElapsedTimer clock;
        clock.start();
        while (!m_xvfb.canReadLine() && clock.elapsed() < 15000 &&
               m_xvfb.state() != QProcess::NotRunning)
            m_xvfb.waitForReadyRead(200);
        const QByteArray number = m_xvfb.readLine().trimmed();
        if (number.isEmpty())
            return;
        m_env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL",
                                 "LC_MESSAGES", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
            m_env.remove(QLatin1String(name));
        m_env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number));
        m_env.insert(QStringLiteral("HOME"), m_home.path());
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        if (!windowManager) {
            m_ready = true;
            return;
        }
        m_wm.setProcessEnvironment(m_env);
        m_wm.setProgram(tool("openbox"));
        m_wm.setArguments({QStringLiteral("--sm-disable")});
        m_wm.start();
        // openbox is ready once it names itself on the root window.
        while (clock.elapsed() < 15000 && m_wm.state() != QProcess::NotRunning) {
            if (output(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains("window id")) {
                m_ready = true;
                return;
            }
            pause(100);
        }
    }
    ~XSession()
    {
        for (QProcess *p : {&m_wm, &m_xvfb}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished();
            }
        }
    }
    bool ready() const { return m_ready; }
    bool windowManager() const { return m_windowManager; }
    const QProcessEnvironment &env() const { return m_env; }
    QString settingsFile() const
    {
        return m_home.filePath(QStringLiteral("config/Brellix/zumvo.conf"));
    }

    // A tool's standard output, run on this display.
    QByteArray output(const QString &program, const QStringList &arguments) const
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(tool(program.toLatin1().constData()), arguments);
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
        }
        return p.readAllStandardOutput();
    }

private:
    QTemporaryDir m_home;
    QProcess m_xvfb;
    QProcess m_wm;
    QProcessEnvironment m_env;
    bool m_ready = false;
    bool m_windowManager = false;
};

int field(const QByteArray &text, const char *pattern)
{
    const QRegularExpression re(QString::fromLatin1(pattern));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The program's main window on the session's display, as the user sees it.
class Program
{
public:
    Program(const XSession &x, int scale)
        : m_x(x)
    {
        QProcessEnvironment env = x.env();
        if (scale != 1)
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(ZUMVO_EXE), {});
        QElapsedTimer clock;
        clock.start();
        while (m_window.isEmpty() && clock.elapsed() < 30000 &&
               m_process.state() != QProcess::NotRunning) {
            pause(100);
            m_window = x.output(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral("^Zumvo - ")})
                           .trimmed();
        }
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    bool shown() const { return !m_window.isEmpty() && !m_window.contains('\n'); }

    // The frame in screen pixels: the window and the extents the window manager put around
    // it, once it is framed and has stopped moving (the program may set its place and size
    // after it was framed).
    QRect frame() const
    {
        QRect last;
        int same = 0;
        QElapsedTimer clock;
        clock.start();
        while (same < 15 && clock.elapsed() < 20000) {
            pause(100);
            bool framed = false;
            const QRect now = readFrame(&framed);
            if (m_x.windowManager() && !framed)
                continue;
            same = now == last ? same + 1 : 0;
            last = now;
        }
        return last;
    }

    void moveTo(QPoint to) const
    {
        m_x.output(QStringLiteral("xdotool"),
                   {QStringLiteral("windowmove"), QString::fromLatin1(m_window),
                    QString::number(to.x()), QString::number(to.y())});
    }

    // Exit pressed from the keyboard; false when the program did not end.
    bool exit()
    {
        const QString id = QString::fromLatin1(m_window);
        m_x.output(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), id});
        // The first key only takes the splash away, if it is still up.
        m_x.output(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")});
        pause(200);
        m_x.output(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+x")});
        return m_process.waitForFinished(15000) && m_process.exitCode() == 0;
    }

private:
    QRect readFrame(bool *framed) const
    {
        const QString id = QString::fromLatin1(m_window);
        const QByteArray info = m_x.output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        const QRect inside(field(info, "Absolute upper-left X:\\s*(-?\\d+)"),
                           field(info, "Absolute upper-left Y:\\s*(-?\\d+)"),
                           field(info, "Width:\\s*(\\d+)"), field(info, "Height:\\s*(\\d+)"));
        const QByteArray extents =
            m_x.output(QStringLiteral("xprop"),
                       {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
        const QRegularExpression numbers(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
        const QRegularExpressionMatch m = numbers.match(QString::fromLatin1(extents));
        *framed = m.hasMatch();
        if (!m.hasMatch())
            return inside;
        const int left = m.captured(1).toInt(), right = m.captured(2).toInt();
        const int top = m.captured(3).toInt(), bottom = m.captured(4).toInt();
        return inside.adjusted(-left, -top, right, bottom);
    }

    const XSession &m_x;
    QProcess m_process;
    QByteArray m_window;
};

bool toolsMissing()
{
    for (const char *name : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"})
        if (tool(name).isEmpty())
            return true;
    return false;
}

struct Case
{
    bool windowManager;
    int scale;
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << (c.windowManager ? "openbox" : "no window manager") << ", scale " << c.scale;
}

} // namespace

// Placed somewhere, ended with Exit and started again three times, the window comes back
// exactly where it was left, at the same size, its title bar on the screen.
TEST(WindowManager, TheWindowComesBackWhereItWasLeft)
{
    if (toolsMissing()) {
        GTEST_SKIP() << "needs Xvfb, openbox, xdotool, xwininfo and xprop";
    }
    for (const Case c : {Case{true, 1}, Case{true, 2}, Case{false, 1}}) {
        SCOPED_TRACE(::testing::PrintToString(c));
        XSession x(c.windowManager, QSize(1920, 1080));
        ASSERT_TRUE(x.ready());
        QRect left;
        {
            Program first(x, c.scale);
            ASSERT_TRUE(first.shown());
            const QRect opened = first.frame();
            EXPECT_GE(opened.top(), 0) << "the title bar is on the screen";
            EXPECT_GE(opened.left(), 0);
            first.moveTo(QPoint(20, 40));
            left = first.frame();
            ASSERT_NE(left, opened) << "moved";
            ASSERT_TRUE(first.exit());
        }
        // At scale 2 a frame edge may lie between two of the program's pixels: it comes
        // back within a screen pixel, and from then on exactly.
        const int slack = c.scale - 1;
        QRect back;
        for (int start = 2; start <= 4; ++start) {
            SCOPED_TRACE(start);
            Program again(x, c.scale);
            ASSERT_TRUE(again.shown());
            const QRect frame = again.frame();
            if (back.isNull())
                back = frame;
            EXPECT_EQ(frame, back) << "no drift from start to start";
            EXPECT_LE(std::abs(frame.left() - left.left()), slack);
            EXPECT_LE(std::abs(frame.top() - left.top()), slack);
            EXPECT_LE(std::abs(frame.width() - left.width()), slack);
            EXPECT_LE(std::abs(frame.height() - left.height()), slack);
            ASSERT_TRUE(again.exit());
        }
    }
}

// A saved place off the screen puts the whole window, title bar and all, at (1, 1).
TEST(WindowManager, AnUnusablePlaceOpensAtTheTopLeft)
{
    if (toolsMissing()) {
        GTEST_SKIP() << "needs Xvfb, openbox, xdotool, xwininfo and xprop";
    }
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        XSession x(true, QSize(1920, 1080));
        ASSERT_TRUE(x.ready());
        QDir().mkpath(QFileInfo(x.settingsFile()).path());
        QFile settings(x.settingsFile());
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Options]\nMainWindowRect=\"-500,30,500,830\"\n");
        settings.close();
        Program program(x, scale);
        ASSERT_TRUE(program.shown());
        const QRect frame = program.frame();
        EXPECT_LE(std::abs(frame.left() - scale), scale - 1) << frame.left();
        EXPECT_LE(std::abs(frame.top() - scale), scale - 1) << frame.top();
        ASSERT_TRUE(program.exit());
    }
}
