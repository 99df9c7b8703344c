#include "../common/modaldialogs.h"
#include "dialogs/appcontext.h"
#include "dialogs/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace zumvo;
using zumvo::testing::whenModalShown;

namespace {

struct Shown
{
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget *parent = nullptr;
};

// Reports message near a widget; returns the box that came up (closed again), or nothing,
// and what went to standard error.
std::optional<Shown> reportAndCatch(const UserMessage &message, QWidget *near,
                                    QByteArray *standardError)
{
    std::optional<Shown> shown;
    bool watching = true;
    whenModalShown([&](QWidget *w) {
        if (!watching)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(w))
            shown = Shown{box->windowTitle(), box->text(), box->icon(), box->parentWidget()};
        qobject_cast<QDialog *>(w)->accept();
    });
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    reportMessage(message, near);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    file.seek(0);
    *standardError = file.readAll();
    watching = false;
    return shown;
}

} // namespace

// With a window every message is a box over the window it belongs to; a report run's
// context shows none and writes caption and text on standard error instead.
TEST(Messages, ABoxWithAWindowStandardErrorInAReportRun)
{
    struct Case
    {
        const char *name;
        UserMessage message;
        QMessageBox::Icon icon;
        const char *logged; // on standard error as well, or null
    };
    const Case cases[] = {
        {"file error", fileErrorMessage(QStringLiteral("/r.txt"), QStringLiteral("Full")),
         QMessageBox::Critical, nullptr},
        {"warning", errorMessage(QStringLiteral("Careful"), UserMessage::Icon::Warning),
         QMessageBox::Warning, nullptr},
        {"details",
         {UserMessage::Icon::Information, QStringLiteral("Details"), QStringLiteral("Words: 9")},
         QMessageBox::Information,
         nullptr},
        {"no icon", errorMessage(QStringLiteral("Gone"), UserMessage::Icon::None),
         QMessageBox::NoIcon, nullptr},
        {"logged too",
         {UserMessage::Icon::Warning, QStringLiteral("C"), QStringLiteral("t"),
          UserMessage::Where::BoxAndStandardError},
         QMessageBox::Warning,
         "C: t\n"},
    };
    QWidget window;
    auto *child = new QWidget(&window);
    window.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray standardError;
        {
            AppContext app;
            const std::optional<Shown> box = reportAndCatch(c.message, child, &standardError);
            ASSERT_TRUE(box.has_value());
            EXPECT_EQ(box->caption, c.message.caption);
            EXPECT_EQ(box->text, c.message.text);
            EXPECT_EQ(box->icon, c.icon);
            EXPECT_EQ(box->parent, &window);
            // The platform may warn there too: only the message's own line counts.
            if (c.logged)
                EXPECT_TRUE(standardError.contains(c.logged)) << standardError.constData();
            else
                EXPECT_FALSE(standardError.contains(c.message.text.toUtf8()));
        }
        {
            AppContext app(true);
            EXPECT_FALSE(reportAndCatch(c.message, child, &standardError).has_value());
            EXPECT_TRUE(standardError.endsWith(
                (c.message.caption + QLatin1String(": ") + c.message.text).toUtf8() + '\n'))
                << standardError.constData();
        }
    }
    // What answers the command line never waits in a box.
    AppContext app;
    QByteArray standardError;
    EXPECT_FALSE(reportAndCatch(commandLineMessage(QStringLiteral("unknown option --x")), nullptr,
                                &standardError)
                     .has_value());
    EXPECT_TRUE(
        standardError.endsWith(QApplication::applicationName().toUtf8() + ": unknown option --x\n"))
        << standardError.constData();
}
