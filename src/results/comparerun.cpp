#include "results/comparerun.h"

#include "results/guardedanalysis.h"

#include <algorithm>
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

CompareOutcome CompareRunner::run(const CompareRequest &request, const RowReady &rowReady)
{
    CompareOutcome outcome;
    outcome.customEndString = request.settings.CustomEndString;
    const int files = static_cast<int>(request.files.size());
    int workers = request.workers > 0 ? request.workers
                                      : static_cast<int>(std::thread::hardware_concurrency());
    workers = std::clamp(workers, 1, std::max(files, 1));

    std::mutex lock;
    // Rows finished and not yet delivered. Each is its own block, made by the worker and
    // freed on delivery, so the few in flight reuse the same memory: a table of all the rows
    // would be fresh memory, faulted in page by page.
    std::vector<std::unique_ptr<CompareValues>> done(static_cast<std::size_t>(files));
    int nextToDeliver = 0; // under lock
    std::atomic<int> next{0};
    std::vector<std::string> trimmed(static_cast<std::size_t>(workers));

    const auto work = [&](int worker) {
        // Each worker has its own analyser and its own copy of the settings, which the
        // analyser may write to.
        CWordRezidaro rezidaro;
        // A cancel stops a large file within a slice of it, rather than at its end.
        rezidaro.setScanProgress([this](std::size_t, std::size_t) { return !stopped(); });
        AnalysisSettings settings = request.settings;
        for (int i = next++; i < files && !stopped(); i = next++) {
            auto values = std::make_unique<CompareValues>(
                compareFile(rezidaro, request.files[static_cast<std::size_t>(i)],
                            request.dadaravText, request.mode, settings));
            const std::lock_guard<std::mutex> guard(lock);
            done[static_cast<std::size_t>(i)] = std::move(values);
            // The worker that finishes the row the list waits for delivers it and the finished
            // rows after it: rows go out in list order, with no thread that waits for them.
            while (nextToDeliver < files && done[static_cast<std::size_t>(nextToDeliver)]) {
                const std::lock_guard<std::recursive_mutex> delivering(m_delivery);
                if (stopped())
                    break;
                rowReady(nextToDeliver, *done[static_cast<std::size_t>(nextToDeliver)]);
                done[static_cast<std::size_t>(nextToDeliver)].reset();
                ++nextToDeliver;
            }
        }
        trimmed[static_cast<std::size_t>(worker)] = settings.CustomEndString;
    };

    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(workers));
    for (int w = 1; w < workers; ++w) {
        try {
            threads.emplace_back(work, w);
        } catch (const std::system_error &) {
            break; // the system has no thread to spare: fewer workers do it
        }
    }
    work(0); // this thread is a worker too
    for (std::thread &t : threads)
        t.join();
    outcome.rowsDelivered = nextToDeliver;
    outcome.cancelled = stopped() && outcome.rowsDelivered < files;
    // Trimming is the same on every copy; any worker that analysed a file has the result.
    for (const std::string &text : trimmed)
        if (text != request.settings.CustomEndString)
            outcome.customEndString = text;
    return outcome;
}

} // namespace zumvo
