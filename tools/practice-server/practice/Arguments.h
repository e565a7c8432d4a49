#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jade::practice {

/// The words of a console line, taken one by one. One that is missing or out of range refuses the line, and
/// shows the player how it is used.
class Arguments {
public:
    Arguments(std::string_view words, std::string usage) : rest_(words), usage_(std::move(usage)) {}

    bool isEmpty() const { return rest_.find_first_not_of(' ') == std::string_view::npos; }
    std::string word();
    /// The words that are left, as they were typed.
    std::string rest();
    /// With a fallback, the number may be left out.
    std::int64_t number(std::int64_t least, std::int64_t most, std::optional<std::int64_t> fallback = {});

private:
    std::string_view next();
    [[noreturn]] void showUsage() const;

    std::string_view rest_;
    std::string usage_;
};

} // namespace jade::practice
