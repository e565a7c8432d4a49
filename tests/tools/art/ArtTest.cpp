/*
 * Tests the art tools from the parts up to whole recipes. Expressions, packing and colour bleeding
 * are called directly; after that a fixture writes recipe text to a temporary folder, makes its
 * outputs and examines the pixels, descriptions and sound bytes that come out. The fixture is
 * itself the sink that receives those outputs, except in the tests of rebuilding and of clashes,
 * which need real files and use a FolderSink.
 */
#include "art/Expression.h"
#include "art/FolderSink.h"
#include "art/Packer.h"
#include "art/Recipe.h"
#include "engine/io/FileSource.h"
#include "engine/io/Files.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace jade::art {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Channels are listed as blue, green, red, alpha, so the 255 in third place makes red.
constexpr Pixel red{0, 0, 255, 255}, blue{255, 0, 0, 255};

TEST(ArtExpression, FollowsPrecedenceAndFillsTexts) {
    Scope scope;
    scope.set("w", 40.0);
    // A negative pick counts from the end, so -1 gives c, while letter counts from 0. The keys are
    // spread evenly from 0 to 1: .75 lies halfway between 10 and 30 and gives 20, and a position
    // past the end, such as 9, keeps the last key. Angles are in degrees.
    const std::pair<const char*, const char*> cases[] = {
        {"{1+2*3} {(1+2)*3} {8-2-1} {-w/8}", "7 9 5 -5"},
        {"{-1%8} {pick(-1, 'a', 'b', 'c')}", "7 c"},
        {"{w > 50 ? 1 : w > 30 and !0 ? 2:3}", "2"},
        {"{keys(.75, 0, 10, 30)} {keys(9, 0, 10)} {sin(180)}", "20 10 0"},
        {"item{w:5} {letter(玉门, 1)}", "item00040 门"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(interpolate(source, scope), expected);

    // Blanks decide where an item ends: a minus with a space before it and none after starts a new
    // item, so the list is 40, -8, 32 and 2.
    const auto list = evaluateList("w -8, w - 8 max(1, 2)", scope);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1].number(), -8);
    EXPECT_EQ(list[2].number(), 32);

    for (const char* broken : {"", "1+", "(1", "1/0", "nobody", "#12345", "mix(1)", "#fff*2", "1 2", "'open"})
        EXPECT_THROW(evaluate(broken, scope), Error) << broken;
}

TEST(ArtPacker, KeepsEveryImageApartAndWithinItsPage) {
    std::vector<Image> images;
    for (int index = 0; index < 40; ++index) {
        // The remainder is taken before the 3 is added, so widths run from 3 to 25 and heights
        // from 3 to 31. The corner pixel carries the index, which tells the images apart.
        Image& image = images.emplace_back(3 + index * 7 % 23, 3 + index * 11 % 29);
        image.at(0, 0) = {uint8_t(index), 0, 0, 255};
    }
    images.push_back(images.front());
    const auto [pages, placements] = pack(images, 64, true);

    EXPECT_GT(pages.size(), 1);
    for (const Image& page : pages) EXPECT_LE(std::max(page.width, page.height), 64);
    EXPECT_EQ(placements.back().box, placements.front().box) << "equal images share a place";
    // Leaves out the last image, the copy of the first, because it shares a box and would count as
    // an overlap.
    for (size_t index = 0; index + 1 < images.size(); ++index) {
        const auto& [page, box, turned] = placements[index];
        // The box has the size the image takes up on the page, so a turned image is compared after
        // turning.
        EXPECT_TRUE(pages.at(page).cropped(box) ==
                    (turned ? images[index].turnedClockwise() : images[index]));
        // Both boxes grow by one pixel before they are compared, so neighbours on a page need two
        // pixels between them. Looking only at earlier placements covers each pair once.
        for (const Placement& other : std::span(placements).first(index))
            EXPECT_TRUE(other.page != page || other.box.grown(1).intersected(box.grown(1)).empty());
    }
    // An image up to 31 pixels high cannot fit a page of 16, whichever way it is turned.
    EXPECT_THROW(pack(images, 16, true), Error);
}

TEST(ArtImage, BleedsColourIntoClearNeighbours) {
    Image image(3, 1);
    // Image pixels are premultiplied: red 128 at alpha 128 becomes a full 255 when straightened.
    // The clear neighbour takes that red but keeps alpha 0, and the pixel after it, out of reach,
    // stays empty.
    image.at(0, 0) = {0, 0, 128, 128};
    EXPECT_THAT(straightPixels(image),
                testing::ElementsAre(Pixel{0, 0, 255, 128}, Pixel{0, 0, 255, 0}, Pixel{}));
}

} // namespace
} // namespace jade::art

/// The fonts that words are drawn in are looked up through the system's font configuration, which keeps
/// what it found to the end of the process; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    // The leak sanitizer finds this hook by its plain C name, so it has to stand outside the
    // namespaces.
    return "leak:libfontconfig.so\n";
}

namespace jade::art {
namespace {

// Collects outputs in memory by file name. Since emplace keeps the first entry, making the same
// name twice in one test would leave the earlier result in place.
class ArtRecipe : public testing::Test, public Sink {
protected:
    void writeImage(const std::string& file, const Image& image) override { images.emplace(file, image); }
    void writeBytes(const std::string& file, const std::string& bytes) override {
        texts.emplace(file, bytes);
    }

    Recipe recipeOf(const std::string& body) {
        std::ofstream(folder.path() / "test.xml") << "<art>\n" << body << "</art>";
        return Recipe(folder.path() / "test.xml");
    }
    void make(const std::string& body) {
        Recipe recipe = recipeOf(body);
        makeOutputs(recipe, *this);
    }

    files::TemporaryFolder folder;
    std::map<std::string, Image> images;
    std::map<std::string, std::string> texts;
};

TEST_F(ArtRecipe, AtlasFramesAreTrimmedTurnedClockwiseAndSpreadOverPages) {
    // The two ways are 4 and 5 wide and 8 high, too wide together for a page of 8, so they need
    // two pages.
    make(R"(<atlas path="Model/1" size="20" page="8"><action id="4" ways="2" frames="1">
              <rect box="-2 -6 4+way 8" fill="#00f"/><rect box="-2 -6 1 1" fill="#f00"/>
            </action></atlas>)");
    EXPECT_THAT(json::parse(texts.at("Model/1.json"))["meta"]["smartupdate"].get<std::string>(),
                testing::EndsWith("/2$"));
    // The origin is the middle of the 20 by 20 frame, so a box starting at -2 -6 is trimmed to x
    // 8, y 4. The frame keeps its unturned size, 4 by 8, though it lies 8 wide on the page, which
    // is why the red corner is found at x 7.
    EXPECT_EQ(json::parse(texts.at("Model/1_1.json"))["frames"], json::parse(R"({"4_0_0.png": {
        "frame": {"x": 0, "y": 0, "w": 4, "h": 8}, "rotated": true,
        "spriteSourceSize": {"x": 8, "y": 4, "w": 4, "h": 8}, "sourceSize": {"w": 20, "h": 20}}})"));
    EXPECT_EQ(images.at("Model/1_1.png").at(7, 0), red) << "the top left corner goes to the top right";
}

TEST_F(ArtRecipe, SheetPagesAreNamedAfterTheirFolder) {
    // Sprites of size 4 are drawn at density 2, so each fills a whole page of 8 and the second
    // one, blue, opens page 2.
    make(R"(<sheet path="UI/Items" size="4" page="8"><for var="id tint" in="7 #f00; 8 #00f">
              <sprite name="{id:3}"><rect fill="tint"/></sprite>
            </for></sheet>)");
    EXPECT_EQ(json::parse(texts.at("UI/Items/Items_2.sprite")),
              json::parse(R"({"density": 2, "sprites": {"008": {"rect": [0, 0, 8, 8]}}})"));
    EXPECT_EQ(images.at("UI/Items/Items_2.png").at(0, 0), blue);
}

TEST_F(ArtRecipe, SymbolsTakeArgumentsAndChildrenAndLayersLeaveNothingBehind) {
    // The child's x+2 gives 2 because children see the dot's own x, 0; the picture's x of 1 would
    // put blue in the last pixel. The erasing rect clears only its own layer, scale 0 draws
    // nothing, and the last dot is skipped since x is still 1.
    make(R"(<symbol id="dot" x="0" tint="#f00"><rect box="x 0 1 1" fill="tint"/><children/></symbol>
            <picture path="p" size="4 1" density="1">
              <let x="1"/>
              <layer><rect fill="#00f"/><rect fill="#000" blend="erase"/></layer>
              <layer><dot><use symbol="dot" x="x+2" tint="#00f"/></dot></layer>
              <dot x="x" scale="0"/><dot x="3" if="x == 2"/>
            </picture>)");
    EXPECT_THAT(images.at("p.png").pixels, testing::ElementsAre(red, Pixel{}, blue, Pixel{}));
}

TEST_F(ArtRecipe, TheNearestSolidIsSeenFromEverySideAndAMaskCutsAHole) {
    // The pitch swings the ball from 6 above its group to 6 towards the viewer, at height 5, which
    // is row 12 - 5 = 7; the tube stands 6 behind. A quarter turn moves them to columns 18 and 6.
    // As a mask the ball also cuts away the tube behind it, but only within its radius, so row 16
    // stays blue.
    make(R"(<for var="name turn masked" in="'front' 0 0; 'back' 180 0; 'side' 90 0; 'masked' 0 1">
              <picture path="{name}" size="24" origin="center" density="1"><model turn="turn" emit="1">
                <g at="0 5 0" pitch="90"><ball at="0 6 0" r="3" fill="#f00" mask="masked"/></g>
                <tube points="0 5 -6 4  0 -5 -6 4" fill="#00f"/>
              </model></picture>
            </for>)");
    EXPECT_EQ(images.at("front.png").at(12, 7), red);
    EXPECT_EQ(images.at("back.png").at(12, 7), blue);
    EXPECT_EQ(images.at("side.png").at(18, 7), red) << "a quarter turn faces right";
    EXPECT_EQ(images.at("side.png").at(6, 7), blue);
    EXPECT_EQ(images.at("masked.png").at(12, 7), Pixel{});
    EXPECT_EQ(images.at("masked.png").at(12, 16), blue);
}

TEST_F(ArtRecipe, ALoopingSoundCarriesItsTailToTheStart) {
    // The note runs from .08 to .14 in a sound of .1, so .04 seconds are left over. With loop they
    // are added at the start; without it they are cut off and the start is silent.
    make(R"(<for var="loop" in="0 1"><sound path="s{loop}" length=".1" loop="loop">
              <note wave="sine" at=".08" pitch="440" length=".06" decay="0"/>
            </sound></for>)");
    // A tenth of a second at 22050 samples a second, each of two bytes.
    const size_t header = 44, samples = 2205;
    EXPECT_EQ(texts.at("s0.wav").size(), header + 2 * samples);
    EXPECT_EQ(texts.at("s0.wav").substr(header, 100), std::string(100, 0));
    EXPECT_NE(texts.at("s1.wav").substr(header, 100), std::string(100, 0));
}

TEST_F(ArtRecipe, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<rect colour="#fff"/>)", "unknown attribute 'colour'"},
        {R"(<blob/>)", "no such element"},
        {R"(<circle r="big"/>)", "unknown name 'big'"},
        {R"(<path d="M0 0 Z 1"/>)", "bad path command"},
        {R"(<for count="2" step="0"/>)", "the step is 0"},
        {R"(<symbol id="a"><a/></symbol><a/>)", "without end"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT(
            [&] { make("<picture path='p' size='4'>\n" + mistake.first + "</picture>"); },
            ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("test.xml:3"), HasSubstr(mistake.second))));
    EXPECT_THROW(make("<picture path='../p' size='4'/>"), std::runtime_error);
}

TEST_F(ArtRecipe, RebuildingRemovesWhatIsNoLongerMade) {
    for (const std::string name : {"old", "new"}) {
        Recipe recipe = recipeOf("<picture path='" + name + "' size='4'/>");
        FolderSink sink(folder.path());
        makeOutputs(recipe, sink);
        // Both rounds share one stamp, which is how the second sink learns that old.png was made
        // before and is to be removed.
        sink.finish(folder.path() / "stamp", recipe.filesRead());
        EXPECT_TRUE(exists(folder.path() / (name + ".png")));
    }
    EXPECT_FALSE(exists(folder.path() / "old.png"));
}

TEST_F(ArtRecipe, TwoRecipesThatMakeOneFileAreNamedTogether) {
    std::vector<std::filesystem::path> stamps;
    for (const auto& [recipe, body] :
         {std::pair{"first.xml", "<picture path='a' size='4'/><picture path='b' size='4'/>"},
          std::pair{"second.xml", "<picture path='b' size='4'/>"},
          std::pair{"third.xml", "<picture path='c' size='4'/>"}}) {
        std::ofstream(folder.path() / recipe) << "<art>" << body << "</art>";
        Recipe made(folder.path() / recipe);
        FolderSink sink(folder.path() / "out");
        makeOutputs(made, sink);
        stamps.push_back(folder.path() / (std::string(recipe) + ".txt"));
        sink.finish(stamps.back(), made.filesRead());
    }
    // A picture makes both an image and a description, so the one shared path b gives two clashes.
    EXPECT_THAT(clashesBetween(stamps), ElementsAre("both first.xml and second.xml make b.png",
                                                    "both first.xml and second.xml make b.sprite"));
    EXPECT_THAT(clashesBetween(std::span(stamps).last(2)), IsEmpty());
}

TEST_F(ArtRecipe, ABannersWordsEndAGapShortOfItsMotif) {
    // The banner of the shipped library, at the sizes that pages show it, with the motifs that they give it.
    // Each is drawn whole, with its words blanked (the same number of letters, so the ground stays the same)
    // and with neither words nor motif: what the first two differ in is the words' ink, what the last two
    // differ in the motif's.
    std::filesystem::create_directory_symlink(packageFolder() / "data/art/lib", folder.path() / "lib");
    make(R"(<import name="icons"/>
            <for var="wide high text note blank" in="300 110 累计充值 '' '';
                                                     300 100 等级竞技 '' '';
                                                     932 150 首充大礼 充值任意金额即送本职业神兵 '　　　　　　　　　　　　　'">
              <let case="row"/>
              <for var="motif" in="'gift' 'key' 'scales' 'medal' 'shop' 'talisman' 'pouch' 'feather' 'coin' 'ingot' 'trophy' 'map' 'orb'
                                  'bolt'">
                <picture path="{case}/{motif}/whole" size="wide high" density="1">
                  <bannerArt text="{text}" note="{note}" motif="{motif}"/></picture>
                <picture path="{case}/{motif}/blank" size="wide high" density="1">
                  <bannerArt text="　　　　" note="{blank}" motif="{motif}"/></picture>
                <picture path="{case}/{motif}/bare" size="wide high" density="1">
                  <bannerArt text="　　　　" note="{blank}"/></picture>
              </for>
            </for>)");
    // Compares the channel that differs most; differences of up to 40 do not count as ink.
    const auto apart = [](const Image& a, const Image& b, int x, int y) {
        const Pixel p = a.at(x, y), q = b.at(x, y);
        return std::max(
                   {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}) > 40;
    };
    const int gap = 4;
    for (const auto& [file, whole] : images) {
        if (!file.ends_with("/whole.png")) continue;
        // Cuts off the 10 characters of "/whole.png" to reach the two companion pictures.
        const std::string stem = file.substr(0, file.size() - 10);
        const Image& blank = images.at(stem + "/blank.png");
        const Image& bare = images.at(stem + "/bare.png");
        int meetings = 0;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x) {
                if (!apart(whole, blank, x, y)) continue;
                // Searches the square of 4 pixels around each pixel of the words' ink, cut off at
                // the picture's edges. Ink at x 10 looks from 6 to 14, so the motif may begin at
                // 15. One motif pixel can be counted for several ink pixels, so only a total of
                // zero has a meaning.
                for (int v = std::max(0, y - gap); v <= std::min(whole.height - 1, y + gap); ++v)
                    for (int u = std::max(0, x - gap); u <= std::min(whole.width - 1, x + gap); ++u)
                        meetings += apart(blank, bare, u, v);
            }
        EXPECT_EQ(meetings, 0) << stem << ": the words run onto the motif";
    }
}

} // namespace
} // namespace jade::art
