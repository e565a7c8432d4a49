#include "engine/io/FileSource.h"
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

namespace jade {
namespace {

Bitmap shipped(const std::string& path) {
    const std::optional<std::string> file = FileSource::package()->read(path + ".png");
    std::optional<Bitmap> bitmap = file ? Bitmap::decode(*file) : std::nullopt;
    EXPECT_TRUE(bitmap) << path;
    return bitmap ? std::move(*bitmap) : Bitmap();
}

bool covered(std::uint32_t pixel) {
    return (pixel >> 24) > 16;
}

/// The share of the pixels that one picture covers and the other leaves clear.
double shapeDifference(const Bitmap& a, const Bitmap& b) {
    if (a.pixels.empty() || a.pixels.size() != b.pixels.size()) return 1;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) differ += covered(a.pixels[i]) != covered(b.pixels[i]);
    return static_cast<double>(differ) / static_cast<double>(a.pixels.size());
}

TEST(ShippedArt, TheOnlineBoxesShowTheirStateByShapeAndNotOnlyByColour) {
    const Bitmap shut = shipped("UI/OnlineRewards/Box_Normal");
    const Bitmap ready = shipped("UI/OnlineRewards/Box_HighLighted");
    const Bitmap taken = shipped("UI/OnlineRewards/Box_ban");
    EXPECT_GT(shapeDifference(shut, ready), .05) << "a box ready to open looks shut";
    EXPECT_GT(shapeDifference(shut, taken), .02) << "a box already taken looks shut";
    EXPECT_GT(shapeDifference(ready, taken), .05) << "a box already taken looks ready";
}

} // namespace
} // namespace jade
