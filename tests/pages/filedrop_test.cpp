#include "pages/filedrop.h"
#include "reports/filenames.h"
#include "texts/texts.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zumvo;

TEST(FileDrop, TakesReadableFilesAndSaysWhyOthersAreRefused)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QFile(page).open(QIODevice::WriteOnly);
    const std::string oddName = QDir(dir.path()).filePath(QStringLiteral("caf")).toStdString() +
                                "\xe9.html"; // Latin-1, not UTF-8
    ASSERT_EQ(::close(::open(oddName.c_str(), O_WRONLY | O_CREAT, 0644)), 0);
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString gone = dir.filePath(QStringLiteral("gone.html"));

    const QUrl odd =
        QUrl::fromEncoded("file://" + QByteArray(oddName.data()).toPercentEncoding("/"));

    const DroppedFiles drop =
        checkDroppedFiles({QUrl::fromLocalFile(page), QUrl::fromLocalFile(dir.path()), odd,
                           QUrl(QStringLiteral("https://example.com/page.html")),
                           QUrl::fromLocalFile(pipe), QUrl::fromLocalFile(gone)});
    ASSERT_EQ(drop.files.size(), 2);
    EXPECT_EQ(drop.files[0], page);
    EXPECT_EQ(fileNameBytes(drop.files[1]), oddName) << "the name keeps its bytes";

    ASSERT_EQ(drop.refused.size(), 4);
    EXPECT_EQ(drop.refused[0].name, dir.path());
    EXPECT_EQ(drop.refused[0].reason, loadString(21533)) << "a folder";
    EXPECT_EQ(drop.refused[1].reason, loadString(21531)) << "another computer's file";
    EXPECT_EQ(drop.refused[2].name, pipe);
    EXPECT_EQ(drop.refused[2].reason, loadString(21533)) << "a pipe is not opened";
    EXPECT_EQ(drop.refused[3].name, gone);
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
