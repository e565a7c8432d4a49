#pragma once

#include "Campaign.h"
#include "engine/core/StringMap.h"
#include "wire/BitWriter.h"

#include <map>
#include <set>

namespace jade {

/// Makes well-formed server messages out of random, extreme and table-valid values.
class RandomMessages {
public:
    explicit RandomMessages(Campaign& campaign);

    ByteBuffer make(const wire::MessageInfo& message);

    /// The names of the fields that hold a table's key, each with its table.
    const std::map<std::string_view, std::string>& keyedFields() const { return keyedFields_; }
    /// How many values were keys taken from the field's own table.
    std::int64_t tableValues() const { return tableValues_; }

private:
    void writeFields(std::span<const wire::FieldInfo> fields, int depth);
    void writeElement(const wire::FieldInfo& field, int depth);
    std::int64_t number(const wire::FieldInfo& field);
    std::string text(const wire::FieldInfo& field);
    /// The table whose key a field of this name holds, by its name: "itemId" an item's, "bossId" a monster's.
    const std::string* tableOf(std::string_view fieldName);
    ByteBuffer record();

    Campaign& campaign_;
    wire::BitWriter out_;
    std::string_view messageName_;
    bool isWild_ = false; ///< A message with no wild value at all gets further into its handler.
    StringMap<std::vector<std::string>> textKeys_; ///< By table.
    StringMap<std::vector<std::int64_t>> numberKeysOf_;
    std::map<std::string_view, std::string> keyedFields_;
    std::set<std::string_view> unkeyedFields_;
    std::int64_t tableValues_ = 0;
    std::vector<std::string> tablesWithTextKeys_;
    std::vector<std::vector<std::int64_t>> numberKeys_;
};

} // namespace jade
