// One instance for the process, made on first use from any thread.
#pragma once

namespace tollan {

/// The instance is never destroyed: the SDK's threads may still be running while the process exits.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T* const instance = new T;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
};

}  // namespace tollan
