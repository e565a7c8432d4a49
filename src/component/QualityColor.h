#pragma once

#include "engine/core/Color.h"

#include <string>

namespace jade {

class Graphic;

/// The colours of item quality: 1 white, 2 green, 3 blue, 4 purple, 5 red, 6 orange.
namespace QualityColor {

/// Windows also use these for plain text, for a normal state and for a warning.
inline constexpr std::string_view white = "FFFFFFFF", green = "00FF00FF", red = "FF0000FF";

/// "RRGGBBAA", for `colored`. Nothing for a quality outside 1 to 6.
std::optional<std::string_view> getColor(std::int64_t quality);
/// The text in a span of the quality's colour, or bare when there is no such quality.
std::string paint(std::string_view text, std::int64_t quality);
/// Colours a text widget. A quality outside 1 to 6 changes nothing.
void setColorInIndex(Graphic& text, std::int64_t quality);
/// The colour of a tab's caption. It sets nothing.
Color setToggleColor(bool selected);

} // namespace QualityColor
} // namespace jade
