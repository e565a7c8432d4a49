/*
 * Runs the tabbed guild window: a selection in the tab bar comes to onTabClick, which puts away
 * the view on show, builds the chosen one if there is none yet, and calls its recovery. Views once
 * built stay in views_ for later selections. The close button and the delayed check after hiding
 * both go through the closeGuildPanel event.
 */
#include "module/guild/GuildPanel.h"

#include "component/Widgets.h"
#include "engine/input/Input.h"
#include "manager/AudioManager.h"
#include "manager/EventManager.h"
#include "module/guild/GuildEvents.h"
#include "module/guild/guildActivity/GuildBossPanel.h"
#include "module/guild/guildActivity/GuildFirePanel.h"
#include "module/guild/guildInfo/GuildInfoPanel.h"
#include "module/guild/guildList/GuildListPanel.h"
#include "module/guild/guildMember/GuildMemberPanel.h"
#include "module/guild/guildStore/GuildStorePanel.h"
#include "utils/Timer.h"

namespace jade {
namespace {

// Node names under toggleGroup, in the order of Tab, which counts from 1: Boss is 5 and takes the
// entry at position 4, guildBoos.
constexpr std::array<const char*, 6> toggles{"guildMember", "guildInfo", "guildStore",
                                             "guildList",   "guildBoos", "guildFire"};
void closeWindow() {
    EventManager::Notify(events::closeGuildPanel);
}

} // namespace

void GuildPanel::onInit() {
    for (int index = Members; index <= Bonfire; ++index)
        tabs_.add(index, find<Toggle>(fmt::format("toggleGroup/{}", toggles.at(std::size_t(index - 1)))));
    find<Button>("Close").setClick(&closeWindow);
    tabs_.select(Members);
}

/// Only a closing-all hides the window without destroying it: it goes soon after, unless it is shown again
/// meanwhile.
void GuildPanel::onHide() {
    Timer::once({this, &GuildPanel::closeIfHidden}, 0.1);
}

void GuildPanel::closeIfHidden() {
    if (!GetActive()) closeWindow();
}

void GuildPanel::setTabIndex(int index) {
    if (index >= Members && index <= Bonfire) tabs_.select(index);
}

void GuildPanel::openApplyListPanel() {
    if (Node* button = find("GuildMemberPanel(Clone)/AgreeApply")) Input::simulateClick(*button);
}

void GuildPanel::onTabClick(int index) {
    // Selecting the current tab again neither plays the sound nor repeats the view's recovery.
    if (index == selectIndex_) return;
    AudioManager::playUI("Audio/pageTurn");
    // The index starts at -1, so the first selection has no view to put away.
    if (selectIndex_ > 0) {
        if (const Ref<GuildTab>& previous = views_.at(std::size_t(selectIndex_ - 1))) {
            previous->hide();
            previous->SetActive(false);
        }
    }
    selectIndex_ = index;
    Ref<GuildTab>& view = views_.at(std::size_t(index - 1));
    if (!view) view = buildTab(index);
    // Runs at each change of tab, not just after building, so that a view kept from before is
    // refreshed too.
    view->recovery();
    view->SetActive(true);
}

GuildTab& GuildPanel::buildTab(int index) {
    GuildTab* view = nullptr;
    switch (index) {
    case Members: view = &GuildMemberPanel::create(); break;
    case Information: view = &GuildInfoPanel::create(); break;
    case Warehouse: view = &GuildStorePanel::create(); break;
    case GuildList: view = &GuildListPanel::create(); break;
    case Boss: view = &GuildBossPanel::create(); break;
    default: view = &GuildFirePanel::create(); break;
    }
    node().addChild(*view);
    view->onInit();
    return *view;
}

} // namespace jade
