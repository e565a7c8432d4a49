/*
 * Turns the text of a version manifest into rows and back. Manifest::parse() walks the lines,
 * readRow() splits off the key, RowReader collects the raw fields of the brace list, and
 * readRecord() checks them and copies them into a FileRecord. A malformed row raises a Failure, to
 * which parse() adds the line number, so one bad row fails the whole manifest. Until readRecord()
 * copies them, keys and texts are views into the caller's text. Manifest::text() writes the
 * notation that parse() reads.
 */
#include "loading/Manifest.h"

#include "engine/core/Failure.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace jade {

namespace {

constexpr std::string_view header = "-- Jadegate version manifest";
constexpr std::string_view rowOpening = "_M[\"";
constexpr std::string_view keyClosing = "\"]";

/// Rows are written without escapes, so a text must hold nothing that would need one.
bool isPlainText(std::string_view text) {
    unsigned awkward = 0;
    // The bytes are read as unsigned, or those of UTF-8 letters could be negative and count as
    // control characters.
    for (const unsigned char c : text) awkward += (c < ' ') | (c == '"') | (c == '\'') | (c == '\\');
    return awkward == 0;
}

/// The fields of one record as they stand in the row.
struct Fields {
    // Optional, so that a missing field differs from a given 0. The two texts are views into the
    // row and must not outlive it.
    std::optional<std::int64_t> version;
    std::optional<std::int64_t> size;
    std::optional<std::string_view> path;
    std::optional<std::string_view> digest;
};

/// Reads a row's brace list. The notation is the tables', cut down to what a manifest holds: names, whole
/// numbers, texts in double quotes and the one nested list of the image. Thousands of rows are read at every
/// start, so this reads them without building a table of each.
class RowReader {
public:
    explicit RowReader(std::string_view text) : text_(text) {}

    /// Fills `file` and, when the row has one, `image`. Throws a Failure when the row is malformed.
    void read(Fields& file, std::optional<Fields>& image) {
        skipSpace();
        readList(file, &image);
        skipSpace();
        ensure(at_ == text_.size(), "something follows its closing brace");
    }

private:
    // `image` is null for a nested list, so an image inside an image is skipped like any unknown
    // field. When a name is repeated, the last value stands.
    void readList(Fields& fields, std::optional<Fields>* image) {
        expect('{');
        for (skipSpace(); !take('}'); skipSpace()) {
            const std::string_view name = word();
            ensure(!name.empty(), "a field has no name");
            skipSpace();
            expect('=');
            skipSpace();
            if (name == "version")
                fields.version = number();
            else if (name == "size")
                fields.size = number();
            else if (name == "path")
                fields.path = quoted();
            else if (name == "digest")
                fields.digest = quoted();
            else if (name == "image" && image)
                readList(image->emplace(), nullptr);
            else
                skipValue();
            skipSpace();
            // A comma leads back to the loop's head, which accepts a closing brace, so
            // `{version=3, size=10,}` is valid. Without a comma the list must end here.
            if (!take(',')) {
                expect('}');
                break;
            }
        }
    }

    std::string_view word() {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
            ++at_;
        return text_.substr(start, at_ - start);
    }

    std::int64_t number() {
        std::int64_t value = 0;
        const char* begin = text_.data() + at_;
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
        // The order matters: *begin is read only after a number was found, so never past the end.
        // Its test catches "-0", which parses as 0. A number too large for 64 bits fails through
        // `error`, and "12.5" stops at the dot, where the caller then misses a comma or brace.
        ensure(error == std::errc() && value >= 0 && *begin != '-',
               "a number is not a whole number from 0 up");
        at_ += static_cast<std::size_t>(end - begin);
        return value;
    }

    // Ends at the next quote, as the notation has no escapes, and leaves both quotes out of the
    // result.
    std::string_view quoted() {
        expect('"');
        const std::size_t end = text_.find('"', at_);
        ensure(end != text_.npos, "a text has no closing quote");
        const std::string_view text = text_.substr(at_, end - at_);
        at_ = end + 1;
        return text;
    }

    /// A field that this version does not know: a number, a text or a list of them.
    void skipValue() {
        if (at_ < text_.size() && text_[at_] == '"') {
            quoted();
        } else if (at_ < text_.size() && text_[at_] == '{') {
            Fields ignored;
            readList(ignored, nullptr);
        } else {
            // word() takes digits too, so it covers whole numbers: 12 passes, while -1 gives an
            // empty word and fails.
            ensure(!word().empty(), "a field has no value");
        }
    }

    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) ++at_;
    }
    bool take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // The column counts from the first character after the row's '=', not from the start of the
    // line.
    void expect(char c) { ensure(take(c), "'{}' is missing at column {}", c, at_ + 1); }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Version and size must be present. A missing path or digest becomes an empty text and is left to
// the two checks below.
FileRecord readRecord(const Fields& fields, std::string_view key, bool isImage) {
    ensure(fields.version, "it has no version");
    ensure(fields.size, "it has no size");
    FileRecord record{.version = *fields.version,
                      .size = *fields.size,
                      .path = std::string(fields.path.value_or("")),
                      .digest = std::string(fields.digest.value_or("")),
                      .name = std::string(key),
                      .isImage = isImage};
    ensure(isUpdatePath(record.path), "its path does not name a file in the data folder");
    ensure(Digest::isWellFormed(record.digest), "its digest is malformed");
    return record;
}

void readRow(std::string_view line, Manifest& manifest) {
    // On a line shorter than the opening, find() gives npos, so the check below rejects it.
    const auto keyEnd = line.find(keyClosing, rowOpening.size());
    ensure(line.starts_with(rowOpening) && keyEnd != line.npos, "it does not begin with a key");
    const auto key = line.substr(rowOpening.size(), keyEnd - rowOpening.size());
    ensure(isPlainText(key), "its key is malformed");
    const auto equals = line.find_first_not_of(' ', keyEnd + keyClosing.size());
    ensure(equals != line.npos && line[equals] == '=', "no '=' follows its key");

    Fields file;
    std::optional<Fields> image;
    RowReader(line.substr(equals + 1)).read(file, image);
    ManifestRow row;
    // Without a path the row has no file of its own, and a version or size given beside it is
    // ignored. Such a row needs an image.
    if (file.path) row.file = readRecord(file, key, false);
    if (image) row.image = readRecord(*image, key, true);
    ensure(row.file || row.image, "it names no file");
    // The end is only a hint for the position, which suits rows in key order. A repeated key
    // replaces the earlier row.
    manifest.rows.insert_or_assign(manifest.rows.end(), std::string(key), std::move(row));
}

// Leaves out name and isImage, which parsing recovers from the key and the place in the row.
// Nothing is escaped, so path and digest must be plain text.
void writeRecord(std::string& text, const FileRecord& record) {
    fmt::format_to(std::back_inserter(text), R"(version={}, size={}, path="{}", digest="{}")", record.version,
                   record.size, record.path, record.digest);
}

} // namespace

// Also guards the Downloader's paths. A trailing slash would name a folder, not a file.
bool isUpdatePath(std::string_view path) {
    return isPlainText(path) && !path.ends_with('/') && files::staysInside(path);
}

Manifest Manifest::parse(std::string_view text) {
    Manifest manifest;
    const auto takeLine = [&text] {
        const auto line = text.substr(0, text.find('\n'));
        // The last line may lack its break: for "abc" the 4 characters to remove are cut to the 3
        // that are there.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        return line;
    };
    // Dropped without a look at its content, which is why the count below begins at 2.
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
        // Each row brings its own line break in front, so the text ends without one.
        text.append("\n").append(rowOpening).append(key).append(keyClosing).append(" = {");
        if (row.file) writeRecord(text, *row.file);
        if (row.image) {
            // The comma is needed only after the file's fields; a row with just an image reads
            // `_M["a"] = {image={...}}`.
            text += row.file ? ", image={" : "image={";
            writeRecord(text, *row.image);
            text += '}';
        }
        text += '}';
    }
    return text;
}

} // namespace jade
