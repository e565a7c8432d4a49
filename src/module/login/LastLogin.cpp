/*
 * Stores the last login as two NAME=VALUE lines. What write() formats, parse() takes apart again
 * line by line through assign(), and one line that fails there discards the whole text.
 */
#include "module/login/LastLogin.h"

#include "engine/io/FileUtils.h"
#include "utils/TableLiteral.h"
#include "utils/Text.h"

namespace jade {
namespace {

constexpr std::string_view fileName = "info.txt";

/// Takes one "NAME=VALUE"; false when the line is none. A text has no escapes, and runs to its last quote.
bool assign(LastLogin& login, std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == line.npos) return false;
    const std::string name = trim(line.substr(0, equals)), value = trim(line.substr(equals + 1));
    if (!TableLiteral::isName(name)) return false;

    // Searching from the end lets a text hold quotes of its own: 'a'b' gives a'b. A closing
    // position of 0 means that the opening quote is the sole one.
    if (value.starts_with('\'')) {
        const std::size_t closing = value.rfind('\'');
        if (closing == 0) return false;
        if (name == "user") login.user = value.substr(1, closing - 1);
        return true;
    }
    if (!toNumber(value)) return false;
    if (name == "user") login.user = value;
    if (name == "serverId") login.serverId = toInteger(value);
    return true;
}

} // namespace

std::optional<LastLogin> LastLogin::read() {
    const std::optional<std::string> text = FileUtils::read(fileName);
    return text ? parse(*text) : std::nullopt;
}

std::optional<LastLogin> LastLogin::parse(std::string_view text) {
    LastLogin login;
    // Trimming matters here, as write() puts a space before serverId. Blank lines are skipped.
    for (const std::string& line : split(text, "\n"))
        if (!trim(line).empty() && !assign(login, line)) return std::nullopt;
    return login;
}

void LastLogin::write(std::string_view user, int serverId) {
    FileUtils::create(fileName, fmt::format("user='{}'\n serverId={}", user, serverId));
}

} // namespace jade
