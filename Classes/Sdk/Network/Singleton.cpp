#include "Sdk/Network/Singleton.h"

#include <utility>
#include <vector>

namespace tollan {
namespace {

struct Made {
    void (*forget)(void* slot);
    void* slot;
};

struct List {
    std::mutex mutex;
    std::vector<Made> made;
};

List& list() {
    static List* const all = new List;
    return *all;
}

}  // namespace

void detail::listMade(void (*forget)(void* slot), void* slot) {
    std::lock_guard lock(list().mutex);
    list().made.push_back({forget, slot});
}

void forgetSingletons() {
    std::vector<Made> made;
    {
        std::lock_guard lock(list().mutex);
        made = std::exchange(list().made, {});
    }
    // One made later may use those made before it as it goes.
    for (auto each = made.rbegin(); each != made.rend(); ++each) each->forget(each->slot);
}

}  // namespace tollan
