// How responsive the Compare page stays while it compares 5,000 listed files: the longest
// gap between two turns of the event loop, seen by a 1 ms timer, from the start of the
// comparison until its rows are shown and sorted. The reference is the same timer on an
// idle loop for as long, in the same run.
//
// BM_ComparePage_Site: a site of 10,000 real pages under 20 folders (copies of the HTML
// pages of kCorpus and the project's samples) taken through every step a web author takes,
// each step's longest gap a counter: Add folder and Add files (each up to the rows shown,
// then compare_after_* for the comparison they start), the comparison again, a sort, the
// checks set, "Failed checks only" on and off, leaving the page (save_list: the list stored
// and QSettings writing its file at the next turn; save_list_again: nothing changed), and the
// next start's page with the stored list (start_ms: until the list is shown). exit_sync_ms is
// the settings file's checked write at the end, once the window is gone.
#include "app/qtsettingsstore.h"
#include "dialogs/appcontext.h"
#include "engine/memorysettingsstore.h"
#include "pages/comparefilelist.h"
#include "pages/comparepage.h"
#include "reportlist/reportlistctrl.h"
#include "results/pagefolder.h"
#include "results/sitechecks.h"
#include "texts/texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

constexpr int kSitePages = 10000;
constexpr int kSiteFolders = 20;
const char *const kCorpus = "/usr/share/doc/python3.11/html";

// site/partNN/NNNNN.html, the corpus pages in name order, repeated until there are enough.
const QTemporaryDir &site()
{
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        QStringList sources;
        for (const QString &root : {QString::fromLatin1(kCorpus), QStringLiteral(ZUMVO_SAMPLES)}) {
            QDirIterator it(root, {QStringLiteral("*.html")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                sources.append(it.next());
        }
        sources.sort();
        if (sources.isEmpty())
            std::abort();
        for (int i = 0; i < kSitePages; ++i) {
            const QString folder = dir.filePath(
                QStringLiteral("site/part%1").arg(i % kSiteFolders, 2, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            if (!QFile::copy(sources[i % sources.size()],
                             folder + QStringLiteral("/%1.html").arg(i, 5, 10, QLatin1Char('0'))))
                std::abort();
        }
        std::fprintf(stderr, "site: %d pages from %lld distinct, load %s", kSitePages,
                     static_cast<long long>(sources.size()), [] {
                         static char line[64] = "?\n";
                         if (FILE *f = std::fopen("/proc/loadavg", "r")) {
                             if (!std::fgets(line, sizeof line, f))
                                 line[0] = 0;
                             std::fclose(f);
                         }
                         return line;
                     }());
        written = true;
    }
    return dir;
}

void BM_ComparePage_Site(benchmark::State &state)
{
    const QTemporaryDir &dir = site();
    const QString root = dir.filePath(QStringLiteral("site"));
    const QString conf = dir.filePath(QStringLiteral("zumvo.conf"));
    QStringList files;
    for (const std::string &page : scanPageFolder(root.toStdString(), kDefaultPagePatterns).pages)
        files.append(QString::fromStdString(page));
    for (auto _ : state) {
        QFile::remove(conf);
        std::map<std::string, double> gaps;
        {
            QtSettingsStore store(conf);
            AppContext app;
            app.store = &store;
            AnalysisSettings settings;
            settings.Dadarav = "function";
            CCompare page(settings, app);
            page.resize(1000, 700);
            page.show();
            QCoreApplication::processEvents();
            const auto listed = [&] { return page.results().rowCount() == kSitePages; };
            const auto compared = [&] { return !page.isComparing(); };
            gaps["add_folder"] = longestGap([&] { page.AddFolders({root}); }, listed);
            gaps["compare_after_folder"] = longestGap([] {}, compared);
            QElapsedTimer run;
            run.start();
            gaps["compare"] = longestGap([&] { page.RunComparison(); }, compared);
            g_lastRunMs = static_cast<double>(run.elapsed());
            QCheckBox *failedOnly = page.findChild<QCheckBox *>(QStringLiteral("failedOnlyCheck"));
            gaps["sort"] = longestGap([&] { emit page.list()->header()->sectionClicked(0); },
                                      [] { return true; });
            store.setText(kOptionsSection, kSiteChecksKey, "title;density=0.5-3");
            gaps["set_checks"] = longestGap([&] { page.checksChanged(); }, [] { return true; });
            gaps["failed_only_on"] = longestGap([&] { failedOnly->click(); }, [] { return true; });
            gaps["sort_filtered"] = longestGap(
                [&] { emit page.list()->header()->sectionClicked(1); }, [] { return true; });
            gaps["failed_only_off"] = longestGap([&] { failedOnly->click(); }, [] { return true; });
            // Leaving the page stores the list; QSettings writes its file at the next turn.
            gaps["save_list"] = longestGap([&] { page.OnKillActive(); }, [] { return true; });
            gaps["save_list_again"] = longestGap([&] { page.OnKillActive(); }, [] { return true; });
            // The file checked and written at the end, when the window is gone (wall ms).
            QElapsedTimer end;
            end.start();
            store.sync();
            gaps["exit_sync_ms"] = static_cast<double>(end.nsecsElapsed()) / 1e6;
        }
        {
            // The next start: the store read, the page made and shown with its list.
            QElapsedTimer start;
            start.start();
            QtSettingsStore store(conf);
            AppContext app;
            app.store = &store;
            AnalysisSettings settings;
            CCompare page(settings, app);
            page.resize(1000, 700);
            page.show();
            QCoreApplication::processEvents();
            gaps["start_ms"] = static_cast<double>(start.nsecsElapsed()) / 1e6;
            if (page.results().rowCount() != kSitePages)
                state.SkipWithError("the stored list did not come back whole");
        }
        {
            QtSettingsStore store(dir.filePath(QStringLiteral("other.conf")));
            AppContext app;
            app.store = &store;
            AnalysisSettings settings;
            settings.Dadarav = "function";
            CCompare page(settings, app);
            page.resize(1000, 700);
            page.show();
            QCoreApplication::processEvents();
            gaps["add_files"] = longestGap([&] { page.AddFiles(files); },
                                           [&] { return page.results().rowCount() == kSitePages; });
            gaps["compare_after_files"] = longestGap([] {}, [&] { return !page.isComparing(); });
        }
        for (const auto &[name, ms] : gaps)
            state.counters[name] = std::max(state.counters[name].value, ms);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The texts as the program shows them: a message's arguments need its text.
    QTranslator english;
    if (english.load(QStringLiteral(":/i18n/strings_en.qm")))
        QApplication::installTranslator(&english);
    installEngineTexts();
    benchmark::RegisterBenchmark("BM_ComparePage_5000Files", BM_ComparePage_5000Files)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_IdleLoop_Reference", BM_IdleLoop_Reference)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_ComparePage_Site", BM_ComparePage_Site)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    // The idle loop's own gaps for as long as the site's comparison took, under the same load.
    benchmark::RegisterBenchmark("BM_IdleLoop_Site_Reference", BM_IdleLoop_Reference)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
