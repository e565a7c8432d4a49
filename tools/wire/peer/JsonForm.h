#pragma once

#include "engine/io/Json.h"
#include "peer/Schema.h"

/// Fields as JSON: a record is an object, a list an array, and a raw block a text of hex digits.
namespace jade::wire {

class BitWriter;

/// Keeps fields in the order of the wire.
Json readJson(BitReader& in, std::span<const FieldInfo> fields);

/// A field that is left out is zero or empty. An unknown field, or a value of the wrong kind or out of
/// range, throws a CodecError that names it.
void writeJson(BitWriter& out, std::span<const FieldInfo> fields, const Json& record);

} // namespace jade::wire
