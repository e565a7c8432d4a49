/*
 * Raises soul stones against a practice server and reads the outcome from toasts, notices and the
 * proxy. Console lines set the level, items and stone levels that a request needs. Where settle()
 * follows a request or console line, it lets the answer come in before the next read.
 */
#include "module/SoulStone/SoulStoneProxy.h"
#include "store/PlayerManager.h"
#include "support/OnPracticeServer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

using Proxy = SoulStoneProxy;

class PracticeSoulStone : public OnPracticeServer {};

TEST_F(PracticeSoulStone, AStoneRisesForItsMaterialOnceItsTurnHasCome) {
    Msg::soulstoneInfo();
    settle();
    ASSERT_TRUE(Proxy::isExistData());
    EXPECT_EQ(Proxy::getAllLvTotal(), 0);

    Msg::soulstoneUp(1, 1);
    settle();
    EXPECT_THAT(toasts(), Contains("80级开放")) << "the part is closed";

    console("lv 80");
    // The first rise costs 5: 4 are one short, and as a single further piece is enough, the
    // refused try took nothing.
    console("item item_hsjj_sm 4");
    settle();
    Msg::soulstoneUp(1, 1);
    settle();
    EXPECT_THAT(toasts(), Contains("材料不足"));
    console("item item_hsjj_sm 1");
    settle();
    const std::int64_t hpBefore = PlayerManager::player().roleAttr->maxHp;
    Msg::soulstoneUp(1, 1);
    settle();
    EXPECT_EQ(Proxy::getLevel(1, 1), 1);
    EXPECT_EQ(Proxy::checkNeedProp(101001).held, 0) << "the material went";
    EXPECT_GT(PlayerManager::player().roleAttr->maxHp, hpBefore);

    // The item is handed out first, so that the refusal is about the order: stone 2 is still at 0.
    console("item item_hsjj_mf 5");
    settle();
    Msg::soulstoneUp(1, 3);
    settle();
    EXPECT_THAT(toasts(), Contains("请先提升前一个魂石")) << "the physical-defence stone comes first";
    EXPECT_EQ(Proxy::getLevel(1, 3), 0);
}

TEST_F(PracticeSoulStone, TheServerAnnouncesEachTotalThatIsReached) {
    console("lv 80");
    // One below the mark, so a single rise brings the total to 100.
    console("soulstone 99");
    console("item item_hsjj_bj 250");
    ASSERT_EQ(Proxy::getAllLvTotal(), 99);
    const auto announced = [&] {
        std::vector<std::string> lines;
        const std::string notice = "**/NoticeSystemPanel(Clone)";
        // With no notice panel on screen there is nothing to read, and the list comes back empty.
        if (!find(notice)) return lines;
        for (const std::string& line : texts(notice))
            if (line.find("魂石总等级") != std::string::npos) lines.push_back(line);
        return lines;
    };
    EXPECT_THAT(announced(), IsEmpty());
    Msg::soulstoneUp(2, 5);
    wait(1);
    EXPECT_EQ(Proxy::getAllLvTotal(), 100);
    EXPECT_THAT(announced(), ElementsAre(HasSubstr("把魂石总等级提升到100级")));
}

} // namespace
} // namespace jade
