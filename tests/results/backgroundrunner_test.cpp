// The background runner under Qt Core alone: what reaches the runner's thread, and when.
#include "results/backgroundrunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace zumvo {
namespace {

// Makes the one QCoreApplication the runner's events need, or reuses one that already exists. argc
// and argv are static because Qt requires them to stay valid while the application lives.
QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "test_results";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                                : new QCoreApplication(argc, argv);
    return *app;
}

// Handles events until done() holds; false when it does not within the bound.
template <typename Done>
bool processUntil(Done done, int ms = 5000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Waits at most 10 ms for an event on each turn, so the deadline is still checked when
        // nothing comes.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

// Waits for done() on the worker's side, handling no event meanwhile.
template <typename Done>
bool spinUntil(Done done, int ms = 5000)
{
    // Since nothing is delivered while this spins, everything the job posts meanwhile piles up in
    // the queue, which the first test relies on.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Records what reached the test's thread: closures posted by the job, progress signals, results
// handed to the completion callback, and finished signals.
struct Heard
{
    std::vector<int> parts;
    std::vector<std::pair<qint64, qint64>> progress;
    std::vector<int> results;
    int finished = 0;
};

void listen(BackgroundRunner &runner, Heard &heard)
{
    // The runner is the context object, so the lambdas run on its thread and are disconnected when
    // it is destroyed.
    QObject::connect(
        &runner, &BackgroundRunner::progressed, &runner,
        [&heard](qint64 done, qint64 total) { heard.progress.emplace_back(done, total); });
    QObject::connect(&runner, &BackgroundRunner::finished, &runner, [&heard] { ++heard.finished; });
}

} // namespace

TEST(BackgroundRunner, PartsInOrderProgressCoalescedResultOnce)
{
    application();
    BackgroundRunner runner;
    Heard heard;
    listen(runner, heard);
    std::atomic<bool> allPosted{false};
    // The first callable is the job, given a Control to post closures, report progress and check
    // for cancellation; the second receives its result by reference.
    runner.start<int>(
        [&heard, &allPosted](BackgroundRunner::Control &control) {
            for (int i = 0; i < 1000; ++i) {
                control.post([&heard, i] { heard.parts.push_back(i); });
                control.progress(i + 1, 1000);
            }
            allPosted = true;
            return 42;
        },
        [&heard](int &result) { heard.results.push_back(result); });
    EXPECT_TRUE(runner.isRunning());
    // Nothing is handled until the job has posted all: it all waits in one event.
    ASSERT_TRUE(spinUntil([&] { return allPosted.load(); }));
    ASSERT_TRUE(processUntil([&] { return heard.finished > 0; }));
    // All 1000 parts arrive, in the order posted, even though they were queued together.
    ASSERT_EQ(heard.parts.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(heard.parts[static_cast<std::size_t>(i)], i);
    // 1000 progress calls yield at most two signals, the last carrying 1000 of 1000.
    ASSERT_FALSE(heard.progress.empty());
    EXPECT_LE(heard.progress.size(), 2u) << "coalesced, not one event per call";
    EXPECT_EQ(heard.progress.back(), std::make_pair(qint64{1000}, qint64{1000}));
    EXPECT_EQ(heard.results, std::vector<int>{42});
    EXPECT_FALSE(runner.isRunning());
    // Nothing more comes.
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.finished, 1);
    EXPECT_EQ(heard.results.size(), 1u);
}

TEST(BackgroundRunner, CancelDropsWhatIsUnderWayAndTheWorkSeesIt)
{
    application();
    BackgroundRunner runner;
    Heard heard;
    listen(runner, heard);
    std::atomic<bool> sawCancel{false};
    std::atomic<bool> ended{false};
    runner.start<int>(
        [&](BackgroundRunner::Control &control) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            // The job posts and reports until it sees the cancel, or until 5 s pass so the test
            // cannot hang.
            for (int i = 0; !control.cancelled() && std::chrono::steady_clock::now() < end; ++i) {
                control.post([&heard, i] { heard.parts.push_back(i); });
                control.progress(i, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            sawCancel = control.cancelFlag().load();
            ended = true;
            return 1;
        },
        [&heard](int &result) { heard.results.push_back(result); });
    ASSERT_TRUE(processUntil([&] { return heard.parts.size() >= 3; }));
    // cancel returns at once: the runner no longer counts as running while the job may still be in
    // its loop.
    runner.cancel();
    EXPECT_FALSE(runner.isRunning());
    // These counts are taken at the cancel; anything delivered later would raise them.
    const std::size_t partsAtCancel = heard.parts.size();
    const std::size_t progressAtCancel = heard.progress.size();
    ASSERT_TRUE(spinUntil([&] { return ended.load(); }, 2000)) << "the work stops soon";
    EXPECT_TRUE(sawCancel);
    // Events the job posted before the cancel are still queued: they must come to nothing.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.parts.size(), partsAtCancel);
    EXPECT_EQ(heard.progress.size(), progressAtCancel);
    EXPECT_TRUE(heard.results.empty());
    EXPECT_EQ(heard.finished, 0);
}

TEST(BackgroundRunner, StartReplacesTheJobBefore)
{
    application();
    BackgroundRunner runner;
    Heard heard;
    listen(runner, heard);
    std::atomic<bool> release{false};
    std::atomic<bool> firstSawCancel{false};
    runner.start<int>(
        [&](BackgroundRunner::Control &control) {
            // The first job blocks until release, so it is still running when the second start
            // comes, and can then record whether that start cancelled it.
            spinUntil([&] { return release.load(); });
            firstSawCancel = control.cancelled();
            return 1;
        },
        [&heard](int &result) { heard.results.push_back(result); });
    // Starting again while a job runs cancels that job; only the second job's result and finished
    // signal may be heard.
    runner.start<int>([](BackgroundRunner::Control &) { return 2; },
                      [&heard](int &result) { heard.results.push_back(result); });
    release = true;
    ASSERT_TRUE(processUntil([&] { return heard.finished > 0; }));
    // The first job's end, should it come later, is dropped too.
    ASSERT_TRUE(spinUntil([&] { return firstSawCancel.load(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.results, std::vector<int>{2});
    EXPECT_EQ(heard.finished, 1);
}

TEST(BackgroundRunner, DestroyedDuringARunNeitherWaitsNorCrashes)
{
    application();
    // The job holds data by shared pointer, so the vector outlives the test's own reference.
    // started and ended are waited on below, so they outlive the job.
    auto data = std::make_shared<std::vector<int>>(1000, 7);
    std::atomic<bool> started{false};
    std::atomic<bool> ended{false};
    bool completed = false;
    auto runner = std::make_unique<BackgroundRunner>();
    runner->start<int>(
        [data, &started, &ended](BackgroundRunner::Control &control) {
            started = true;
            int sum = 0;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!control.cancelled() && std::chrono::steady_clock::now() < end) {
                for (int v : *data)
                    sum += v;
                control.progress(sum, 0);
                control.post([] {});
            }
            ended = true;
            return sum;
        },
        [&completed](int &) { completed = true; });
    ASSERT_TRUE(spinUntil([&] { return started.load(); }));
    QCoreApplication::processEvents(); // events of the job are on their way
    const auto before = std::chrono::steady_clock::now();
    // Destroying the runner must not join the job, which would keep running for up to 5 s, and
    // must drop the job's completion.
    runner.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(1000))
        << "the window does not wait for the job, which would run 5 s";
    data.reset(); // the job keeps its share
    ASSERT_TRUE(spinUntil([&] { return ended.load(); }, 2000));
    QCoreApplication::processEvents();
    // The job has ended and its events have been handled, yet the completion never ran.
    EXPECT_FALSE(completed);
}

} // namespace zumvo
