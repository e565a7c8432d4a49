#pragma once

#include "utils/Table.h"

namespace jade {

struct NameRow {
    std::string name;
    ROW_FIELDS(name)
};

struct FilterRow {
    std::string str;
    ROW_FIELDS(str)
};

/// The server proposes and checks role names by these. The client ships them, and reads none.
namespace excel::name {

/// Place names, which go before a `male` or a `female` part.
inline constexpr Table<int, NameRow> family{"name/family"};
inline constexpr Table<int, NameRow> male{"name/male"};
inline constexpr Table<int, NameRow> female{"name/female"};
inline constexpr Table<int, NameRow> maleFullName{"name/maleFullName"};
inline constexpr Table<int, NameRow> femaleFullName{"name/femaleFullName"};

} // namespace excel::name

namespace excel {

/// Words that no name may hold.
inline constexpr Table<int, FilterRow> filter{"filter"};

} // namespace excel
} // namespace jade
