#include "Sdk/Network/AsyncTask.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <thread>

#include "Sdk/Network/Schedule.h"

namespace tollan {
namespace {

struct AsyncTask {
    std::function<bool()> work;
    std::function<void(bool)> completion;

    void run() const {
        const bool result = work();
        if (completion) Schedule::getInstance()->performFunctionInMainThread(std::bind(completion, result));
    }
};

class Worker : public Singleton<Worker> {
public:
    static Worker* getInstance() { return &onlyOneForGood<Worker>(); }

    Worker() : thread_([this] { loop(); }) {
        std::atexit([] { getInstance()->drain(); });
    }

    void add(AsyncTask task) {
        std::lock_guard lock(mutex_);
        if (exiting_) return;
        tasks_.push_back(std::move(task));
        changed_.notify_one();
    }

    void addForExit(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        exitTasks_.push_back(std::move(work));
    }

private:
    void loop() {
        while (const std::optional<AsyncTask> task = take()) task->run();
        std::lock_guard lock(mutex_);
        for (const auto& work : exitTasks_) work();
    }

    std::optional<AsyncTask> take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return exiting_ || !tasks_.empty(); });
        if (tasks_.empty()) return std::nullopt;
        AsyncTask task = std::move(tasks_.front());
        tasks_.pop_front();
        return task;
    }

    void drain() {
        std::unique_lock lock(mutex_);
        exiting_ = true;
        changed_.notify_one();
        lock.unlock();
        thread_.join();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<AsyncTask> tasks_;
    std::vector<std::function<void()>> exitTasks_;
    bool exiting_ = false;
    std::thread thread_;
};

}  // namespace

void addAsyncTask(std::function<bool()> work, std::function<void(bool)> completion) {
    if (work) Worker::getInstance()->add({std::move(work), std::move(completion)});
}

void addExitTask(std::function<void()> work) {
    Worker::getInstance()->addForExit(std::move(work));
}

}  // namespace tollan
