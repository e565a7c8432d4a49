#include "engine/audio/AudioOutput.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Slider.h"
#include "manager/AudioManager.h"
#include "manager/EventManager.h"
#include "module/chat/chatVoice/VoiceEvents.h"
#include "module/nameBar/NameBarBase.h"
#include "scene/obj/SceneSprite.h"
#include "store/BagManager.h"
#include "store/SuitTables.h"
#include "store/SystemSetManager.h"
#include "support/OnMap.h"
#include "support/OnPracticeServer.h"

namespace jade {
namespace {

const std::string opener = "mainUILayer/MainUI(Clone)/rightTop/achievement";
const std::string window = "uiLayer/SystemSet(Clone)/";

TEST_F(ClientTest, ADamagedSettingsFileGivesWhatCanBeReadAndKeepsUnknownNames) {
    context();
    FileUtils::create("setInfo.txt", "useHpPercent=29\r\n  sound = 0\n later=2.5\n useMpPercent=1e99\n"
                                     " background=nan\n\xff\xfe=1\n =3\n useHpBack=half\n autoChat=");
    start();
    EXPECT_EQ(SystemSetManager::getUseHpPercent(), 29);
    EXPECT_EQ(SystemSetManager::getSound(), 0);
    EXPECT_THAT(sent(), IsEmpty());

    SystemSetManager::saveLocalData();
    const std::string saved = FileUtils::read("setInfo.txt").value();
    EXPECT_THAT(saved, testing::StartsWith("useHpPercent=29\n useMpPercent=50\n useHpRandom=0\n useHpBack=0\n"
                                           " background=1\n sound=0\n autoWoldVoice=1\n autoChat=1\n"));
    EXPECT_THAT(saved, testing::EndsWith("ecoPro=0\n later=2.5"));
}

class SettingsWindow : public OnMap {
protected:
    void SetUp() override {
        OnMap::SetUp();
        click(opener);
        sent();
    }
    std::vector<ObjId> hidden() {
        std::vector<ObjId> ids;
        for (ObjId id = 1; id <= 6; ++id)
            if (!Ref<Base>(scene().find(id))->GetActive()) ids.push_back(id);
        return ids;
    }
};

TEST_F(SettingsWindow, ShowsWhatIsStoredAndSavesOnlyOnClosing) {
    node(window + "protectView/hpPotionUse").get<Slider>().setValue(0.295);
    EXPECT_THAT(texts(window + "protectView/txtHpPotion"),
                ElementsAre("角色生命低于29%时，自动智能使用药水"));

    click(window + "toggle2");
    click(window + "pickupView/colour");
    const std::string list = window + "pickupView/colourView/colourViewBg/Content";
    EXPECT_THAT(texts(list), ElementsAre("绿色", "蓝色", "紫色", "红色", "橙色"));
    click(node(list).getChild(2));
    EXPECT_EQ(text(window + "pickupView/colour/btnTitle"), "紫色");
    click(window + "pickupView/AutoGold");
    click(window + "pickupView/colour");
    EXPECT_THAT(texts(list), ElementsAre("白色", "绿色", "蓝色", "红色", "橙色"));
    click(window + "toggle4");
    click(window + "setUpView/refuseArmy");
    EXPECT_THAT(sent(), IsEmpty());

    click(window + "Close");
    EXPECT_THAT(sent(), ElementsAre(request::setupSetBase{0, 1, 0}, request::setupSetPick{4, 0, 0, 1, 0}));
    receive(server::setupPickInfo{.quality = 15, .pickEquip = 1});
    click(opener);
    EXPECT_EQ(text(window + "protectView/hpPotionUseValue"), "29%");
    click(window + "toggle2");
    EXPECT_FALSE(shown(list));
    EXPECT_EQ(text(window + "pickupView/colour/btnTitle"), "橙色");
    EXPECT_TRUE(shown(window + "pickupView/AutoPickup/Checkmark"));
    moveToMap(2);
    EXPECT_THAT(FileUtils::read("setInfo.txt").value(), HasSubstr("useHpPercent=29"));
}

TEST_F(SettingsWindow, HidesWhatIsOnTheMapAtOnce) {
    const std::string suit = (*excel::equipShenSuit.begin()).key;
    aoi::AddHuman mate = humanAt(3, -80, 0);
    mate.attr.guildName = "龙门";
    mate.attr.wingModleId = "30001";
    mate.attr.taozhuangId = suit;
    play(humanAt(2, 80, 0), mate, monsterAt(4, 0, 80), monsterAt(5, 0, -80, "monster_skill_ds_5_1"),
         monsterAt(6, 80, 80, "monster_zhanshen_1"));
    hero().guildName = "龙门";
    click(window + "toggle3");

    const std::pair<const char*, std::vector<ObjId>> cases[]{{"otherPlayers", {2, 3}},
                                                             {"guildPlayers", {3}},
                                                             {"otherMonster", {4}},
                                                             {"otherPet", {5}},
                                                             {"otherAres", {6}}};
    for (const auto& [toggle, ids] : cases) {
        click(window + "basicsView/" + toggle);
        EXPECT_EQ(hidden(), ids) << toggle;
        click(window + "basicsView/" + toggle);
        EXPECT_THAT(hidden(), IsEmpty()) << toggle;
    }
    for (const auto& [toggle, part] : {std::pair{"otherWings", PART_WING}, {"otherClothes", PART_BODY}})
        for (const bool isDrawn : {false, true}) {
            click(window + "basicsView/" + toggle);
            frame(3);
            EXPECT_EQ(object<ObjHuman>(3).part(part)->enabled(), isDrawn) << toggle;
        }
    const Node& suitMark = object<ObjHuman>(3).nameBar->find<Node>("imgTaozhuang");
    EXPECT_TRUE(suitMark.isShown());
    click(window + "basicsView/otherTitle");
    EXPECT_FALSE(suitMark.isShown());
}

TEST_F(SettingsWindow, SilencesSoundsAndVoicesAtOnce) {
    std::vector<std::optional<ChatChannel>> closed;
    EventManager::AddListener(events::closeAutoPlayChannel,
                              [&](std::optional<ChatChannel> channel) { closed.push_back(channel); });
    click(window + "toggle4");
    for (const char* toggle : {"autoArmyVoice", "autoArmyVoice", "AutoChat"})
        click(window + "setUpView/" + toggle);
    EXPECT_THAT(closed, ElementsAre(ChatChannel::team, ChatChannel::privateChat));

    click(window + "setUpView/sound");
    AudioManager::play("Audio/coin");
    EXPECT_EQ(AudioOutput::instance().audible().size(), 1u) << "the music";
    click(window + "setUpView/background");
    AudioManager::playBackgroundMusic("Audio/3");
    EXPECT_THAT(AudioOutput::instance().audible(), IsEmpty());
}

class AutoUse : public OnMap {
protected:
    void hold(const std::vector<std::string>& ids) {
        server::bagList bag{.bagEnum = 1};
        for (const std::string& id : ids)
            bag.list.push_back({.grid = "g" + id, .id = id, .index = std::ssize(bag.list) + 1, .cnt = 9});
        receive(bag);
    }
    /// The items that were used since the last call.
    std::vector<std::string> used() {
        std::vector<std::string> ids;
        for (const wire::Message& message : sent())
            if (message.is<request::itemUse>()) ids.push_back(message.as<request::itemUse>().itemId);
        return ids;
    }
    /// Health is out of 100, and mana out of 50.
    std::vector<std::string> usedAt(aoi::AttrChangeEnum which, std::int64_t value) {
        play(aoi::Attr{heroId(), {{which, value}}});
        return used();
    }
    static constexpr auto hp = aoi::AttrChangeEnum::hp, mp = aoi::AttrChangeEnum::mp;
};

TEST_F(AutoUse, PotionsShareACoolDownAndAreNotForTheDead) {
    hold({"item_healing_P", "item_wnxs"});
    SystemSetManager::setUseHpPercent(29);
    EXPECT_THAT(usedAt(hp, 29), IsEmpty());
    EXPECT_THAT(usedAt(hp, 28), ElementsAre("item_wnxs"));
    EXPECT_THAT(usedAt(mp, 1), IsEmpty());
    EXPECT_THAT(usedAt(hp, 90), IsEmpty());
    wait(2.2);
    EXPECT_THAT(used(), IsEmpty());
    wait(1);
    EXPECT_THAT(used(), ElementsAre("item_wnxs")) << "for the mana, as the cool-down ends";

    usedAt(hp, 0);
    wait(4);
    EXPECT_THAT(usedAt(mp, 2), IsEmpty());

    BagManager::itemUse("gitem_healing_P", "item_healing_P", 1);
    EXPECT_THAT(usedAt(hp, 10), ElementsAre("item_healing_P"))
        << "one taken by hand starts the cool-down too";
}

TEST_F(AutoUse, AStoneIsUsedOnceInEachDip) {
    SystemSetManager::setUseHpRandom(40);
    SystemSetManager::setUseHpBack(20);
    EXPECT_THAT(usedAt(hp, 39), IsEmpty());
    hold({"item_random", "item_Back"});
    EXPECT_THAT(usedAt(hp, 38), ElementsAre("item_random"));
    wait(5);
    EXPECT_THAT(usedAt(hp, 40), IsEmpty());
    EXPECT_THAT(usedAt(hp, 10), ElementsAre("item_Back"));
    EXPECT_THAT(usedAt(hp, 41), IsEmpty());
    EXPECT_THAT(usedAt(hp, 10), ElementsAre("item_random")) << "the town stone is cooling down";
}

TEST_F(OnPracticeServer, KeepsTheSettingsThatWereSavedOnTheWayOut) {
    click(opener);
    click(window + "toggle4");
    click(window + "setUpView/refuseFriends");
    click(window + "setUpView/selectRole");
    ASSERT_TRUE(waitUntil([this] { return shown(paths::roleSelection); }));

    SystemSetManager::setFriendInv(0);
    click(paths::roleSelection + "/btnEnterGame");
    awaitScene(*this);
    settle();
    EXPECT_EQ(SystemSetManager::getFriendInv(), 1);
}

} // namespace
} // namespace jade
