#pragma once

// The keyword comparison over a file list, on worker threads.
//
// The Compare page runs it on a BackgroundRunner (results/backgroundrunner.h), whose
// Control it hands each row and its progress:
//
//   CompareRequest request;
//   request.files = ...;                  // names as the analyser opens them (fileNameBytes),
//                                         // in list order; relative ones against the cwd
//   request.dadaravText = ...;            // the keyword box, UTF-8
//   request.mode = compareMode(comboIndex);
//   request.settings = settings;          // a copy; read on the page's thread before starting
//   CompareRunner runner;
//   runner.run(request, [](int row, const CompareValues &v) { ... });
//
// rowReady is called once per row, in list order (row 0, 1, 2, ...), as soon as a row and
// those before it are done, on one of the worker threads (the one that finished the row the
// list waited for; the calling thread is one of them), never two at once. After cancel()
// returns it is not called again, so the rows not yet delivered stay as they were.
// cancel() waits for a delivery under way, so rowReady must never wait for the thread that
// cancels. The results equal those of one analyser going through the list from first to
// last. A row index is a position in request.files: keep the list's order fixed while a
// comparison runs (no dragging or sorting), or map the index to the row it was.

#include "engine/wordrezidaro.h"
#include "results/compareresults.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace zumvo {

// The analysis mode of the Compare page's search-mode combo index (0 to 2): index + 1.
AnalysisMode compareMode(int comboIndex);

struct CompareRequest
{
    std::vector<std::string> files;
    std::string dadaravText;
    AnalysisMode mode = AnalysisMode::AnyDadarav;
    AnalysisSettings settings;
    int workers = 0; // 0: one per processor core; never more than there are files
};

struct CompareOutcome
{
    int rowsDelivered = 0;
    bool cancelled = false;
    // The custom region's opening marker as the analyser trimmed it (the page keeps the
    // trimmed text, as after a Statistics analysis).
    std::string customEndString;
};

class CompareRunner
{
public:
    using RowReady = std::function<void(int row, const CompareValues &values)>;

    // Analyses every file of request (keywords set again for each, one analyser per worker,
    // the calling thread one of them) and hands each row's values to rowReady in list order.
    // Blocks until all rows are delivered or cancel() is called and the files under way are
    // done. A runner runs one comparison; the next one
    // gets a new runner.
    CompareOutcome run(const CompareRequest &request, const RowReady &rowReady);

    // Stops the comparison: safe from any thread, before or during run. A file being
    // analysed is finished first, but its row is not delivered.
    void cancel();
    bool isCancelled() const { return m_cancel.load(); }
    // A flag of the caller's that stops the comparison too (a background job's cancel flag),
    // seen before each file and each delivery; it must outlive run.
    void stopWith(const std::atomic<bool> &flag) { m_stop = &flag; }

    // One file, as each worker analyses it: keywords set, then Analyze in the mode.
    static CompareValues compareFile(CWordRezidaro &rezidaro, const std::string &file,
                                     const std::string &dadaravText, AnalysisMode mode,
                                     AnalysisSettings &settings);

private:
    bool stopped() const { return m_cancel.load() || (m_stop && m_stop->load()); }

    std::atomic<bool> m_cancel{false};
    const std::atomic<bool> *m_stop = nullptr;
    std::recursive_mutex m_delivery; // held while rowReady runs, so cancel() waits for it
};

} // namespace zumvo
