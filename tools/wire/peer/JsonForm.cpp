/*
 * Converts between the bits of a message and JSON by walking a `FieldInfo` schema, so no message
 * needs code of its own here. Reading and writing mirror each other: record, field, element, and
 * back to record for nested ones. The bits hold no field names, so both directions must follow the
 * schema's order exactly.
 */
#include "peer/JsonForm.h"

#include "peer/Hex.h"
#include "wire/BitReader.h"
#include "wire/BitWriter.h"

#include <algorithm>

namespace jade::wire {
namespace {

using Kind = FieldInfo::Kind;

Json readElement(BitReader& in, const FieldInfo& field) {
    switch (field.kind) {
    case Kind::Unsigned: return in.readBit(field.bits);
    case Kind::Signed: return in.readSbit(field.bits);
    case Kind::Text: return std::string(in.readChar());
    case Kind::Raw: return toHex(in.readSpchar());
    case Kind::Record: break;
    }
    return readJson(in, field.fields);
}

Json readField(BitReader& in, const FieldInfo& field) {
    if (!field.isList()) return readElement(in, field);
    Json::Items list;
    // The count comes before the elements, as `writeField` puts it.
    for (auto left = in.readBit(field.countBits); left > 0; --left) list.push_back(readElement(in, field));
    return list;
}

/// Null stands for a value that was left out, and passes for every kind.
void expect(const Json& value, bool isOfKind, std::string_view kind) {
    if (!isOfKind && !value.isNull())
        throw CodecError(fmt::format("expected {}, found {}", kind, value.dump()));
}

// True and false count as 1 and 0. Null gets past `expect`, and `asInteger` then has to supply the
// zero of a field left out.
Integer numberOf(const Json& value) {
    if (value.isBool()) return value.asBool();
    expect(value, value.isInteger(), "a whole number");
    return value.asInteger();
}

std::string textOf(const Json& value) {
    expect(value, value.isString(), "a text");
    return value.asString();
}

void writeElement(BitWriter& out, const FieldInfo& field, const Json& value) {
    switch (field.kind) {
    case Kind::Unsigned: return out.writeBit(field.bits, numberOf(value));
    case Kind::Signed: return out.writeSbit(field.bits, numberOf(value));
    case Kind::Text: return out.writeChar(textOf(value));
    case Kind::Raw: return out.writeSpchar(fromHex(textOf(value)));
    case Kind::Record: return writeJson(out, field.fields, value);
    }
}

void writeField(BitWriter& out, const FieldInfo& field, const Json& value) {
    if (!field.isList()) return writeElement(out, field, value);
    expect(value, value.isArray(), "a list");
    // A list left out is written as a count of 0.
    out.writeBit(field.countBits, value.items().size());
    for (const Json& element : value.items()) writeElement(out, field, element);
}

} // namespace

Json readJson(BitReader& in, std::span<const FieldInfo> fields) {
    Json::Members record;
    for (const FieldInfo& field : fields) record.emplace_back(field.name, readField(in, field));
    return record;
}

void writeJson(BitWriter& out, std::span<const FieldInfo> fields, const Json& record) {
    expect(record, record.isObject(), "an object");
    // Checked before this record writes anything; otherwise a misspelt name would pass for a field
    // left out.
    for (const auto& [name, value] : record.members())
        if (std::ranges::find(fields, name, &FieldInfo::name) == fields.end())
            throw CodecError(fmt::format("no field is called {}", name));

    // Goes by the schema and not by the JSON, whose members may therefore come in any order.
    for (const FieldInfo& field : fields) {
        try {
            writeField(out, field, record[field.name]);
        } catch (const CodecError& error) {
            // Each level puts its own name in front, so a mistake in a nested record reads like
            // `outer: inner: expected a text, found 5`. The position in a list is not given.
            throw CodecError(fmt::format("{}: {}", field.name, error.what()));
        }
    }
}

} // namespace jade::wire
