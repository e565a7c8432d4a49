/*
 * Runs the member tab: the paged member list, the applicants window and the rule for automatic
 * admission. recovery clears the stored members and queries them, and updateGuideMemberList builds
 * the rows and shows the leader controls. itemList_ finds rows by member id for removal. The
 * dropdowns and the toggle share lvIndex_, vipIndex_ and isSaveData_, so that filling them from
 * GuildProxy sends nothing, while a player's change sends the whole setting. The applicants window
 * is made on demand and destroyed when closed.
 */
#include "module/guild/guildMember/GuildMemberPanel.h"

#include "component/ScrollViewController.h"
#include "component/Widgets.h"
#include "engine/ui/Dropdown.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/GuildMsg.h"
#include "module/guild/guildMember/GuildAgreeEnterPanel.h"
#include "module/mainUI/MainUI.h"
#include "store/PlayerManager.h"
#include "utils/Timer.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr int firstBatch = 4;
constexpr auto list = "memberList";
constexpr auto content = "memberList/Viewport/Content";
constexpr auto autoToggle = "audoNode/autoToggle";
constexpr auto levelChooser = "audoNode/lvDropdown";
constexpr auto vipChooser = "audoNode/vipDropdown";

template <class Options>
std::vector<std::string> optionTexts(const Options& options, std::string_view unit) {
    std::vector<std::string> texts;
    for (const int each : options) texts.push_back(fmt::format("{}{}", each, unit));
    return texts;
}

} // namespace

void GuildMemberPanel::onInit() {
    pages_ = ScrollViewController::create(
        find<Node>(list),
        {.itemLength = 143, .spacing = -14.1f, .updatePageCb = {this, &GuildMemberPanel::showPage}});
    find<Button>("LeftPage").setClick(this, [this] { pages_->goLastPage(); });
    find<Button>("RightPage").setClick(this, [this] { pages_->goNextPage(); });
    find<Button>("AgreeApply").setClick(this, &GuildMemberPanel::onAgreeApply);
    find<Button>("callBtn").setClick(&GuildMsg::useCallItem);
    find<Toggle>(autoToggle).setClick(this, &GuildMemberPanel::onAutoToggle);
    auto& levels = find<Dropdown>(levelChooser);
    levels.setOptions(optionTexts(GuildProxy::getAudoEnterGuildLv(), "级"));
    levels.setClick(this, &GuildMemberPanel::onLevelChosen);
    auto& vips = find<Dropdown>(vipChooser);
    vips.setOptions(optionTexts(GuildProxy::getAudoEnterGuildVip(), ""));
    vips.setClick(this, &GuildMemberPanel::onVipChosen);
    // Blank until the setting is known; showAutoAdmit writes the stored thresholds here.
    for (const char* chooser : {levelChooser, vipChooser})
        find<Text>(fmt::format("{}/Label", chooser)).setText("");
    EventManager::AddModuleListener(events::updateGuideMemberList,
                                    {this, &GuildMemberPanel::updateGuideMemberList});
    EventManager::AddModuleListener(events::removeMemberItem, {this, &GuildMemberPanel::removeMemberItem});
    EventManager::AddModuleListener(events::closeAgreeEnterPanel,
                                    {this, &GuildMemberPanel::closeAgreeEnterPanel});
    GuildProxy::addModelView(*this);
}

void GuildMemberPanel::recovery() {
    GuildProxy::clearGuildMemberData();
    EventManager::Notify(events::C_GuildMemberQuery);
}

void GuildMemberPanel::hide() {
    find<Node>("audoNode").SetActive(false);
    clearList();
    closeAgreeEnterPanel();
}

void GuildMemberPanel::clearData() {
    rows_.stop();
    // The applicants window has listeners of its own, which this takes away with it.
    closeAgreeEnterPanel();
    EventManager::RemoveModuleListener(events::updateGuideMemberList,
                                       {this, &GuildMemberPanel::updateGuideMemberList});
    EventManager::RemoveModuleListener(events::removeMemberItem, {this, &GuildMemberPanel::removeMemberItem});
    EventManager::RemoveModuleListener(events::closeAgreeEnterPanel,
                                       {this, &GuildMemberPanel::closeAgreeEnterPanel});
}

void GuildMemberPanel::clearList() {
    rows_.clear();
    itemList_.clear();
    find<ScrollView>(list).scrollToTop();
    pages_->resetIndex();
    pages_->updateMaxPage();
    find<Text>("txtPageTotal").setText("1/1");
}

void GuildMemberPanel::updateGuideMemberList() {
    clearList();
    // With no stored members the list stays empty at page 1/1, and the leader controls keep their
    // state.
    if (!GuildProxy::isExistGuildMemberData()) return;
    const auto count = static_cast<std::int64_t>(GuildProxy::getGuildMemberLen());
    // Set before showPage, which prints maxPageIndex_. The lower bound of 1 rules out a text such
    // as 1/0.
    maxPageIndex_ = std::max(1, pages_->calPageTotal(count));
    showPage(1);
    rows_.fill(find<Node>(content), count, firstBatch, {this, &GuildMemberPanel::addRow});

    const bool isLeader = PlayerManager::isGuildLeader();
    // Set at each filled update, so a change of rank shows with the next list.
    for (const char* control : {"AgreeApply", "callBtn", "audoNode"}) find<Node>(control).SetActive(isLeader);
    if (isLeader) showAutoAdmit();
}

void GuildMemberPanel::addRow(GuildMemberItem& row, int number, bool) {
    const GuildMemberRecord* record = GuildProxy::getGuildMemberDataByIndex(std::size_t(number));
    if (!record) return;
    row.onInit(*record);
    itemList_.insert_or_assign(record->id, Ref<GuildMemberItem>(row));
    pages_->updateMaxPage();
}

void GuildMemberPanel::showPage(int page) {
    find<Text>("txtPageTotal").setText(fmt::format("{}/{}", page, maxPageIndex_));
}

/// From the reply, without sending anything back.
void GuildMemberPanel::showAutoAdmit() {
    const GuildAutoAdmit& setting = GuildProxy::getGuildAudoEnterData();
    // While this is false the handlers send nothing, and the setters below do not notify either.
    isSaveData_ = false;
    const auto [level, levelPosition] = GuildProxy::getAudoEnterlvByIndex(setting.posLv);
    const auto [vip, vipPosition] = GuildProxy::getAudoEnterVipLvByIndex(setting.posVip);
    // Positions count from 1 and dropdown options from 0, so position 3 selects option 2.
    find<Dropdown>(levelChooser).setValueWithoutNotify(levelPosition - 1);
    find<Text>(fmt::format("{}/Label", levelChooser)).setText(level);
    find<Dropdown>(vipChooser).setValueWithoutNotify(vipPosition - 1);
    find<Text>(fmt::format("{}/Label", vipChooser)).setText(vip);
    find<Toggle>(autoToggle).setIsOnWithoutNotify(setting.isAuto == 1);
    lvIndex_ = levelPosition;
    vipIndex_ = vipPosition;
    isSaveData_ = true;
}

void GuildMemberPanel::onAutoToggle(bool isOn) {
    // A call while the guard is down is swallowed and raises the guard again, so the next one is
    // sent.
    if (!isSaveData_) {
        isSaveData_ = true;
        return;
    }
    sendAutoAdmit(isOn);
}

/// A threshold chosen switches the admission on, with one request.
void GuildMemberPanel::onLevelChosen(int option) {
    if (!isSaveData_) return;
    Toggle& toggle = find<Toggle>(autoToggle);
    // With the toggle on and lvIndex_ at 2, option 1 is the present choice and sends nothing,
    // while option 2 stores 3 and sends. With the toggle off even the present choice goes through,
    // as it switches admission on.
    if (toggle.isOn() && option + 1 == lvIndex_) return;
    lvIndex_ = option + 1;
    // Set without notice, or onAutoToggle would send a second request.
    toggle.setIsOnWithoutNotify(true);
    sendAutoAdmit(true);
}

void GuildMemberPanel::onVipChosen(int option) {
    if (!isSaveData_) return;
    Toggle& toggle = find<Toggle>(autoToggle);
    if (toggle.isOn() && option + 1 == vipIndex_) return;
    vipIndex_ = option + 1;
    toggle.setIsOnWithoutNotify(true);
    sendAutoAdmit(true);
}

void GuildMemberPanel::sendAutoAdmit(bool isOn) const {
    // Indexes still at -1, before showAutoAdmit has run, go out as 1.
    Msg::guildSetVipAutoIn(isOn ? 1 : 0, std::max(lvIndex_, 1), std::max(vipIndex_, 1));
}

/// The row of an expelled member goes a moment later; the pages are not counted again.
void GuildMemberPanel::removeMemberItem(const std::string& id) {
    const auto found = itemList_.find(id);
    if (found == itemList_.end()) return;
    // The row leaves itemList_ at once, so a repeated event for the same id finds nothing. Two
    // members removed before the timer fires both wait in leaving_, and the first flush takes
    // both.
    leaving_.push_back(found->second);
    itemList_.erase(found);
    Timer::once({this, &GuildMemberPanel::flushRemovals}, 0.03);
}

void GuildMemberPanel::flushRemovals() {
    for (const Ref<GuildMemberItem>& row : std::exchange(leaving_, {}))
        if (row) rows_.remove(*row);
}

void GuildMemberPanel::onAgreeApply() {
    MainUI::instance().mainShowNoticeIcon("guildApply", false);
    if (!agreeApplyPanel_) {
        agreeApplyPanel_ = GuildAgreeEnterPanel::create();
        addChild(*agreeApplyPanel_);
        // Runs after the panel is stored and attached. A panel that is already there is just made
        // active, without another onInit.
        agreeApplyPanel_->onInit();
    }
    agreeApplyPanel_->SetActive(true);
}

void GuildMemberPanel::closeAgreeEnterPanel() {
    // The member is emptied before the work, so a second close event finds no panel. clearData
    // comes before destroy, so that listeners and rows are given up while the node still exists.
    if (const Ref<GuildAgreeEnterPanel> panel = std::exchange(agreeApplyPanel_, {})) {
        panel->clearData();
        panel->node().destroy();
    }
}

} // namespace jade
