#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

/// What an encoder accepts. Nothing is narrowed on the way in, so the range test sees the caller's value.
namespace jade::wire {

/// Any whole number, flag or enumerator. A fraction does not convert: the caller says how it is rounded.
struct Integer {
    template <std::integral T>
    constexpr Integer(T number) : value(static_cast<std::int64_t>(number)) {
        if (std::is_unsigned_v<T> && value < 0) value = INT64_MAX;
    }
    template <class T>
        requires std::is_enum_v<T>
    constexpr Integer(T enumerator) : Integer(static_cast<std::underlying_type_t<T>>(enumerator)) {}

    std::int64_t value;
};

/// A view of a braced list, or of any vector, array or span whose elements convert to Element.
template <class Element>
class ListOf {
public:
    ListOf(std::initializer_list<Element> list = {}) : ListOf(list.size(), list.begin()) {}
    template <class List>
        requires requires(const List& list) { Element(*list.data()); }
    ListOf(const List& list) : ListOf(list.size(), list.data()) {}

    std::size_t size() const { return size_; }
    Element operator[](std::size_t index) const { return at_(first_, index); }

private:
    template <class T>
    ListOf(std::size_t size, const T* first)
        : first_(first), size_(size),
          at_([](const void* erased, std::size_t i) { return Element(static_cast<const T*>(erased)[i]); }) {}

    const void* first_;
    std::size_t size_;
    Element (*at_)(const void*, std::size_t);
};

using Integers = ListOf<Integer>;
using Texts = ListOf<std::string_view>;

} // namespace jade::wire
