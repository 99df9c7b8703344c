/*
 * Tests how dropped files reach the pages: `checkDroppedFiles` sorts dropped URLs into openable
 * files and refused entries with a reason, and `offersFiles` accepts only mime data that carries
 * URLs. The last test drags URLs onto a fresh Statistics page and a fresh Compare page through the
 * shared `dragUrls` helper. For each page it checks the drag answer, the drop answer and what the
 * page then holds. A polling timer accepts any message box the pages open, so a refused drop never
 * blocks the test.
 */
#include "../common/filedrops.h"
#include "dialogs/appcontext.h"
#include "pages/comparepage.h"
#include "pages/filedrop.h"
#include "pages/statisticpage.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace zumvo;

TEST(FileDrop, TakesReadableFilesAndSaysWhyOthersAreRefused)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QFile(page).open(QIODevice::WriteOnly);
    // The name is built and created through raw bytes and POSIX calls, so the byte that is not
    // UTF-8 reaches the disk unchanged.
    const std::string oddName = QDir(dir.path()).filePath(QStringLiteral("caf")).toStdString() +
                                "\xe9.html"; // Latin-1, not UTF-8
    ASSERT_EQ(::close(::open(oddName.c_str(), O_WRONLY | O_CREAT, 0644)), 0);
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString gone = dir.filePath(QStringLiteral("gone.html"));

    // The raw bytes are percent-encoded with '/' kept as is, so the URL carries the exact bytes of
    // the name rather than text decoded from them.
    const QUrl odd =
        QUrl::fromEncoded("file://" + QByteArray(oddName.data()).toPercentEncoding("/"));

    // Six URLs go in. The page and the odd name are kept, in input order. The folder, the web URL,
    // the pipe and the missing file are refused, in that same order.
    const DroppedFiles drop =
        checkDroppedFiles({QUrl::fromLocalFile(page), QUrl::fromLocalFile(dir.path()), odd,
                           QUrl(QStringLiteral("https://example.com/page.html")),
                           QUrl::fromLocalFile(pipe), QUrl::fromLocalFile(gone)});
    ASSERT_EQ(drop.files.size(), 2);
    EXPECT_EQ(drop.files[0], page);
    // The name is compared as bytes, since as text the byte that is not UTF-8 would no longer
    // match.
    EXPECT_EQ(fileNameBytes(drop.files[1]), oddName) << "the name keeps its bytes";

    ASSERT_EQ(drop.refused.size(), 4);
    EXPECT_EQ(drop.refused[0].name, dir.path());
    // The folder and the pipe get the same reason string.
    EXPECT_EQ(drop.refused[0].reason, loadString(21533)) << "a folder";
    EXPECT_EQ(drop.refused[1].reason, loadString(21531)) << "another computer's file";
    EXPECT_EQ(drop.refused[2].name, pipe);
    EXPECT_EQ(drop.refused[2].reason, loadString(21533)) << "a pipe is not opened";
    EXPECT_EQ(drop.refused[3].name, gone);
    // The missing file's text comes from the system, so only its presence is checked.
    EXPECT_FALSE(drop.refused[3].reason.isEmpty()) << "the system's reason";
}

TEST(FileDrop, OnlyUrlsAreOffered)
{
    QMimeData text;
    text.setText(QStringLiteral("/tmp/page.html"));
    EXPECT_FALSE(offersFiles(&text));
    EXPECT_FALSE(offersFiles(nullptr));
    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/page.html"))});
    EXPECT_TRUE(offersFiles(&urls));
}

TEST(FileDrop, PagesTakeADropAsACopyAndRefusedDropsAsNothing)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QString other = dir.filePath(QStringLiteral("other.html"));
    for (const QString &name : {page, other}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body>shoes</body></html>");
    }
    // Offering all three actions leaves the page free to choose copy whatever the modifiers
    // propose.
    const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    const QList<QUrl> one{QUrl::fromLocalFile(page)};
    const QList<QUrl> two{QUrl::fromLocalFile(page), QUrl::fromLocalFile(other)};
    const QList<QUrl> folder{QUrl::fromLocalFile(dir.path())};
    // Each row is dragged onto both pages. When entered, the drag answer is always copy. Only a
    // move-only offer is not entered, and then both pages answer ignore.
    const struct
    {
        const char *what;
        QList<QUrl> urls;
        Qt::DropActions offered;
        Qt::KeyboardModifiers modifiers; // Shift proposes a move, Alt a link
        bool entered;
        Qt::DropAction statistics; // the drop's answer on each page
        Qt::DropAction compare;
    } cases[] = {
        {"a page", one, all, Qt::NoModifier, true, Qt::CopyAction, Qt::CopyAction},
        {"a page, move proposed", one, all, Qt::ShiftModifier, true, Qt::CopyAction,
         Qt::CopyAction},
        {"a page, link proposed", one, all, Qt::AltModifier, true, Qt::CopyAction, Qt::CopyAction},
        {"a page offered for a move only", one, Qt::MoveAction, Qt::NoModifier, false,
         Qt::IgnoreAction, Qt::IgnoreAction},
        // Compare adds a folder's pages.
        {"a folder", folder, all, Qt::ShiftModifier, true, Qt::IgnoreAction, Qt::CopyAction},
        {"two pages", two, all, Qt::ShiftModifier, true, Qt::IgnoreAction, Qt::CopyAction},
    };

    QStringList boxes;
    // Every 10 ms the timer looks for a visible modal message box, records its text and accepts
    // it, so a modal refusal does not stall the drop.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&boxes] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            boxes << box->text();
            box->accept();
        }
    });
    answer.start();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh settings and context for each row, so no drop carries over into the next row.
        AnalysisSettings settings;
        AppContext app;
        {
            CStatisticPage statistics(settings, app);
            const zumvo::testing::DragOutcome out =
                zumvo::testing::dragUrls(&statistics, c.urls, c.offered, c.modifiers);
            EXPECT_EQ(out.entered, c.entered);
            EXPECT_EQ(out.answered, c.entered ? Qt::CopyAction : Qt::IgnoreAction);
            EXPECT_EQ(out.dropped, c.statistics);
            EXPECT_EQ(statistics.lastAnalysisSucceeded(), c.statistics == Qt::CopyAction);
        }
        {
            CCompare compare(settings, app);
            const zumvo::testing::DragOutcome out =
                zumvo::testing::dragUrls(&compare, c.urls, c.offered, c.modifiers);
            EXPECT_EQ(out.entered, c.entered);
            EXPECT_EQ(out.answered, c.entered ? Qt::CopyAction : Qt::IgnoreAction);
            EXPECT_EQ(out.dropped, c.compare);
            // Compare may scan a folder and compare after the drop, so the wait comes before its
            // file list is checked.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !compare.isScanningFolder() && !compare.isComparing(); }, 20000));
            EXPECT_EQ(compare.fileNames().isEmpty(), c.compare != Qt::CopyAction);
        }
    }
    // Statistics refuses the folder row and the two-page row, one box each. The move-only row
    // never reaches a drop, so it shows no box.
    EXPECT_EQ(boxes.size(), 2) << "the folder and two pages on Statistics";
}
