// One process-wide instance of a type, made on first use and destroyed at exit.
#pragma once

namespace kb {

template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T obj;
        return &obj;
    }
};

}  // namespace kb
