/*
 * Maps quality numbers to colours for marked-up text and for widgets, both of which rely on the
 * one range check in `getColor`.
 */
#include "component/QualityColor.h"

#include "engine/ui/Graphic.h"
#include "utils/Text.h"

namespace jade::QualityColor {

std::optional<std::string_view> getColor(std::int64_t quality) {
    static constexpr std::string_view colors[] = {white, green, "0000FFFF", "8A00FFFF", red, "FF8000FF"};
    // Past this check `quality - 1` is a valid index: 6 reads entry 5, while 0 and 7 give nothing.
    if (quality < 1 || quality > std::ssize(colors)) return std::nullopt;
    return colors[quality - 1];
}

std::string paint(std::string_view text, std::int64_t quality) {
    const auto hex = getColor(quality);
    return hex ? colored(text, *hex) : std::string(text);
}

void setColorInIndex(Graphic& text, std::int64_t quality) {
    if (const auto hex = getColor(quality)) text.setColor(Color::parse('#' + std::string(*hex)).value());
}

Color setToggleColor(bool selected) {
    return selected ? Color{0.796f, 0.666f, 0.372f} : Color{0.513f, 0.411f, 0.27f};
}

} // namespace jade::QualityColor
