// WorkerPool.cpp
#include "WorkerPool.h"

#include <algorithm>

// Runs the tasks on threads started here, each taking the next index under the mutex until none is
// left. waitFor blocks until its task has ended, then rethrows what that task threw. The
// destructor joins the threads, so it returns only once the whole list has run.
WorkerPool::WorkerPool(std::vector<std::function<void()>> taskList, std::size_t mostThreads)
    : tasks(std::move(taskList)), failures(tasks.size()), ended(tasks.size(), false) {
    // Leaves one hardware thread to the caller; an unknown count, reported as 0, still gives one
    // worker.
    const std::size_t spare = std::max(2u, std::thread::hardware_concurrency()) - 1;
    const std::size_t threadCount = std::min({tasks.size(), spare, std::max<std::size_t>(1, mostThreads)});
    for (std::size_t i = 0; i < threadCount; ++i) threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    for (std::thread& thread : threads) thread.join();
}

void WorkerPool::work() {
    for (;;) {
        std::size_t index;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (nextTask == tasks.size()) return;
            index = nextTask++;
        }
        std::exception_ptr failure;
        try {
            tasks[index]();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            // Both are set under one lock, so a waiter that sees ended also sees the failure.
            const std::lock_guard<std::mutex> lock(mutex);
            failures[index] = failure;
            ended[index] = true;
        }
        // Waiters may want different indices, so all wake and check their own.
        taskEnded.notify_all();
    }
}

void WorkerPool::waitFor(std::size_t index) {
    std::unique_lock<std::mutex> lock(mutex);
    taskEnded.wait(lock, [this, index] { return ended[index]; });
    if (failures[index]) std::rethrow_exception(failures[index]);
}
