#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/FileUtils.h"

namespace jade {
namespace {

constexpr std::string_view file = "preferences.json";

/// A key holds an account name, which may be any bytes. It is looked up as it will read back from the file.
std::string storable(std::string_view text) {
    return unicode::encode(unicode::decode(text));
}

} // namespace

Preferences::Preferences() {
    values_ = Json::parse(FileUtils::read(file).value_or("{}")).value_or(Json());
    if (!values_.isObject()) Log::warning("{} is damaged; the preferences start anew", file);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    return instance().values_[storable(key)].asString(fallback);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    FileUtils::create(file, instance().values_.set(storable(key), storable(value)).dump());
}

} // namespace jade
