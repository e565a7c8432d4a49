#pragma once

#include "store/Enums.h"
#include "wire/Records.h"

#include <array>
#include <bitset>
#include <string_view>

namespace jade {

class RowReader;

/// One attribute of a character, and how it is shown.
struct Property {
    /// A rate is in parts per 10000. The two halves of a pair stand side by side and share one line.
    enum Kind { Plain, Rate, Seconds, PairMin, PairMax };

    int position; ///< In PROPERTY, from 1.
    std::string_view name;
    std::int64_t AttrBlock::*member;
    std::string_view fullName;
    Kind kind;
    Job job = JOB_ANY; ///< The class whose attack this is.

    constexpr std::int64_t of(const AttrBlock& block) const { return block.*member; }
    /// The upper half of the pair whose lower half this is; otherwise null.
    constexpr const Property* depend() const;
    /// Whether it begins a line.
    constexpr bool isDisplay() const { return kind != PairMax; }
    constexpr bool ratio() const { return kind == Rate; }
    constexpr bool miao() const { return kind == Seconds; }

    /// "2.5%" for a rate of 250, and the bare number for every other kind.
    std::string text(std::int64_t value) const;
    /// Its value in a block; "10-20" for the lower half of a pair.
    std::string textIn(const AttrBlock& block) const;
};

/// The attributes in the order of every list that shows them. `harm` is carried but never shown.
inline constexpr std::array<Property, 35> PROPERTY{{
    {1, "maxHp", &AttrBlock::maxHp, "生命", Property::Plain},
    {2, "maxMp", &AttrBlock::maxMp, "魔法", Property::Plain},
    {3, "maxNeigong", &AttrBlock::maxNeigong, "内功", Property::Plain},
    {4, "wufangMin", &AttrBlock::wufangMin, "物理防御", Property::PairMin},
    {5, "wufangMax", &AttrBlock::wufangMax, "物理防御", Property::PairMax},
    {6, "mofangMin", &AttrBlock::mofangMin, "魔法防御", Property::PairMin},
    {7, "mofangMax", &AttrBlock::mofangMax, "魔法防御", Property::PairMax},
    {8, "wugongMin", &AttrBlock::wugongMin, "物理攻击", Property::PairMin, JOB_WARRIOR},
    {9, "wugongMax", &AttrBlock::wugongMax, "物理攻击", Property::PairMax, JOB_WARRIOR},
    {10, "mogongMin", &AttrBlock::mogongMin, "魔法攻击", Property::PairMin, JOB_MASTER},
    {11, "mogongMax", &AttrBlock::mogongMax, "魔法攻击", Property::PairMax, JOB_MASTER},
    {12, "daogongMin", &AttrBlock::daogongMin, "道术攻击", Property::PairMin, JOB_TAOIST},
    {13, "daogongMax", &AttrBlock::daogongMax, "道术攻击", Property::PairMax, JOB_TAOIST},
    {14, "zhunque", &AttrBlock::zhunque, "准确", Property::Plain},
    {15, "shanbi", &AttrBlock::shanbi, "闪避", Property::Plain},
    {16, "xingyun", &AttrBlock::xingyun, "幸运", Property::Plain},
    {17, "baoli", &AttrBlock::baoli, "暴击力", Property::Plain},
    {18, "baolv", &AttrBlock::baolv, "暴击率", Property::Rate},
    {19, "wumian", &AttrBlock::wumian, "物理免伤", Property::Rate},
    {20, "momian", &AttrBlock::momian, "魔法免伤", Property::Rate},
    {21, "neimian", &AttrBlock::neimian, "内功免伤", Property::Plain},
    {22, "baokang", &AttrBlock::baokang, "暴击抗性", Property::Plain},
    {23, "baomian", &AttrBlock::baomian, "暴击免伤", Property::Rate},
    {24, "perHp", &AttrBlock::perHp, "生命加成", Property::Rate},
    {25, "perMP", &AttrBlock::perMP, "魔法加成", Property::Rate},
    {26, "pkHarm", &AttrBlock::pkHarm, "PK伤害", Property::Rate},
    {27, "deter", &AttrBlock::deter, "威慑伤害", Property::Rate},
    {28, "perSpeed", &AttrBlock::perSpeed, "速度加成", Property::Rate},
    {29, "reborn_rate", &AttrBlock::reborn_rate, "复活概率", Property::Rate},
    {30, "reborn_cd", &AttrBlock::reborn_cd, "冷却时间", Property::Seconds},
    {31, "protect_rate", &AttrBlock::protect_rate, "护体比例", Property::Rate},
    {32, "palsy_rate", &AttrBlock::palsy_rate, "麻痹概率", Property::Rate},
    {33, "palsy_sec", &AttrBlock::palsy_sec, "麻痹时间", Property::Seconds},
    {34, "pkAvoid", &AttrBlock::pkAvoid, "PK免伤", Property::Rate},
    {35, "nbeigongRestore", &AttrBlock::nbeigongRestore, "内功恢复值", Property::Plain},
}};

constexpr const Property* Property::depend() const {
    return kind == PairMin ? &PROPERTY.at(static_cast<std::size_t>(position)) : nullptr;
}

/// Null for a name that PROPERTY lacks.
const Property* findProperty(std::string_view name);
/// The lower half of a class's attack pair. A class that is unknown attacks as a warrior does.
const Property& attackProperty(Job job);

/// The attribute columns of a table row. An absent column reads as 0, but is told apart by `has`.
///
///     struct TitleRow : AttrRow {
///         std::string name;
///         ROW_FIELDS_WITH_BASE(AttrRow, name)
///     };
class AttrRow : public AttrBlock {
public:
    bool has(const Property& property) const { return present_.test(bitOf(property)); }
    /// The column is present from now on.
    void add(const Property& property, std::int64_t value);

    void readFields(RowReader& reader);

private:
    static std::size_t bitOf(const Property& property) {
        return static_cast<std::size_t>(property.position - 1);
    }

    std::bitset<PROPERTY.size()> present_;
};

/// One line of an attribute list: "物理防御" and "10-20".
struct AttrLine {
    std::string name;
    std::string number;

    bool operator==(const AttrLine&) const = default;
};
using AttrLines = std::vector<AttrLine>;

namespace attr {

/// The lines of a row's columns that are not 0. An upper half whose lower half is absent stands alone.
AttrLines excelAttrToStr(const AttrRow& excelAttr);

} // namespace attr
} // namespace jade
