// The comparison runner over about 500 real-looking pages (bench/make_pages.py builds them
// from the project's sample pages): one worker against two, and, for a list of 5,000 files,
// the longest time the event loop of the thread that receives the rows goes without
// processing an event while a comparison runs on its worker threads.
#include "results/comparerun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace zumvo;

// ZUMVO_BENCH_PAGES=<folder> takes the pages of that folder instead (as bench/compare.sh
// copies them), and ZUMVO_BENCH_KEYWORDS the keywords.
const std::vector<std::string> &pages()
{
    static QTemporaryDir dir;
    static const std::vector<std::string> files = [] {
        QString folder = qEnvironmentVariable("ZUMVO_BENCH_PAGES");
        if (folder.isEmpty()) {
            folder = dir.path();
            const std::string command =
                "python3 '" ZUMVO_MAKE_PAGES "' '" + folder.toStdString() + "' 500";
            if (std::system(command.c_str()) != 0)
                std::abort();
        }
        std::vector<std::string> names;
        for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
            names.push_back(QDir(folder).filePath(name).toStdString());
        return names;
    }();
    return files;
}

CompareRequest request(int workers, int repeat = 1)
{
    CompareRequest r;
    for (int i = 0; i < repeat; ++i)
        r.files.insert(r.files.end(), pages().begin(), pages().end());
    const QByteArray keywords = qgetenv("ZUMVO_BENCH_KEYWORDS");
    r.dadaravText = keywords.isEmpty() ? "keyword density" : keywords.toStdString();
    r.workers = workers;
    return r;
}

void BM_CompareFiles(benchmark::State &state)
{
    const CompareRequest r = request(static_cast<int>(state.range(0)));
    std::int64_t count = 0;
    for (auto _ : state) {
        CompareRunner runner;
        runner.run(r, [&count](int, const CompareValues &v) { count += v.dadaravCounts[Count]; });
    }
    benchmark::DoNotOptimize(count);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(r.files.size()));
}
BENCHMARK(BM_CompareFiles)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Rows reach the receiving thread as queued calls, as a page receives them; a zero timer
// there measures how long its event loop waits between two turns.
void BM_ReceivingLoopGap(benchmark::State &state)
{
    const CompareRequest r = request(2, 10); // 5,000 files
    double longest = 0;
    for (auto _ : state) {
        QObject receiver;
        CompareRunner runner;
        int rows = 0;
        QThread *thread = QThread::create([&] {
            runner.run(r, [&](int, const CompareValues &) {
                QMetaObject::invokeMethod(
                    &receiver, [&rows] { ++rows; }, Qt::QueuedConnection);
            });
        });
        QElapsedTimer since;
        since.start();
        QTimer tick;
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, static_cast<double>(since.nsecsElapsed()) / 1e6);
            since.restart();
        });
        tick.start();
        QEventLoop loop;
        QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
        QCoreApplication::processEvents();
        delete thread;
        if (rows != static_cast<int>(r.files.size()))
            state.SkipWithError("rows lost");
    }
    state.counters["longest_gap_ms"] = longest;
}
BENCHMARK(BM_ReceivingLoopGap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
