/*
 * Shows the VIP levels as tabs, with a page of privileges and a gift for the one chosen. onShow()
 * sends the requests, and the static handlers store the replies and redraw the header, then the
 * tabs. selectTab() fills the page and asks for the contents of its gift, which arrive through
 * rewardGiftBagInfo(). currentVipLv_ is the player's level, while vipLv_ is the page being read;
 * the two often differ. Toggles must be built by refreshTabs() before a page can be selected.
 */
#include "module/vip/VipPanel.h"

#include "component/Progress.h"
#include "component/Widgets.h"
#include "manager/AudioManager.h"
#include "module/mainUI/MainUI.h"
#include "module/recharge/RechargePanel.h"
#include "module/recharge/TopUpParts.h"
#include "module/vip/VipTables.h"
#include "store/PlayerManager.h"
#include "utils/Text.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {
namespace {

// The tab list: each tab is so tall, with a gap below it, in a view of this height.
constexpr float tabHeight = 68, tabGap = 15, tabView = 330;
constexpr double scrollDelay = 0.1, reselectDelay = 0.01;

std::string levelPicture(int level) {
    return fmt::format("UI/Vip/{}", level);
}

/// The number of levels: the rows with keys from 1 up, without a gap. The trial's row is never one.
int countLevels() {
    int levels = 0;
    while (excel::Vip.find(levels + 1)) ++levels;
    return levels;
}

// Gives an empty id for a level without a row.
std::string giftOf(int level) {
    const auto row = excel::Vip.find(level);
    return row ? row->gift_bag : std::string();
}

} // namespace

void VipPanel::onInit() {
    maxVipLv_ = countLevels();
    tabs_ = RowList(find<Node>("VIPLv/Content/Item"));
    lines_ = RowList(find<Node>("DesScroll/Content/Item"));
    find<Button>("Close").setClick(this, &VipPanel::hide);
    find<Button>("PromoteVIP").setClick(this, &VipPanel::onPromote);
    find<Button>("Get").setClick(this, &VipPanel::onGet);
    // No reply has come yet and the level is still 0, so this greys the button until a page is
    // chosen.
    refreshGetButton(1);
}

void VipPanel::onShow() {
    const int level = PlayerManager::player().vipLv;
    // A player of level 0 is shown the gift of level 1. The inner max keeps the clamp's bounds in
    // order even when the table has no levels.
    Msg::rewardGiftBagInfo(giftOf(std::clamp(level, 1, std::max(maxVipLv_, 1))));
    Msg::vipVipInfo();
    Timer::once({this, &VipPanel::scrollToLevel}, scrollDelay);
}

void VipPanel::onHide() {
    tabGrids_.clear();
    // A reselect still pending would request a gift for a window that is no longer shown.
    Timer::remove({this, &VipPanel::selectAfterClaim});
}

// Position 1 is the top of the list and 0 the bottom. With 7 tabs the content is 7 * 68 + 6 * 15 =
// 566 high, which leaves 236 to travel; level 4 starts at 3 * 83 = 249, so it is held to 236 and
// the list goes to its end. A list that fits the view has no travel, and returns before the
// division.
void VipPanel::scrollToLevel() {
    const int level = std::min(PlayerManager::player().vipLv, maxVipLv_);
    ScrollView& list = find<ScrollView>("VIPLv");
    const auto tabCount = static_cast<float>(tabs_.size());
    const float travel =
        std::max(0.0F, tabCount * tabHeight + std::max(0.0F, tabCount - 1) * tabGap - tabView);
    if (level <= 0 || travel <= 0) return list.scrollToTop();
    const float offset = std::min(static_cast<float>(level - 1) * (tabHeight + tabGap), travel);
    list.setNormalizedPosition(Vertical, 1 - offset / travel);
}

void VipPanel::vipVipInfo(const server::vipVipInfo& message) {
    VipPanel* window = ifShown();
    if (!window) return;
    window->currentVipLv_ = message.vipLv;
    window->VipNum_ = std::max(message.vipLv, 1);
    window->chargeCnt_ = message.chargeCnt;
    window->takenInfo_ = message.takenInfo;
    window->dailyTaken_ = message.dailyTaken;
    // Must precede refreshTabs(), which then turns to the player's own level; selectTab() clears
    // it again.
    window->isNeedInit_ = true;
    window->refreshHeader();
    window->refreshTabs();
}

// Unlike vipVipInfo(), this leaves isNeedInit_ alone, so that for a player of level 1 or more a
// new level does not turn the page being read.
void VipPanel::vipVipLvChange(int vipLv, std::int64_t chargeCnt) {
    VipPanel* window = ifShown();
    if (!window) return;
    window->currentVipLv_ = vipLv;
    window->VipNum_ = std::max(vipLv, 1);
    window->chargeCnt_ = chargeCnt;
    window->refreshHeader();
    window->refreshTabs();
}

void VipPanel::vipTakeVipGift(const std::vector<server::GiftLevel>& takenInfo) {
    VipPanel* window = ifShown();
    if (!window) return;
    window->takenInfo_ = takenInfo;
    window->refreshGetButton(window->vipLv_);
    window->refreshHeader();
    window->refreshTabs();
    // Once isNeedInit_ is cleared, refreshTabs() leaves the rebuilt toggles off, and the timer
    // chooses one. At level 0 it has already chosen tab 1 itself.
    if (window->currentVipLv_ >= 1) Timer::once({window, &VipPanel::selectAfterClaim}, reselectDelay);
}

void VipPanel::rewardGiftBagInfo(const std::vector<ItemStack>& itemList) {
    VipPanel* window = ifShown();
    if (!window) return;
    window->itemList_ = itemList;
    window->tabGrids_.fill(window->find<Node>("Award"), itemList);
}

bool VipPanel::isTaken(int level) const {
    return std::ranges::find(takenInfo_, level, &server::GiftLevel::giftLv) != takenInfo_.end();
}

void VipPanel::refreshHeader() {
    const int level = currentVipLv_;
    Text& sentence = find<Text>("titleDescribe");
    Text& numbers = find<Text>("txtScale");
    Image& bar = find<Image>("YellowBar/Fill");
    find<Node>("YellowBar").SetActive(true);
    // VipNum_ is the level raised to at least 1, and also covers a level above the table's last.
    if (VipNum_ >= maxVipLv_) {
        const auto top = excel::Vip.find(maxVipLv_);
        const std::int64_t most = top ? top->charge_cnt : 0;
        find<Image>("img6").setUrl(levelPicture(maxVipLv_), true);
        // selectTab() sets this picture too. The handlers refresh the header before the tabs, so a
        // page selected there has the last word.
        find<Image>("VIPimg").setUrl(levelPicture(maxVipLv_), true);
        sentence.setText(fmt::format("您的vip等级已达最高级VIP{}！", maxVipLv_));
        // The same figure twice gives a full bar, however much was topped up beyond it.
        showProgress(bar, numbers, most, most, 1);
    } else {
        const auto next = excel::Vip.find(level + 1);
        const std::int64_t target = next ? next->charge_cnt : 0;
        // With a target of 1000 and 300 topped up, the sentence asks for 700 more and the bar
        // stands at 300 of 1000.
        sentence.setText(
            fmt::format("再充值<color=#FDA200FF>{}</color>元宝即可成为<color=#00FF02FF>VIP{}</color>",
                        std::max<std::int64_t>(target - chargeCnt_, 0), level + 1));
        showProgress(bar, numbers, chargeCnt_, target, 1);
        find<Image>("img6").setUrl(level <= 0 ? "UI/NewVIP/img6" : levelPicture(level), true);
        if (level <= 0) setGreyed(find<Button>("Get"), true);
    }
    MainUI::instance().changeVipLvImage(level);
}

// Offers the levels reached and up to three more: in a table of 10, level 4 gives tabs 1 to 7 and
// level 9 gives all 10.
void VipPanel::refreshTabs() {
    const int level = shownLevel();
    const int last = std::min(std::max(level, 0) + 3, maxVipLv_);
    tabs_.clear();
    // These refer to toggles inside the rows just cleared, so both lists are emptied and refilled
    // together.
    toggles_.clear();
    for (int tab = 1; tab <= last; ++tab) {
        Node& row = tabs_.add();
        Toggle& toggle = row.find<Toggle>("Vip");
        toggle.find<Text>("Text").setText(fmt::format("VIP{}", tab));
        toggle.find<Node>("imgRedDot").SetActive(tab <= level && !isTaken(tab));
        toggle.setIsOnWithoutNotify(false);
        toggle.setClick(this, &VipPanel::onTab, tab);
        toggles_.emplace_back(toggle);
    }
    // Above the table's top level nothing is chosen for the player.
    if (currentVipLv_ > maxVipLv_) return;
    if (level <= 0) return selectTab(1);
    if (isNeedInit_) selectTab(level);
}

void VipPanel::onTab(int level, bool isOn) {
    if (isOn) selectTab(level);
}

// Ignores a level that has no tab, such as the 0 that selectAfterClaim() may pass.
void VipPanel::selectTab(int level) {
    if (level < 1 || level > std::ssize(toggles_)) return;
    // Set without notice, or each change would come back through onTab().
    for (int tab = 1; tab <= std::ssize(toggles_); ++tab)
        if (toggles_[tab - 1]) toggles_[tab - 1]->setIsOnWithoutNotify(tab == level);
    // The sound is for a change of page; selecting the same one again still refreshes it.
    if (std::exchange(vipLv_, level) != level) AudioManager::playUI("Audio/pageTurn");
    isNeedInit_ = false;
    const auto row = excel::Vip.find(level);
    if (!row) return;
    Msg::rewardGiftBagInfo(row->gift_bag);
    find<Image>("VIPimg").setUrl(levelPicture(level), true);
    lines_.clear();
    for (const std::string& line : split(unescapeLineBreaks(row->welfare_Des), "\n"))
        lines_.add().find<Text>("des").setText(line);
    find<ScrollView>("DesScroll").scrollToTop();
    refreshGetButton(level);
}

// For a player of level 3 who has taken gift 2 but not 3, page 2 is greyed as taken, page 3 can be
// claimed, and page 4 is greyed but keeps the claim label.
void VipPanel::refreshGetButton(int level) {
    Button& button = find<Button>("Get");
    const bool isReached = level >= 1 && level <= shownLevel();
    const bool taken = isReached && isTaken(level);
    button.find<Text>("txtGet").setText(taken ? "已领取" : "领取");
    setGreyed(button, !isReached || taken);
    if (taken && level <= std::ssize(toggles_) && toggles_[level - 1])
        toggles_[level - 1]->find<Node>("imgRedDot").SetActive(false);
}

// Goes to the lowest gift still unclaimed: at level 5 with 1, 2 and 4 taken, that is tab 3. When
// none is left it goes to the player's own level.
void VipPanel::selectAfterClaim() {
    const int level = shownLevel();
    for (int tab = 1; tab <= level; ++tab)
        if (!isTaken(tab)) return selectTab(tab);
    selectTab(level);
}

void VipPanel::onGet() const {
    // vipLv_ is 0 until a page has been selected.
    if (vipLv_ >= 1) Msg::vipTakeVipGift(vipLv_);
}

void VipPanel::onPromote() {
    RechargePanel::open();
    hide();
}

} // namespace jade
