/*
 * Turns a count and its goal into a bar's fill and its caption. Only the fill is clamped, so 7 of
 * 5 shows a full bar beside "7/5".
 */
#include "component/Progress.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace jade {

double progressOf(std::int64_t now, std::int64_t most, double withoutGoal) {
    if (most <= 0) return withoutGoal;
    return std::clamp(static_cast<double>(now) / static_cast<double>(most), 0.0, 1.0);
}

void showProgress(Image& fill, Text& text, std::int64_t now, std::int64_t most, double withoutGoal) {
    fill.setFillAmount(progressOf(now, most, withoutGoal));
    text.setText(fmt::format("{}/{}", now, most));
}

} // namespace jade
