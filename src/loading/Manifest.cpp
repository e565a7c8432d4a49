#include "loading/Manifest.h"

#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "utils/TableLiteral.h"

#include <algorithm>

namespace jade {

namespace {

constexpr std::string_view header = "-- Jadegate version manifest";
constexpr std::string_view rowOpening = "_M[\"";
constexpr std::string_view keyClosing = "\"]";

/// Rows are written without escapes, so a text must hold nothing that would need one.
bool isPlainText(std::string_view text) {
    unsigned awkward = 0;
    for (const unsigned char c : text) awkward += (c < ' ') | (c == '"') | (c == '\'') | (c == '\\');
    return awkward == 0;
}

std::int64_t amount(const Literal& fields, std::string_view name) {
    const Literal& value = fields[name];
    ensure(value.isInteger() && value.integer() >= 0, "its {} is not a whole number from 0 up", name);
    return value.integer();
}

FileRecord readRecord(const Literal& fields, std::string_view key, bool isImage) {
    FileRecord record{.version = amount(fields, "version"),
                      .size = amount(fields, "size"),
                      .path = fields["path"].text(),
                      .digest = fields["digest"].text(),
                      .name = std::string(key),
                      .isImage = isImage};
    ensure(isUpdatePath(record.path), "its path does not name a file in the data folder");
    ensure(Digest::isWellFormed(record.digest), "its digest is malformed");
    return record;
}

void readRow(std::string_view line, Manifest& manifest) {
    const auto keyEnd = line.find(keyClosing, rowOpening.size());
    ensure(line.starts_with(rowOpening) && keyEnd != line.npos, "it does not begin with a key");
    const auto key = line.substr(rowOpening.size(), keyEnd - rowOpening.size());
    ensure(isPlainText(key), "its key is malformed");
    const auto equals = line.find_first_not_of(' ', keyEnd + keyClosing.size());
    ensure(equals != line.npos && line[equals] == '=', "no '=' follows its key");

    const Literal fields = TableLiteral::parseValue(line.substr(equals + 1), "fields");
    ManifestRow row;
    if (!fields["path"].isNil()) row.file = readRecord(fields, key, false);
    if (const Literal& image = fields["image"]; !image.isNil()) row.image = readRecord(image, key, true);
    ensure(row.file || row.image, "it names no file");
    manifest.rows.insert_or_assign(manifest.rows.end(), std::string(key), std::move(row));
}

void writeRecord(std::string& text, const FileRecord& record) {
    fmt::format_to(std::back_inserter(text), R"(version={}, size={}, path="{}", digest="{}")", record.version,
                   record.size, record.path, record.digest);
}

} // namespace

bool isUpdatePath(std::string_view path) {
    return isPlainText(path) && !path.ends_with('/') && files::staysInside(path);
}

Manifest Manifest::parse(std::string_view text) {
    Manifest manifest;
    const auto takeLine = [&text] {
        const auto line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        return line;
    };
    takeLine(); // The header.
    for (int number = 2; !text.empty(); ++number) {
        const auto line = takeLine();
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        try {
            readRow(line, manifest);
        } catch (const Failure& failure) {
            fail("line {} of the manifest: {}", number, failure.what());
        }
    }
    return manifest;
}

std::string Manifest::text() const {
    std::string text(header);
    for (const auto& [key, row] : rows) {
        text.append("\n").append(rowOpening).append(key).append(keyClosing).append(" = {");
        if (row.file) writeRecord(text, *row.file);
        if (row.image) {
            text += row.file ? ", image={" : "image={";
            writeRecord(text, *row.image);
            text += '}';
        }
        text += '}';
    }
    return text;
}

} // namespace jade
