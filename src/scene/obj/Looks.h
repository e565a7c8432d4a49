#pragma once

#include "engine/core/Color.h"

#include <string>

namespace jade {

/// The sheets of a figure that is drawn as a player.
namespace looks {

inline constexpr std::string_view defaultMan = "Model/Hero/10001", defaultWoman = "Model/Hero/10002";
inline constexpr std::string_view playerShadow = "Model/Shadow/10000_0";

std::string body(std::string_view id);
/// These two are empty for an empty id.
std::string weapon(std::string_view id);
std::string wing(std::string_view id);

} // namespace looks

/// Names over heads borrow the colours of item quality.
enum class NameColor { White = 1, Green, Blue, Purple, Red, Orange };
Color toColor(NameColor color);

} // namespace jade
