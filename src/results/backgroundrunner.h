#pragma once

// Work off the window's thread, with progress and cancel: the one way the pages and dialogs
// run something long.
//
//   m_runner = new BackgroundRunner(this);
//   connect(m_runner, &BackgroundRunner::progressed, bar, [bar](qint64 done, qint64 total) {...});
//   m_runner->start<Outcome>(
//       [input](BackgroundRunner::Control &control) {   // on a worker thread
//           ... control.progress(done, total); if (control.cancelled()) ...;
//           ... control.post([this, part] { ... });   // a part now, e.g. a row
//           return outcome;
//       },
//       [this](Outcome &outcome) { ... });             // on this thread, once, when complete
//   Cancel button: m_runner->cancel();
//
// Everything the window thread hears comes by queued events on the runner's thread: posted
// parts in the order posted, several per event; progress coalesced, at most one event
// under way, carrying the latest value; then the completion, once, after every part. After
// cancel() or start() returns, nothing of the job before reaches this thread again: its
// parts, progress and result are dropped, and the work sees cancelled() (an engine loop may
// watch cancelFlag()). A runner runs one job at a time; start cancels the one before.
// Destroying the runner cancels its job and does not wait for it: the work must own, or
// share, what it reads. The threads come from a pool the application waits for when it
// ends, so a cancelled job must end soon.

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

namespace zumvo {

class BackgroundRunner : public QObject
{
    Q_OBJECT
public:
    // What the work sees on its worker thread.
    class Control
    {
    public:
        bool cancelled() const { return m_cancel.load(std::memory_order_relaxed); }
        const std::atomic<bool> &cancelFlag() const { return m_cancel; }
        // done of total, as the progress bar shows it.
        void progress(qint64 done, qint64 total);
        // Runs part on the runner's thread, in order with the other parts, unless the job is
        // cancelled first.
        void post(std::function<void()> part);

    private:
        friend class BackgroundRunner;
        struct Shared;
        explicit Control(std::shared_ptr<Shared> shared);
        std::atomic<bool> m_cancel{false};
        std::shared_ptr<Shared> m_shared;
    };

    explicit BackgroundRunner(QObject *parent = nullptr);
    ~BackgroundRunner() override;

    // Starts work on a worker thread; done receives its result on this thread once it is
    // complete, unless the job is cancelled first.
    template <typename Result>
    void start(std::function<Result(Control &)> work, std::function<void(Result &)> done)
    {
        startJob([work = std::move(work), done = std::move(done)](Control &control) {
            auto result = std::make_shared<Result>(work(control));
            return std::function<void()>([done, result] { done(*result); });
        });
    }
    // The same without a result.
    void start(std::function<void(Control &)> work, std::function<void()> done);

    // Stops the job: no part, progress or result of it arrives after this returns.
    void cancel();
    bool isRunning() const { return m_job != nullptr; }

signals:
    void progressed(qint64 done, qint64 total);
    // After the completion ran; not for a cancelled job.
    void finished();

private:
    // The work returns its completion, which runs on this thread.
    using Job = std::function<std::function<void()>(Control &)>;
    void startJob(Job job);
    void deliver(const std::shared_ptr<Control::Shared> &shared);

    std::shared_ptr<Control> m_job;
};

} // namespace zumvo
