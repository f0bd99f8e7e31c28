// Shared objects by name.
#pragma once

#include <string>
#include <unordered_map>

#include "Engine/Base/Ref.h"

namespace engine {

template <class T>
using Cache = std::unordered_map<std::string, Ref<T>>;

/// Drops the objects that only the cache holds.
template <class T>
void dropUnshared(Cache<T>& cache) {
    for (auto& [name, object] : cache) {
        const WeakRef<T> survivor = object;
        object = nullptr;
        object = survivor.get();
    }
    std::erase_if(cache, [](const auto& entry) { return !entry.second; });
}

}  // namespace engine
