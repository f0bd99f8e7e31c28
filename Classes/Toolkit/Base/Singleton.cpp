#include "Toolkit/Base/Singleton.h"

#include <vector>

namespace kb {
namespace {

std::vector<void (*)()>& remakes() {
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

void detail::listSingleton(void (*remake)()) {
    remakes().push_back(remake);
}

void remakeSingletons() {
    // A remade instance may list one that it is the first to use.
    for (size_t index = 0; index < remakes().size(); ++index) remakes()[index]();
}

}  // namespace kb
