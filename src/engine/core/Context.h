#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace jade {

/// The one owner of a client's long-lived objects: engine services, managers and models. Each is handed in
/// or made on first use, and they are destroyed in reverse. A destructor must not ask for another of them.
///
/// The current context is the only mutable static of the program. Several clients can share a process by
/// taking turns at being current.
class Context {
public:
    /// The new context becomes the current one.
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    static Context& current();
    static Context* currentOrNull();
    void makeCurrent();

    /// Makes a context the current one for the length of a block.
    class Scope {
    public:
        explicit Scope(Context& context);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Ref<Object> previous_;
    };

    /// The one T, made now if there is none and it has a default constructor.
    template <class T>
    T& get() {
        if (T* existing = find<T>()) [[likely]]
            return *existing;
        if constexpr (std::is_default_constructible_v<T>) {
            const Construction construction(*this, keyOf<T>(), typeid(T));
            return emplace<T>();
        } else {
            throwMissing(typeid(T));
        }
    }

    template <class T>
    T* find() const {
        return static_cast<T*>(lookUp(keyOf<T>()));
    }

    /// Hands in the one T, possibly as a class derived from it. It takes the place of an earlier one.
    template <class T, std::derived_from<T> Actual = T, class... Args>
    Actual& emplace(Args&&... args) {
        auto object = std::make_unique<Actual>(std::forward<Args>(args)...);
        Actual& result = *object;
        adopt(keyOf<T>(), static_cast<T*>(&result), std::move(object));
        return result;
    }

private:
    using Key = const void*;

    /// Turns two constructors that need each other into a failure, in place of an endless recursion.
    class Construction {
    public:
        Construction(Context& context, Key key, const std::type_info& type);
        ~Construction();

    private:
        Context& context_;
    };

    /// Lets a Scope notice that the context it would return to is gone.
    struct Self : Object {
        Context* context = nullptr;
    };

    template <class T>
    static Key keyOf() {
        return &typeid(T);
    }
    void* lookUp(Key key) const;
    void adopt(Key key, void* address, std::unique_ptr<Object> object);
    [[noreturn]] static void throwMissing(const std::type_info& type);

    Self self_;
    std::unordered_map<Key, void*> byType_;
    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Key> underConstruction_;
};

/// The base of a class that the context holds one of: `class BagManager : public Singleton<BagManager>`.
template <class T>
class Singleton : public Object {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;

    static T& instance() { return Context::current().get<T>(); }
};

} // namespace jade
