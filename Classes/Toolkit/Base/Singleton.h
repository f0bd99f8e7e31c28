// One process-wide instance of a type, made on first use and destroyed at exit.
#pragma once

#include <new>

namespace kb {

namespace detail {
void listSingleton(void (*remake)());
}

/// Makes every instance made so far afresh, in the order in which they were first made, as a new process would find
/// them. Each stays at its address. What the library enters at load time must therefore live outside the instance.
void remakeSingletons();

template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T obj;
        [[maybe_unused]] static const bool isListed = (detail::listSingleton([] {
                                                           obj.~T();
                                                           new (&obj) T();
                                                       }),
                                                       true);
        return &obj;
    }
};

}  // namespace kb
