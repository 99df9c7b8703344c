/*
 * Checks that running out of memory on one file fails that file only, and that the same analyser
 * then handles the next file. Under a 128 MB address-space limit it alternates a huge file of
 * distinct words with a small page. The files pass first through analyzeStatistics and then
 * through a one-worker CompareRunner in Statistics mode, each adding one summary to a string.
 */
#include "../common/boundedmemory.h"
#include "results/comparerun.h"
#include "results/guardedanalysis.h"
#include "results/statisticresults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

using namespace zumvo;

namespace {

// Reads "out of memory" only when the failure kind and the error value ENOMEM agree; any other
// failure shows its number.
std::string said(const AnalysisResult &result, std::int64_t words)
{
    return result.ok()
               ? "ok " + std::to_string(words) + "; "
               : (result.failure == AnalysisFailure::OutOfMemory && result.error == ENOMEM
                      ? std::string("out of memory; ")
                      : "failure " + std::to_string(static_cast<int>(result.failure)) + "; ");
}

} // namespace

TEST(GuardedAnalysis, RunningOutOfMemoryFailsThatFileAndTheNextGoesOn)
{
    if (!zumvo::testing::kAddressSpaceCanBeBounded)
        GTEST_SKIP() << "the sanitizers need an unbounded address space";
    QTemporaryDir dir;
    const std::string huge =
        QFile::encodeName(dir.filePath(QStringLiteral("huge.txt"))).toStdString();
    const std::string small =
        QFile::encodeName(dir.filePath(QStringLiteral("small.html"))).toStdString();
    // Two million distinct words (16 MB) need far more than 128 MB of word table.
    ASSERT_TRUE(zumvo::testing::writeDistinctWords(huge, 2'000'000));
    {
        QFile f(QFile::decodeName(small.c_str()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body>shoes and more shoes</body></html>");
    }

    const std::string out = zumvo::testing::withBoundedMemory(128u << 20, [&] {
        std::string s;
        AnalysisSettings settings;
        CWordRezidaro rezidaro;
        StatisticResults results;
        results.setColumns(settings);
        // The page's and the report run's analysis, then the next file with the same analyser.
        for (const std::string &file : {huge, small}) {
            const AnalysisResult r = analyzeStatistics(rezidaro, results, file, settings,
                                                       QStringLiteral("w"), QStringLiteral("c"));
            // -1 stands for an empty word table, so an ok result with no rows would show as "ok
            // -1".
            s += said(r, results.wordRowCount() > 0 ? results.documentWords() : -1);
        }
        // A comparison's worker: that file fails, the others go on.
        CompareRequest request;
        request.files = {huge, small, huge, small};
        request.mode = AnalysisMode::Statistics; // every word counted, as a keyword mode won't
        request.settings = settings;
        request.workers = 1;
        CompareRunner runner;
        runner.run(request,
                   [&](int, const CompareValues &v) { s += said(v.analysis, v.documentWords); });
        return s;
    });
    // The small page counts 4 words: shoes, and, more, shoes.
    EXPECT_EQ(out, "out of memory; ok 4; out of memory; ok 4; out of memory; ok 4; ");
}
