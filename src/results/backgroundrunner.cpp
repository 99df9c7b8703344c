#include "results/backgroundrunner.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace zumvo {

// What a job and its runner share: what waits to reach the runner's thread. The runner
// lets go of it when it is destroyed, so a job that outlives it posts nowhere.
struct BackgroundRunner::Control::Shared
{
    std::mutex lock;
    BackgroundRunner *owner = nullptr;
    std::vector<std::function<void()>> parts;
    qint64 done = 0;
    qint64 total = 0;
    bool progressed = false;
    std::function<void()> completion;
    bool complete = false;
    bool eventPending = false; // one delivery event under way, and it takes all there is
};

namespace {

// Threads for jobs, apart from Qt's global pool (the size of the processor count), so a long
// job never makes a short one wait. The application waits for it when it ends.
QThreadPool *jobPool()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(std::max(16, QThread::idealThreadCount() * 4));
    }
    return pool;
}

} // namespace

BackgroundRunner::Control::Control(std::shared_ptr<Shared> shared)
    : m_shared(std::move(shared))
{}

void BackgroundRunner::Control::progress(qint64 done, qint64 total)
{
    Shared &s = *m_shared;
    const std::lock_guard<std::mutex> guard(s.lock);
    s.done = done;
    s.total = total;
    s.progressed = true;
    if (!s.eventPending && s.owner && !cancelled()) {
        s.eventPending = true;
        BackgroundRunner *owner = s.owner;
        // Queued on the owner: should it go first, Qt drops the event with it.
        QMetaObject::invokeMethod(
            owner, [owner, shared = m_shared] { owner->deliver(shared); }, Qt::QueuedConnection);
    }
}

void BackgroundRunner::Control::post(std::function<void()> part)
{
    Shared &s = *m_shared;
    const std::lock_guard<std::mutex> guard(s.lock);
    if (!s.owner || cancelled())
        return;
    s.parts.push_back(std::move(part));
    if (!s.eventPending) {
        s.eventPending = true;
        BackgroundRunner *owner = s.owner;
        QMetaObject::invokeMethod(
            owner, [owner, shared = m_shared] { owner->deliver(shared); }, Qt::QueuedConnection);
    }
}

BackgroundRunner::BackgroundRunner(QObject *parent)
    : QObject(parent)
{}

BackgroundRunner::~BackgroundRunner()
{
    cancel();
}

void BackgroundRunner::start(std::function<void(Control &)> work, std::function<void()> done)
{
    startJob([work = std::move(work), done = std::move(done)](Control &control) {
        work(control);
        return done;
    });
}

void BackgroundRunner::startJob(Job job)
{
    cancel();
    auto shared = std::make_shared<Control::Shared>();
    shared->owner = this;
    std::shared_ptr<Control> control(new Control(shared));
    m_job = control;
    jobPool()->start([control, job = std::move(job)] {
        std::function<void()> completion = job(*control);
        Control::Shared &s = *control->m_shared;
        const std::lock_guard<std::mutex> guard(s.lock);
        s.completion = std::move(completion);
        s.complete = true;
        if (!s.eventPending && s.owner && !control->cancelled()) {
            s.eventPending = true;
            BackgroundRunner *owner = s.owner;
            QMetaObject::invokeMethod(
                owner, [owner, shared = control->m_shared] { owner->deliver(shared); },
                Qt::QueuedConnection);
        }
    });
}

void BackgroundRunner::cancel()
{
    if (!m_job)
        return;
    m_job->m_cancel = true;
    {
        const std::lock_guard<std::mutex> guard(m_job->m_shared->lock);
        m_job->m_shared->owner = nullptr;
        m_job->m_shared->parts.clear();
        m_job->m_shared->completion = nullptr;
    }
    m_job.reset();
}

void BackgroundRunner::deliver(const std::shared_ptr<Control::Shared> &shared)
{
    if (!m_job || m_job->m_shared != shared)
        return; // a job cancelled after the event was posted
    std::vector<std::function<void()>> parts;
    std::function<void()> completion;
    bool moved = false;
    qint64 done = 0;
    qint64 total = 0;
    {
        const std::lock_guard<std::mutex> guard(shared->lock);
        parts.swap(shared->parts);
        moved = std::exchange(shared->progressed, false);
        done = shared->done;
        total = shared->total;
        if (shared->complete)
            completion = std::move(shared->completion);
        shared->eventPending = false;
    }
    const std::shared_ptr<Control> job = m_job;
    for (const std::function<void()> &part : parts) {
        part();
        if (m_job != job)
            return; // a part cancelled or started another job
    }
    if (moved)
        emit progressed(done, total);
    if (m_job != job || !completion)
        return;
    m_job.reset();
    completion();
    emit finished();
}

} // namespace zumvo
