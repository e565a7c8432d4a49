/*
 * Keeps a table of the client's windows and goes round it for the campaigns. Each entry pairs a
 * name with a way to open the window, a test whether it is shown and a way to hide it. openNext
 * hides the window it opened last and opens the next one that has an opener. It marks nothing as
 * reached: that is the work of look, which callers run after an opening and which takes note of
 * whatever is on show, however it got there. The counts and names reported at the end of a
 * campaign come from those marks.
 */
#include "Windows.h"

#include "engine/core/Guard.h"
#include "manager/EventManager.h"
#include "module/BossIllustrated/IllustratedPanel.h"
#include "module/DelegateSell/Auction.h"
#include "module/DelegateSell/DelegateSell.h"
#include "module/DelegateSell/DelegateSellPanel.h"
#include "module/DelegateSell/DelegateSelling.h"
#include "module/Mars/MarsView.h"
#include "module/NoticeSystem/NoticeSystemPanel.h"
#include "module/RechargeFeedback/HarvestRank.h"
#include "module/RechargeFeedback/RechargeFeedback.h"
#include "module/SecretAreaDespoil/SecretAreaDespoil.h"
#include "module/SecretAreaDespoil/SecretAreaTrace.h"
#include "module/SoulStone/SoulStonePanel.h"
#include "module/SpecialRing/SpecialRingAttr.h"
#include "module/SpecialRing/SpecialRingList.h"
#include "module/SpecialRing/SpecialRingPanel.h"
#include "module/achievement/AchievementPanel.h"
#include "module/achievement/AchievementView.h"
#include "module/achievement/Medalview.h"
#include "module/activity/NewServerActivityPanel.h"
#include "module/bag/BagPanel.h"
#include "module/bag/ExpEffectView.h"
#include "module/bag/QuickBuy.h"
#include "module/bag/ReceiveView.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/bag/Tips/SuitTips.h"
#include "module/bag/WarehousePanel.h"
#include "module/battleBoos/BattleBoosPanel.h"
#include "module/battleBoos/BattleBossUpdate.h"
#include "module/battleBoos/BossRefreshTime.h"
#include "module/blacksmith/BlacksmithPanel.h"
#include "module/bossHead/bossHead.h"
#include "module/captureTheFlag/CaptureTheFlagNpc.h"
#include "module/captureTheFlag/CaptureTheFlagPanel.h"
#include "module/captureTheFlag/CaptureTheFlagTip.h"
#include "module/castellanWorship/CastellanWorshipPanel.h"
#include "module/castellanWorship/HintBox.h"
#include "module/chat/ChatPanel.h"
#include "module/chat/ChatRecordAudioPanel.h"
#include "module/chat/MiniChatPanel.h"
#include "module/chenbatianxia/chenbatianxiaNpcPanel.h"
#include "module/chenbatianxia/chenbatianxiaView.h"
#include "module/combination/CombinationPanel.h"
#include "module/common/CommonTip.h"
#include "module/common/TipDecPanel.h"
#include "module/crossServer/CrossServerExpedition.h"
#include "module/dailyActivity/DailyActivityMiniPanel.h"
#include "module/dailyActivity/DailyActivityPanel.h"
#include "module/dailyActivity/DailyActivityTipPanel.h"
#include "module/deal/DealPanel.h"
#include "module/demonIntrude/DemonIntrudePanel.h"
#include "module/demonIntrude/LeftPanel.h"
#include "module/denseEnvironmentTesT/DenseEnvironmentTest.h"
#include "module/equipBaptize/EquipBaptizePanel.h"
#include "module/expMission/ExpMission.h"
#include "module/expMission/ExpMissionGift.h"
#include "module/expMission/ExpMissionMini.h"
#include "module/expMission/ExpMissionQuick.h"
#include "module/expMission/ExpMissionTask.h"
#include "module/expMission/ExpMissionTip.h"
#include "module/expPerMin/ExpPerMin.h"
#include "module/fashion/FashionPanel.h"
#include "module/firstCharge/DailyChargePanel.h"
#include "module/firstCharge/FirstChargePanel.h"
#include "module/forging/ForgingPanel.h"
#include "module/friend/FriendApplyPanel.h"
#include "module/friend/FriendInfoPanel.h"
#include "module/friend/FriendPanel.h"
#include "module/furnace/FurnacePanel.h"
#include "module/giftBag/GiftBagPanel.h"
#include "module/giftOpen/GiftOpenPanel.h"
#include "module/goldCarnival/GoldCarnivalPanel.h"
#include "module/goldCarnival/TracePanel.h"
#include "module/guild/GuildPanel.h"
#include "module/guild/guildActivity/GuildFireDecPanel.h"
#include "module/guild/guildApply/GuildApplyPanel.h"
#include "module/guild/guildInvite/GuildInvitePanel.h"
#include "module/huodong/KuangdongPanel.h"
#include "module/huodong/KuangdongtimePanel.h"
#include "module/mail/MailPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIBtns.h"
#include "module/mainUI/btnActivity.h"
#include "module/minMap/MapPanel.h"
#include "module/mirageTemple/InstanceLeft.h"
#include "module/mirageTemple/TempleConversionPanel.h"
#include "module/mirageTemple/TempleEnterPanel.h"
#include "module/misc/InputPanel.h"
#include "module/misc/MsgPanel.h"
#include "module/mission/BossMission.h"
#include "module/mission/DailyMission.h"
#include "module/mission/DailyMissionCountDown.h"
#include "module/mission/DailyMissionMini.h"
#include "module/mission/KingMission.h"
#include "module/mission/ReincarnationMission.h"
#include "module/mission/SixSamsaraEnterPanel.h"
#include "module/mission/SixSamsaraMission.h"
#include "module/mission/TreasureHuntPanel.h"
#include "module/mission/UnknownMission.h"
#include "module/monthCard/MonthCardPanel.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "module/noticeWindow/windows/GuildWindow.h"
#include "module/noticeWindow/windows/NormalWindow.h"
#include "module/noticeWindow/windows/TaskHint.h"
#include "module/noticeWindow/windows/VipOverWindow.h"
#include "module/offline/OfflinePanel.h"
#include "module/offline/OfflineQuickUsePanel.h"
#include "module/outofPrint/SpecialPrintPanel.h"
#include "module/precious/PreciousPanel.h"
#include "module/precious/PreciousShopPanel.h"
#include "module/precious/PreciousWarehousePanel.h"
#include "module/promptBox/SchedulePanel.h"
#include "module/promptBox/SpeedyEquipPanel.h"
#include "module/promptBox/SpeedyMovePanel.h"
#include "module/promptBox/TreasurePanel.h"
#include "module/push/PushPanel.h"
#include "module/rank/RankPanel.h"
#include "module/recharge/RechargePanel.h"
#include "module/redEnvelope/GloryPanel.h"
#include "module/redEnvelope/RedWarPanel.h"
#include "module/refine/Refine.h"
#include "module/relive/RelivePanel.h"
#include "module/rewardHall/RewardHallPanel.h"
#include "module/rolePanel/Inside/InsideView.h"
#include "module/rolePanel/OtherPlayerPanel.h"
#include "module/rolePanel/Rebirth/RebirthPanel.h"
#include "module/rolePanel/Recycle/RecycleView.h"
#include "module/rolePanel/RolePanel.h"
#include "module/rolePanel/RoleView.h"
#include "module/rolePanel/SettingSkillPanel.h"
#include "module/rolePanel/SkillPanel.h"
#include "module/shenmihshandian/MysteriousShop.h"
#include "module/shiMuMiZhen/MizhenDescView.h"
#include "module/shiMuMiZhen/ShiMuMiZhenPanel.h"
#include "module/shobak/ShobakApplyView.h"
#include "module/shobak/ShobakPanel.h"
#include "module/shop/ShopBuyView.h"
#include "module/shop/ShopPanel.h"
#include "module/shop/ShortcutBuy.h"
#include "module/strengthen/StrengthenPanel.h"
#include "module/systemOpen/SystemOpenNoticePanel.h"
#include "module/systemOpen/SystemOpenPanel.h"
#include "module/systemSet/SystemSetPanel.h"
#include "module/task/TaskPanel.h"
#include "module/team/TeamPanel.h"
#include "module/team/TeamSelectPanel.h"
#include "module/title/TitlePanel.h"
#include "module/titleSystem/TitleSystemPanel.h"
#include "module/transferNpc/TransferNpcPanel.h"
#include "module/tyrantCame/TyrantCamePanel.h"
#include "module/tyrantCame/TyrantTrace.h"
#include "module/vip/VipPanel.h"
#include "module/wing/WingPanel.h"

namespace jade {
namespace {

using Open = std::function<void()>;

// Makes an opener out of a handler of the main menu's buttons. Only the pointer to the member
// function is stored. MainUI::instance() is called when the opener runs, so building the table
// touches no window, and each opening goes to the MainUI of that moment, even after a logout and a
// new login.
Open menu(void (MainUIBtns::*entry)()) {
    return [entry] { (MainUI::instance().mainUIBtns().*entry)(); };
}

// The same for the handlers of btnActivity, which is reached through activityBtns(). The separate
// helper is needed because a pointer to a member of one class cannot be called on an object of
// another.
Open bar(void (btnActivity::*entry)()) {
    return [entry] { (MainUI::instance().activityBtns().*entry)(); };
}

// The same for handlers that are members of MainUI itself, so there is no step to a part of it.
Open hud(void (MainUI::*entry)()) {
    return [entry] { (MainUI::instance().*entry)(); };
}

/// A notice window, by the event that the features raise for it.
Open notice(std::string_view row) {
    // The opener keeps only a view of row, so the characters must live as long as the opener does.
    // The string literals in the table do. A std::string is made from it afresh at each opening.
    return [row] { EventManager::Notify(events::openNoticeWindow, std::string(row), std::nullopt); };
}

/// A tab of the character's window.
Open role(int tab) {
    // The entries for these tabs test and hide the tab's own class, SkillPanel for example, and
    // not RolePanel. So isOpen tells whether the tab came up, not merely the window around it.
    return [tab] {
        // The button's handler runs first and the tab is chosen afterwards, so the choice is made
        // last and does not depend on the tab that the window starts with.
        MainUI::instance().mainUIBtns().onBtnRole();
        RolePanel::instance().setTabIndex(tab);
    };
}

// Opens a window directly, without going through a button. It suits classes whose show() can be
// called without arguments. The table passes it as a plain function pointer, such as
// &shows<Auction>, which converts to Open.
template <class T>
void shows() {
    T::instance().show();
}

// An empty function, for windows that the round does not open itself. openNext tests for it and
// moves on, since calling an empty std::function throws. The entry still counts in the totals:
// look marks the window if clicks or messages bring it up, and otherwise it is listed among the
// unreached.
const Open byClicks;

// Builds the entry for the window class T, which must offer the static functions ifShown and
// hideIfShown. The name is given separately and nothing ties it to T, so the two must be kept in
// step by hand when a class is renamed. It is held as a view and therefore has to be a literal or
// something else that outlives the entry.
template <class T>
WindowRound::Entry window(std::string_view name, Open open) {
    // Both the test and the hiding go through static functions of T and not through instance(), so
    // neither of them needs a window object in hand. The designators must follow the order in
    // which Entry declares its members, or this does not compile.
    return {.name = name,
            .open = std::move(open),
            .isShown = [] { return T::ifShown() != nullptr; },
            .hide = &T::hideIfShown};
}

} // namespace

// Fills the table without opening anything, so a round can be made before the player is in the
// world. The client has to be running only when openNext is called.
WindowRound::WindowRound() {
    // The order here is the order of opening unless shuffle is called. Where a row names a handler
    // of menu, bar or hud, opening takes the same path as that button, with whatever conditions
    // the handler sets, so the window may not come up. Rows with shows skip that path. InputPanel,
    // MsgPanel and SchedulePanel are opened with arguments and so have a lambda of their own. A
    // new window needs its header above and one row here, with byClicks if it can only be opened
    // from inside the game.
    windows_ = {
        window<IllustratedPanel>("IllustratedPanel", menu(&MainUIBtns::onBtnIllustrated)),
        window<Auction>("Auction", &shows<Auction>),
        window<DelegateSell>("DelegateSell", &shows<DelegateSell>),
        window<DelegateSellPanel>("DelegateSellPanel", menu(&MainUIBtns::onBtnConsignment)),
        window<DelegateSelling>("DelegateSelling", &shows<DelegateSelling>),
        window<MarsView>("MarsView", menu(&MainUIBtns::onBtnMars)),
        window<NoticeSystemPanel>("NoticeSystemPanel", &shows<NoticeSystemPanel>),
        window<HarvestRank>("HarvestRank", &shows<HarvestRank>),
        window<RechargeFeedback>("RechargeFeedback", bar(&btnActivity::onWonderfulActivities)),
        window<SecretAreaDespoil>("SecretAreaDespoil", hud(&MainUI::onMijing)),
        window<SecretAreaTrace>("SecretAreaTrace", &shows<SecretAreaTrace>),
        window<SoulStonePanel>("SoulStonePanel", menu(&MainUIBtns::onSoulStoneClick)),
        window<SpecialRingAttr>("SpecialRingAttr", &shows<SpecialRingAttr>),
        window<SpecialRingList>("SpecialRingList", &shows<SpecialRingList>),
        window<SpecialRingPanel>("SpecialRingPanel", menu(&MainUIBtns::onSpecialRing)),
        window<AchievementPanel>("AchievementPanel", menu(&MainUIBtns::onBtnAchievement)),
        window<AchievementView>("AchievementView", &shows<AchievementView>),
        window<Medalview>("Medalview", &shows<Medalview>),
        window<NewServerActivityPanel>("NewServerActivityPanel", bar(&btnActivity::onServiceActivities)),
        window<BagPanel>("BagPanel", menu(&MainUIBtns::onBtnBag)),
        window<ExpEffectView>("ExpEffectView", &shows<ExpEffectView>),
        window<QuickBuy>("QuickBuy", &shows<QuickBuy>),
        window<ReceiveView>("ReceiveView", &shows<ReceiveView>),
        window<ItemPanel>("ItemPanel", byClicks),
        window<SuitTips>("SuitTips", byClicks),
        window<WarehousePanel>("WarehousePanel", &shows<WarehousePanel>),
        window<BattleBoosPanel>("BattleBoosPanel", bar(&btnActivity::onFightingBoss)),
        window<BattleBossUpdate>("BattleBossUpdate", byClicks),
        window<BossRefreshTime>("BossRefreshTime", &shows<BossRefreshTime>),
        window<BlacksmithPanel>("BlacksmithPanel", &shows<BlacksmithPanel>),
        window<bossHead>("bossHead", &shows<bossHead>),
        window<CaptureTheFlagNpc>("CaptureTheFlagNpc", &shows<CaptureTheFlagNpc>),
        window<CaptureTheFlagPanel>("CaptureTheFlagPanel", &shows<CaptureTheFlagPanel>),
        window<CaptureTheFlagTip>("CaptureTheFlagTip", &shows<CaptureTheFlagTip>),
        window<CastellanWorshipPanel>("CastellanWorshipPanel", &shows<CastellanWorshipPanel>),
        window<HintBox>("HintBox", &shows<HintBox>),
        window<ChatPanel>("ChatPanel", &shows<ChatPanel>),
        window<ChatRecordAudioPanel>("ChatRecordAudioPanel", &shows<ChatRecordAudioPanel>),
        window<MiniChatPanel>("MiniChatPanel", &shows<MiniChatPanel>),
        window<chenbatianxiaNpcPanel>("chenbatianxiaNpcPanel", &shows<chenbatianxiaNpcPanel>),
        window<chenbatianxiaView>("chenbatianxiaView", &shows<chenbatianxiaView>),
        window<CombinationPanel>("CombinationPanel", menu(&MainUIBtns::onBtnCompound)),
        window<CommonTip>("CommonTip", &shows<CommonTip>),
        window<TipDecPanel>("TipDecPanel", byClicks),
        window<CrossServerExpedition>("CrossServerExpedition", bar(&btnActivity::onExpedition)),
        window<DailyActivityMiniPanel>("DailyActivityMiniPanel", byClicks),
        window<DailyActivityPanel>("DailyActivityPanel", bar(&btnActivity::onActivity)),
        window<DailyActivityTipPanel>("DailyActivityTipPanel", byClicks),
        window<DealPanel>("DealPanel", byClicks),
        window<DemonIntrudePanel>("DemonIntrudePanel", &shows<DemonIntrudePanel>),
        window<LeftPanel>("LeftPanel", &shows<LeftPanel>),
        window<DenseEnvironmentTest>("DenseEnvironmentTest", &shows<DenseEnvironmentTest>),
        window<EquipBaptizePanel>("EquipBaptizePanel", menu(&MainUIBtns::onBtnBaptize)),
        window<ExpMission>("ExpMission", &shows<ExpMission>),
        window<ExpMissionGift>("ExpMissionGift", &shows<ExpMissionGift>),
        window<ExpMissionMini>("ExpMissionMini", &shows<ExpMissionMini>),
        window<ExpMissionQuick>("ExpMissionQuick", &shows<ExpMissionQuick>),
        window<ExpMissionTask>("ExpMissionTask", &shows<ExpMissionTask>),
        window<ExpMissionTip>("ExpMissionTip", &shows<ExpMissionTip>),
        window<ExpPerMin>("ExpPerMin", &shows<ExpPerMin>),
        window<FashionPanel>("FashionPanel", &shows<FashionPanel>),
        window<DailyChargePanel>("DailyChargePanel", &shows<DailyChargePanel>),
        window<FirstChargePanel>("FirstChargePanel", bar(&btnActivity::onFirstCharge)),
        window<ForgingPanel>("ForgingPanel", menu(&MainUIBtns::onBtnForging)),
        window<FriendApplyPanel>("FriendApplyPanel", &shows<FriendApplyPanel>),
        window<FriendInfoPanel>("FriendInfoPanel", byClicks),
        window<FriendPanel>("FriendPanel", menu(&MainUIBtns::onBtnFriend)),
        window<FurnacePanel>("FurnacePanel", menu(&MainUIBtns::onBtnGodFurnace)),
        window<GiftBagPanel>("GiftBagPanel", &shows<GiftBagPanel>),
        window<GiftOpenPanel>("GiftOpenPanel", byClicks),
        window<GoldCarnivalPanel>("GoldCarnivalPanel", &shows<GoldCarnivalPanel>),
        window<TracePanel>("TracePanel", &shows<TracePanel>),
        window<GuildPanel>("GuildPanel", menu(&MainUIBtns::onBtnGuild)),
        window<GuildFireDecPanel>("GuildFireDecPanel", &shows<GuildFireDecPanel>),
        window<GuildApplyPanel>("GuildApplyPanel", &shows<GuildApplyPanel>),
        window<GuildInvitePanel>("GuildInvitePanel", &shows<GuildInvitePanel>),
        window<KuangdongPanel>("KuangdongPanel", byClicks),
        window<KuangdongtimePanel>("KuangdongtimePanel", &shows<KuangdongtimePanel>),
        window<MailPanel>("MailPanel", menu(&MainUIBtns::onBtnEmail)),
        window<MapPanel>("MapPanel", &shows<MapPanel>),
        window<InstanceLeft>("InstanceLeft", &shows<InstanceLeft>),
        window<TempleConversionPanel>("TempleConversionPanel", &shows<TempleConversionPanel>),
        window<TempleEnterPanel>("TempleEnterPanel", &shows<TempleEnterPanel>),
        window<InputPanel>("InputPanel", [] { InputPanel::instance().showVeiw({}); }),
        window<MsgPanel>("MsgPanel", [] { MsgPanel::instance().showVeiw("确定要退出行会吗?"); }),
        window<BossMission>("BossMission", byClicks),
        window<DailyMission>("DailyMission", &shows<DailyMission>),
        window<DailyMissionCountDown>("DailyMissionCountDown", &shows<DailyMissionCountDown>),
        window<DailyMissionMini>("DailyMissionMini", &shows<DailyMissionMini>),
        window<KingMission>("KingMission", &shows<KingMission>),
        window<ReincarnationMission>("ReincarnationMission", &shows<ReincarnationMission>),
        window<SixSamsaraEnterPanel>("SixSamsaraEnterPanel", &shows<SixSamsaraEnterPanel>),
        window<SixSamsaraMission>("SixSamsaraMission", &shows<SixSamsaraMission>),
        window<TreasureHuntPanel>("TreasureHuntPanel", byClicks),
        window<UnknownMission>("UnknownMission", &shows<UnknownMission>),
        window<MonthCardPanel>("MonthCardPanel", bar(&btnActivity::onYueka)),
        window<GuildWindow>("GuildWindow", notice("test_4")),
        window<NormalWindow>("NormalWindow", notice("test_1")),
        window<TaskHint>("TaskHint", &shows<TaskHint>),
        window<VipOverWindow>("VipOverWindow", notice("test_5")),
        window<OfflinePanel>("OfflinePanel", menu(&MainUIBtns::onhook)),
        window<OfflineQuickUsePanel>("OfflineQuickUsePanel", &shows<OfflineQuickUsePanel>),
        window<SpecialPrintPanel>("SpecialPrintPanel", bar(&btnActivity::onJuebanGift)),
        window<PreciousPanel>("PreciousPanel", menu(&MainUIBtns::onBtnConversion)),
        window<PreciousShopPanel>("PreciousShopPanel", &shows<PreciousShopPanel>),
        window<PreciousWarehousePanel>("PreciousWarehousePanel", &shows<PreciousWarehousePanel>),
        window<SchedulePanel>(
            "SchedulePanel",
            [] { SchedulePanel::instance().show(3, "挖宝中...", SchedulePanel::TYPE_TREASURE); }),
        window<SpeedyEquipPanel>("SpeedyEquipPanel", &shows<SpeedyEquipPanel>),
        window<SpeedyMovePanel>("SpeedyMovePanel", &shows<SpeedyMovePanel>),
        window<TreasurePanel>("TreasurePanel", byClicks),
        window<PushPanel>("PushPanel", &shows<PushPanel>),
        window<RankPanel>("RankPanel", hud(&MainUI::onRankPanel)),
        window<RechargePanel>("RechargePanel", hud(&MainUI::onRecharge)),
        window<CommonTipsBox>("CommonTipsBox", byClicks),
        window<GloryPanel>("GloryPanel", byClicks),
        window<RedWarPanel>("RedWarPanel", bar(&btnActivity::onRedEnvelope)),
        window<Refine>("Refine", bar(&btnActivity::onExpRefining)),
        window<RelivePanel>("RelivePanel", &shows<RelivePanel>),
        window<ExchangeKey>("ExchangeKey", &shows<ExchangeKey>),
        window<OnlineRewards>("OnlineRewards", &shows<OnlineRewards>),
        window<RewardHallPanel>("RewardHallPanel", bar(&btnActivity::onRewardHall)),
        window<SevenDayRewards>("SevenDayRewards", &shows<SevenDayRewards>),
        window<Signing>("Signing", &shows<Signing>),
        window<InsideView>("InsideView", role(RolePanel::INSIDE)),
        window<OtherPlayerPanel>("OtherPlayerPanel", byClicks),
        window<RebirthPanel>("RebirthPanel", &shows<RebirthPanel>),
        window<RecycleView>("RecycleView", role(RolePanel::RECYCLE)),
        window<RolePanel>("RolePanel", menu(&MainUIBtns::onBtnRole)),
        window<RoleView>("RoleView", role(RolePanel::ROLE)),
        window<SettingSkillPanel>("SettingSkillPanel", &shows<SettingSkillPanel>),
        window<SkillPanel>("SkillPanel", role(RolePanel::SKILL)),
        window<MysteriousShop>("MysteriousShop", &shows<MysteriousShop>),
        window<MizhenDescView>("MizhenDescView", &shows<MizhenDescView>),
        window<ShiMuMiZhenPanel>("ShiMuMiZhenPanel", &shows<ShiMuMiZhenPanel>),
        window<ShobakApplyView>("ShobakApplyView", &shows<ShobakApplyView>),
        window<ShobakPanel>("ShobakPanel", bar(&btnActivity::onEmperorWar)),
        window<ShopBuyView>("ShopBuyView", byClicks),
        window<ShopPanel>("ShopPanel", bar(&btnActivity::onShop)),
        window<ShortcutBuy>("ShortcutBuy", byClicks),
        window<StrengthenPanel>("StrengthenPanel", hud(&MainUI::onStrengthen)),
        window<SystemOpenNoticePanel>("SystemOpenNoticePanel", &shows<SystemOpenNoticePanel>),
        window<SystemOpenPanel>("SystemOpenPanel", &shows<SystemOpenPanel>),
        window<SystemSetPanel>("SystemSetPanel", hud(&MainUI::onAchievement)),
        window<TaskPanel>("TaskPanel", &shows<TaskPanel>),
        window<TeamPanel>("TeamPanel", menu(&MainUIBtns::onBtnTeam)),
        window<TeamSelectPanel>("TeamSelectPanel", byClicks),
        window<TitlePanel>("TitlePanel", &shows<TitlePanel>),
        window<TitleSystemPanel>("TitleSystemPanel", menu(&MainUIBtns::onChenghao)),
        window<TransferNpcPanel>("TransferNpcPanel", byClicks),
        window<TyrantCamePanel>("TyrantCamePanel", &shows<TyrantCamePanel>),
        window<TyrantTrace>("TyrantTrace", &shows<TyrantTrace>),
        window<VipPanel>("VipPanel", hud(&MainUI::onVIP)),
        window<WingPanel>("WingPanel", menu(&MainUIBtns::onBtnGodWing)),
    };
}

// Puts the windows in a random order drawn from the given Random, so a campaign with the same seed
// opens them in the same order. Call it before the first openNext: last_ points at a place in the
// table, and after a swap another window would stand there, which would then be hidden in place of
// the one that was opened.
void WindowRound::shuffle(Random& random) {
    // Goes from the back and swaps each place with one at or before it. With three windows, place
    // 2 is swapped with one of 0 to 2, then place 1 with 0 or 1, and place 0 is left with what
    // remains. The range includes i, so a window can stay where it is. The table must not be
    // empty, since size() - 1 would wrap round to a huge index.
    for (std::size_t i = windows_.size() - 1; i > 0; --i)
        std::swap(windows_[i],
                  windows_[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(i)))]);
}

// Hides the window of the previous call and opens the next in the round, giving its name. The name
// tells what was tried, not that it worked: a handler may decline, or the guard may have caught a
// failure. Callers that need to know ask isOpen. Windows that came up by other means are not
// hidden here.
std::string_view WindowRound::openNext() {
    // Both are guarded as the game's own clicks are, so that a window that fails logs it, and the run goes
    // on.
    if (last_) guard({"campaign hiding", last_->name}, last_->hide);
    // Without the main UI, as on the login window, nothing is opened and the result is an empty
    // name. The previous window has been hidden by then. next_ has not moved, so no window loses
    // its turn, and last_ still points at the old entry, whose hiding is simply run again next
    // time.
    if (!MainUI::ifShown()) return {};
    // Passes over the entries without an opener. In the unshuffled table, ItemPanel and SuitTips
    // stand at 23 and 24, so with next_ at 23 the loop runs three times, stops at WarehousePanel
    // and leaves next_ at 26. At least one entry must have an opener, or the loop would not end.
    do {
        // next_ only grows, and the remainder brings it back to the start of the table after the
        // last window. It moves on before the opening, so a window that fails is not tried again
        // until the next round.
        last_ = &windows_[next_++ % windows_.size()];
    } while (!last_->open);
    // last_ is already set at this point. A window whose opening fails half way is therefore still
    // hidden by the next call.
    guard({"campaign opening", last_->name}, last_->open);
    return last_->name;
}

// Marks the windows that are on show now. It goes through the whole table and not just the last
// one opened, which is how windows opened by a click, a message or another window come to be
// counted. One that opens and closes between two calls is missed, so the soak test calls this at
// every step.
void WindowRound::look() {
    // A mark is never taken back, and a window that has one is not asked again.
    for (Entry& each : windows_) each.reached = each.reached || each.isShown();
}

// Speaks only of the window that openNext chose last, and is false before the first call. It asks
// the window anew each time, so the answer changes when a click or a message closes it.
bool WindowRound::isOpen() const {
    return last_ && last_->isShown();
}

// Counts the marks that look has set so far, so a window opened since the last look is not yet in
// it. Together with the length of unreached() it makes up the whole table.
std::size_t WindowRound::reached() const {
    return static_cast<std::size_t>(std::ranges::count(windows_, true, &Entry::reached));
}

// The names come in the table's present order, which is the shuffled one after shuffle. They are
// views of the names in the entries, not copies. The list is empty once each window has been seen.
std::vector<std::string_view> WindowRound::unreached() const {
    std::vector<std::string_view> names;
    for (const Entry& each : windows_)
        if (!each.reached) names.push_back(each.name);
    return names;
}

} // namespace jade
