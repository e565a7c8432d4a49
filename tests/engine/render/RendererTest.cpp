/*
 * Tests drawing from the bottom up: mixing single rows of pixels, choosing between hardware and
 * software, and rendering a draw list to a screen of 8 x 8. The Drawing fixture opens its list in
 * the constructor, tests put quads into it, and drawn closes the list, renders it and returns the
 * rows, so it comes after the last quad. Places count from the bottom left but rows from the top,
 * so y from 0 to 1 is rows[7].
 */
#include "engine/render/Renderer.h"
#include "engine/render/Blend.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

namespace jade {
namespace {

constexpr std::uint32_t red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff, black = 0xff000000,
                        white = 0xffffffff;

TEST(Blend, RowsOfEveryLengthMixByAlpha) {
    struct Case {
        std::uint32_t source, screen;
        int alpha;
        std::uint32_t expected;
    };
    // The source's alpha and that of the whole row multiply. 0x80 is 128 of 255, so red over blue
    // leaves 128 of red and 127, or 0x7f, of blue. With 128 for the row as well, 128 * 128 / 255 =
    // 64, or 0x40.
    const Case cases[] = {
        {0x00ff0000, blue, 255, blue},            // air leaves the screen
        {red, blue, 255, red},                    // opaque covers it
        {0x80ff0000, blue, 255, 0xff80007f},      // half and half
        {white, black, 128, 0xff808080},          // faded as a whole
        {0x80ffffff, black, 128, 0xff404040},     // both
        {0x00ffffff, black, 128, black},          //
        {0x80ff0000, 0x000000ff, 255, 0xff80007f} // a screen's fourth byte is not read, and becomes opaque
    };
    // Lengths from 1 to 9 include rows that do not divide into groups of 2, 4 or 8, so leftover
    // pixels at the end are met as well.
    for (const Case& c : cases)
        for (int count = 1; count <= 9; ++count) {
            // Every other pixel is air, so that groups of pixels of both kinds are met too.
            for (const bool isSpotted : {false, true}) {
                std::vector<std::uint32_t> source(count, c.source), screen(count, c.screen);
                for (int i = 1; isSpotted && i < count; i += 2) source[i] = 0;
                blend::row(screen.data(), source.data(), count, c.alpha);
                for (int i = 0; i < count; ++i) {
                    const bool isAir = isSpotted && i % 2;
                    EXPECT_EQ(screen[i] & 0xffffff, (isAir ? c.screen : c.expected) & 0xffffff)
                        << std::hex << c.source << " over " << c.screen << ", " << count << " pixels, at "
                        << i;
                    // Checked for drawn pixels alone: under air the screen's fourth byte may stay
                    // as it was.
                    if (!isAir) EXPECT_EQ(screen[i] >> 24, 0xffu);
                }
            }
        }
}

TEST(Blend, FillsByTheColoursAlpha) {
    // Over black, a colour comes out scaled by its alpha: full red at 0x40 leaves 0x40 of red. At
    // 0xff the colour replaces the screen, and at 0 it changes nothing.
    for (const auto& [colour, expected] : {std::pair{0x80ffffffu, 0xff808080u},
                                           {0xff123456u, 0xff123456u},
                                           {0x00ffffffu, black},
                                           {0x40ff0000u, 0xff400000u}})
        for (int count = 1; count <= 5; ++count) {
            // One pixel more than gets filled, as a guard behind the row.
            std::vector<std::uint32_t> screen(count + 1, black);
            blend::fill(screen.data(), count, colour);
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(screen[i], expected) << std::hex << colour << " at " << i;
            EXPECT_EQ(screen[count], black) << "past the end";
        }
}

TEST(RendererChoice, DrawsInSoftwareWhereOpenGlRasterisesOnTheProcessor) {
    struct Case {
        PickedRenderer picked;
        bool isSoftwareBetter;
    };
    // The driver's name decides, whatever its case. One of the hardware names mentions LLVM too,
    // so that word alone must not count as a sign of software. An unaccelerated renderer is turned
    // down even under the name of a real card.
    const Case cases[] = {
        {{"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}, true},
        {{"opengles2", true, "softpipe"}, true},
        {{"opengl", true, "Mesa DRI SWRAST"}, true},
        {{"opengl", true, "Software Rasterizer"}, true},
        {{"opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, false},
        {{"opengl", true, "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6)"}, false},
        {{"direct3d11", true, ""}, false},
        {{"opengl", false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, true}, // SDL does not count it so
        {{"software", false, ""}, false},                                      // it is so already
    };
    // The answer is a text: empty to keep the picked renderer, otherwise the reason for leaving
    // it.
    for (const Case& c : cases)
        EXPECT_EQ(!reasonForSoftware(c.picked).empty(), c.isSoftwareBetter)
            << c.picked.name << ", " << c.picked.openGl;
    EXPECT_THAT(reasonForSoftware({"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)"}),
                testing::HasSubstr("llvmpipe (LLVM 15.0.6, 256 bits)"));
}

class Drawing : public testing::Test {
protected:
    /// A picture of 2 x 2: red and green above, blue and half-clear white below.
    Drawing() {
        Bitmap pixels(2, 2);
        pixels.pixels = {red, green, blue, 0x80ffffff};
        texture = std::make_shared<Texture>(pixels);
        list.begin(Vec2(8));
        // Centred on 4, 4, the middle of the screen, the view covers 0 to 8 both ways.
        list.setView(Vec2(4), 1); // Units are pixels, from the bottom left.
    }

    /// Draws the rectangle `source` of the picture at `place`, both from their bottom left.
    void add(const Rect& place, const Rect& source, Color color = {}, Rect clip = Rect::everything()) {
        // Texels count their rows from the top, hence the 2 - y. The source from 0, 1 to 1, 2
        // becomes the texels from 0, 0 to 1, 1, which is the red one.
        const Quad quad =
            Quad::of(place, texture.get(),
                     {{source.min.x, 2 - source.max.y}, {source.max.x, 2 - source.min.y}}, color);
        list.add({&quad, 1}, {}, {.clip = clip}, false);
    }

    /// The screen's rows from the top.
    std::vector<std::vector<std::uint32_t>> drawn() {
        list.end();
        Renderer renderer(8, 8);
        renderer.draw(list);
        const Bitmap picture = renderer.picture();
        std::vector<std::vector<std::uint32_t>> rows;
        // The bitmap keeps its rows one after the other, 8 pixels to each.
        for (auto row = picture.pixels.begin(); row != picture.pixels.end(); row += 8)
            rows.emplace_back(row, row + 8);
        return rows;
    }

    /// The same, stored turned by a quarter in the picture, as a sheet keeps some of its frames.
    void addTurned(const Rect& place, const Rect& source, Color color = {}, bool grey = false) {
        Quad quad = Quad::of(place, texture.get(),
                             {{source.min.x, 2 - source.max.y}, {source.max.x, 2 - source.min.y}}, color);
        // Each corner takes the texel of the next one, so green moves from the top right to the
        // top left: a quarter turn to the left.
        std::ranges::rotate(quad.texels, quad.texels.begin() + 1);
        list.add({&quad, 1}, {}, {}, grey);
    }

    std::shared_ptr<Texture> texture;
    DrawList list;
};

TEST_F(Drawing, PutsPicturesWhereTheyBelongEvenWhenMirroredOrPartlyOffTheScreen) {
    add({{0, 6}, {2, 8}}, {{0, 0}, {2, 2}});   // top left, as it is
    // A source whose left edge is greater than its right one is read from right to left.
    add({{6, 6}, {8, 8}}, {{2, 0}, {0, 2}});   // top right, mirrored
    add({{-1, -1}, {1, 1}}, {{0, 0}, {2, 2}}); // bottom left, three quarters off the screen
    const auto rows = drawn();
    EXPECT_EQ(rows[0][0], red);
    EXPECT_EQ(rows[0][1], green);
    EXPECT_EQ(rows[1][0], blue);
    // White at alpha 0x80 over the black screen leaves 0x80 in each channel.
    EXPECT_EQ(rows[1][1], 0xff808080);
    EXPECT_EQ(rows[0][6], green);
    EXPECT_EQ(rows[0][7], red);
    EXPECT_EQ(rows[1][6], 0xff808080);
    EXPECT_EQ(rows[1][7], blue);
    EXPECT_EQ(rows[7][0], green) << "only the top right of the picture is on the screen";
    EXPECT_EQ(rows[7][1], black);
    EXPECT_EQ(rows[6][0], black);
}

TEST_F(Drawing, DrawsFramesThatAreStoredTurnedOrShownMirroredAndGreyFromTheirRectanglesAlone) {
    addTurned({{0, 6}, {2, 8}}, {{0, 0}, {2, 2}});               // top left
    addTurned({{0, 0}, {2, 2}}, {{0, 0}, {2, 2}}, {1, 0, 0, 1}); // bottom left, tinted red
    addTurned({{3, 3}, {4, 4}}, {{0, 1}, {1, 2}}, {}, true);     // the red texel alone, greyed
    // These are texels already, counted from the top, so they need no 2 - y as in add. Running x
    // from 2 to 0 mirrors them.
    const Quad mirrored = Quad::of({{6, 6}, {8, 8}}, texture.get(), {{2, 0}, {0, 2}});
    list.add({&mirrored, 1}, {}, {}, true); // top right, mirrored and grey
    const auto rows = drawn();
    EXPECT_EQ(rows[0][0], green);
    EXPECT_EQ(rows[0][1], 0xff808080);
    EXPECT_EQ(rows[1][0], red);
    EXPECT_EQ(rows[1][1], blue);
    // A tint multiplies channel by channel: half-clear white keeps 0x80 of red, red stays as it
    // is, and blue turns black.
    EXPECT_EQ(rows[6][1], 0xff800000);
    EXPECT_EQ(rows[7][0], red);
    EXPECT_EQ(rows[7][1], black);
    // The place from y = 3 to 4 is the fifth row from the top. One texel alone looks the same
    // however it is turned, so this checks that no neighbour is picked instead.
    EXPECT_EQ(rows[4][3], 0xff4c4c4c);
    // Grey weighs green most and blue least: 255 of green gives 149, or 0x95, red 76, or 0x4c, and
    // blue 28, or 0x1c.
    EXPECT_EQ(rows[0][6], 0xff959595);
    EXPECT_EQ(rows[0][7], 0xff4c4c4c);
    EXPECT_EQ(rows[1][6], 0xff808080);
    EXPECT_EQ(rows[1][7], 0xff1c1c1c);
}

TEST_F(Drawing, TintsFadesStretchesAndClips) {
    // A single texel is spread over 4 x 4 pixels, and its green and blue neighbours must not bleed
    // in at the edges.
    add({{0, 0}, {4, 4}}, {{0, 1}, {1, 2}});                                    // red, four times as large
    add({{4, 4}, {8, 8}}, {{0, 1}, {1, 2}}, {1, 1, 1, 0.5f}, {{4, 4}, {6, 6}}); // faded, clipped to a quarter
    add({{0, 7}, {1, 8}}, {{1, 0}, {2, 1}}, {1, 0, 0, 1}); // half-clear white, tinted red
    const auto rows = drawn();
    for (int y = 4; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(rows[y][x], x < 4 ? red : black) << x << ", " << y;
    // The clip from 4, 4 to 6, 6 leaves columns 4 and 5 of rows 2 and 3. Half of red's 255 over
    // black is 0x80.
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            EXPECT_EQ(rows[y][x], y >= 2 && x < 6 ? 0xff800000 : black) << x << ", " << y;
    EXPECT_EQ(rows[0][0], 0xff800000);
}

TEST_F(Drawing, ReadsTheLargePicturesThatAFrameMeetsFirstSideBySideAndKeepsNoneOfTheirPixels) {
    constexpr int side = 1024;
    std::mutex mutex;
    std::condition_variable arrived;
    int reading = 0, reads = 0, readsAlongsideAnother = 0;
    // Each reading waits a while for another to begin.
    const auto read = [&](const std::string& file) {
        // Readings may come from several threads at once, so the counters are touched under this
        // lock.
        std::unique_lock lock(mutex);
        ++reads;
        ++reading;
        arrived.notify_all();
        // Waiting releases the lock and lets another reading in. The count does not go down again:
        // side by side, the second raises it to 2 and both see that, making 2 below. One after the
        // other, the first would time out after 2 s and just the second would count.
        if (arrived.wait_for(lock, std::chrono::seconds(2), [&] { return reading > 1; }))
            ++readsAlongsideAnother;
        return std::optional(file);
    };
    // The texture gets the first bytes of its file now and a function to fetch all of it later.
    // The file is captured by value, since that call comes after this lambda has returned, while
    // read refers to the counters above, which must still exist by then.
    const auto picture = [&](std::uint32_t colour) {
        return Texture::fromFile(
            Bitmap(side, side, colour).encodePng().substr(0, Texture::headerSize),
            [read, file = Bitmap(side, side, colour).encodePng()] { return read(file); });
    };
    const TexturePtr left = picture(red), right = picture(blue), hidden = picture(green);
    const auto addPicture = [&](const TexturePtr& texture, const Rect& place, const Rect& clip) {
        const Quad quad = Quad::of(place, texture.get(), {{0, 0}, {side, side}});
        list.add({&quad, 1}, {}, {.clip = clip}, false);
    };
    // Ends at x = 4, so just its last four columns are on the screen; the next picture begins
    // where it stops.
    addPicture(left, {{4 - side, 0}, {4, side}}, Rect::everything());
    addPicture(right, {{4, 0}, {4 + side, side}}, Rect::everything());
    // The same picture again, wholly below the screen, which must not cause another reading.
    addPicture(right, {{4, -side}, {4 + side, 0}}, Rect::everything());
    // This place covers the screen, but the clip is empty, so no pixel could show.
    addPicture(hidden, {{0, 0}, {side, side}}, {{0, 0}, {0, 0}});
    const auto rows = drawn();
    EXPECT_EQ(rows[0][3], red);
    EXPECT_EQ(rows[7][4], blue);
    EXPECT_EQ(reads, 2) << "once each, and not the one that no clip lets through";
    EXPECT_EQ(readsAlongsideAnother, 2);
    // For the hidden picture this holds because it was not read at all, for the other two because
    // their pixels were let go after drawing.
    for (const TexturePtr& texture : {left, right, hidden})
        EXPECT_TRUE(texture->decoding()) << "its pixels would have to be read again";
}

} // namespace
} // namespace jade
