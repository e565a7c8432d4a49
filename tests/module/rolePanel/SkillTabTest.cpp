/*
 * Skill lists are fed to the client in the server's place, and the tests read what follows from
 * them: the rows, the selection, the announcement of new skills and the slot editor. The fixture
 * also counts the events that announce a skill. Requests are compared exactly, so sent() is
 * emptied before a click where earlier traffic would get in the way.
 */
#include "RoleFixture.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "module/rolePanel/SettingSkillPanel.h"

namespace jade {
namespace {

using Row = server::skillQuery::ListEntry;

class SkillTab : public WithRole {
protected:
    // The ids ascend, so in a full list cells 1 to 4 are passive, strike, sweep and charge,
    // whatever order the entries come in.
    static constexpr std::int64_t passive = 21, strike = 22, sweep = 23, charge = 25;

    void list(std::vector<Row> rows) { receive(server::skillQuery{std::move(rows)}); }
    std::string cell(int number, std::string_view below) {
        return skills(fmt::format("skillList/Viewport/Content/#{}/{}", number, below));
    }
    void SetUp() override {
        WithRole::SetUp();
        // Added after the base set-up, so that events raised during it are not counted. The
        // comparison yields 0 or 1, so guides for other panels add nothing.
        EventManager::AddListener(events::openSystemGuide,
                                  [this](const std::string& path, const std::string&) {
                                      flyIns += path == "UI/Prefab/SystemOpen/SystemOpenPanel";
                                  });
    }
    int flyIns = 0;
};

TEST_F(SkillTab, EachRowShowsItsLevelExperienceAndSwitch) {
    openTab("Skill");
    EXPECT_THAT(requestNames(), Contains("skillQuery"));
    list({{.skillID = sweep, .level = 3, .exp = 0, .open = 0},
          {.skillID = strike, .level = 0, .exp = 0, .open = 0},
          {.skillID = charge, .level = 1, .exp = 300, .open = 1},
          {.skillID = passive, .level = 1, .exp = 50, .open = 1}});

    // Sorted by id: the passive skill, then the one not learnt, the one at its top and the charge.
    EXPECT_EQ(text(cell(2, "txtLv")), "未激活");
    EXPECT_EQ(text(cell(2, "txtExp")), "0/0");
    EXPECT_TRUE(shown(cell(2, "img46")));
    EXPECT_FALSE(shown(cell(2, "btnSwitch")));
    // Both figures are 0 at level 0, so the bar must stand at 0 and not at the result of 0 divided
    // by 0.
    EXPECT_EQ(node(cell(2, "imgExp")).get<Image>().fillAmount(), 0);

    EXPECT_EQ(text(cell(3, "txtExp")), "已满级");
    EXPECT_EQ(node(cell(3, "imgExp")).get<Image>().fillAmount(), 1);
    EXPECT_TRUE(shown(cell(3, "btnSwitch")));
    EXPECT_TRUE(node(cell(3, "btnSwitch")).get<Toggle>().isOn()) << "on while open is not 1";

    EXPECT_EQ(text(cell(4, "txtExp")), "300/200");
    // 300 of 200 would be 1.5; the bar stops at full while the text keeps the real figures.
    EXPECT_EQ(node(cell(4, "imgExp")).get<Image>().fillAmount(), 1);
    EXPECT_FALSE(shown(cell(4, "btnSwitch"))) << "the charge has no automatic use";

    EXPECT_EQ(text(cell(1, "txtExp")), "50/200");
    EXPECT_TRUE(shown(cell(1, "imgSelected"))) << "the lowest id is chosen first";

    // One click does two things: it sends the opposite state, 1 for a switch that stood at 0, and
    // it selects the row, so the detail texts below are those of sweep.
    click(cell(3, "btnSwitch"));
    EXPECT_THAT(sent(), ElementsAre(request::skillSettingSwitch{sweep, 1}));
    EXPECT_TRUE(shown(cell(3, "imgSelected")));
    EXPECT_EQ(text(skills("txtLevel")), "等级3");
    EXPECT_EQ(text(skills("txtNextLevel")), "等级3") << "no level beyond the top";
    EXPECT_EQ(text(skills("txtMp")), "魔法消耗：<color=#fff3cd>12MP</color>");
}

TEST_F(SkillTab, OnlyALaterListAnnouncesANewCommonSkillAndUnknownIdsAreLeftOut) {
    list({{.skillID = strike, .level = 1}});
    EXPECT_EQ(flyIns, 0) << "the first list since the start announces nothing";
    // Of the two ids added here, 23 raises the count to 1, while 9999 is in no table and just logs
    // an error.
    list({{.skillID = strike, .level = 1}, {.skillID = sweep, .level = 1}, {.skillID = 9999, .level = 1}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("9999")));
    EXPECT_EQ(flyIns, 1);
    list({{.skillID = strike, .level = 1}, {.skillID = sweep, .level = 1}, {.skillID = 9999, .level = 1}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("9999"))) << "not taken for new, nor announced";
    EXPECT_EQ(flyIns, 1);
    openTab("Skill");
    EXPECT_TRUE(shown(cell(2, "txtName")));
    // Three entries came in and two rows are shown, as the unknown id gets no cell.
    EXPECT_FALSE(find(skills("skillList/Viewport/Content/#3")));
}

TEST_F(SkillTab, AnEmptySlotOfTheMainScreenOpensTheEditorOnThatSlot) {
    list({{.skillID = passive, .level = 1}, {.skillID = strike, .level = 1}, {.skillID = sweep, .level = 0}});
    // Slots are counted from 1 in this call but from 0 in the panel and in the requests: slot 6 is
    // index 5.
    RolePanel::showSkillSetting(6);
    frame();
    EXPECT_TRUE(node(at("Skill")).get<Toggle>().isOn());
    EXPECT_TRUE(shown(editor("container")));
    EXPECT_FALSE(shown(skills("btnSetting")));
    EXPECT_EQ(SettingSkillPanel::instance().currentSelectedIndex(), 5);
    EXPECT_EQ(text(editor("choices/Viewport/Content/#1/txtName")), "破甲刺")
        << "neither passive nor unlearnt";
    EXPECT_FALSE(find(editor("choices/Viewport/Content/#2")));
    // Drops whatever opening the editor sent, so that the next check sees the click alone.
    sent();
    click(editor("choices/Viewport/Content/#1"));
    EXPECT_THAT(sent(), ElementsAre(request::skillSetting{strike, 5}));

    const auto isOn = [this](const char* mode) { return node(editor(mode)).get<Toggle>().isOn(); };
    EXPECT_TRUE(isOn("btnSkill"));
    click(editor("btnItem"));
    EXPECT_TRUE(isOn("btnItem")) << "the chosen list shows on its button";
    EXPECT_FALSE(isOn("btnSkill"));
    // The second item slot, hence index 1 in the request.
    click(editor("container/item2"));
    click(editor("choices/Viewport/Content/#1"));
    const auto requests = sent();
    // Ends the test if the count is wrong, since requests[0] on an empty list would read past its
    // end.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].as<request::skillSettingItem>().index, 1);
}

TEST_F(SkillTab, AQuickBarBeyondItsSlotsFillsThemAndLeavesTheRest) {
    server::skillQuick bar;
    // Ten entries with one real skill: the first slot gets strike and the others 0, which shows no
    // icon.
    for (int slot = 0; slot < 10; ++slot) bar.skill.push_back({.id = slot == 0 ? strike : 0});
    bar.item = {{"item_healing_P"}, {""}, {"item_Back"}};
    receive(bar);
    RolePanel::showSkillSetting(1);
    frame();
    EXPECT_TRUE(shown(editor("container/skill1/icon")));
    EXPECT_FALSE(shown(editor("container/skill2/icon")));
    click(editor("btnItem"));
    EXPECT_TRUE(shown(editor("container/item1/icon")));
    EXPECT_FALSE(shown(editor("container/item2/icon"))) << "the third item is left out";
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace jade
