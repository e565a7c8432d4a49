/*
 * Builds sheet paths from ids, so that weapon "7" becomes "Model/Weapon/7", and looks up name
 * colours.
 */
#include "scene/obj/Looks.h"

#include "store/BagManager.h"

namespace jade {

std::string looks::body(std::string_view id) {
    return fmt::format("Model/Hero/{}", id);
}

std::string looks::weapon(std::string_view id) {
    return id.empty() ? std::string() : fmt::format("Model/Weapon/{}", id);
}

std::string looks::wing(std::string_view id) {
    return id.empty() ? std::string() : fmt::format("Model/Wing/{}", id);
}

// The enum's numbers are the lookup's keys: Red asks for colour 5.
Color toColor(NameColor color) {
    return BagManager::colorName(static_cast<int>(color));
}

} // namespace jade
