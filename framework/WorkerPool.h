// WorkerPool.h
// Runs a list of tasks on a few worker threads, taken in list order, while
// the thread that made the pool goes on; that thread then waits for each
// task's end before it uses the task's results.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
public:
    // Starts the tasks at once, on at most mostThreads threads, and no more
    // than the machine has hardware threads besides the caller's (one at
    // least). Each task touches only its own data.
    WorkerPool(std::vector<std::function<void()>> tasks, std::size_t mostThreads);
    // Waits for every task that was started.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Returns once task `index` has ended; what it threw is thrown here.
    void waitFor(std::size_t index);

private:
    void work();

    std::vector<std::function<void()>> tasks;
    std::vector<std::exception_ptr> failures;
    std::vector<bool> ended;
    std::size_t nextTask = 0;
    std::mutex mutex;
    std::condition_variable taskEnded;
    std::vector<std::thread> threads;
};
