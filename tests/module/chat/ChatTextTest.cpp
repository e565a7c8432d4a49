// From a message's text to its lines: the markup, the binding of broadcasts, the layout and the model's
// caches.

#include "engine/text/Fonts.h"
#include "module/chat/BroadcastBinding.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatMediator.h"
#include "module/chat/ChatProxy.h"
#include "store/BagManager.h"
#include "support/PlayerTest.h"

namespace jade {
namespace {

using testing::Pair;
using testing::SizeIs;

// A special span runs from a colour tag over its text to a closing cid or color tag. A mark that
// does not complete this form stays in the text as it was written.
TEST(ChatMarkup, ReadsSpansAndKeepsAllElseAsPlainText) {
    // The second member of a span counts the "%s" in its text, which tells how many arguments it
    // takes. The count goes by the letters alone, so "100%sure" has one. A pair of tags with
    // nothing between them leaves no span.
    const std::pair<const char*, std::vector<MarkupSpan>> cases[] = {
        {"a<color>乙<cid=tName>c", {{"a"}, {.str = "乙", .cid = "tName"}, {"c"}}},
        {"%s<color>%s%s<color=ff0000>100%sure",
         {{"%s", 1}, {.str = "%s%s", .rt = 2, .color = "ff0000"}, {"100%sure", 1}}},
        {"<<color>x<cid=k>", {{"<"}, {.str = "x", .cid = "k"}}},
        {"<color>a<b<color>x<cid=k>", {{"<color>a<b"}, {.str = "x", .cid = "k"}}},
        {"a<color><cid=k>b", {{"a"}, {"b"}}},
        {"", {}},
    };
    for (const auto& [text, spans] : cases) EXPECT_EQ(parseChatMarkup(text).data, spans) << text;

    // Each of these breaks the form somewhere, by a stray bracket, an unknown closing tag, a
    // second "=" or a missing end, and must come back whole as one plain span.
    for (const std::string plain :
         {"x<y", "<color>x>", "<color>x><cid=k>", "<color>b<size=3>", "<color>x<cid=a=b>", "<color>abc",
          "<color>x<cid=k", "<color>a<color>x<cid=k>"})
        EXPECT_THAT(parseChatMarkup(plain).data, ElementsAre(MarkupSpan{plain}));
}

class ChatText : public PlayerTest {
protected:
    static RichTextTemplate bind(const std::string& key, const std::string& arguments,
                                 const char* links = "") {
        return bindBroadcast({key, arguments, links}, ChatProxy::getOnlyId());
    }
    static std::vector<std::pair<std::string, std::string>> looksOf(const RichTextTemplate& nodes) {
        std::vector<std::pair<std::string, std::string>> looks;
        for (const RichTextNode& node : nodes) looks.emplace_back(node.text, node.color);
        return looks;
    }
    // Messages without content are enough here, as these tests look at ids and not at text.
    static void say(ChatChannel channel, int count = 1) {
        for (; count > 0; --count) ChatProxy::addChatMsgPool({.channel = channel});
    }
};

TEST_F(ChatText, ABroadcastTakesItsArgumentsColoursAndLinksInOrder) {
    const std::string purple(BagManager::getItemColor("equip_1_1_80").hex);
    // Arguments are split at commas and filled in once, so the "%s" inside the first argument
    // stays as text and does not swallow the second. The item entry gives its piece the item's
    // colour; the spare entry is not handed to the closing link, whose event comes from the table.
    const RichTextTemplate dig =
        bind("sysp_dig", "甲%s,宝刀", "{itemData = {id = 'equip_1_1_80'}}, {spare = 1}");
    EXPECT_THAT(looksOf(dig),
                ElementsAre(Pair("恭喜!", "d5b881"), Pair("甲%s", "08b8e1"), Pair("寻宝获得", "d5b881"),
                            Pair("宝刀", purple), Pair("我要寻宝", "01f439")));
    EXPECT_EQ(dig.at(3).arg.itemData->id, "equip_1_1_80");
    EXPECT_TRUE(dig.at(4).line && dig.at(4).arg.eventData.isNil());
    EXPECT_EQ(dig.at(4).arg.clientEventData["id"], Literal("treasureHunt"));

    overrideTable("Lang", R"(
        drops = {str = {{type = 2, event = "dynamicItem"}, {type = 2, event = "dynamicItem"}}},
        short = {str = {{text = "%s"}, {text = "%s-%s"}, {text = "<color>%s<cid=nowhere>"}}},
        many = {str = {{text = "%s%s%s%s%s%s%s 5%"}}})");
    EXPECT_THAT(looksOf(bind("drops", "", "{'equip_1_1_80', 'nothing'}")),
                ElementsAre(Pair("玄武战刃", purple), Pair(",", "d5b881"), Pair("错误道具id", "FFFFFFFF")));
    // The links must be a plain table literal. With an expression behind it nothing is bound, and
    // the broadcast has no nodes.
    EXPECT_THAT(bind("drops", "", "{'equip_1_1_80'} + run()"), IsEmpty());
    // A piece takes its arguments only if enough are left. "%s-%s" needs two and finds one, so it
    // stays unfilled and leaves that one for the next piece.
    EXPECT_THAT(looksOf(bind("short", "甲,乙")),
                ElementsAre(Pair("甲", "d5b881"), Pair("%s-%s", "d5b881"), Pair("乙", "000000")));
    // More placeholders than the shipped rows above use, and a percent sign without an "s" that
    // must survive.
    EXPECT_EQ(bind("many", "1,2,3,4,5,6,7").at(0).text, "1234567 5%");
}

TEST_F(ChatText, LinesWrapByCharacterAndPicturesOverlap) {
    const auto text = [](std::string characters) {
        return ChatMediator::textNode(std::move(characters), "ffffff");
    };
    // Exactly three Chinese characters at size 20, so the first check also shows that a full line
    // still fits and that an empty node opens no line of its own.
    const float three = 3 * Fonts::instance().body().advance(U'字', 20);
    EXPECT_THAT(breakIntoLines({text("一二三"), text("")}, three, 0), SizeIs(1));

    // The second node is split over both lines: two of its characters join the first node's one,
    // and the rest starts the next line. The line break in the text turns into a space, and the
    // spacing of 2 is added below the first line's height.
    const RichTextLines wrapped = breakIntoLines({text("一"), text("二三四\n")}, three, 2);
    ASSERT_THAT(wrapped, SizeIs(2));
    EXPECT_EQ(wrapped[0].createData.at(1).str, "二三");
    EXPECT_EQ(wrapped[1].createData.at(0).str, "四 ");
    EXPECT_FLOAT_EQ(wrapped[1].createData.at(0).y, -wrapped[0].maxHeight - 2);
    // Unlike a label's lines, a message's last one may hold a single character.
    const RichTextLines lone = breakIntoLines({text("一二三四。")}, three, 0);
    ASSERT_THAT(lone, SizeIs(2));
    EXPECT_EQ(lone[1].createData.at(0).str, "四。");

    const auto picture = [](float size) { return ChatMediator::createImageNode("", "", size, size, 10, 10); };
    const RichTextNode space{.type = RichTextType::space, .spaceX = 7};
    // A picture of 45 moves the pen by 45 - 10 = 35, and its line is 35 high for the same reason.
    // After the space of 7 the character stands at 42, so the picture of 101, wider than the line
    // of 100, has left no gap. The last picture no longer fits and starts the second line.
    const RichTextLines mixed =
        breakIntoLines({picture(45), picture(101), space, text("一"), picture(45)}, 100, 0);
    ASSERT_THAT(mixed, SizeIs(2));
    EXPECT_EQ(mixed[0].maxHeight, 35);
    EXPECT_EQ(mixed[0].createData.at(1).x, 35 + 7);
    EXPECT_EQ(mixed[1].createData.at(0).x, 0);

    // Text without end is cut off at the limit of lines instead of growing with its length.
    EXPECT_THAT(breakIntoLines({text(std::string(60000, 'W'))}, 430, 0), SizeIs(maxRichTextLines));
}

TEST_F(ChatText, AWordOfLettersBreaksWhereTheLineIsFullAsChineseDoes) {
    const auto strings = [](const RichTextLines& lines) {
        std::vector<std::string> all;
        for (const RichTextLine& line : lines)
            for (const RichTextPiece& piece : line.createData) all.push_back(piece.str);
        return all;
    };
    const auto width = [](std::u32string_view characters) {
        float sum = 0;
        for (const char32_t character : characters) sum += Fonts::instance().body().advance(character, 20);
        return sum;
    };
    // The line ends right after "BOS", which forces the break inside the word.
    const float line = width(U"击杀BOS");
    // The third case expects five letters to a line. That depends on the font, so it is made sure
    // of first.
    ASSERT_GE(line, width(U"OOOOO"));
    ASSERT_LT(line, width(U"OOOOOO"));
    struct Case {
        std::vector<std::string> texts;
        std::vector<std::string> pieces;
    };
    for (const Case& each : std::vector<Case>{
             {{"击杀BOSS得奖"}, {"击杀BOS", "S得奖"}},
             {{"击杀", "BOSS"}, {"击杀", "BOS", "S"}},
             {{"OOOOOOOOO"}, {"OOOOO", "OOOO"}},
         }) {
        RichTextTemplate nodes;
        for (const std::string& text : each.texts) nodes.push_back(ChatMediator::textNode(text, "ffffff"));
        const RichTextLines lines = breakIntoLines(nodes, line, 0);
        EXPECT_EQ(strings(lines), each.pieces) << each.texts.front();
        for (const RichTextLine& laid : lines) {
            // The furthest right edge among the pieces; an empty line would count as 0.
            float right = 0;
            for (const RichTextPiece& piece : laid.createData) right = std::max(right, piece.x + piece.w);
            EXPECT_LE(right, line);
        }
    }
}

TEST_F(ChatText, ReadersSkipWhatWasOverwrittenAndCachesGoWithTheirMessage) {
    // This broadcast takes id 1 and goes to the system channel. The 27 world messages after it
    // take ids 2 to 28.
    EventManager::Notify(events::S_ReceiveBroadcastMsg, "bossAppear", "怪,地", "{map_id = 13}");
    ChatProxy::addEventData(1, "{map_id = 13}");
    say(ChatChannel::world, 27);
    // A channel keeps 26 messages, so of ids 2 to 28 the reader starts at 3. The mini chat keeps
    // three, 26 to 28, whatever channel they came from.
    EXPECT_EQ(ChatProxy::nextMsg(ChatChannel::world)->onlyId, 3);
    EXPECT_EQ(ChatProxy::nextMiniMsg()->onlyId, 26);
    EXPECT_EQ(ChatProxy::nextMsg(ChatChannel::guild), nullptr);

    // Together with the broadcast these fill the system channel to 26. The next message pushes id
    // 1 out, and its event data has to go with it.
    say(ChatChannel::system, 25);
    EXPECT_TRUE(ChatProxy::getEventData(1).isTable()) << "its own channel still holds it";
    say(ChatChannel::system);
    EXPECT_TRUE(ChatProxy::getEventData(1).isNil());

    // A row with this view type goes to the banner and not into a chat list, so no event data may
    // be stored under the id that would have come next.
    overrideTable("Lang", "bannerOnly = {channel = 6, viewType = {1}, str = {{text = 'x'}}}");
    const ChatMsgId next = ChatProxy::getOnlyId() + 1;
    EventManager::Notify(events::S_ReceiveBroadcastMsg, "bannerOnly", "", "{}");
    EXPECT_TRUE(ChatProxy::getEventData(next).isNil());

    receive(server::chatChannel{.channel = 7});
    receive(server::broadcastTip{.tip_id = "nothing"});
    EXPECT_THAT(errors(),
                ElementsAre(HasSubstr("错误的消息频道id:7"), HasSubstr("错误的广播消息id:nothing")));
}

} // namespace
} // namespace jade
