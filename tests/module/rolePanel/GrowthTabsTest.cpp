/*
 * Checks the three growth tabs of the character window, inner power, rebirth and samsara, by
 * sending levels and amounts as server messages and reading the drawn texts. A level that rises
 * plays an effect. A level without a table row is logged as an error and leaves the old drawing
 * alone. The tests also cover the first and the last level, where there is no bonus yet or no next
 * one, and the quick-buy popup that belongs to the samsara tab.
 */
#include "RoleFixture.h"
#include "engine/ui/Text.h"
#include "module/rolePanel/Rebirth/RebirthPanel.h"
#include "support/DrawnPieces.h"

namespace jade {
namespace {

class GrowthTabs : public WithRole {
protected:
    // An effect is recognised by the name of its sprite node below the given path. The path itself
    // has to exist, since find is called on the node that it leads to.
    bool effectUnder(const std::string& path) { return node(path).find("scene.obj.UISprite") != nullptr; }
};

TEST_F(GrowthTabs, InnerPowerPlaysARiseButNotTheFirstPush) {
    receive(server::neigongQuery{.neigongLv = 5, .neigongExp = 0});
    openTab("Inside");
    EXPECT_FALSE(effectUnder(inside("InsideProgressBar/effect"))) << "the first push since the start";
    // The level falls here and the same message then comes twice. The 500 points are more than the
    // 380 needed: the text keeps both figures, while the bar stops at full.
    receive(server::neigongQuery{.neigongLv = 2, .neigongExp = 500});
    receive(server::neigongQuery{.neigongLv = 2, .neigongExp = 500});
    EXPECT_EQ(text(inside("InsideProgressBar/txtInsideValue")), "500/380");
    EXPECT_EQ(node(inside("InsideProgressBar/YellowProgress")).get<Image>().fillAmount(), 1);
    EXPECT_EQ(text(inside("txtInsideVar")), "260");
    EXPECT_EQ(text(inside("txtDerateHurtVar")), "30%");

    // The step from 2 to 8 is the rise that plays the effect. A later sibling is drawn over an
    // earlier one, so the figures need the higher index to stay readable.
    receive(server::neigongQuery{.neigongLv = 8, .neigongExp = 0});
    EXPECT_TRUE(effectUnder(inside("InsideProgressBar/effect")));
    EXPECT_GT(node(inside("InsideProgressBar/txtInsideValue")).siblingIndex(),
              node(inside("InsideProgressBar/effect")).siblingIndex())
        << "the figures are drawn over the flash";
    EXPECT_EQ(text(inside("txtDerateHurtVar")), "31%");
    click(inside("InsideLvUp"));
    EXPECT_THAT(requestNames(), ElementsAre("neigongUp"));

    // A level that the table lacks is logged, and what was shown stays.
    click(at("Close"));
    // This proves that a message is drawn into the closed tab as well. It also puts a known text
    // there, so the check after level 0 can show that the bad message did not touch it.
    receive(server::neigongQuery{.neigongLv = 9, .neigongExp = 0});
    EXPECT_EQ(node(inside("txtInsideLv")).get<Text>().text(), "等级9") << "drawn while hidden";
    receive(server::neigongQuery{.neigongLv = 0, .neigongExp = 0});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("level 0")));
    EXPECT_EQ(node(inside("txtInsideLv")).get<Text>().text(), "等级9");
}

TEST_F(GrowthTabs, RebirthShowsItsPriceBonusAndExchangeByLevel) {
    reachLevel(80);
    // 60000 points cover the price of 50000, so the amount is green. Before the first rebirth the
    // current bonus is 0 and the next column shows the values of the first one.
    receive(server::zhuanshengQuery{.zhuan = 0, .xiuwei = 60000, .exchangeCntLeft = 2});
    openTab("Recycle");
    EXPECT_EQ(text(recycle("leftPart/consQualityValue")), "50000");
    EXPECT_EQ(text(recycle("leftPart/exisQualityValue")), "<color=#00ff00>60000</color>");
    EXPECT_EQ(text(recycle("leftPart/nowProperty/nowLifeUpLimit")), "生命上限：          0");
    EXPECT_EQ(text(recycle("leftPart/nextProperty/nextPhysicalAttack")),
              "物理攻击：         <color=#00ff00>25-120</color>");
    // The exchange needs level 81. At 80 the level text stays at 80 and the price at 0, because
    // there is nothing to exchange yet.
    EXPECT_EQ(text(recycle("rightPart/conditionsText")), "81级以上才能使用");
    EXPECT_EQ(text(recycle("rightPart/conversionLevelText")), "80");
    EXPECT_EQ(text(recycle("rightPart/conversionConsValue")), "0");

    reachLevel(81);
    // Choosing the shown tab again makes it draw with the new level. The exchange costs one level,
    // so at 81 the text reads 80, the same number as before but for another reason.
    RolePanel::instance().setTabIndex(RolePanel::RECYCLE);
    EXPECT_EQ(text(recycle("rightPart/conditionsText")), "今日可兑换次数:2");
    EXPECT_EQ(text(recycle("rightPart/strengthGainText")), "兑换后可获得修为：<color=#00ff00>30300</color>");
    EXPECT_EQ(text(recycle("rightPart/conversionConsValue")), "500000");
    EXPECT_EQ(text(recycle("rightPart/conversionLevelText")), "80");

    // 12 is the last rebirth: the button is dead, and the next column repeats the current 11567
    // because there is no further row to read.
    receive(server::zhuanshengQuery{.zhuan = 12, .xiuwei = 10, .exchangeCntLeft = 2});
    EXPECT_EQ(text(recycle("leftPart/reincarnation/reincarnationText")), "已满级");
    EXPECT_FALSE(node(recycle("leftPart/reincarnation")).get<Button>().interactable);
    EXPECT_TRUE(effectUnder(recycle(""))) << "the rise from 0 to 12";
    EXPECT_EQ(text(recycle("leftPart/nowProperty/nowLifeUpLimit")), "生命上限：          11567");
    EXPECT_EQ(text(recycle("leftPart/nextProperty/nextLifeUpLimit")),
              "生命上限：          <color=#00ff00>11567</color>");
    receive(server::zhuanshengQuery{.zhuan = 13, .xiuwei = 10, .exchangeCntLeft = 2});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("rebirth 13")));
    EXPECT_EQ(text(recycle("leftPart/reincarnationLevelValue")), "12") << "what was shown stays";
    click(recycle("rightPart/conversionQuality"));
    click(recycle("rightPart/ScrollRect/Viewport/Grid/#1/purchaseAndUse"));
    const auto requests = sent();
    // The size is asserted first because the next lines read both entries by index. A missing
    // request then ends the test here, before a read past the end.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].name(), "zhuanshengBuy");
    EXPECT_EQ(requests[1].as<request::shopBuy>(), (request::shopBuy{"item_gjzs", 1, 2, 1}));
}

TEST_F(GrowthTabs, SamsaraLooksBackAtCompletedRealms) {
    reachLevel(95);
    openTab("Return");
    EXPECT_THAT(requestNames(), Contains("lunhuiQuery"));
    // At stage 0 there is no realm to name and none to look back at, so the label is empty and the
    // left arrow is dead. Level 95 is below the 111 needed, yet the level after an exchange is
    // already worked out as 95 - 1 = 94.
    receive(server::lunhuiQuery{.jinshen = 0, .yehuo = 90000, .exchangeCntLeft = 1});
    EXPECT_EQ(text(samsara("leftPanel/levelnumberText")), "");
    EXPECT_EQ(text(samsara("leftPanel/downPanel/useyelinumberText")), "81300");
    EXPECT_EQ(text(samsara("leftPanel/downPanel/myyelinumberText")), "<color=#00ff00>90000</color>");
    EXPECT_EQ(text(samsara("rightPanel/attr1")), "内功值   ：0");
    EXPECT_EQ(text(samsara("rightPanel/attr2")), "物理攻击：0-0");
    EXPECT_EQ(text(samsara("rightPanel/attr4")), "12-77");
    EXPECT_EQ(text(samsara("rightPanel/attr4Name")), "物理攻击：") << "the next stage names its attack alike";
    EXPECT_EQ(text(samsara("rightPanel/promptText")), "111级以上才能使用");
    EXPECT_EQ(text(samsara("rightPanel/newLevel")), "94");
    EXPECT_FALSE(node(samsara("leftPanel/leftArrow")).get<Button>().interactable);

    // A realm has six stages, so 8 is one full realm and 2 stages of the next: spot 2 is lit and
    // spot 3 is not. The left arrow then shows the finished realm at its sixth stage, and the
    // right arrow returns to the current one.
    receive(server::lunhuiQuery{.jinshen = 8, .yehuo = 100, .exchangeCntLeft = 1});
    EXPECT_EQ(text(samsara("leftPanel/levelnumberText")), "2层");
    EXPECT_TRUE(shown(samsara("leftPanel/minPanel/shadowImg2")));
    EXPECT_TRUE(effectUnder(samsara("leftPanel/spot2")));
    EXPECT_FALSE(effectUnder(samsara("leftPanel/spot3")));
    EXPECT_EQ(text(samsara("leftPanel/downPanel/useyelinumberText")), "500000");
    click(samsara("leftPanel/leftArrow"));
    EXPECT_EQ(text(samsara("leftPanel/levelnumberText")), "6阶");
    EXPECT_TRUE(shown(samsara("leftPanel/minPanel/shadowImg1")));
    EXPECT_TRUE(effectUnder(samsara("leftPanel/spot6")));
    click(samsara("leftPanel/rightArrow"));
    EXPECT_EQ(text(samsara("leftPanel/levelnumberText")), "2层");
    EXPECT_FALSE(effectUnder(samsara("leftPanel/spot3")));

    // 36 is six realms of six stages, the end of the table. With no next stage its values read 0
    // and 0-0, and even an amount of 0 is drawn in green.
    receive(server::lunhuiQuery{.jinshen = 36, .yehuo = 0, .exchangeCntLeft = 1});
    EXPECT_EQ(text(samsara("leftPanel/downPanel/practice/practiceText")), "已满级");
    EXPECT_EQ(text(samsara("leftPanel/downPanel/myyelinumberText")), "<color=#00ff00>0</color>");
    EXPECT_EQ(text(samsara("rightPanel/attr3")), "0");
    EXPECT_EQ(text(samsara("rightPanel/attr4")), "0-0");

    receive(server::lunhuiQuery{.jinshen = 40, .yehuo = 0, .exchangeCntLeft = 1});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("40")));
    EXPECT_EQ(text(samsara("leftPanel/downPanel/practice/practiceText")), "已满级");
}

TEST_F(GrowthTabs, SamsaraWritesTheNextStagesValuesUnderTheCurrentOnes) {
    // The current stage's lines are each one text; the next stage's are a name and a value.
    reachLevel(95);
    openTab("Return");
    receive(server::lunhuiQuery{.jinshen = 3, .yehuo = 0, .exchangeCntLeft = 1});
    frame();
    for (const auto& [current, next] : {std::pair("attr1", "attr3"), std::pair("attr2", "attr4")}) {
        const Text& whole = node(samsara("rightPanel/") + current).get<Text>();
        const Text& value = node(samsara("rightPanel/") + next).get<Text>();
        const std::string& line = whole.text();
        // Splits the line behind its last wide colon, which takes several bytes, so its size is
        // added and not 1. "物理攻击：0-0" gives the value "0-0", and the part before it keeps the
        // colon and any padding.
        const std::string valueText = line.substr(line.rfind("：") + std::string_view("：").size());
        const Text& name = value.node().parent()->getChild(0).get<Text>();
        // The label must be the same text in both stages, or its width could not be used below to
        // work out where the value starts in the upper line.
        ASSERT_EQ(name.text(), line.substr(0, line.size() - valueText.size()));
        // The upper line is a single text, so the start of its value is not a node that can be
        // asked. It is the line's left edge plus the width of the label, and the lower value may
        // be off by one pixel.
        const float valueStart = inked(whole).min.x + name.preferredWidth();
        EXPECT_NEAR(inked(value).min.x, valueStart, 1) << next;
    }
}

TEST_F(GrowthTabs, TheQuickBuyPopupOpensClosesAndGoesWithATabChange) {
    reachLevel(115);
    openTab("Return");
    EXPECT_EQ(text(samsara("rightPanel/exchangeyeliText")),
              "兑换后可获得业力：<color=#00ff00>199800</color>");
    EXPECT_EQ(text(samsara("rightPanel/usemoneyText")), "1000000");
    // The button is hidden while its popup is open. Changing the tab closes the popup, and coming
    // back must show the button again, or the popup could not be opened a second time.
    click(samsara("rightPanel/quickbuy"));
    EXPECT_TRUE(shown("uiLayer/ShortcutBuy(Clone)"));
    EXPECT_FALSE(shown(samsara("rightPanel/quickbuy")));
    RolePanel::instance().setTabIndex(RolePanel::ROLE);
    EXPECT_FALSE(shown("uiLayer/ShortcutBuy(Clone)"));
    click(at("Return"));
    EXPECT_TRUE(shown(samsara("rightPanel/quickbuy")));
}

} // namespace
} // namespace jade
