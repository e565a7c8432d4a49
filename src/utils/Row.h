#pragma once

#include "utils/Literal.h"

#include <glm/vec2.hpp>

#include <array>
#include <initializer_list>
#include <limits>
#include <map>
#include <type_traits>

/// Names the members of a struct that are read from the fields of the same names. A field that is absent
/// leaves its member's default; use `std::optional` where absent does not mean 0. A trailing underscore is no
/// part of the field's name, so `class_` reads `class`.
///
///     struct ItemRow {
///         std::string name;
///         int quality = 1;
///         std::optional<int> red;
///         std::vector<Reward> list;
///         ROW_FIELDS(name, quality, red, list)
///     };
///
/// A member may be a number, an enum, a bool (also written 0 or 1), a string, a Vec2 (`{x, y}`), a Literal
/// (the value as it stands), another such struct, or an optional, vector, array, map or ListFrom0 of these.
/// For odd shapes a type may instead have
///   - `static T fromLiteral(const Literal&)`, to be made from any value, or
///   - `void readFields(RowReader&)` of its own, to pick fields by computed names.
#define ROW_FIELDS(...)                                                                                      \
    template <class RowReader_>                                                                              \
    void readFields(RowReader_& rowReader_) {                                                                \
        rowReader_.named(#__VA_ARGS__, __VA_ARGS__);                                                         \
    }

/// ROW_FIELDS for a struct that derives from another row: both read from the same record.
#define ROW_FIELDS_WITH_BASE(Base, ...)                                                                      \
    template <class RowReader_>                                                                              \
    void readFields(RowReader_& rowReader_) {                                                                \
        Base::readFields(rowReader_);                                                                        \
        rowReader_.named(#__VA_ARGS__, __VA_ARGS__);                                                         \
    }

/// ROW_FIELDS for a record that is written as bare values, in this order: `{"item_gold", 50}`.
#define ROW_TUPLE(...)                                                                                       \
    template <class RowReader_>                                                                              \
    void readFields(RowReader_& rowReader_) {                                                                \
        rowReader_.positional(__VA_ARGS__);                                                                  \
    }

namespace jade {

/// What becomes of fields that no member takes. The client ignores them, because a newer server may send more
/// than it knows. The tests of the shipped tables refuse them, because there they are slips of the pen.
enum class UnknownFields { Ignored, Refused };

/// A list that may have an element 0, and gaps. Its indexes are the table's own keys, whereas a plain vector
/// holds the table's element 1 at index 0. A gap holds T's default.
template <class T>
struct ListFrom0 : std::vector<T> {};

/// Fills the members of one struct from one table. A value that does not fit throws, naming its place.
class RowReader {
public:
    /// Where a value goes. Erasing the type here keeps all but a few lines of the reading out of templates.
    struct Target {
        template <class T>
        explicit Target(T& member) : address(&member), read(&readErased<T>) {}

        void* address;
        void (*read)(const Literal&, void*, UnknownFields);
    };

    /// Reads one field, if it is there.
    template <class T>
    void field(std::string_view name, T& member) {
        take(table_.indexOf(name), Target(member));
    }
    template <class T>
    void field(std::int64_t position, T& member) {
        take(table_.indexOf(position), Target(member));
    }
    /// Reads every field that was not read so far.
    template <class Key, class T, class Less>
    void rest(std::map<Key, T, Less>& members) {
        for (std::size_t index = 0; index < taken_.size(); ++index) {
            if (taken_[index]) continue;
            Key key{};
            read(table_.entries()[index].key, key, unknown_);
            take(index, Target(members[key]));
        }
    }

    template <class... Members>
    void named(std::string_view names, Members&... members) {
        takeNamed(names, {Target(members)...});
    }
    template <class... Members>
    void positional(Members&... members) {
        std::int64_t position = 0;
        (field(++position, members), ...);
    }

    template <class T>
    static void read(const Literal& value, T& target, UnknownFields unknown) {
        if constexpr (std::is_same_v<T, Literal>) {
            target = value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            target = value.text();
        } else if constexpr (std::is_same_v<T, bool>) {
            target = value.isBoolean() ? value.boolean() : integerWithin(value, 0, 1) == 1;
        } else if constexpr (std::is_integral_v<T>) {
            using Limits = std::numeric_limits<T>;
            target = static_cast<T>(integerWithin(value, Limits::min(), Limits::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            target = static_cast<T>(value.number());
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> code{};
            read(value, code, unknown);
            target = static_cast<T>(code);
        } else if constexpr (requires { T::fromLiteral(value); }) {
            target = T::fromLiteral(value);
        } else {
            RowReader reader(value, unknown);
            reader.fill(target);
            reader.finish();
        }
    }
    template <class T>
    static void read(const Literal& value, std::optional<T>& target, UnknownFields unknown) {
        T present{};
        read(value, present, unknown);
        target = std::move(present);
    }

    /// Reads an entry's value; a failure then names the entry's key before its own place.
    static void readEntry(const Literal::Entry& entry, const Target& target, UnknownFields unknown);

private:
    RowReader(const Literal& table, UnknownFields unknown);

    template <class T>
    static void readErased(const Literal& value, void* target, UnknownFields unknown) {
        read(value, *static_cast<T*>(target), unknown);
    }

    template <class Row>
    void fill(Row& row) {
        row.readFields(*this);
    }
    template <class T>
    void fill(std::vector<T>& list) {
        list.assign(table_.elements().size(), T{});
        fillFrom(1, list);
    }
    template <class T>
    void fill(ListFrom0<T>& list) {
        list.assign(lengthFrom0(), T{});
        fillFrom(0, list);
    }
    template <class T, std::size_t Size>
    void fill(std::array<T, Size>& list) {
        fillFrom(1, list);
    }
    template <class Key, class T, class Less>
    void fill(std::map<Key, T, Less>& map) {
        map.clear();
        rest(map);
    }
    void fill(glm::vec2& point) { positional(point.x, point.y); }

    template <class List>
    void fillFrom(std::int64_t position, List& list) {
        for (auto& element : list) field(position++, element);
    }

    static std::int64_t integerWithin(const Literal& value, std::int64_t low, std::uint64_t high);
    std::size_t lengthFrom0() const;
    void take(std::optional<std::size_t> index, const Target& target);
    void takeNamed(std::string_view names, std::initializer_list<Target> targets);
    void finish() const;

    const Literal& table_;
    UnknownFields unknown_;
    std::vector<bool> taken_;
};

/// A literal as a row struct, or as any other type that a row's member may have.
template <class T>
T readAs(const Literal& value, UnknownFields unknown = UnknownFields::Ignored) {
    T result{};
    RowReader::read(value, result, unknown);
    return result;
}

/// The element at a position that counts from 1, as tables and the server do. Null outside the list.
template <class T>
const T* atPosition(const std::vector<T>& list, std::int64_t position) {
    return position >= 1 && position <= std::ssize(list) ? &list[static_cast<std::size_t>(position - 1)]
                                                         : nullptr;
}

} // namespace jade
