// The Statistics analysis as a background job runs it: sorted rows, a stop that leaves none.
#include "results/statisticrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zumvo;

namespace {

std::vector<std::string> words(const StatisticResults &results)
{
    std::vector<std::string> out;
    for (int r = 0; r < results.wordRowCount(); ++r)
        out.emplace_back(results.row(r).word);
    return out;
}

} // namespace

TEST(StatisticRun, RowsComeSortedAndAStoppedScanLeavesNone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // More than one slice of the scan, so a stop is asked for before the end.
    std::string body = "<html><body>";
    while (body.size() < 3 * CWordRezidaro::kScanSlice)
        body += "pear apple zebra apple mango ";
    f.write(body.data(), static_cast<qint64>(body.size()));
    f.close();

    StatisticRequest request;
    request.path = QFile::encodeName(path).toStdString();
    request.settings.Collect[Custom] = 1;
    request.settings.CustomEndString = "  [[  ";
    request.sortColumn = 0;
    request.sortAscending = true;
    StatisticAnalysis analysis = runStatisticAnalysis(request);
    ASSERT_TRUE(analysis.outcome);
    EXPECT_FALSE(analysis.cancelled);
    EXPECT_EQ(words(analysis.results),
              (std::vector<std::string>{"apple", "mango", "pear", "zebra"}));
    EXPECT_EQ(analysis.customEndString, "[[") << "the trimmed marker comes back";
    // The page sorts by the same column and order again: the order stays as it is.
    const std::vector<int> again = analysis.results.sort(0, true);
    EXPECT_EQ(again, (std::vector<int>{0, 1, 2, 3}));

    int asked = 0;
    std::size_t lastDone = 0;
    StatisticAnalysis stopped =
        runStatisticAnalysis(request, [&](std::size_t done, std::size_t size) {
            EXPECT_EQ(size, body.size());
            EXPECT_GT(done, lastDone);
            lastDone = done;
            return ++asked < 2;
        });
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.results.wordRowCount(), 0) << "part of a page counted is no result";
}
