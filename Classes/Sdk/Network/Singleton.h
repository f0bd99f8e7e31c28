// One instance for the process, made on first use from any thread.
#pragma once

namespace tollan {

/// The one object of this class. It is never destroyed: the SDK's threads may still be running while the process exits.
template <class T>
T& onlyOne() {
    static T* const instance = new T;
    return *instance;
}

/// A class whose platform gives its form declares its own `getInstance`, which answers `onlyOne` of that form.
template <class T>
class Singleton {
public:
    static T* getInstance() { return &onlyOne<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
};

}  // namespace tollan
