/*
 * Tests CStaticLink, which makes a QLabel act as a clickable link, and withMailtoPrefix, whose
 * rule the link's clicks follow. Most tests build a LinkFixture whose opener lambda records each
 * target instead of starting anything. They then check the label's colour, font, cursor and
 * Visited flag after a repaint. The last two tests leave out the opener and go through
 * RecordingDesktop instead. It is a process-wide fake desktop whose handler script writes each
 * opened address to a file, so the default opener and openWithDesktop are checked end to end.
 */
#include "dialogs/desktopopen.h"
#include "dialogs/staticlink.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace zumvo {
namespace {

// The cases expect mailto: to be added only to a bare address holding both '@' and '.'. It is not
// added again when already present, and not added when a '/' or '\' marks the text as a web
// address or a path.
TEST(StaticLink, MailtoRule)
{
    struct Case
    {
        const char *target;
        const char *expected;
    };
    const Case cases[] = {
        {"support@brellix.example", "mailto:support@brellix.example"},
        {"mailto:support@brellix.example", "mailto:support@brellix.example"}, // not twice
        {"https://www.brellix.example/zumvo", "https://www.brellix.example/zumvo"},
        {"https://user@brellix.example/", "https://user@brellix.example/"}, // '/' : an address
        {"me@host\\share.txt", "me@host\\share.txt"},                       // '\' : a path
        {"www.brellix.example", "www.brellix.example"},                     // no '@'
        {"someone@localhost", "someone@localhost"},                         // no '.'
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(withMailtoPrefix(QString::fromUtf8(c.target)).toStdString(), c.expected);
    }
}

// The opener returns openSucceeds, so a test can make opening fail by clearing it before clicking.
// label and the opener's state are declared before link, so they are initialised before the link's
// constructor receives them.
struct LinkFixture
{
    QWidget dialog;
    QLabel *label = new QLabel(QStringLiteral("support@brellix.example"), &dialog);
    QStringList opened;
    bool openSucceeds = true;
    CStaticLink *link = new CStaticLink(label, [this](const QString &target) {
        opened.append(target);
        return openSucceeds;
    });

    LinkFixture()
    {
        label->setGeometry(10, 10, 200, 20);
        dialog.resize(240, 60);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Every colour and font check in these tests follows a paint, so the label is painted once
        // it is exposed.
        label->repaint();
    }
    // Reads the WindowText role of the label's palette, the colour compared with link blue and
    // visited purple.
    QColor textColor() const { return label->palette().color(QPalette::WindowText); }
};

// The text starts blue, not underlined, under a pointing-hand cursor. Two clicks reach the opener
// twice with the same prefixed address, emit clicked twice, and set Visited, which turns the text
// purple after a repaint.
TEST(StaticLink, ClickOpensMailAndTurnsVisited)
{
    LinkFixture f;
    EXPECT_EQ(f.textColor(), QColor(0, 0, 255)) << "link blue before any click";
    EXPECT_FALSE(f.label->font().underline());
    EXPECT_EQ(f.label->cursor().shape(), Qt::PointingHandCursor);

    int clicks = 0;
    QObject::connect(f.link, &CStaticLink::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(f.label, Qt::LeftButton);
    QTest::mouseClick(f.label, Qt::LeftButton);
    EXPECT_EQ(f.opened, QStringList(2, QStringLiteral("mailto:support@brellix.example")))
        << "the stored target keeps its prefix, so a second click adds none";
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(f.link->Visited);
    f.label->repaint();
    EXPECT_EQ(f.textColor(), QColor(0x80, 0, 0x80)) << "visited purple";
}

// A failed open still emits clicked, but Visited stays false and the text keeps its unvisited
// blue.
TEST(StaticLink, FailedOpenLeavesLinkUnvisited)
{
    LinkFixture f;
    f.openSucceeds = false;
    int clicks = 0;
    QObject::connect(f.link, &CStaticLink::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(f.label, Qt::LeftButton);
    EXPECT_EQ(f.opened.size(), 1);
    EXPECT_EQ(clicks, 1) << "the About box still closes";
    EXPECT_FALSE(f.link->Visited);
    f.label->repaint();
    EXPECT_EQ(f.textColor(), QColor(0, 0, 255));
}

TEST(StaticLink, ExplicitTargetAndUnderline)
{
    LinkFixture f;
    // With LinkTarget set, click() hands that target to the opener instead of the label text.
    f.link->LinkTarget = QStringLiteral("https://www.brellix.example/zumvo");
    EXPECT_TRUE(f.link->click());
    EXPECT_EQ(f.opened, QStringList{QStringLiteral("https://www.brellix.example/zumvo")});

    QLabel underlined(QStringLiteral("x@y.z"));
    // link is declared after underlined, so it is destroyed first, while the label it was given
    // still exists.
    CStaticLink link(&underlined, [](const QString &) { return true; });
    link.Underline = true;
    underlined.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&underlined));
    underlined.repaint();
    EXPECT_TRUE(underlined.font().underline());
}

// A label showing a pixmap is not a text link: a click reaches no opener, the cursor is left alone
// and the text colour stays as captured before the link was attached.
TEST(StaticLink, PictureLabelIsNoLink)
{
    QWidget dialog;
    auto *label = new QLabel(&dialog);
    QPixmap picture(16, 16);
    picture.fill(Qt::green);
    label->setPixmap(picture);
    label->setGeometry(0, 0, 16, 16);
    const QColor before = label->palette().color(QPalette::WindowText);
    QStringList opened;
    auto *link = new CStaticLink(label, [&opened](const QString &t) {
        opened.append(t);
        return true;
    });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    label->repaint();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(link->isTextLink());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_NE(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), before);
}

// A desktop whose only application records what it is asked to open: registered for mail
// and web addresses through XDG_DATA_HOME, made the default in a mimeapps.list. GIO reads
// these folders once per process, so every test here uses the same one.
class RecordingDesktop
{
public:
    static RecordingDesktop &instance()
    {
        // Built on first call and kept until the process ends, so its folder and environment
        // outlive every test that uses it.
        static RecordingDesktop desktop;
        return desktop;
    }

    // The addresses opened so far, once the handler has written at least count of them.
    QStringList opened(qsizetype count) const
    {
        QStringList lines;
        (void)QTest::qWaitFor(
            [&] {
                QFile file(m_dir.filePath(QStringLiteral("opened.txt")));
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                lines =
                    QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                // The script only appends, so the file may already hold more than count lines;
                // only the lower bound is waited for.
                return lines.size() >= count;
            },
            10000);
        return lines;
    }

private:
    RecordingDesktop()
    {
        // Writes three things under the temporary folder: a script that appends each argument as a
        // line to opened.txt, a desktop entry that runs it for mailto and https addresses, and a
        // mimeapps.list that makes that entry the default for both.
        const QDir root(m_dir.path());
        root.mkpath(QStringLiteral("data/applications"));
        root.mkpath(QStringLiteral("config"));
        const QString script = m_dir.filePath(QStringLiteral("record.sh"));
        write(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" +
                          m_dir.filePath(QStringLiteral("opened.txt")).toUtf8() + "'\n");
        // The desktop entry runs the script directly, so the owner needs the execute bit.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // %u hands the single address to the script as its argument.
        write(m_dir.filePath(QStringLiteral("data/applications/zumvo-recorder.desktop")),
              "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + script.toUtf8() +
                  " %u\nMimeType=x-scheme-handler/mailto;x-scheme-handler/https;\n");
        write(m_dir.filePath(QStringLiteral("config/mimeapps.list")),
              "[Default Applications]\nx-scheme-handler/mailto=zumvo-recorder.desktop\n"
              "x-scheme-handler/https=zumvo-recorder.desktop\n");
        // Points the user's application and default-handler lookups at the folders written above.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        // Nothing installed on this machine may answer instead.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("none"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("none"))));
    }
    // A file that cannot be opened is recorded as a test failure, but construction carries on.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST(StaticLink, OpensThroughTheDesktopHandler)
{
    // Only the environment is needed here; the handler's output is read after both clicks.
    RecordingDesktop &desktop = RecordingDesktop::instance();
    QWidget dialog;
    auto *mail = new QLabel(QStringLiteral("support@brellix.example"), &dialog);
    auto *web = new QLabel(QStringLiteral("https://www.brellix.example/zumvo"), &dialog);
    // Without an opener argument the link goes through the desktop, so both clicks return true and
    // set Visited.
    auto *mailLink = new CStaticLink(mail);
    auto *webLink = new CStaticLink(web);
    EXPECT_TRUE(mailLink->click());
    EXPECT_TRUE(webLink->click());
    EXPECT_TRUE(mailLink->Visited);
    // Each address starts a handler of its own, so they may write in either order.
    QStringList opened = desktop.opened(2);
    opened.sort();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("https://www.brellix.example/zumvo"),
                                   QStringLiteral("mailto:support@brellix.example")}));
}

TEST(StaticLink, AddressWithoutHandlerFailsVisibly)
{
    // Called only so the environment is in place before anything is opened. The unknown schemes
    // then find no handler at all, and both openWithDesktop and the link's click report failure.
    RecordingDesktop::instance();
    QString error;
    EXPECT_FALSE(openWithDesktop(QStringLiteral("zumvo-nothing:here"), &error));
    EXPECT_FALSE(error.isEmpty());
    QLabel label(QStringLiteral("gopher://brellix.example/"));
    CStaticLink link(&label);
    EXPECT_FALSE(link.click());
    EXPECT_FALSE(link.Visited);
}

} // namespace
} // namespace zumvo
