// WorkerPoolTest.cpp
// Tasks on real worker threads: each runs once, and a task's results and
// failure reach the thread that waits for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "WorkerPool.h"

namespace {

constexpr std::size_t taskCount = 40;

}  // namespace

// Waited for last first: every task has ended and written its own result by
// the time waitFor returns, whatever the order of waiting, on any number of threads.
TEST(WorkerPool, EachTaskRunsOnceAndItsResultIsThereOnceWaitedFor) {
    for (const std::size_t threads : {1u, 2u, 8u}) {
        SCOPED_TRACE(threads);
        std::vector<int> runs(taskCount, 0);
        std::vector<std::size_t> started;
        std::mutex startedMutex;
        std::vector<std::function<void()>> tasks;
        for (std::size_t i = 0; i < taskCount; ++i) {
            tasks.emplace_back([&, i] {
                {
                    const std::lock_guard<std::mutex> lock(startedMutex);
                    started.push_back(i);
                }
                ++runs[i];
            });
        }
        WorkerPool pool(std::move(tasks), threads);
        for (std::size_t i = taskCount; i-- > 0;) {
            pool.waitFor(i);
            EXPECT_EQ(runs[i], 1) << i;
        }
        std::vector<std::size_t> inOrder(taskCount);
        for (std::size_t i = 0; i < taskCount; ++i) inOrder[i] = i;
        const std::lock_guard<std::mutex> lock(startedMutex);
        // One thread runs them in list order; several may start neighbours the other way round.
        if (threads > 1) std::sort(started.begin(), started.end());
        EXPECT_EQ(started, inOrder);
    }
}

// What a task throws comes out of the wait for that task alone; the others
// run to their end.
TEST(WorkerPool, ATasksFailureIsThrownWhereItIsWaitedFor) {
    std::vector<int> done(3, 0);
    std::vector<std::function<void()>> tasks{[&] { done[0] = 1; }, [] { throw std::runtime_error("task 1 failed"); },
                                             [&] { done[2] = 1; }};
    WorkerPool pool(std::move(tasks), 2);
    pool.waitFor(2);
    EXPECT_EQ(done[2], 1);
    try {
        pool.waitFor(1);
        ADD_FAILURE() << "no failure thrown";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "task 1 failed");
    }
    pool.waitFor(0);
    EXPECT_EQ(done[0], 1);
}

// A pool whose tasks are never waited for still ends them before it goes.
TEST(WorkerPool, EndsEveryTaskBeforeItIsDestroyed) {
    std::vector<int> runs(taskCount, 0);
    {
        std::vector<std::function<void()>> tasks;
        for (std::size_t i = 0; i < taskCount; ++i) tasks.emplace_back([&runs, i] { ++runs[i]; });
        WorkerPool pool(std::move(tasks), 4);
    }
    EXPECT_EQ(runs, std::vector<int>(taskCount, 1));
}
