#pragma once

#include <cstdint>

namespace jade {

class Image;
class Text;

/// How full a bar of `now` out of `most` is, from 0 to 1. A bar without a goal (`most` not above 0) is
/// `withoutGoal` full: some windows show it empty, others as reached.
double progressOf(std::int64_t now, std::int64_t most, double withoutGoal = 0);

/// Fills a bar to `now` out of `most` and writes "now/most" in the text that goes with it.
///
///     showProgress(find<Image>("progressBar/Fill"), find<Text>("progressValue"), bless, goal);
void showProgress(Image& fill, Text& text, std::int64_t now, std::int64_t most, double withoutGoal = 0);

} // namespace jade
