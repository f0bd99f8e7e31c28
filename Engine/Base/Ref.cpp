#include "Engine/Base/Ref.h"

namespace engine {

void RefCounted::release() const {
    if (--owners_ > 0) return;
    // A destructor may take references to its own object; they must not delete it a second time.
    owners_ = 1;
    lifeSign_.reset();
    delete this;
}

std::weak_ptr<const void> RefCounted::lifeSign() const {
    if (!lifeSign_) lifeSign_ = std::make_shared<char>();
    return lifeSign_;
}

}  // namespace engine
