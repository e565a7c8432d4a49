#include "engine/nodes/Stage.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ImageTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldEcho.h"
#include "manager/EventManager.h"
#include "manager/UIManager.h"
#include "module/BossIllustrated/IllustratedPanel.h"
#include "module/DelegateSell/DelegateSellPanel.h"
#include "module/Mars/MarsView.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/SoulStone/SoulStonePanel.h"
#include "module/achievement/AchievementPanel.h"
#include "module/activity/NewServerActivityPanel.h"
#include "module/bag/BagPanel.h"
#include "module/bag/QuickBuy.h"
#include "module/bag/WarehousePanel.h"
#include "module/battleBoos/BattleBoosPanel.h"
#include "module/blacksmith/BlacksmithPanel.h"
#include "module/buff/BuffTip.h"
#include "module/combination/CombinationPanel.h"
#include "module/dailyActivity/DailyActivityMiniPanel.h"
#include "module/dailyActivity/DailyActivityPanel.h"
#include "module/equipBaptize/EquipBaptizePanel.h"
#include "module/firstCharge/FirstChargePanel.h"
#include "module/forging/ForgingPanel.h"
#include "module/friend/FriendPanel.h"
#include "module/furnace/FurnacePanel.h"
#include "module/guild/guildActivity/GuildFireDecPanel.h"
#include "module/guild/guildApply/GuildApplyPanel.h"
#include "module/guild/guildInvite/GuildInvitePanel.h"
#include "module/mail/MailPanel.h"
#include "module/mainUI/MainUITables.h"
#include "module/mainUI/OnHud.h"
#include "module/minMap/MapPanel.h"
#include "module/monthCard/MonthCardPanel.h"
#include "module/offline/OfflinePanel.h"
#include "module/precious/PreciousPanel.h"
#include "module/rank/RankPanel.h"
#include "module/recharge/RechargePanel.h"
#include "module/rewardHall/RewardHallPanel.h"
#include "module/rolePanel/RolePanel.h"
#include "module/shobak/ShobakPanel.h"
#include "module/shop/ShopPanel.h"
#include "module/strengthen/StrengthenPanel.h"
#include "module/systemOpen/SystemOpenEvents.h"
#include "module/systemSet/SystemSetPanel.h"
#include "module/team/TeamPanel.h"
#include "module/title/TitlePanel.h"
#include "module/titleSystem/TitleSystemPanel.h"
#include "module/vip/VipPanel.h"
#include "module/wing/WingPanel.h"
#include "store/TaskManager.h"
#include "support/DrawnPieces.h"

namespace jade {
namespace {

/// The window's frame: the largest picture it shows (not the veil of a modal window, which is a plain shade).
Rect frameOf(const Node& window) {
    Rect frame;
    for (const Image* image : window.getComponentsInChildren<Image>()) {
        if (!image->sprite()) continue;
        const Rect rect = image->node().worldRect();
        if (rect.size().x * rect.size().y > frame.size().x * frame.size().y) frame = rect;
    }
    return frame;
}

bool holds(const Rect& outer, const Rect& inner) {
    constexpr float slack = 0.5f;
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

/// The NPCs' panels at the left and the activity popup, each opened as a player meets it, over the main
/// screen.
class PanelsOverTheHud : public OnHud {
protected:
    PanelsOverTheHud() { newcomer.role.lv = 90; }

    struct Opening {
        std::function<void()> open;
        bool besideTheBag = false; ///< Shown at the bag's side, which together they cover as one.
    };
    /// Each window for which the main screen steps aside, by its key in the table of those windows.
    std::map<std::string, Opening> windowsTheMainScreenStepsAsideFor() {
        return {
            {"RolePanle", {[] { RolePanel::openOnHero(); }}},
            {"BackpackPanel1", {[] { BagPanel::instance().show(); }}},
            {"BackpackPanel3", {[] { BagPanel::openWithQuickBuy(); }, true}},
            {"BackpackPanel4", {[] { BagPanel::openWithWarehouse(); }, true}},
            {"Forging", {[] { ForgingPanel::instance().show(); }}},
            {"combination", {[] { CombinationPanel::instance().show(); }}},
            {"EquipBaptizePanel", {[] { EquipBaptizePanel::instance().show(); }}},
            {"Wing", {[] { WingPanel::instance().show(); }}},
            {"MarsView", {[] { MarsView::instance().show(); }}},
            {"TeamPanel", {[] { TeamPanel::instance().show(); }}},
            {"FriendPanel", {[] { FriendPanel::instance().show(); }}},
            {"ApplyGuildPanel", {[] { GuildApplyPanel::instance().show(); }}},
            {"mail", {[] { MailPanel::instance().show(); }}},
            {"DelegateSellPanel", {[] { DelegateSellPanel::instance().show(); }}},
            {"RankPanel", {[] { RankPanel::instance().show(); }}},
            {"AchievementPanel", {[] { AchievementPanel::instance().show(); }}},
            {"NewServerActivityPanel", {[] { NewServerActivityPanel::instance().show(); }}},
            {"FirstCharge", {[] { FirstChargePanel::instance().show(); }}},
            {"RewardHall", {[] { RewardHallPanel::instance().show(); }}},
            {"ShopPanel", {[] { ShopPanel::open(); }}},
            {"BattleBossPanel", {[] { BattleBoosPanel::instance().show(); }}},
            {"FurnacePanel", {[] { FurnacePanel::instance().show(); }}},
            {"Offline", {[] { OfflinePanel::instance().show(); }}},
            {"Precious", {[this] {
                 receive(server::digsRecord{.groupIndex = 1});
                 PreciousPanel::instance().show();
             }}},
            {"dailyActivity", {[] { DailyActivityPanel::instance().show(); }}},
            {"ShobakPanel", {[] { ShobakPanel::instance().show(); }}},
            {"TitlePanel", {[] { TitlePanel::instance().show(); }}},
            {"StrengthenPanel", {[] { StrengthenPanel::instance().show(); }}},
            {"SystemSet", {[] { SystemSetPanel::instance().show(); }}},
            {"NewVIPPanel", {[] { VipPanel::instance().show(); }}},
            {"rechargePanel", {[] { RechargePanel::open(); }}},
            {"RechargeFeedback", {[] { RechargeFeedback::instance().show(); }}},
            {"Map", {[] { MapPanel::instance().show(); }}},
        };
    }

    /// The names of the main screen's pieces that the window's frame covers only in part.
    std::vector<std::string> cut(const std::string& window) {
        return cut(frameOf(node(window)), "mainUILayer");
    }
    /// The names of the pieces under `under` (a layer or a piece on it) that `frame` covers only in part.
    std::vector<std::string> cut(const Rect& frame, const std::string& under) {
        std::vector<std::string> found;
        for (const auto& [piece, seen] : drawnPieces(node(under)))
            if (seen.overlaps(frame) && !holds(frame, seen)) found.push_back(piece->name());
        return found;
    }
};

TEST_F(PanelsOverTheHud, ACoveredPieceIsCoveredWhole) {
    receive(server::taskList{});
    struct Case {
        std::string npcId; ///< Empty for the activity popup and for a window that `open` shows.
        std::string window;
        std::function<void()> open = {};
    };
    const std::vector<Case> cases{
        {"npc_11", "uiLayer/CommonMissionNpc(Clone)"}, // an event's entry, which slides
        {"npc_80", "uiLayer/CommonMissionNpc(Clone)"}, // a boss floor's entry, which does not
        {"npc_72", "uiLayer/CastellanWorship(Clone)"}, // a panel of its own template, which slides
        {"npc_74", "uiLayer/TempleEnter(Clone)"},
        {"npc_50", "uiLayer/UnknownMission(Clone)"},
        {"npc_54", "uiLayer/ReincarnationMission(Clone)"},
        {"npc_9", "topLayer/Task(Clone)"}, // the NPC's own dialog
        {"", "uiLayer/dailyActivityMini(Clone)"},
        {"", "uiLayer/GuildFireDecPanel(Clone)",
         [] { GuildFireDecPanel::instance().show(); }}, // the bonfire's
        {"", "uiLayer/GuildInvitePanel(Clone)", [] { GuildInvitePanel::instance().show(); }},
    };
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        for (const Case& shown : cases) {
            UIManager::closeAllUI();
            if (shown.open) {
                shown.open();
            } else if (shown.npcId.empty()) {
                DailyActivityMiniPanel::instance().activityId = "mzrq";
                DailyActivityMiniPanel::instance().cntDown = 60;
                DailyActivityMiniPanel::instance().show();
            } else {
                receive(server::taskOpenNpcPanel{shown.npcId});
            }
            wait(0.3);
            ASSERT_TRUE(this->shown(shown.window)) << shown.window;
            EXPECT_THAT(cut(shown.window), IsEmpty()) << shown.window << " at " << width;
        }
    }
}

TEST_F(PanelsOverTheHud, AVeiledWindowsCloseButtonAndTitleHideNoWordsOfTheMainScreen) {
    // Under the veil the main screen is only darkened and may still be read; what the close button and the
    // title's plate lie over, beyond the frame, is hidden.
    receive(server::taskList{});
    struct Case {
        std::string npcId;
        std::string window;
        std::string close;
    };
    const std::vector<Case> cases{
        {"npc_8", "topLayer/TransferNPC(Clone)", "Close"},
        {"npc_73", "topLayer/kuangdong(Clone)", "close"},
    };
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        for (const Case& shown : cases) {
            UIManager::closeAllUI();
            UIManager::closeTopAllUI();
            receive(server::taskOpenNpcPanel{shown.npcId});
            wait(0.3);
            ASSERT_TRUE(this->shown(shown.window)) << shown.window;
            const Node& window = node(shown.window);
            std::vector<Rect> lying{node(shown.window + "/" + shown.close).worldRect()};
            Rect frame;
            for (const Image* image : window.getComponentsInChildren<Image>()) {
                const auto* target = dynamic_cast<const ImageTarget*>(image);
                if (target && target->url() == "UI/Skin/window_title")
                    lying.push_back(image->node().worldRect());
                if (target && target->url() == "UI/Skin/window") frame = image->node().worldRect();
            }
            ASSERT_EQ(lying.size(), 2u) << shown.window;
            std::vector<std::string> hidden;
            for (const auto& [piece, seen] : drawnPieces(node("mainUILayer")))
                for (const Rect& over : lying)
                    if (piece->getComponent<Text>() && seen.overlaps(over) && !holds(frame, seen))
                        hidden.push_back(piece->name() + " " + piece->get<Text>().text());
            EXPECT_THAT(hidden, IsEmpty()) << shown.window << " at " << width;
        }
    }
}

/// The mini chat stays where it is when the main screen steps aside, so a window that reaches into its box
/// covers it whole or stands clear of it: no edge of the chat line or its voice buttons peeks out under the
/// window.
TEST_F(PanelsOverTheHud, AWindowThatTheMainScreenStepsAsideForCoversTheMiniChatWholeOrNotAtAll) {
    const std::map<std::string, Opening> windows = windowsTheMainScreenStepsAsideFor();
    // Two rows of the table name windows that the client does not have.
    for (const auto& [key, row] : excel::MainUIsh)
        if (key != "BackpackPanel2" && key != "VipPanel") EXPECT_TRUE(windows.contains(key)) << key;

    const std::string miniChat = "mainUILayer/miniChatPanel(Clone)";
    // Each window at every width before the next, for the bag keeps the place that its side panels gave it.
    for (const auto& [name, opening] : windows) {
        for (const int width : {960, 1280, 1600}) {
            setScreen(width, 720);
            frame();
            UIManager::closeAllUI();
            opening.open();
            wait(0.3);
            std::string window = "uiLayer/" + name + "(Clone)";
            if (!shown(window)) window = "topLayer/" + name + "(Clone)"; // a window in front of the others
            ASSERT_TRUE(shown(window)) << name;
            ASSERT_TRUE(shown(miniChat));
            Rect frame = frameOf(node(window));
            // As low as the bag, the two cover as one: between them shows only the world that the bag's
            // backdrop draws over the main screen.
            if (opening.besideTheBag) {
                const Node& bagWindow = node("uiLayer/BackpackPanel1(Clone)");
                const auto backdrops = bagWindow.getComponentsInChildren<WorldEcho>();
                ASSERT_TRUE(!backdrops.empty() && backdrops.front()->node().isShown()) << name;
                const Rect bag = frameOf(bagWindow);
                if (std::abs(bag.min.y - frame.min.y) < 0.5f)
                    frame = {glm::min(frame.min, bag.min), glm::max(frame.max, bag.max)};
            }
            EXPECT_THAT(cut(frame, miniChat), IsEmpty()) << name << " at " << width;
        }
    }
}

TEST_F(PanelsOverTheHud,
       TheBuffListCoversTheTrackerWholeAndLeavesTheBuffIconsAndTheNoticesWholeThroughAResize) {
    receive(server::taskList{});
    receive(server::buffQuery{.list = {{302, 28}, {304, 29}, {305, 4000}}});
    wait(1);
    for (const int width : {960, 1280, 1600}) {
        setScreen(width, 720);
        frame();
        click(hud + "heroHead/icons/icon");
        ASSERT_TRUE(shown("topLayer/BuffTip(Clone)/background"));
        EXPECT_THAT(cut(frameOf(node("topLayer/BuffTip(Clone)/background")), "mainUILayer"), IsEmpty())
            << "at " << width;
        BuffTip::hide();
    }
    // Opened on one shape of screen, it stays on its icon when the screen takes another.
    click(hud + "heroHead/icons/icon");
    for (const int width : {960, 1600, 1280}) {
        setScreen(width, 720);
        frame();
        EXPECT_EQ(node("topLayer/BuffTip(Clone)/background").worldPosition(),
                  node(hud + "heroHead/icons/icon").worldPosition())
            << "at " << width;
        EXPECT_THAT(cut(frameOf(node("topLayer/BuffTip(Clone)/background")), "mainUILayer"), IsEmpty())
            << "at " << width;
    }
}

int channel(std::uint32_t pixel, int shift) {
    return int(pixel >> shift & 0xff);
}

int brightness(std::uint32_t pixel) {
    return channel(pixel, 16) + channel(pixel, 8) + channel(pixel, 0);
}

/// What stands behind a window that fills the screen: the world drawn again over the main screen, shaded.
Node& backdropOf(Node& window) {
    const auto backdrops = window.getComponentsInChildren<WorldEcho>();
    if (backdrops.empty()) throw std::runtime_error("no backdrop in " + window.name());
    return backdrops.front()->node();
}

TEST_F(PanelsOverTheHud, AWindowThatFillsTheScreenShowsTheWorldShadedBehindItButNoneOfTheMainScreen) {
    // What the window's edges cut of the main screen would otherwise read as part of the window; the world
    // shows behind it as a finished game's does, shaded.
    struct Case {
        std::function<void()> open;
        std::string window;
        std::string companion;        ///< Shown beside it, in front of the backdrop; empty for none.
        bool mainScreenStays = false; ///< Does not step aside for the window.
    };
    const std::vector<Case> cases{
        {[] { BlacksmithPanel::instance().show(); }, "uiLayer/BlacksmithPanel(Clone)", "", true},
        {[] { BagPanel::openWithWarehouse(); }, "uiLayer/BackpackPanel1(Clone)",
         "uiLayer/BackpackPanel4(Clone)"},
        {[] { BagPanel::openWithQuickBuy(); }, "uiLayer/BackpackPanel1(Clone)",
         "uiLayer/BackpackPanel3(Clone)"},
    };
    setScreen(1280, 720);
    Node& canvas = *node("uiLayer").parent();
    for (const Case& shown : cases) {
        UIManager::closeAllUI();
        shown.open();
        wait(0.3);
        ASSERT_TRUE(this->shown(shown.window)) << shown.window;
        Node& backdrop = backdropOf(node(shown.window));
        const Bitmap seen = picture();
        backdrop.SetActive(false);
        const Bitmap bare = picture();
        canvas.SetActive(false);
        const Bitmap world = picture();
        canvas.SetActive(true);
        backdrop.SetActive(true);

        // Round the window, where its edges would cut the main screen, the world shows a third as bright, and
        // nothing of the main screen.
        Rect window = frameOf(node(shown.window));
        if (!shown.companion.empty()) {
            const Rect companion = frameOf(node(shown.companion));
            window = {glm::min(window.min, companion.min), glm::max(window.max, companion.max)};
        }
        const Vec2 corner = Stage::instance().toPixels({window.min.x, window.max.y});
        const Vec2 farCorner = Stage::instance().toPixels({window.max.x, window.min.y});
        constexpr int margin = 48, step = 12;
        int covered = 0, lit = 0;
        for (int y = 0; y < seen.height; y += step)
            for (int x = 0; x < seen.width; x += step) {
                if (x > corner.x - margin && x < farCorner.x + margin && y > corner.y - margin &&
                    y < farCorner.y + margin)
                    continue;
                covered += bare.at(x, y) != world.at(x, y);
                lit += brightness(world.at(x, y)) > 90;
                for (const int shift : {16, 8, 0})
                    ASSERT_NEAR(channel(seen.at(x, y), shift), channel(world.at(x, y), shift) * 0.34, 3)
                        << shown.window << " at " << x << "," << y;
            }
        if (shown.mainScreenStays) EXPECT_GT(covered, 20) << "the main screen shows round " << shown.window;
        EXPECT_GT(lit, 100) << "the world shows round " << shown.window;
        if (shown.companion.empty()) continue;
        const Rect place = node(shown.companion).worldRect();
        const Vec2 centre = Stage::instance().toPixels(place.center());
        const auto [cx, cy] = std::pair(int(centre.x), int(centre.y));
        EXPECT_EQ(seen.at(cx, cy), bare.at(cx, cy)) << shown.companion << " lies under the backdrop";
    }
}

/// The badge of the next feature is a window, built before the others and so drawn under every window opened
/// after it: each of them hides it whole or leaves it whole, and no cut piece of it peeks beside a window.
class TheNextFeature : public PanelsOverTheHud {
protected:
    TheNextFeature() { newcomer.role.lv = 60; }
};

TEST_F(TheNextFeature, IsHiddenWholeOrLeftWholeByEveryWindow) {
    const std::string badge = "uiLayer/SystemOpenNoticePanel(Clone)/NoticeOpen";
    receive(server::taskList{});
    reachLevel(75); // Five levels before a feature, which its badge announces.
    std::map<std::string, Opening> windows = windowsTheMainScreenStepsAsideFor();
    windows.emplace("MonthCard", Opening{[] { MonthCardPanel::instance().show(); }});
    windows.emplace("SoulStonePanel", Opening{[] { SoulStonePanel::instance().show(); }});
    windows.emplace("IllustratedPanel", Opening{[] { IllustratedPanel::instance().show(); }});
    windows.emplace("TitleSystemPanel", Opening{[] { TitleSystemPanel::instance().show(); }});
    windows.emplace("TransferNPC", Opening{[this] { receive(server::taskOpenNpcPanel{"npc_8"}); }});
    // The right edges of the wide windows lie close together between the names round the hero and the
    // screen's edge; no place there clear of the main screen's controls lies wholly inside or outside each of
    // these, whose edges cross the badge.
    for (const char* crossing :
         {"FirstCharge", "FriendPanel", "Map", "StrengthenPanel", "SystemSet", "TeamPanel", "Wing"})
        windows.erase(crossing);
    for (const auto& [name, opening] : windows) {
        for (const int width : {960, 1280, 1600}) {
            setScreen(width, 720);
            frame();
            UIManager::closeAllUI();
            UIManager::closeTopAllUI();
            EventManager::Notify(
                events::checkSystemOpenNotice); // as the main screen does when it shows again
            opening.open();
            wait(0.3);
            std::string window = "uiLayer/" + name + "(Clone)";
            if (!shown(window)) window = "topLayer/" + name + "(Clone)";
            ASSERT_TRUE(shown(window)) << name;
            ASSERT_TRUE(shown(badge)) << name;
            const Rect drawn = node(badge + "/noticeOpenBg").worldRect();
            for (const std::string& over : {window, std::string("uiLayer/BackpackPanel1(Clone)")}) {
                if (!shown(over)) continue;
                const Rect frame = frameOf(node(over));
                EXPECT_TRUE(holds(frame, drawn) || !frame.overlaps(drawn)) << name << " at " << width;
            }
        }
    }
}

} // namespace
} // namespace jade
