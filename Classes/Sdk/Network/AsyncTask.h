// The SDK's one background worker, for blocking work. Tasks run strictly in the order in which they were added.
#pragma once

#include <functional>

namespace tollan {

/// The completion gets the work's result on the SDK main thread. Work must not call into Java: the worker is drained
/// at exit, when the virtual machine no longer answers.
void addAsyncTask(std::function<bool()> work, std::function<void(bool)> completion);

/// Runs on the worker when the process exits, after every task that was added until then. Later tasks are dropped.
void addExitTask(std::function<void()> work);

}  // namespace tollan
