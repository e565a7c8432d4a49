/*
 * Takes settings in as text and gives them out again for the log and the listing. A setting is
 * found by name in `settings_`, its text is checked by its kind, and the type of its field picks
 * the `parse` overload that stores it; `textOf` goes the other way. A settings file passes through
 * `set` line by line. finishLoading comes after the last setting, since it derives values from the
 * others.
 */
#include "Config.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <limits>

namespace jade {

namespace {

// Parsing and printing both convert by position, so the order must be that of the Platform
// enumerators: "Ios", at index 2, becomes the Platform of value 2.
constexpr std::array<std::string_view, 3> platformNames{"Windows", "Android", "Ios"};

// The carriage return counts as a blank, so files with Windows line ends read alike. Text of
// blanks alone gives an empty view. The result points into the argument and must not outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Only the exact lower-case words are taken, so "True" and "1" fail. Like the other checked
// overloads, it leaves the field as it was on failure.
void parse(std::string_view name, std::string_view text, bool& value) {
    ensure(text == "true" || text == "false", "{} is true or false, not '{}'", name, text);
    value = text == "true";
}

// bool is an integral type too, but the plain overload above is preferred for it over this
// template.
template <std::integral Number>
void parse(std::string_view name, std::string_view text, Number& value) {
    using Limits = std::numeric_limits<Number>;
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops without an error at the first character that does not fit, so "80x" would
    // pass as 80 if the end were not compared too. A number too large for the type comes back as
    // an error.
    ensure(error == std::errc() && end == text.data() + text.size(),
           "{} is a whole number from {} to {}, not '{}'", name, Limits::min(), Limits::max(), text);
    value = number;
}

void parse(std::string_view name, std::string_view text, Platform& value) {
    const auto found = std::ranges::find(platformNames, text);
    ensure(found != platformNames.end(), "{} is one of {}, not '{}'", name, fmt::join(platformNames, ", "),
           text);
    value = static_cast<Platform>(found - platformNames.begin());
}

void parse(std::string_view, std::string_view text, std::string& value) {
    value = text;
}

std::string textOf(const auto& value) {
    return fmt::to_string(value);
}

std::string textOf(Platform value) {
    return std::string(platformNames.at(static_cast<std::size_t>(value)));
}

constexpr std::string_view hidden = "(hidden)";

/// An address may carry "user:password@" before its host, and a key or a token in its query. Every value of
/// the query is hidden, as its names tell nothing sure about which are secret.
std::string withoutCredentials(std::string text) {
    const auto scheme = text.find("://");
    if (scheme == text.npos) return text;
    const auto host = scheme + 3;
    const auto at = text.rfind('@', text.find('/', host));
    if (at != text.npos && at >= host) text.replace(host, at - host, hidden);
    // Searched for only now, as the replacement above may have shifted the positions.
    const auto query = text.find('?', host);
    if (query == text.npos) return text;
    // Each value runs to the next '&' or the end, so "?a=1&b=2" becomes "?a=(hidden)&b=(hidden)".
    // The inserted word has no '=' in it, so the search moves on to the next name.
    for (auto equals = text.find('=', query); equals != text.npos; equals = text.find('=', equals + 1)) {
        const auto end = std::min(text.find('&', equals), text.size());
        text.replace(equals + 1, end - equals - 1, hidden);
    }
    return text;
}

} // namespace

void Config::set(std::string_view assignment) {
    // Split at the first '=', so that a value may contain more of them, as the query of an address
    // does.
    const auto equals = assignment.find('=');
    // What was given is not quoted: it may be a secret that lost its name.
    ensure(equals != assignment.npos, "a setting is given as NAME=VALUE");
    const auto name = trimmed(assignment.substr(0, equals));
    const auto setting = std::ranges::find(settings_, name, &Setting::name);
    ensure(setting != settings_.end(), "there is no setting '{}'; --list-settings names them all", name);

    const auto text = checkedText(*setting, trimmed(assignment.substr(equals + 1)));
    // The variant holds a pointer to a member of Config, and its type selects the overload.
    std::visit([&](auto field) { parse(name, text, this->*field); }, setting->field);
}

std::string Config::checkedText(const Setting& setting, std::string_view text) {
    const Kind kind = setting.kind;
    // Two dots are refused wherever they stand, even within a name such as "a..b".
    if (kind == Kind::SubPath || kind == Kind::SubFolder)
        ensure(!text.empty() && !text.starts_with('/') && text.find("..") == text.npos,
               "{} is a name or a path inside the data folder, not '{}'", setting.name, text);
    // Paths are later joined by plain appending, so "files" becomes "files/". An empty base
    // address stays empty and does not turn into "/".
    const bool needsSlash = kind == Kind::BaseUrl || kind == Kind::SubFolder;
    return std::string(text) + (needsSlash && !text.empty() && !text.ends_with('/') ? "/" : "");
}

void Config::readFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    // Opening a folder as a stream can succeed on some systems, so that case is asked about
    // separately.
    ensure(lines && !std::filesystem::is_directory(file), "cannot read the settings file {}", file.string());
    std::string line;
    // Blank lines and comments count too, so that the number in a failure is the line's place in
    // the file. Settings from the lines before a failing one stay set.
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto content = trimmed(line);
        if (content.empty() || content.starts_with('#')) continue;
        try {
            set(content);
        } catch (const Failure& failure) {
            fail("{}:{}: {}", file.string(), number, failure.what());
        }
    }
}

void Config::finishLoading() {
    // A value equal to the default counts as not given and is derived: PATH_SERVER_DIR "s1" yields
    // "script/s1/".
    if (PATH_SERVER_STORAGE == Config().PATH_SERVER_STORAGE)
        PATH_SERVER_STORAGE = "script/" + PATH_SERVER_DIR + "/";
    // Test mode overrides whatever was set for these fields. It comes before the logging, so the
    // log shows the values in force.
    if (TEST) {
        PLATFORM = Platform::Android;
        PATH_WEB_VER = PATH_WEB = TEST_SERVER;
        SUPPORT_DOWNLOAD_ADDITIONAL_EXTENSIONS = SUPPORT_FILE_DOWNLOAD = false;
    }
    for (const auto& setting : settings_) Log::info("[Config] {}={}", setting.name, shownValue(setting));
}

std::string Config::listing() const {
    std::string text;
    for (const auto& setting : settings_) {
        // What is hidden, even in part, is left commented out, so that reading the listing back does not
        // overwrite it.
        const std::string shown = shownValue(setting);
        text += fmt::format("# {}\n{}{}={}\n\n", setting.description, shown == valueText(setting) ? "" : "# ",
                            setting.name, shown);
    }
    return text;
}

std::string Config::valueText(const Setting& setting) const {
    return std::visit([this](auto field) { return textOf(this->*field); }, setting.field);
}

// An empty secret is shown as empty, which tells that none is set. The other kinds still lose any
// credentials inside an address.
std::string Config::shownValue(const Setting& setting) const {
    const std::string text = valueText(setting);
    return setting.kind == Kind::Secret && !text.empty() ? std::string(hidden) : withoutCredentials(text);
}

} // namespace jade
