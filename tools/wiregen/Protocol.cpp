/*
 * Parses the schema text in one pass by recursive descent, straight from the characters without a
 * separate list of tokens. Declarations call layout, fields and field, which nest for inline
 * records, and all of these consume text through word, accept and expect. A record must be
 * declared before its use, while messages may come in any order because they are stored at the
 * index of their id. The first error throws, so a protocol that is returned has passed every
 * check.
 */
#include "Protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace jade::wiregen {
namespace {

constexpr int maxBits = 36;
constexpr int maxId = 511;
/// A decoder makes room for a list as soon as it has the count, so a count must stay modest.
constexpr int maxCountBits = 10;

// The whole text must be a number that fits an int: "12a", an empty text and an overflowing one
// all give nothing.
std::optional<int> toNumber(std::string_view digits) {
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

// The pointer leads into the vector, so use it before the vector grows.
template <class Named>
const Named* findByName(const std::vector<Named>& all, std::string_view name) {
    const auto found = std::find_if(all.begin(), all.end(), [&](auto& each) { return each.name == name; });
    return found == all.end() ? nullptr : &*found;
}

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    // Moves the result out, so a Parser serves for one call.
    Protocol parse() {
        while (skipBlanks()) declaration();
        // Gaps can be judged only at the end, as a later declaration may still fill one.
        checkNoGap(protocol_.server, "server message");
        checkNoGap(protocol_.requests, "request");
        return std::move(protocol_);
    }

private:
    void declaration() {
        const std::string keyword = word();
        if (keyword == "record") return record("");
        // A row differs from a record in its scope alone. Both go into the same list, so they
        // share one set of names and a field refers to either by its plain name.
        if (keyword == "row") return record("server");
        if (keyword == "server") return message(keyword, protocol_.server);
        if (keyword == "request") return message(keyword, protocol_.requests);
        fail(fmt::format("expected record, row, server or request, found '{}'", keyword));
    }

    // The record joins the list once it is complete. It therefore cannot hold itself, and the list
    // stays in order of dependency.
    void record(const std::string& scope) { protocol_.records.push_back(layout(scope, protocol_.records)); }

    void message(const std::string& scope, std::vector<Layout>& byId) {
        const int id = number(word(), 0, maxId, "an id");
        const auto index = static_cast<std::size_t>(id);
        // Makes room up to this id: id 5 in an empty list gives six slots, of which 0 to 4 stay
        // nameless until they are declared.
        byId.resize(std::max(byId.size(), index + 1));
        // An unfilled slot has the id -1, so a match means that the id is taken.
        if (byId[index].id == id) fail(fmt::format("id {} belongs to {} already", id, byId[index].name));
        byId[index] = layout(scope, byId);
        // Has to follow the assignment above, which resets the id to -1.
        byId[index].id = id;
        if (scope != "request") return;
        // Looking at the top level is enough, because both forms that could nest fields are
        // refused.
        for (const Field& each : byId[index].fields)
            if (!each.isNumber() && each.form != Field::Form::Text)
                fail("a request carries only numbers, texts and lists of them");
    }

    Layout layout(const std::string& scope, const std::vector<Layout>& siblings) {
        Layout result{.scope = scope, .name = newName(siblings)};
        // The parentheses may be left out for a layout without fields, but an empty pair fails, as
        // fields wants at least one.
        if (accept('(')) result.fields = fields(')');
        return result;
    }

    // The opening mark has been taken already. A comma before the closer fails, since another
    // field must follow it.
    std::vector<Field> fields(char closer) {
        std::vector<Field> result;
        do result.push_back(field(result));
        while (accept(','));
        expect(closer);
        return result;
    }

    // Reads name:form or name{fields}, with an optional count after the name. In items[u4]:u8 the
    // count has 4 bits, so the list holds up to 15 elements.
    Field field(const std::vector<Field>& siblings) {
        Field result{.name = newName(siblings)};
        if (accept('[')) {
            const std::string count = word();
            result.countBits =
                number(count[0] == 'u' ? count.substr(1) : "", 1, maxCountBits, "a count's uN");
            expect(']');
        }
        if (accept('{')) {
            result.form = Field::Form::Inline;
            result.fields = fields('}');
        } else {
            expect(':');
            form(result);
        }
        return result;
    }

    // The count must be read before this, as raw depends on it. Records are looked up before
    // widths, so that a record called stats is not taken for a signed number.
    void form(Field& field) {
        const std::string name = word();
        if (name == "str") {
            field.form = Field::Form::Text;
            if (accept('(')) field.maxLength = declaredMaximum();
        } else if (name == "raw") {
            field.form = Field::Form::Raw;
            if (!field.isList()) fail("raw blocks come only in lists");
        } else if (const Layout* named = findByName(protocol_.records, name)) {
            field.form = Field::Form::Named;
            field.record = named->qualifiedName();
            // Copies the fields, so that whoever walks the layout needs no lookup by name.
            field.fields = named->fields;
        } else if (name[0] == 'u' || name[0] == 's') {
            field.form = name[0] == 'u' ? Field::Form::Unsigned : Field::Form::Signed;
            field.bits = number(name.substr(1), 1, maxBits, "a width");
        } else {
            fail(fmt::format("'{}' is neither a form nor a record declared above", name));
        }
    }

    // Reads the rest of str(max 40) after the parenthesis.
    int declaredMaximum() {
        if (word() != "max") fail("expected 'max'");
        const int length = number(word(), 1, 1 << 20, "a length");
        expect(')');
        return length;
    }

    template <class Named>
    std::string newName(const std::vector<Named>& siblings) {
        std::string name = word();
        if (findByName(siblings, name)) fail(fmt::format("'{}' is declared twice", name));
        return name;
    }

    // Both limits are included. The last argument opens the message, as in "expected an id from 0
    // to 511".
    int number(std::string_view digits, int least, int most, std::string_view what) const {
        const auto value = toNumber(digits);
        if (!value || *value < least || *value > most)
            fail(fmt::format("expected {} from {} to {}", what, least, most));
        return *value;
    }

    // Names, keywords and numbers all come through here, and the result is not empty, so callers
    // may look at its first character.
    std::string word() {
        skipBlanks();
        const auto end = std::find_if(rest_.begin(), rest_.end(),
                                      [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        std::string result(rest_.begin(), end);
        if (result.empty()) fail("expected a name or a number");
        rest_.remove_prefix(result.size());
        return result;
    }

    // Consumes the mark on a match; otherwise only blanks are gone, and another mark can be tried.
    bool accept(char mark) {
        if (!skipBlanks() || rest_.front() != mark) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void expect(char mark) {
        if (!accept(mark)) fail(fmt::format("expected '{}'", mark));
    }

    /// Skips comments too, and tells whether anything is left.
    bool skipBlanks() {
        // Newlines are counted here alone, since words and marks contain none. A newline also ends
        // a comment, and the character that stops the loop is left unread.
        for (bool inComment = false; !rest_.empty(); rest_.remove_prefix(1)) {
            const unsigned char c = rest_.front();
            if (c == '\n') ++line_;
            inComment = c == '#' || (inComment && c != '\n');
            if (!inComment && !std::isspace(c)) return true;
        }
        return false;
    }

    // Slots that resize made but no message filled are still nameless. Ids 0, 1 and 3 fail for 2;
    // an empty list passes.
    void checkNoGap(const std::vector<Layout>& byId, std::string_view what) const {
        for (std::size_t id = 0; id < byId.size(); ++id)
            if (byId[id].name.empty()) fail(fmt::format("no {} has the id {}", what, id));
    }

    [[noreturn]] void fail(std::string_view why) const {
        throw std::runtime_error(fmt::format("{}: {}", line_, why));
    }

    std::string_view rest_;
    int line_ = 1;
    Protocol protocol_;
};

} // namespace

Protocol parseProtocol(std::string_view text) {
    return Parser(text).parse();
}

} // namespace jade::wiregen
