#include "results/comparerun.h"

#include "results/guardedanalysis.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <system_error>
#include <thread>

namespace zumvo {

AnalysisMode compareMode(int comboIndex)
{
    return static_cast<AnalysisMode>(std::clamp(comboIndex, 0, 2) + 1);
}

CompareValues CompareRunner::compareFile(CWordRezidaro &rezidaro, const std::string &file,
                                         const std::string &dadaravText, AnalysisMode mode,
                                         AnalysisSettings &settings)
{
    // Analyze consumes the keywords, so they are set again for every file.
    rezidaro.SetDadaravs(dadaravText);
    const AnalysisResult result = analyzeGuarded(rezidaro, file, mode, settings);
    return compareValues(rezidaro, result);
}

void CompareRunner::cancel()
{
    m_cancel = true;
    // Once the lock is ours no delivery is under way, and none starts after it.
    const std::lock_guard<std::recursive_mutex> wait(m_delivery);
}

namespace {

// How long the delivering thread waits before it looks for finished rows again, and so how
// late a cancel or a row may be seen.
constexpr auto kLookInterval = std::chrono::milliseconds(20);

} // namespace

CompareOutcome CompareRunner::run(const CompareRequest &request, const RowReady &rowReady)
{
    CompareOutcome outcome;
    outcome.customEndString = request.settings.CustomEndString;
    const int files = static_cast<int>(request.files.size());
    int workers = request.workers > 0 ? request.workers
                                      : static_cast<int>(std::thread::hardware_concurrency());
    workers = std::clamp(workers, 1, std::max(files, 1));

    std::mutex lock;
    std::condition_variable ready;
    // Rows finished and not yet delivered. Each is its own block, made by the worker and
    // freed on delivery, so the few in flight reuse the same memory: a table of all the rows
    // would be fresh memory, faulted in page by page.
    std::vector<std::unique_ptr<CompareValues>> done(static_cast<std::size_t>(files));
    int awaited = -1; // the row the delivering thread sleeps on; under lock
    std::atomic<int> next{0};
    std::vector<std::string> trimmed(static_cast<std::size_t>(workers));

    const auto work = [&](int worker) {
        // Each worker has its own analyser and its own copy of the settings, which the
        // analyser may write to.
        CWordRezidaro rezidaro;
        AnalysisSettings settings = request.settings;
        for (int i = next++; i < files && !m_cancel; i = next++) {
            auto values = std::make_unique<CompareValues>(
                compareFile(rezidaro, request.files[static_cast<std::size_t>(i)],
                            request.dadaravText, request.mode, settings));
            const std::lock_guard<std::mutex> guard(lock);
            done[static_cast<std::size_t>(i)] = std::move(values);
            // The delivering thread looks for rows every kLookInterval: waking it per row would
            // take a worker's processor each time. Once every file is taken, each row wakes it,
            // so the run ends without a wait.
            if (awaited >= 0 && next >= files)
                ready.notify_one();
        }
        trimmed[static_cast<std::size_t>(worker)] = settings.CustomEndString;
    };

    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(workers));
    for (int w = 0; w < workers; ++w) {
        try {
            threads.emplace_back(work, w);
        } catch (const std::system_error &) {
            break; // the system has no thread to spare: fewer workers do it
        }
    }
    if (threads.empty())
        work(0); // none at all: this thread analyses, then delivers

    // Deliver in list order as the rows come in; a cancel is seen within kLookInterval.
    for (int i = 0; i < files && !m_cancel; ++i) {
        std::unique_ptr<CompareValues> values;
        {
            std::unique_lock<std::mutex> guard(lock);
            while (!done[static_cast<std::size_t>(i)] && !m_cancel) {
                awaited = i;
                ready.wait_for(guard, kLookInterval);
            }
            awaited = -1;
            if (m_cancel)
                break;
            values = std::move(done[static_cast<std::size_t>(i)]);
        }
        const std::lock_guard<std::recursive_mutex> delivering(m_delivery);
        if (m_cancel)
            break;
        rowReady(i, *values);
        ++outcome.rowsDelivered;
    }
    for (std::thread &t : threads)
        t.join();
    outcome.cancelled = m_cancel && outcome.rowsDelivered < files;
    // Trimming is the same on every copy; any worker that analysed a file has the result.
    for (const std::string &text : trimmed)
        if (text != request.settings.CustomEndString)
            outcome.customEndString = text;
    return outcome;
}

} // namespace zumvo
