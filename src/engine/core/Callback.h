#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace jade {

/// What makes two callbacks the same one: their owner and their code.
struct CallbackKey {
    const void* owner = nullptr;
    std::array<std::uintptr_t, 2> code{};

    bool operator==(const CallbackKey&) const = default;

    struct Hash {
        std::size_t operator()(const CallbackKey& key) const noexcept {
            return std::hash<const void*>{}(key.owner) * 31 + key.code[0];
        }
    };
};

/// Something to call later, which dies with its owner and has an identity.
///
///     {this, &Shop::onBuy}            a member function
///     {this, &Shop::onPage, 2}        with leading arguments, which are no part of the identity
///     {this, [this, id] { ... }}      a lambda; its identity is the owner and the place where it is written
///     [id] { Msg::mailRead(id); }     no owner, for code that refers to nothing that can go away
///
/// The function takes either all of the call's arguments or none. Calling an empty callback, or one whose
/// owner is gone, does nothing. A bare member function is stored without allocating.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::same_as<Function, Callback> &&
                 (std::invocable<Function&, Args...> || std::invocable<Function&>))
    Callback(Function function) : Callback(static_cast<Object*>(nullptr), std::move(function)) {}

    template <std::derived_from<Object> Owner, class Function, class... Leading>
    Callback(Owner* owner, Function function, Leading... leading) : owner_(owner), code_(codeOf(function)) {
        call_ = [function = std::move(function),
                 ... leading = std::move(leading)]([[maybe_unused]] Object* self, Args... args) mutable {
            if constexpr (std::is_member_function_pointer_v<Function>)
                invoke(std::tie(args...), function, static_cast<Owner*>(self), leading...);
            else
                invoke(std::tie(args...), function, leading...);
        };
    }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may replace or destroy this very callback, so it runs from a copy.
        const auto call = call_;
        call(owner_.get(), std::forward<Args>(args)...);
    }

    /// The same without the copy, which may allocate. The caller keeps this callback as it is meanwhile.
    void callInPlace(Args... args) const {
        if (*this) call_(owner_.get(), std::forward<Args>(args)...);
    }

    explicit operator bool() const { return call_ && !owner_.expired(); }
    CallbackKey key() const { return {owner_.identity(), code_}; }
    /// The key of `{owner, function, ...}`, for those who don't have the leading arguments at hand.
    template <class Function>
    static CallbackKey keyOf(Object* owner, const Function& function) {
        return {Ref<Object>(owner).identity(), codeOf(function)};
    }
    Object* owner() const { return owner_.get(); }

    friend bool operator==(const Callback& a, const Callback& b) { return a.key() == b.key(); }

private:
    template <class Tuple, class Function, class... Leading>
    static void invoke([[maybe_unused]] Tuple args, Function& function, Leading&&... leading) {
        if constexpr (std::invocable<Function&, Leading..., Args&...>)
            std::apply([&](auto&... rest) { std::invoke(function, leading..., rest...); }, args);
        else
            std::invoke(function, leading...);
    }

    template <class Function>
    static std::array<std::uintptr_t, 2> codeOf(const Function& function) {
        std::array<std::uintptr_t, 2> code{};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof code);
            std::memcpy(code.data(), &function, sizeof function);
        } else {
            code[0] = reinterpret_cast<std::uintptr_t>(&typeid(Function));
        }
        return code;
    }

    Ref<Object> owner_;
    std::array<std::uintptr_t, 2> code_{};
    std::function<void(Object*, Args...)> call_;
};

} // namespace jade
