#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace jade {

/// A JSON value. Reading never fails: a member that is absent is null, and a value of another kind reads as
/// the fallback, so `json["meta"]["size"]["w"].asInteger()` is safe on any input.
///
///     Json(Json::Members{{"ok", true}, {"names", Json::Items{"a", "b"}}}).dump()
class Json {
public:
    using Items = std::vector<Json>;
    /// In the order in which they were written or set.
    using Members = std::vector<std::pair<std::string, Json>>;

    static constexpr std::size_t deepestNesting = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Items items);
    Json(Members members);

    /// Gives nothing for a text that is malformed, is not UTF-8 or is nested too deeply, and says why in
    /// `error`. Of two members with one name the later counts.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
    /// One line without spaces. Bytes that are not UTF-8 become the replacement character.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    /// Written without a fraction or an exponent, and within 64 bits.
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Items>(value_); }
    bool isObject() const { return std::holds_alternative<Members>(value_); }

    bool asBool(bool fallback = false) const;
    /// Drops a fraction. A number beyond 64 bits reads as the fallback.
    std::int64_t asInteger(std::int64_t fallback = 0) const;
    double asNumber(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    const Items& items() const;
    const Members& members() const;

    const Json* find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;
    const Json& item(std::size_t index) const;

    /// Each turns a value of another kind into an empty object or array first.
    Json& set(std::string_view name, Json value);
    Json& push(Json value);
    void erase(std::string_view name);

    /// The order of members does not matter, and 1 equals 1.0.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value_;
};

} // namespace jade
