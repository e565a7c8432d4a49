/*
 * Looks up text without a '#' in a table of lower-case names, matched exactly, and reads other
 * text as hex digits, whose number decides between RGB and RGBA.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <utility>

namespace jade {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> namedColors[] = {
    {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},   {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},
    {"silver", 0xc0c0c0},  {"white", 0xffffff},  {"yellow", 0xffff00},
};

} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, hex] : namedColors)
            if (name == text) return rgb(hex);
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::uint32_t hex = 0;
    const char* const end = text.data() + text.size();
    // Ending early means a character that is no hex digit. Nine significant digits overflow but
    // still reach the end, and the size checks turn them away.
    if (std::from_chars(text.data(), end, hex, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return rgb(hex);
    // "#ff000080" gives the colour 0xff0000 and an alpha of 128 / 255, about 0.5.
    if (text.size() == 8) return rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255);
    return std::nullopt;
}

} // namespace jade
