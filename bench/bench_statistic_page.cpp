// How responsive the window stays while the Statistics page analyses a 100 MB page: the
// longest gap between two turns of the event loop, seen by a 1 ms timer, from F5 until the
// new list is shown (the Compare page's measure). The reference is the analysis of the same
// page on one thread (analyser and results, as the page's job makes them), in the same run.
// The page is HTML of the Python documentation repeated (ZUMVO_HTML_DIR, default
// /usr/share/doc/python3.11/html).
#include "dialogs/appcontext.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "results/filenames.h"
#include "results/statisticrun.h"
#include "texts/texts.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

using namespace zumvo;

namespace {

constexpr qint64 kPageBytes = qint64{100} << 20;

const QString &largePage()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        QString source = qEnvironmentVariable("ZUMVO_HTML_DIR");
        if (source.isEmpty())
            source = QStringLiteral("/usr/share/doc/python3.11/html");
        QByteArray html;
        QDirIterator it(source, {QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                html += f.readAll();
        }
        if (html.isEmpty())
            std::abort(); // no HTML to build the page from
        path = dir.filePath(QStringLiteral("large.html"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            std::abort();
        while (out.size() < kPageBytes)
            out.write(html.left(kPageBytes - out.size()));
    }
    return path;
}

// Runs work while a 1 ms timer ticks, until done(); the longest gap between ticks in ms.
template <typename Work, typename Done>
double longestGap(Work work, Done done)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    tick.start();
    work();
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return static_cast<double>(longest) / 1e6;
}

void BM_StatisticPage_100MB(benchmark::State &state)
{
    const QString &path = largePage();
    AnalysisSettings settings;
    AppContext app;
    CStatisticPage page(settings, app);
    page.resize(800, 600);
    page.show();
    page.setFilePath(path);
    // Drawn once before, as a window is when someone presses F5.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    double worst = 0;
    double runMs = 0;
    for (auto _ : state) {
        QElapsedTimer run;
        run.start();
        worst = std::max(
            worst, longestGap([&] { page.RunAnalysis(); }, [&] { return !page.isAnalysing(); }));
        runMs = static_cast<double>(run.elapsed());
    }
    if (!page.lastAnalysisSucceeded() || page.list()->GetItemCount() == 0)
        state.SkipWithError("the page was not analysed");
    state.counters["longest_gap_ms"] = worst;
    state.counters["run_ms"] = runMs;
    state.counters["rows"] = page.list()->GetItemCount();
}

void BM_StatisticAnalysis_100MB_Reference(benchmark::State &state)
{
    AnalysisSettings settings;
    const StatisticRequest request{fileNameBytes(largePage()), settings, loadString(159),
                                   loadString(158)};
    std::size_t rows = 0;
    for (auto _ : state) {
        StatisticAnalysis analysis = runStatisticAnalysis(request);
        rows = static_cast<std::size_t>(analysis.results.rowCount());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installEngineTexts();
    largePage();
    benchmark::RegisterBenchmark("BM_StatisticPage_100MB", BM_StatisticPage_100MB)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_StatisticAnalysis_100MB_Reference",
                                 BM_StatisticAnalysis_100MB_Reference)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
