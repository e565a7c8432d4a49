#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace jade {

namespace detail {

/// Outlives an object for as long as a Ref remembers it.
struct Life {
    int holders = 1;
    bool alive = true;
};

inline void release(Life* life) {
    if (life && --life->holders == 0) delete life;
}

[[noreturn]] void throwNullRef(const std::type_info& pointerType);

} // namespace detail

/// Anything that a Ref can point to, and that can own callbacks.
class Object {
public:
    Object() = default;
    /// A copy is another object: what refers to the original does not see it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        expire();
        detail::release(life_);
    }

    /// True once the object was destroyed, though its memory may last to the end of the frame.
    bool isNull() const { return !life_->alive; }

protected:
    /// From now on every Ref to this object reads as null, and its callbacks do nothing.
    void expire() { life_->alive = false; }

private:
    template <class>
    friend class Ref;

    detail::Life* life_ = new detail::Life;
};

/// A reference that does not keep its object alive and knows when it is gone. Whatever outlives a call
/// holds one of these, never a raw pointer. Going through a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? static_cast<const Object*>(object)->life_ : nullptr) {
        if (life_) ++life_->holders;
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    Ref(const Ref& other) : object_(other.object_), life_(other.life_) {
        if (life_) ++life_->holders;
    }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(life_, other.life_);
        return *this;
    }
    ~Ref() { detail::release(life_); }

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = get();
        if (!object) [[unlikely]]
            detail::throwNullRef(typeid(T*));
        return object;
    }

    /// True when it was given an object, and that object is gone.
    bool expired() const { return life_ && !life_->alive; }
    /// Tells objects apart even after they are gone, when their address may belong to another.
    const void* identity() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T* object_ = nullptr;
    detail::Life* life_ = nullptr;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace jade
