/*
 * Tests the help system at two levels. HelpTopicIndex is checked on parsing one HTML page (title,
 * id'd sections, visible text) and on filtering, where every word must occur case-insensitively.
 * The help files under :/help and :/help/de are checked for completeness in both languages, for
 * links that reach their files and anchors, and for German number formatting. HelpWindow is driven
 * through a shown window: typing in its filter box narrows the contents and marks the words,
 * clicks in the contents tree and on links move the browser, and outside addresses go to an opener
 * callback instead of the browser.
 */
#include "app/helptopics.h"
#include "app/helpwindow.h"
#include "dialogs/appcontext.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// Reads a resource as UTF-8. A failed open is recorded as a non-fatal failure and yields an empty
// text, so checks on that text fail or match nothing.
QString readResource(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The sample checks several rules at once. Entities are decoded in the title and text, <style>
// content and tags are dropped, <br> becomes a space, and only an <h2> with a double-quoted id
// counts as a section.
TEST(HelpTopicIndex, ParsesTitleSectionsAndVisibleText)
{
    const HelpTopic topic = HelpTopicIndex::parse(
        QStringLiteral("t.html"),
        QStringLiteral("<html><head><title>Key &amp; words</title><style>p{color:red}</style>"
                       "</head><body><h1>Key words</h1><p>Use <b>&laquo; Dadarav</b>"
                       "<br>now.</p><h2 id=\"modes\">Search <i>modes</i></h2>"
                       "<h2 id='x'>not a section: single quotes</h2></body></html>"));
    EXPECT_EQ(topic.title, QStringLiteral("Key & words"));
    // One section: the h1 has no id, and the id='x' heading uses single quotes.
    ASSERT_EQ(topic.sections.size(), 1);
    EXPECT_EQ(topic.sections[0].title, QStringLiteral("Search modes"));
    EXPECT_EQ(topic.sections[0].anchor, QStringLiteral("modes"));
    EXPECT_TRUE(topic.text.contains(QStringLiteral("Use « Dadarav now.")))
        << topic.text.toStdString();
    EXPECT_FALSE(topic.text.contains(QStringLiteral("color"))) << "style is not text";
    EXPECT_FALSE(topic.text.contains(QStringLiteral("<b>")));
}

TEST(HelpTopicIndex, FilterNeedsEveryWordInAnyCase)
{
    // Loads every topic in topicFiles() from the English folder.
    HelpTopicIndex index = HelpTopicIndex::load({QStringLiteral(":/help")});
    ASSERT_EQ(index.topics().size(), HelpTopicIndex::topicFiles().size());
    const int all = int(index.topics().size());
    const int commandLine = index.indexOf(QStringLiteral("commandline.html"));
    ASSERT_GE(commandLine, 0);

    // An empty filter, or one of blanks only, keeps every topic.
    EXPECT_EQ(index.filter(QString()).size(), all);
    EXPECT_EQ(index.filter(QStringLiteral("  \t ")).size(), all);
    EXPECT_TRUE(index.filter(QStringLiteral("qqzzxx")).isEmpty());
    // A word of the command-line topic, in another case and with extra spaces.
    const QList<int> jobs = index.filter(QStringLiteral("  --JOBS "));
    // "--jobs" is matched despite the upper case and the surrounding blanks.
    EXPECT_TRUE(jobs.contains(commandLine));
    // Every word must match: one unknown word empties the list.
    EXPECT_TRUE(index.filter(QStringLiteral("--jobs qqzzxx")).isEmpty());
    // Each match holds all the words, and no topic that holds them is left out.
    const QStringList words{QStringLiteral("report"), QStringLiteral("keywords")};
    // Checked both ways against a plain case-insensitive search: no false match and no missed
    // topic.
    const QList<int> both = index.filter(words.join(QLatin1Char(' ')));
    for (int i = 0; i < all; ++i) {
        const QString &text = index.topics()[i].text;
        const bool has = text.contains(words[0], Qt::CaseInsensitive) &&
                         text.contains(words[1], Qt::CaseInsensitive);
        EXPECT_EQ(both.contains(i), has) << index.topics()[i].file.toStdString();
    }
    // An unknown file name gives -1.
    EXPECT_EQ(index.indexOf(QStringLiteral("missing.html")), -1);
}

// Every topic exists in both languages, and every link between topics reaches a topic and,
// where it names one, an anchor of it.
TEST(HelpTopics, CompleteInBothLanguagesWithSoundLinks)
{
    // Only double-quoted href and id values are captured.
    static const QRegularExpression href(QStringLiteral("<a\\s[^>]*href=\"([^\"]*)\""));
    static const QRegularExpression anchor(QStringLiteral("id=\"([^\"]+)\""));
    for (const QString &folder : {QStringLiteral(":/help"), QStringLiteral(":/help/de")}) {
        const HelpTopicIndex index = HelpTopicIndex::load({folder});
        ASSERT_EQ(index.topics().size(), HelpTopicIndex::topicFiles().size())
            << folder.toStdString();
        for (const HelpTopic &topic : index.topics()) {
            EXPECT_EQ(topic.path, folder + QLatin1Char('/') + topic.file);
            EXPECT_FALSE(topic.title.isEmpty());
            const QString html = readResource(topic.path);
            for (auto it = href.globalMatch(html); it.hasNext();) {
                const QString link = it.next().captured(1);
                // Outside addresses are not checked.
                if (link.startsWith(QLatin1String("https:")))
                    continue;
                // Split at '#'. Example: "compare.html#modes" gives file "compare.html" and id
                // "modes"; "#modes" gives an empty file, which means the topic itself.
                const QString file = link.section(QLatin1Char('#'), 0, 0);
                const QString id = link.section(QLatin1Char('#'), 1);
                const QString target = file.isEmpty() ? topic.path : folder + u'/' + file;
                // Stops at the first broken link, since its anchors cannot be read.
                ASSERT_TRUE(QFile::exists(target))
                    << topic.path.toStdString() << " links to " << link.toStdString();
                if (id.isEmpty())
                    continue;
                QStringList ids;
                // Reads the target topic and collects all of its ids.
                for (auto a = anchor.globalMatch(readResource(target)); a.hasNext();)
                    ids.append(a.next().captured(1));
                EXPECT_TRUE(ids.contains(id))
                    << topic.path.toStdString() << " links to " << link.toStdString();
            }
        }
    }
}

// A German user sees percentages with a decimal comma (the C library formats them in the
// user's locale), so the German topics' examples show them so too; JSON numbers keep their
// point.
TEST(HelpTopics, GermanExamplesShowTheDecimalComma)
{
    // A digit, point, two digits and a percent sign, such as "16.67%".
    static const QRegularExpression point(QStringLiteral("\\d\\.\\d\\d%"));
    const HelpTopicIndex german = HelpTopicIndex::load({QStringLiteral(":/help/de")});
    for (const HelpTopic &topic : german.topics()) {
        const QRegularExpressionMatch m = point.match(readResource(topic.path));
        EXPECT_FALSE(m.hasMatch())
            << topic.file.toStdString() << ": " << m.captured().toStdString();
    }
    // The field "16,67%" holds the CSV separator, so it must be quoted.
    EXPECT_TRUE(readResource(QStringLiteral(":/help/de/reports.html"))
                    .contains(QStringLiteral("grün,1,6,\"16,67%\",1,0,0,0,")))
        << "a CSV field with a comma is quoted";
}

TEST(HelpWindow, FilterNarrowsTheContentsAndMarksTheWords)
{
    auto *window = new HelpWindow;
    window->show();
    ASSERT_TRUE(window->showTopic(QStringLiteral(":/help/statistics.html")));
    // Before filtering, every topic is listed in topicFiles() order.
    ASSERT_EQ(window->shownTopics(), HelpTopicIndex::topicFiles());

    // A word the statistics topic lacks: the first topic that has it is shown.
    QTest::keyClicks(window->filterBox(), QStringLiteral("--JOBS"));
    // The index's own filter is the reference; case does not matter, as tested above.
    const QList<int> expected = window->topicIndex().filter(QStringLiteral("--jobs"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(window->shownTopics().size(), expected.size());
    EXPECT_FALSE(window->shownTopics().contains(QStringLiteral("statistics.html")));
    // ":/help/x.html".mid(2) drops ":/", and a leading '/' is added, giving "/help/x.html", the
    // path of the browser's source URL.
    EXPECT_EQ(window->browser()->source().path(),
              QLatin1Char('/') + window->topicIndex().topics()[expected.first()].path.mid(2));
    const QList<QTextEdit::ExtraSelection> marks = window->browser()->extraSelections();
    // Each mark must select the typed word, in whatever case the topic writes it.
    ASSERT_FALSE(marks.isEmpty());
    for (const QTextEdit::ExtraSelection &mark : marks)
        EXPECT_EQ(mark.cursor.selectedText().toLower(), QStringLiteral("--jobs"));

    // No topic holds every word: an empty list that says so; the topic stays.
    const QUrl before = window->browser()->source();
    // Appended to the box, which now holds "--JOBS qqzzxx".
    QTest::keyClicks(window->filterBox(), QStringLiteral(" qqzzxx"));
    EXPECT_TRUE(window->shownTopics().isEmpty());
    // The window's first label is taken to be the notice for an empty list.
    EXPECT_FALSE(window->findChild<QLabel *>()->isHidden());
    EXPECT_EQ(window->browser()->source(), before);

    // Clearing restores the full list and removes every mark.
    window->filterBox()->clear();
    EXPECT_EQ(window->shownTopics(), HelpTopicIndex::topicFiles());
    EXPECT_TRUE(window->browser()->extraSelections().isEmpty());
    window->close();
}

TEST(HelpWindow, LinksStayInsideAndLeaveThroughTheDesktop)
{
    QList<QUrl> opened;
    // German help, no parent, and an opener that records each URL and reports success.
    auto *window = new HelpWindow(QStringLiteral("de"), nullptr, [&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    window->show();
    ASSERT_TRUE(window->showTopic(QStringLiteral(":/help/de/index.html")));
    QTextBrowser *browser = window->browser();

    // A relative link resolves against the shown topic's folder, /help/de.
    emit browser->anchorClicked(QUrl(QStringLiteral("compare.html")));
    EXPECT_EQ(browser->source().path(), QStringLiteral("/help/de/compare.html"));
    // The contents tree follows the link; the test takes the third topic to be compare.html.
    EXPECT_EQ(window->contents()->currentItem()->text(0), window->topicIndex().topics()[2].title);

    // A section from the contents: its topic at its heading.
    QTreeWidgetItem *topic = window->contents()->topLevelItem(1);
    ASSERT_GT(topic->childCount(), 0);
    QTest::mouseClick(window->contents()->viewport(), Qt::LeftButton, {},
                      window->contents()->visualItemRect(topic).center());
    EXPECT_EQ(browser->source().path(), QStringLiteral("/help/de/statistics.html"));
    // Expanded so that its sections have visible rectangles to click.
    topic->setExpanded(true);
    QTreeWidgetItem *section = topic->child(0);
    QTest::mouseClick(window->contents()->viewport(), Qt::LeftButton, {},
                      window->contents()->visualItemRect(section).center());
    EXPECT_EQ(browser->source().fragment(), window->topicIndex().topics()[1].sections[0].anchor);
    // The last section, then the topic's own entry: back at the topic's start.
    QTreeWidgetItem *last = topic->child(topic->childCount() - 1);
    QTest::mouseClick(window->contents()->viewport(), Qt::LeftButton, {},
                      window->contents()->visualItemRect(last).center());
    // The last section must have scrolled down; otherwise the checks below would prove nothing.
    ASSERT_GT(browser->verticalScrollBar()->value(), 0);
    QTest::mouseClick(window->contents()->viewport(), Qt::LeftButton, {},
                      window->contents()->visualItemRect(topic).center());
    EXPECT_EQ(browser->source().path(), QStringLiteral("/help/de/statistics.html"));
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    // Even with no change of topic, clicking the topic's entry returns to the top.
    browser->verticalScrollBar()->setValue(100); // scrolled by hand, same topic
    QTest::mouseClick(window->contents()->viewport(), Qt::LeftButton, {},
                      window->contents()->visualItemRect(topic).center());
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

    const QUrl shown = browser->source();
    // An outside address goes only to the opener, and the shown topic stays.
    emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/page")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/page"))});
    EXPECT_EQ(browser->source(), shown) << "an address outside the help is not shown inside";
    window->close();
}
