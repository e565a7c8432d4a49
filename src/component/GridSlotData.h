#pragma once

#include "wire/Records.h"

#include <optional>

namespace jade {

/// An item as a slot shows it and the item tips describe it, whatever kind of record it came from.
struct GridSlotData {
    /// Takes the fields that a record has: a BagGrid, an EquipSlot, a reward, a row of a shop.
    template <class Record>
    static GridSlotData of(const Record& record) {
        GridSlotData data;
        if constexpr (requires { record.itemId; }) take(data.id, record.itemId);
        if constexpr (requires { std::string(record.id); })
            if (!record.id.empty()) data.id = record.id;
        if constexpr (requires { record.cnt; }) take(data.cnt, record.cnt);
        if constexpr (requires { record.bind; }) take(data.bind, record.bind);
        if constexpr (requires { record.equipData; }) data.equipData = record.equipData;
        if constexpr (requires { record.grid; }) take(data.grid, record.grid);
        if constexpr (requires { record.grid, record.index; }) take(data.index, record.index);
        if constexpr (requires { record.grid, record.time; }) take(data.time, record.time);
        if constexpr (requires { record.bodyId, record.posId; }) {
            take(data.bodyId, record.bodyId);
            take(data.posId, record.posId);
        }
        return data;
    }

    std::string id;
    std::int64_t cnt = 0;
    int bind = 0;
    std::optional<EquipData> equipData;

    // Of a stack in a store
    std::string grid;
    std::int64_t index = 0;
    std::int64_t time = 0; ///< When it expires; 0 for never.

    // Of a worn piece
    int bodyId = 0;
    int posId = 0;

    bool isWorn() const { return bodyId != 0; }
    int strengLv() const { return equipData ? equipData->strengLv : 0; }
    int ghostLv() const { return equipData ? equipData->ghostLv : 0; }
    int baptizeLv() const { return equipData ? equipData->baptizeLv : 0; }

private:
    template <class Field, class Value>
    static void take(Field& field, const Value& value) {
        field = static_cast<Field>(value);
    }
    template <class Field, class Value>
    static void take(Field& field, const std::optional<Value>& value) {
        if (value) take(field, *value);
    }
};

} // namespace jade
