#include "peer/JsonForm.h"

#include "peer/Hex.h"
#include "wire/BitReader.h"
#include "wire/BitWriter.h"

#include <nlohmann/json.hpp>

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
    Json list = Json::array();
    for (auto left = in.readBit(field.countBits); left > 0; --left) list.push_back(readElement(in, field));
    return list;
}

/// Null stands for a value that was left out, and passes for every kind.
void expect(const Json& value, bool isOfKind, std::string_view kind) {
    if (!isOfKind && !value.is_null())
        throw CodecError(fmt::format("expected {}, found {}", kind, value.type_name()));
}

Integer numberOf(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    expect(value, value.is_number_integer(), "a whole number");
    return value.is_null() ? 0 : value.get<std::int64_t>();
}

std::string_view textOf(const Json& value) {
    expect(value, value.is_string(), "a text");
    return value.is_null() ? std::string_view() : value.get_ref<const std::string&>();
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
    expect(value, value.is_array(), "a list");
    out.writeBit(field.countBits, value.size());
    for (const Json& element : value) writeElement(out, field, element);
}

} // namespace

Json readJson(BitReader& in, std::span<const FieldInfo> fields) {
    Json record = Json::object();
    for (const FieldInfo& field : fields) record.emplace(std::string(field.name), readField(in, field));
    return record;
}

void writeJson(BitWriter& out, std::span<const FieldInfo> fields, const Json& record) {
    expect(record, record.is_object(), "an object");
    for (auto given = record.begin(); given != record.end(); ++given)
        if (std::ranges::find(fields, given.key(), &FieldInfo::name) == fields.end())
            throw CodecError(fmt::format("no field is called {}", given.key()));

    const Json leftOut;
    for (const FieldInfo& field : fields) {
        const auto given = record.find(std::string(field.name));
        try {
            writeField(out, field, given == record.end() ? leftOut : *given);
        } catch (const CodecError& error) {
            throw CodecError(fmt::format("{}: {}", field.name, error.what()));
        }
    }
}

} // namespace jade::wire
