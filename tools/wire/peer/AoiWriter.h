#pragma once

#include "wire/AoiRecord.h"
#include "wire/ServerMessages.h"

namespace jade::aoi {

/// The most records that one `sceneSync` holds.
inline constexpr std::size_t recordsPerPart = 127;

/// Throws for a value that does not fit its field.
ByteBuffer writeRecord(Record record);

/// One tick as the messages that carry it; an empty tick is one message too.
std::vector<server::sceneSync> tickParts(Tick frame, std::span<const ByteBuffer> records,
                                         std::size_t perPart = recordsPerPart);

} // namespace jade::aoi
