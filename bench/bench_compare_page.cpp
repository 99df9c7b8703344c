// How responsive the Compare page stays while it compares 5,000 listed files: the longest
// gap between two turns of the event loop, seen by a 1 ms timer, from the start of the
// comparison until its rows are shown and sorted. The reference is the same timer on an
// idle loop for as long, in the same run.
#include "dialogs/appcontext.h"
#include "engine/memorysettingsstore.h"
#include "pages/comparefilelist.h"
#include "pages/comparepage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace zumvo;

namespace {

constexpr int kFiles = 5000;

// Pages of a few hundred words each, every one a little different.
const QTemporaryDir &pages()
{
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        for (int i = 0; i < kFiles; ++i) {
            QFile f(dir.filePath(QStringLiteral("page%1.html").arg(i)));
            if (!f.open(QIODevice::WriteOnly))
                std::abort();
            f.write("<html><head><title>Shoes for page " + QByteArray::number(i) +
                    "</title><meta name=\"keywords\" content=\"shoes, boots\"></head><body>");
            for (int w = 0; w < 300 + i % 50; ++w)
                f.write(w % (7 + i % 5) == 0 ? " shoes" : " plain words here");
            f.write("</body></html>\n");
        }
        written = true;
    }
    return dir;
}

// Runs work while a 1 ms timer ticks; returns the longest gap between ticks in ms, and sets
// startMs to how long work itself took (the part of the gap the page's start makes).
template <typename Work, typename Done>
double longestGap(Work work, Done done, double *startMs = nullptr)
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
    const qint64 before = clock.nsecsElapsed();
    work();
    if (startMs)
        *startMs = std::max(*startMs, static_cast<double>(clock.nsecsElapsed() - before) / 1e6);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return static_cast<double>(longest) / 1e6;
}

double g_lastRunMs = 200;

void BM_ComparePage_5000Files(benchmark::State &state)
{
    const QTemporaryDir &dir = pages();
    MemorySettingsStore store;
    store.put(kFileListSection, "FileNum", kFiles);
    for (int i = 0; i < kFiles; ++i)
        store.put(kFileListSection, "File" + std::to_string(i),
                  dir.filePath(QStringLiteral("page%1.html").arg(i)).toStdString());
    AppContext app;
    app.store = &store;
    AnalysisSettings settings;
    settings.Dadarav = "shoes";
    CCompare page(settings, app);
    page.resize(800, 600);
    page.show();
    double worst = 0;
    double start = 0;
    for (auto _ : state) {
        QElapsedTimer run;
        run.start();
        worst = std::max(worst, longestGap([&] { page.RunComparison(); },
                                           [&] { return !page.isComparing(); }, &start));
        g_lastRunMs = static_cast<double>(run.elapsed());
    }
    state.counters["longest_gap_ms"] = worst;
    state.counters["start_ms"] = start;
    state.counters["run_ms"] = g_lastRunMs;
}

void BM_IdleLoop_Reference(benchmark::State &state)
{
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer idle;
        worst = std::max(worst, longestGap([&] { idle.start(); },
                                           [&] { return idle.elapsed() >= g_lastRunMs; }));
    }
    state.counters["longest_gap_ms"] = worst;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_ComparePage_5000Files", BM_ComparePage_5000Files)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_IdleLoop_Reference", BM_IdleLoop_Reference)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
