#pragma once

#include "Campaign.h"
#include "engine/core/StringMap.h"
#include "wire/BitWriter.h"

namespace jade {

/// Makes well-formed server messages out of random, extreme and table-valid values.
class RandomMessages {
public:
    explicit RandomMessages(Campaign& campaign);

    ByteBuffer make(const wire::MessageInfo& message);

private:
    void writeFields(std::span<const wire::FieldInfo> fields, int depth);
    void writeElement(const wire::FieldInfo& field, int depth);
    std::int64_t number(const wire::FieldInfo& field);
    std::string text(std::string_view fieldName);
    ByteBuffer record();

    Campaign& campaign_;
    wire::BitWriter out_;
    std::string_view messageName_;
    bool isWild_ = false; ///< A message with no wild value at all gets further into its handler.
    StringMap<std::vector<std::string>> textKeys_; ///< By table.
    std::vector<std::string> tablesWithTextKeys_;
    std::vector<std::vector<std::int64_t>> numberKeys_;
    std::vector<std::int64_t> mapIds_;
};

} // namespace jade
