// WorkerPool.cpp, for the page: a page built without threads runs each task on
// the calling thread, in list order, when it is first waited for.
#include "WorkerPool.h"

WorkerPool::WorkerPool(std::vector<std::function<void()>> taskList, std::size_t /*mostThreads*/)
    : tasks(std::move(taskList)), failures(tasks.size()), ended(tasks.size(), false) {}

WorkerPool::~WorkerPool() = default;

void WorkerPool::work() {}

void WorkerPool::waitFor(std::size_t index) {
    while (nextTask <= index && nextTask < tasks.size()) {
        const std::size_t next = nextTask++;
        try {
            tasks[next]();
        } catch (...) {
            failures[next] = std::current_exception();
        }
        ended[next] = true;
    }
    if (failures[index]) std::rethrow_exception(failures[index]);
}
