// Shared ownership of engine objects: `Ref` owns, `WeakRef` remembers without owning, a raw pointer only observes.
// The counts are not atomic; these objects belong to the game's thread.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Base of everything that a `Ref` can hold. Make one with `make<T>()`.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;

    void retain() const { ++owners_; }
    void release() const;
    std::weak_ptr<const void> lifeSign() const;

    // The maker is the first owner, so that a constructor may hand out references to its object.
    mutable int owners_ = 1;
    mutable std::shared_ptr<const void> lifeSign_;
};

/// An owning handle. It may be a member while T is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.object_, other.counted_) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over the maker's ownership of a new object.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        ref.counted_ = object;
        return ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const& { return object_ != nullptr; }
    explicit operator bool() const&& { return object_ != nullptr; }
    operator T*() const& { return object_; }
    /// A pointer into a temporary handle would dangle: keep the handle, or give it to a parent first.
    operator T*() const&& = delete;

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return counted_ == other.counted_;
    }
    template <class U>
    bool operator==(U* other) const {
        return object_ == other;
    }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }

private:
    template <class U>
    friend class Ref;

    Ref(T* object, const RefCounted* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const RefCounted* counted_ = nullptr;
};

/// Remembers an object without keeping it alive; reads as null once the object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object) {
        if (object) lifeSign_ = static_cast<const RefCounted*>(object)->lifeSign();
    }
    WeakRef(const Ref<T>& object) : WeakRef(object.get()) {}

    T* get() const { return lifeSign_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifeSign_;
};

/// Constructs a T from the arguments.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Two-phase construction: constructs a T and gives the arguments to its `init`. Null when that fails.
template <class T, class... Arguments>
Ref<T> build(Arguments&&... arguments) {
    Ref<T> object = make<T>();
    if (!object->init(std::forward<Arguments>(arguments)...)) return nullptr;
    return object;
}

}  // namespace engine
