// One process-wide instance of a type, made on first use and destroyed at exit. Tests forget every one between them
// with `tollan::forgetSingletons`, so what the library enters as it loads must live outside the instance.
#pragma once

#include <cstdlib>

#include "Sdk/Network/Singleton.h"

namespace kb {

template <class T>
class Singleton {
public:
    static T* getInstance() {
        static tollan::Slot<T>* const slot = new tollan::Slot<T>;
        T& made = slot->get();
        // As a static object would be: after those that were made before it was done.
        [[maybe_unused]] static const bool isDestroyedAtExit = (std::atexit([] { slot->forget(); }), true);
        return &made;
    }
};

}  // namespace kb
