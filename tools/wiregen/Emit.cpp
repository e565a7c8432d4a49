#include "Emit.h"

#include <cctype>

namespace jade::wiregen {
namespace {

using Form = Field::Form;

/// From this width on a field is an int64_t, as wire::Value has it.
constexpr int wideBits = 31;

/// The field `myData` has the type MyData; the elements of the list `groupNum` have the type GroupNumEntry.
std::string nestedName(const Field& field) {
    std::string name = field.name + (field.isList() ? "Entry" : "");
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string elementType(const Field& field) {
    if (field.isNumber()) return field.bits < wideBits ? "int" : "std::int64_t";
    if (field.form == Form::Text) return "std::string";
    return field.form == Form::Named ? field.record : nestedName(field);
}

std::string memberType(const Field& field) {
    if (field.form == Form::Raw) return "RawBlocks";
    return field.isList() ? fmt::format("std::vector<{}>", elementType(field)) : elementType(field);
}

std::string_view parameterType(const Field& field) {
    if (field.isList()) return field.isNumber() ? "wire::Integers" : "wire::Texts";
    return field.isNumber() ? "wire::Integer" : "std::string_view";
}

void emitMembers(Code& code, const std::string& type, const std::vector<Field>& fields) {
    for (const Field& field : fields) {
        if (field.form != Form::Inline) continue;
        code.open("struct {}", nestedName(field));
        emitMembers(code, nestedName(field), field.fields);
        code.close(";");
    }
    for (const Field& field : fields)
        code.line("{} {}{};", memberType(field), field.name,
                  field.isNumber() && !field.isList() ? " = 0" : "");
    code.line("bool operator==(const {}&) const = default;", type);
}

/// The C++ type of an element of `field`, whose record has the type `owner`, as named in jade::wire.
std::string qualifiedElementType(const std::string& owner, const Field& field) {
    if (field.form == Form::Inline) return owner + "::" + nestedName(field);
    return elementType(field);
}

/// An expression that reads one element of `field` from `in`.
std::string elementValue(const std::string& owner, const Field& field) {
    switch (field.form) {
    case Form::Unsigned: return fmt::format("in.readBit<{}>()", field.bits);
    case Form::Signed: return fmt::format("in.readSbit<{}>()", field.bits);
    case Form::Text: return "in.readText()";
    case Form::Raw: return "readBlocks(in, 1)";
    default: return fmt::format("readNew<{}>(in)", qualifiedElementType(owner, field));
    }
}

/// The type in Reading.h that reads one element of `field`.
std::string elementReader(const std::string& owner, const Field& field) {
    switch (field.form) {
    case Form::Unsigned: return fmt::format("Unsigned<{}>", field.bits);
    case Form::Signed: return fmt::format("Signed<{}>", field.bits);
    case Form::Text: return "Text";
    default: return fmt::format("Record<{}>", qualifiedElementType(owner, field));
    }
}

/// An expression that reads the whole of `field` from `in`, of its member's type.
std::string fieldValue(const std::string& owner, const Field& field) {
    if (!field.isList()) return elementValue(owner, field);
    const std::string count = fmt::format("in.readBit<{}>()", field.countBits);
    if (field.form == Form::Raw) return fmt::format("readBlocks(in, {})", count);
    return fmt::format("readList<{}>(in, {})", elementReader(owner, field), count);
}

/// readNew for each record written out among `fields`, and theirs, before those that hold them.
void emitNewReaders(Code& code, const std::string& owner, const std::vector<Field>& fields);

/// readNew for the record `type`, whose fields are read in their order as they are initialised.
void emitNewReader(Code& code, const std::string& type, const std::vector<Field>& fields) {
    emitNewReaders(code, type, fields);
    code.line("template <>");
    code.open("[[gnu::always_inline]] inline {0} readNew<{0}>([[maybe_unused]] BitReader& in)", type);
    if (fields.empty()) {
        code.line("return {{}};");
    } else {
        code.open("return");
        for (const Field& field : fields) code.line(".{} = {},", field.name, fieldValue(type, field));
        code.close(";");
    }
    code.close();
}

void emitNewReaders(Code& code, const std::string& owner, const std::vector<Field>& fields) {
    for (const Field& field : fields)
        if (field.form == Form::Inline) emitNewReader(code, qualifiedElementType(owner, field), field.fields);
}

void emitWrites(Code& code, const std::string& owner, const std::vector<Field>& fields, char index = 'i');

void emitWrite(Code& code, const std::string& source, const Field& field, char index) {
    switch (field.form) {
    case Form::Unsigned: return code.line("out.writeBit<{}>({});", field.bits, source);
    case Form::Signed: return code.line("out.writeSbit<{}>({});", field.bits, source);
    case Form::Text: return code.line("out.writeChar({});", source);
    case Form::Raw: return code.line("for (const ByteView block : {}) out.writeSpchar(block);", source);
    case Form::Named: return code.line("write(out, {});", source);
    case Form::Inline: return emitWrites(code, source + ".", field.fields, index);
    }
}

/// `index` is the name of the next loop's counter.
void emitWrites(Code& code, const std::string& owner, const std::vector<Field>& fields, char index) {
    for (const Field& field : fields) {
        const std::string source = owner + field.name;
        if (field.isList()) code.line("out.writeBit<{}>({}.size());", field.countBits, source);
        if (!field.isList() || field.form == Form::Raw) {
            emitWrite(code, source, field, index);
            continue;
        }
        code.open("for (std::size_t {0} = 0; {0} < {1}.size(); ++{0})", index, source);
        emitWrite(code, fmt::format("{}[{}]", source, index), field, static_cast<char>(index + 1));
        code.close();
    }
}

std::string_view describedKind(const Field& field) {
    switch (field.form) {
    case Form::Unsigned: return "Unsigned";
    case Form::Signed: return "Signed";
    case Form::Text: return "Text";
    case Form::Raw: return "Raw";
    default: return "Record";
    }
}

} // namespace

void emitStruct(Code& code, const Layout& layout) {
    code.open("struct {}", layout.name);
    if (layout.id >= 0) {
        code.line("static constexpr MessageDirection messageDirection = MessageDirection::{};",
                  layout.scope == "server" ? "Server" : "Request");
        code.line("static constexpr int messageId = {};", layout.id);
        code.line("static constexpr const char* messageName = \"{}\";", layout.name);
    }
    // Qualified, because a field may have the name of its message.
    emitMembers(code, layout.qualifiedName(), layout.fields);
    code.close(";");
}

std::string readerSignature(const Layout& layout) {
    return fmt::format("void read([[maybe_unused]] BitReader& reader, {}&{})", layout.qualifiedName(),
                       layout.fields.empty() ? "" : " to");
}

void emitRecordReader(Code& code, const Layout& record) {
    emitNewReader(code, record.qualifiedName(), record.fields);
}

void emitReader(Code& code, const Layout& layout) {
    emitNewReaders(code, layout.qualifiedName(), layout.fields);
    code.open("{}", readerSignature(layout));
    // The server may put anything after the id of a message without fields.
    const bool exact = layout.scope == "request" || (layout.id >= 0 && !layout.fields.empty());
    if (layout.fields.empty()) {
        if (exact) code.line("reader.checkFinish();");
        return code.close();
    }
    // A copy of the reader's state, which the compiler can keep in registers: it knows that no field stored
    // changes it, and nothing else sees its address. Where a field is refused, the reader is left as it was.
    code.line("BitReader in = reader;");
    for (const Field& field : layout.fields) {
        // A text is copied into the string that is there.
        const bool text = field.form == Form::Text && !field.isList();
        code.line("to.{} = {};", field.name,
                  text ? "in.readChar()" : fieldValue(layout.qualifiedName(), field));
    }
    if (exact) code.line("in.checkFinish();");
    code.line("reader = in;");
    code.close();
}

std::string writerSignature(const Layout& layout) {
    return fmt::format("void write(BitWriter& out, const {}&{})", layout.qualifiedName(),
                       layout.fields.empty() ? "" : " from");
}

void emitWriter(Code& code, const Layout& layout) {
    code.open("{}", writerSignature(layout));
    if (layout.id >= 0) code.line("out.writeBit<messageIdBits>({});", layout.id);
    emitWrites(code, "from.", layout.fields);
    code.close();
}

std::string encoderSignature(const Layout& request) {
    std::vector<std::string> parameters;
    for (const Field& field : request.fields)
        parameters.push_back(fmt::format("{} {}", parameterType(field), field.name));
    return fmt::format("void {}({})", request.name, fmt::join(parameters, ", "));
}

void emitEncoder(Code& code, const Layout& request) {
    code.open("{}", encoderSignature(request));
    code.line("wire::BitWriter& out = wire::Sender::begin({});", request.id);
    emitWrites(code, "", request.fields);
    code.line("wire::Sender::send(out);");
    code.close();
}

std::string emitDescription(Code& code, const std::string& name, const std::vector<Field>& fields) {
    if (fields.empty()) return "{}";
    std::vector<std::string> members;
    for (const Field& field : fields)
        members.push_back(emitDescription(code, name + "_" + field.name, field.fields));
    code.open("constexpr FieldInfo {}[] =", name);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        code.line("{{\"{}\", FieldInfo::Kind::{}, {}, {}, {}, {}}},", field.name, describedKind(field),
                  field.countBits, field.bits, field.maxLength, members[i]);
    }
    code.close(";");
    return name;
}

} // namespace jade::wiregen
