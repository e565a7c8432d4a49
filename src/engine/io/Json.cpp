/*
 * Parses text into Json values, reads and edits them, and writes them back. The library's parser
 * sends events to Builder, which keeps open arrays and objects on its own stack and moves each
 * finished one into its parent. Lookups that miss end in a shared empty value, so a chain of them
 * needs no checks. dumpTo and operator== do recurse, and for parsed values deepestNesting bounds
 * how far.
 */
#include "engine/io/Json.h"

#include "engine/core/StringMap.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace jade {
namespace {

using Library = nlohmann::json;

/// Builds a value from the parser's events. Neither of them recurses, so no input can exhaust the stack.
class Builder : public nlohmann::json_sax<Library> {
public:
    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    // The parser reports non-negative integers here. One above 9223372036854775807 does not fit
    // int64_t, so it becomes a double and isInteger is false for it.
    bool number_unsigned(number_unsigned_t value) override {
        const bool fits = std::in_range<std::int64_t>(value);
        return add(fits ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    // close runs before add, so add finds the parent on top of the stack and not the object that
    // just ended.
    bool end_object() override { return add(close().members); }
    bool end_array() override { return add(close().items); }
    bool key(string_t& name) override {
        Container& object = open_.back();
        // In {"a":1,"b":2,"a":3} the second "a" finds place 0, so 3 replaces 1 and the order stays
        // a, b.
        const auto [place, isNew] = object.places.try_emplace(name, object.members.size());
        if (isNew) object.members.emplace_back(std::move(name), Json());
        object.current = place->second;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const Library::exception&) override {
        error = fmt::format("malformed JSON at byte {}", position);
        return false;
    }

    Json result;
    std::string error;

private:
    // An array or object still being read. `places` maps a name to its index in `members`, which
    // saves a search for each key; `current` is the index that the next value fills.
    struct Container {
        bool isObject = false;
        Json::Items items;
        Json::Members members;
        StringMap<std::size_t> places;
        std::size_t current = 0;
    };

    bool open(bool isObject) {
        // With 64 containers open the next one is refused. Returning false stops the parser, and
        // parse hands this error on.
        if (open_.size() == Json::deepestNesting) {
            error = "JSON is nested too deeply";
            return false;
        }
        open_.push_back({.isObject = isObject});
        return true;
    }
    Container close() {
        Container closed = std::move(open_.back());
        open_.pop_back();
        return closed;
    }
    // The value becomes the result when nothing is open; otherwise it fills the member that key
    // chose last or goes to the end of the array.
    bool add(Json value) {
        if (open_.empty())
            result = std::move(value);
        else if (Container& parent = open_.back(); parent.isObject)
            parent.members[parent.current].second = std::move(value);
        else
            parent.items.push_back(std::move(value));
        return true;
    }

    std::vector<Container> open_;
};

// The library escapes strings and formats numbers. 1.0 keeps its fraction and so reads back as a
// double; infinity and NaN come out as null.
std::string dumpScalar(const Library& scalar) {
    return scalar.dump(-1, ' ', false, Library::error_handler_t::replace);
}

void dumpTo(std::string& text, const Json& value) {
    const char* separator = "";
    if (value.isArray()) {
        text += '[';
        // exchange gives "" the first time and "," from then on, so no comma leads.
        for (const Json& item : value.items()) dumpTo(text += std::exchange(separator, ","), item);
        text += ']';
    } else if (value.isObject()) {
        text += '{';
        for (const auto& [name, member] : value.members())
            dumpTo(text += std::exchange(separator, ",") + dumpScalar(name) + ':', member);
        text += '}';
    } else if (value.isString()) {
        text += dumpScalar(value.asString());
    } else if (value.isInteger()) {
        // Handled before isNumber, which is true for integers too: as a double, one beyond 2^53
        // could lose digits.
        text += dumpScalar(value.asInteger());
    } else if (value.isNumber()) {
        text += dumpScalar(value.asNumber());
    } else {
        text += value.isBool() ? dumpScalar(value.asBool()) : "null";
    }
}

// The one constant for each type lives on after the call, so callers may keep the reference.
template <class T>
const T& orEmpty(const T* value) {
    static const T empty;
    return value ? *value : empty;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
// Without this overload a literal would become a bool, because that pointer conversion ranks above
// the one to a string class.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Items items) : value_(std::in_place_type<Items>, std::move(items)) {}
Json::Json(Members members) : value_(std::in_place_type<Members>, std::move(members)) {}

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    Builder builder;
    // Text left over after the value also counts as malformed. `error` is written only on failure.
    if (Library::sax_parse(text, &builder)) return std::move(builder.result);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string Json::dump() const {
    std::string text;
    dumpTo(text, *this);
    return text;
}

bool Json::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(value_) : fallback;
}

std::int64_t Json::asInteger(std::int64_t fallback) const {
    if (isInteger()) return std::get<std::int64_t>(value_);
    const double* real = std::get_if<double>(&value_);
    // Casting a double that is out of range is undefined, hence the test: 2.9 gives 2, while 1e19
    // and NaN give the fallback.
    return real && std::abs(*real) < 0x1p63 ? static_cast<std::int64_t>(*real) : fallback;
}

double Json::asNumber(double fallback) const {
    if (isInteger()) return static_cast<double>(asInteger());
    return isNumber() ? std::get<double>(value_) : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return isString() ? std::get<std::string>(value_) : std::string(fallback);
}

const Json::Items& Json::items() const {
    return orEmpty(std::get_if<Items>(&value_));
}

const Json::Members& Json::members() const {
    return orEmpty(std::get_if<Members>(&value_));
}

const Json* Json::find(std::string_view name) const {
    for (const auto& member : members())
        if (member.first == name) return &member.second;
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    return orEmpty(find(name));
}

const Json& Json::item(std::size_t index) const {
    return orEmpty(index < items().size() ? &items()[index] : nullptr);
}

Json& Json::set(std::string_view name, Json value) {
    if (!isObject()) value_.emplace<Members>();
    // An existing member keeps its position and a new one goes to the end. The cast only takes off
    // the const that find adds.
    if (const Json* existing = find(name))
        *const_cast<Json*>(existing) = std::move(value);
    else
        std::get<Members>(value_).emplace_back(name, std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    if (!isArray()) value_.emplace<Items>();
    std::get<Items>(value_).push_back(std::move(value));
    return *this;
}

// Unlike set and push, this leaves a value of another kind as it is.
void Json::erase(std::string_view name) {
    if (auto* all = std::get_if<Members>(&value_))
        std::erase_if(*all, [name](const auto& member) { return member.first == name; });
}

bool Json::operator==(const Json& other) const {
    // 1 and 1.0 are different alternatives, which the variant would call unequal, so a mixed pair
    // is compared as doubles.
    if (isNumber() && other.isNumber() && isInteger() != other.isInteger())
        return asNumber() == other.asNumber();
    // Comparing arrays comes back to this operator for their items, so [1] equals [1.0].
    if (!isObject() || !other.isObject()) return value_ == other.value_;
    return members().size() == other.members().size() &&
           std::all_of(members().begin(), members().end(), [&other](const auto& member) {
               // The counts already match, so a twin for each member is enough: {"a":1,"b":2}
               // equals {"b":2,"a":1}.
               const Json* twin = other.find(member.first);
               return twin && *twin == member.second;
           });
}

} // namespace jade
