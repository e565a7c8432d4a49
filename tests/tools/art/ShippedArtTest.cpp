#include "engine/core/Context.h"
#include "engine/io/FileSource.h"
#include "engine/io/Json.h"
#include "engine/render/Bitmap.h"
#include "module/chenghao/ChenghaoTables.h"

#include <gtest/gtest.h>

#include <map>

namespace jade {
namespace {

Bitmap shipped(const std::string& path) {
    const std::optional<std::string> file = FileSource::package()->read(path + ".png");
    std::optional<Bitmap> bitmap = file ? Bitmap::decode(*file) : std::nullopt;
    EXPECT_TRUE(bitmap) << path;
    return bitmap ? std::move(*bitmap) : Bitmap();
}

/// The first frame of an effect as it is drawn, untrimmed.
Bitmap firstFrame(const std::string& path) {
    const std::optional<std::string> text = FileSource::package()->read(path + ".json");
    const std::optional<Json> description = text ? Json::parse(*text) : std::nullopt;
    if (!description) {
        ADD_FAILURE() << path << " has no description";
        return {};
    }
    const Json& frame = (*description)["frames"]["0_0_0.png"];
    const auto number = [&](std::string_view part, std::string_view field) {
        return static_cast<int>(frame[part][field].asNumber());
    };
    const Bitmap page = shipped(path);
    Bitmap whole(number("sourceSize", "w"), number("sourceSize", "h"));
    for (int y = 0; y < number("frame", "h"); ++y)
        for (int x = 0; x < number("frame", "w"); ++x)
            whole.at(x + number("spriteSourceSize", "x"), y + number("spriteSourceSize", "y")) =
                page.at(x + number("frame", "x"), y + number("frame", "y"));
    return whole;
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

/// How often the colour changes clearly from one pixel to the next along a row: a flat wall has none.
int changesAlong(const Bitmap& picture, double row, double from, double to) {
    const auto channelsApart = [](std::uint32_t a, std::uint32_t b) {
        int most = 0;
        for (int shift : {0, 8, 16})
            most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
        return most;
    };
    const int y = static_cast<int>(row * picture.height);
    int changes = 0;
    for (int x = static_cast<int>(from * picture.width) + 1; x < static_cast<int>(to * picture.width); ++x)
        changes += channelsApart(picture.at(x - 1, y), picture.at(x, y)) > 40;
    return changes;
}

TEST(ShippedArt, TheOnlineBoxesShowTheirStateByShapeAndNotOnlyByColour) {
    const Bitmap shut = shipped("UI/OnlineRewards/Box_Normal");
    const Bitmap ready = shipped("UI/OnlineRewards/Box_HighLighted");
    const Bitmap taken = shipped("UI/OnlineRewards/Box_ban");
    EXPECT_GT(shapeDifference(shut, ready), .05) << "a box ready to open looks shut";
    EXPECT_GT(shapeDifference(shut, taken), .02) << "a box already taken looks shut";
    EXPECT_GT(shapeDifference(ready, taken), .05) << "a box already taken looks ready";
}

TEST(ShippedArt, TheCastlesAreBuiltAndNotPlainWalls) {
    // A row through the middle of each hall, where columns, doors and lanterns stand.
    struct Case {
        const char* path;
        double row, from, to;
    } const cases[] = {{"UI/Shobak/castle", .72, .35, .65},
                       {"UI/NewServerActivityPanel/Shabake/img134", .68, .35, .65},
                       {"UI/NewServerActivityPanel/Shabake/img135", .68, .35, .65}};
    for (const Case& c : cases) EXPECT_GE(changesAlong(shipped(c.path), c.row, c.from, c.to), 8) << c.path;
}

TEST(ShippedArt, ABadgesLetteringStaysInsideTheBadge) {
    // The letters are white; no white pixel may stand on the badge's top or bottom rows, where the letters
    // would be cut by the edge.
    const auto white = [](std::uint32_t pixel) {
        return (pixel >> 24) > 128 && ((pixel >> 16) & 255) > 225 && ((pixel >> 8) & 255) > 225 &&
               (pixel & 255) > 225;
    };
    for (const char* path : {"UI/SoulStone/canActivate"}) {
        const Bitmap badge = shipped(path);
        int onEdges = 0;
        for (const int y : {0, 1, badge.height - 2, badge.height - 1})
            for (int x = 0; x < badge.width; ++x) onEdges += white(badge.at(x, y));
        EXPECT_EQ(onEdges, 0) << path;
    }
}

TEST(ShippedArt, TheActivityButtonsCaptionsAreSetInOneType) {
    // Side by side along the bar, a short caption set larger than its neighbours stands out as though it
    // mattered more. The letters are the bright ink on the caption's dark strip: how tall they stand tells
    // their size.
    const auto lettering = [](std::uint32_t pixel) {
        return (pixel >> 24) > 128 && std::max({(pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255}) > 150;
    };
    std::map<int, std::vector<std::string>> byHeight;
    for (const std::string& file : FileSource::package()->filesBelow("UI/Icon/btnActivity")) {
        if (!file.ends_with(".png")) continue;
        const std::string path = file.substr(0, file.size() - 4);
        const Bitmap button = shipped(path);
        if (button.width < 100 || button.width != button.height) continue; // a marker, not a button
        int top = button.height, bottom = -1;
        for (int y = button.height * 70 / 100; y < button.height * 95 / 100; ++y)
            for (int x = button.width / 10; x < button.width * 9 / 10; ++x)
                if (lettering(button.at(x, y))) top = std::min(top, y), bottom = std::max(bottom, y);
        ASSERT_GE(bottom, top) << path << " has no caption";
        byHeight[bottom - top + 1].push_back(path);
    }
    ASSERT_GE(byHeight.size(), 1u);
    std::string heights;
    for (const auto& [height, paths] : byHeight)
        heights += fmt::format("{}: {}\n", height, fmt::join(paths, " "));
    EXPECT_LE(byHeight.rbegin()->first - byHeight.begin()->first, 2) << heights;
}

TEST(ShippedArt, AnActivityButtonsCaptionLeavesAGapToItsNeighbours) {
    // The buttons of the activity bar stand edge to edge, each with its caption across its foot; a caption
    // that reaches the picture's sides runs into the next one and the row reads as one long word. The
    // activity button wears the icon of the activity that it counts down to.
    const auto inked = [](std::uint32_t pixel) {
        const int brightest = std::max({(pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255});
        return (pixel >> 24) > 128 && brightest > 90;
    };
    int buttons = 0;
    for (const std::string_view folder : {"UI/Icon/btnActivity", "UI/Icon/acvivityIcon"}) {
        for (const std::string& file : FileSource::package()->filesBelow(folder)) {
            if (!file.ends_with(".png")) continue;
            const std::string path = file.substr(0, file.size() - 4);
            const Bitmap button = shipped(path);
            if (button.width < 100 || button.width != button.height) continue; // a marker, not a button
            ++buttons;
            // The caption's line, across the lowest third of the picture, and a fourteenth of the width on
            // either side of it.
            const int margin = button.width / 14;
            int onSides = 0;
            for (int y = button.height * 72 / 100; y < button.height * 92 / 100; ++y)
                for (int x = 0; x < margin; ++x)
                    onSides += inked(button.at(x, y)) + inked(button.at(button.width - 1 - x, y));
            EXPECT_EQ(onSides, 0) << path;
        }
    }
    EXPECT_GE(buttons, 30);
}

TEST(ShippedArt, ATitlesLightCarriesThePicturesWordsWhereThePictureHasThem) {
    // Over a player's name a worn title shows only as its light, and in the title window the light plays
    // centred over the picture: where the picture's letters are solid, the light's first frame is too.
    Context context;
    int titles = 0;
    for (const auto& [key, row] : excel::Chenghao) {
        if (row->picture.empty()) continue;
        ++titles;
        const Bitmap picture = shipped("UI/Title/" + row->picture);
        const Bitmap light = firstFrame(fmt::format("Effect/{}", row->modelId));
        const int dx = (light.width - picture.width) / 2, dy = (light.height - picture.height) / 2;
        ASSERT_TRUE(dx >= 0 && dy >= 0) << key << "'s light is smaller than its picture";
        int solid = 0, shared = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                if ((picture.at(x, y) >> 24) < 200) continue;
                ++solid;
                shared += (light.at(x + dx, y + dy) >> 24) >= 200;
            }
        EXPECT_GT(shared, solid * 9 / 10) << key << " (" << row->name << ")";
    }
    EXPECT_GE(titles, 20);
}

} // namespace
} // namespace jade
