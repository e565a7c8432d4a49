#include "engine/text/TextBlock.h"

#include "engine/core/Utf8.h"
#include "engine/text/Fonts.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

using testing::ElementsAre;

// Gives one entry per visible letter, empty where no span sets a colour, so tags must leave no
// entry of their own.
std::vector<std::optional<Color>> colorsOf(std::string_view markup) {
    std::vector<Letter> letters;
    parseMarkup(markup, letters);
    std::vector<std::optional<Color>> colors;
    for (const Letter& letter : letters) colors.push_back(letter.color);
    return colors;
}

TEST(Markup, SpansNestAndTakeEveryFormOfColour) {
    const Color gold = Color::rgb(0xffc000);
    // The unreadable colour of c still opens a span: c keeps the red around it, and the first
    // closing tag ends that span, not the red one.
    EXPECT_THAT(
        colorsOf("a<color='#FFC000'>金<color=Red>b<color=?>c</color></color>d</color>e"),
        ElementsAre(std::nullopt, gold, Color::rgb(0xff0000), Color::rgb(0xff0000), gold, std::nullopt));
    // Eight digits carry the alpha last, here 00. The second span is never closed and reaches to
    // the end.
    EXPECT_THAT(colorsOf("<color=#ffc00000>a</color><color=\"ffc000\">b"),
                ElementsAre(gold.withAlpha(0), gold));
}

TEST(Markup, BrokenInputStaysReadable) {
    // A closing tag without a partner vanishes, while tags that are unknown or cut off stay as
    // plain text.
    EXPECT_EQ(plainText("a</color>b<color=#ff0000>c"), "abc");
    EXPECT_EQ(plainText("x<y <size=3> <color=#ff"), "x<y <size=3> <color=#ff");
    // The first two bytes begin a three-byte character that z interrupts. Each becomes its own
    // replacement mark, and z survives.
    EXPECT_EQ(plainText("a\xe4\xb8z"), "a\uFFFD\uFFFDz");
}

TEST(Markup, LiteralTextCannotOpenOrCloseASpan) {
    for (const std::string typed : {"</color><color=red>GM", "color=red", "/color", "<_<", "张三"}) {
        // The typed text sits between angle brackets of the markup's own, so "color=red" would
        // turn into a tag if literal left it as it is.
        const std::string markup = "<color=lime><" + literal(typed) + "></color>";
        EXPECT_EQ(plainText(markup), '<' + typed + '>');
        EXPECT_THAT(colorsOf(markup), testing::Each(Color::rgb(0x00ff00)));
    }
    EXPECT_EQ(literal("张三"), "张三");
}

class TextBlocks : public testing::Test {
protected:
    void set(std::string_view text, Vec2 box, const TextStyle& style) {
        block.setText(text);
        block.setBox(box);
        block.setStyle(style);
    }
    /// The lines, joined by bars.
    std::string wrapped(std::string_view text, float width, TextStyle style = {.wrap = true}) {
        set(text, {width, 500}, style);
        // Line ranges count letters, not bytes, so the text is decoded before it is cut. This
        // suits the texts passed here because they contain no markup.
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : block.layout().lines())
            lines.push_back(unicode::encode(unicode::decode(text).substr(line.begin, line.end - line.begin)));
        return fmt::format("{}", fmt::join(lines, "|"));
    }

    // Declared before the block, so it is built first and destroyed last. Each test gets a new
    // one, and with it an empty glyph atlas.
    Context context;
    TextBlock block;
};

TEST_F(TextBlocks, LinesBreakByTheRulesOfChineseAndKeepWordsWhole) {
    EXPECT_EQ(wrapped("一二三四五六", 80), "一二三四|五六");
    // Four characters would fit, but a comma may not start a line, so 四 moves down with it. In the
    // next case an opening bracket may not end a line.
    EXPECT_EQ(wrapped("一二三四，五", 80), "一二三|四，五");
    EXPECT_EQ(wrapped("一二三【四】", 80), "一二三|【四】");
    EXPECT_EQ(wrapped("一二三1000个", 80), "一二三|1000个");
    // A count goes with its item, across a blank too.
    EXPECT_EQ(wrapped("一二三四x1", 80), "一二三|四x1");
    // All of （三） moves down with its count, although the five characters before x2 fill the width
    // of 100 exactly.
    EXPECT_EQ(wrapped("一二（三）x2", 100), "一二|（三）x2");
    EXPECT_EQ(wrapped("一二三 ×20", 80), "一二|三 ×20");
    // Letters that are not a count may part from the character before them.
    EXPECT_EQ(wrapped("一二三四xy", 80), "一二三四|xy");
    EXPECT_EQ(wrapped("hello  world", 80), "hello  |world");
    EXPECT_EQ(wrapped("0123456789", 80), "0123456|789");
    // Every line break starts a new line, even at the end of the text, which makes four lines, two
    // of them empty.
    EXPECT_EQ(wrapped("一\n\n二\n", 80), "一||二|");
    EXPECT_EQ(wrapped("一二", 0), "一|二");
}

TEST_F(TextBlocks, ALastLineTakesOneMoreCharacterRatherThanHoldOneAlone) {
    // Filling lines greedily would give 一二三四 and a lone 五, so 四 moves down to join it. Closing
    // punctuation does not count as company, and in the third case 三 has to come along because the
    // comma cannot start a line.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五", "一二三|四五"},
        {"一二三四五。", "一二三|四五。"},
        {"一二三，四。", "一二|三，四。"},
        {"一二三四五\n一二三四五六七八九", "一二三|四五|一二三四|五六七|八九"},
        {"一二三四五六七八", "一二三四|五六七八"},
        {"一二三四", "一二三四"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(wrapped(text, 80), lines) << text;
    // Moving 四 down would make 四五。, which needs 60 where there are 40.
    EXPECT_EQ(wrapped("一二三四五。", 40), "一二|三四|五。") << "no room for one more";
    // Moving 二 down would only leave 一 alone instead.
    EXPECT_EQ(wrapped("一二三", 40), "一二|三") << "nor one to spare";
    EXPECT_EQ(wrapped("一二三四五", 80, {.wrap = true, .fillLines = true}), "一二三四|五");

    set("一二三四五", {80, 500}, {.wrap = true});
    // The width is that of the widest line after the move, three characters, not the 80 of the
    // box.
    EXPECT_EQ(block.layout().width(), 60);
}

TEST_F(TextBlocks, WithAColumnAValueStartsThereAfterItsLabelAndWrapsUnderItself) {
    // Letters are counted through the whole text with line breaks included, so the value 35 begins
    // at 3, the value 3 at 11 and the value 9 at 21.
    const auto startOf = [this](std::size_t letter) { return block.caretAt(letter).min.x; };
    set("等级：35\n剩余次数：3\n很长很长的名字：9\n无标签", {400, 200}, {.column = 120});
    EXPECT_EQ(startOf(3), 120) << "a short label";
    EXPECT_EQ(startOf(11), 120) << "a longer one, still narrower than the column";
    EXPECT_EQ(startOf(21), 160) << "one wider than the column, straight after it";
    EXPECT_EQ(startOf(23), 0);
    EXPECT_EQ(block.layout().width(), 160 + block.layout().advance(21));

    set("时间：一二三四五六七八九\n时间：一二三", {200, 200}, {.column = 100, .wrap = true});
    ASSERT_EQ(block.layout().lines().size(), 3);
    // The column leaves 100 of the 200, room for five characters. 一 to 五 are letters 3 to 7, so 六,
    // letter 8, opens the second line.
    EXPECT_EQ(startOf(3), 100);
    EXPECT_EQ(startOf(8), 100) << "under the first letter of the value, not under the label";
    EXPECT_EQ(startOf(13), 0) << "the next line starts at the margin";

    set("很长很长的名字：一二三四五", {200, 200}, {.column = 100, .wrap = true});
    // The label takes 160 of 200. Going on under the value would leave two characters a line, so
    // the rest returns to the margin.
    EXPECT_EQ(startOf(block.layout().lines()[1].begin), 0) << "a label wider than half the line";
    set("时间：一二三四五六七八九", {200, 200}, {.wrap = true});
    EXPECT_EQ(startOf(block.layout().lines()[1].begin), 0) << "without a column";
}

TEST_F(TextBlocks, MeasuringRasterisesNothing) {
    set("<color=red>一二三</color>四五\n六", {0, 0}, {.lineSpacing = 1.5f, .wrap = true});
    EXPECT_EQ(block.preferredWidth(), 100);
    // The first line is 24 high and each further one 24 times 1.5. At a width of 99 the five
    // characters no longer fit, which adds a third line.
    EXPECT_EQ(block.preferredHeight(100), 24 + 36);
    EXPECT_EQ(block.preferredHeight(99), 24 + 36 + 36);
    block.setText("");
    EXPECT_EQ(block.preferredHeight(99), 0);
    EXPECT_EQ(Fonts::instance().atlas().glyphCount(), 0);
}

TEST_F(TextBlocks, ShrinksBeforeItCutsAndOverflowsOnlyWhenAllowedNeither) {
    set("一二三四五", {80, 24}, {});
    EXPECT_TRUE(block.overflows());

    set("一二三四五", {80, 24}, {.minSize = 14, .ellipsis = true});
    EXPECT_FALSE(block.overflows());
    // Five characters of 20 need 100, so the size drops to 80 / 5 = 16, which is still above the
    // minimum of 14.
    EXPECT_EQ(block.layout().advance(0), 16);
    EXPECT_EQ(block.quads(1).size(), 5);

    block.setText("一二三四五六七八九十");
    EXPECT_FALSE(block.overflows());
    // Ten characters need 140 even at 14, so now the text is cut as well. Five glyphs of 14 take
    // 70, and a sixth would not fit.
    EXPECT_EQ(block.layout().advance(0), 14);
    EXPECT_EQ(block.quads(1).size(), 5);
}

TEST_F(TextBlocks, GlyphsAreRasterisedForThePixelScaleWithOutlinesBeneath) {
    set("国", {100, 100}, {.align = {1, 0}, .outline = 2});
    for (const float scale : {1.f, 2.5f}) {
        const std::span<const TextBlock::Quad> quads = block.quads(scale);
        ASSERT_EQ(quads.size(), 2);
        const Glyph &outline = quads[0].glyph, &fill = quads[1].glyph;
        // The area is a fraction of the texture, so multiplying by the texture's width gives
        // texels, and there must be scale of them to each unit of the bounds.
        EXPECT_NEAR(fill.area.size().x * fill.texture->width(), fill.bounds.size().x * scale, 0.01);
        // An outline of 2 adds 2 on either side.
        EXPECT_NEAR(outline.bounds.size().x - fill.bounds.size().x, 4, 0.5);
        // Aligned right and to the bottom, the 20 by 24 cell has its centre 10 from the right edge
        // and 12 above the bottom. Y runs downwards from 0 to -100.
        EXPECT_NEAR(glm::distance(fill.bounds.center(), Vec2(90, -88)), 0, 1.5);
    }
}

TEST_F(TextBlocks, BitmapFontFollowsALateSheetAndAReplacedTexture) {
    BitmapFont& font = Fonts::instance().bitmapFont("Fonts/late");
    set("11", {100, 100}, {.font = font});
    // Without a sheet the font still yields a quad for each letter.
    EXPECT_EQ(block.quads(1).size(), 2);

    const auto page = std::make_shared<Texture>(Bitmap(128, 64));
    font.setSheet({{std::make_shared<Sprite>(
        Sprite{.texture = page, .area = {{0, 0}, {60, 64}}, .density = 2, .name = "1"})}});
    // A sprite of 60 by 64 at density 2 measures 30 by 32, and there are two of them. The block's
    // text is not set again, so it has to notice the new sheet by itself.
    EXPECT_EQ(block.preferredWidth(), 60);
    EXPECT_EQ(block.preferredHeight(100), 32);
    EXPECT_EQ(block.quads(1)[0].glyph.texture, page);

    const auto replacement = std::make_shared<Texture>(Bitmap(2, 2));
    font.setTexture(replacement);
    EXPECT_EQ(block.quads(1)[0].glyph.texture, replacement);
}

} // namespace
} // namespace jade
