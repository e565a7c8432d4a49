/*
 * Merges two sources of buffs into one row of icons: the server's last list, and the client's own
 * icons kept by id. The setters change their own source and then call redraw, which rebuilds the
 * merged list and passes it on to the tip, the offline panel and the skill bar. Timed buffs are
 * held as end times on the Timer clock, not as seconds left.
 */
#include "module/mainUI/BuffIcons.h"

#include "common/SkillTables.h"
#include "component/Widgets.h"
#include "manager/EventManager.h"
#include "module/mainUI/SkillBar.h"
#include "module/misc/Tip.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "module/offline/OfflinePanel.h"
#include "module/vip/VipTables.h"
#include "store/PlayerManager.h"
#include "utils/Timer.h"
#include "wire/ServerMessages.h"

#include <algorithm>

namespace jade {

namespace {

/// By the guild's level, from 1.
constexpr std::array guildBuffs{940, 941, 942};
constexpr int vipTrialBuff = 1000;

} // namespace

BuffIcons::BuffIcons(SkillBar& skills) : skills_(skills) {}

void BuffIcons::setServerBuffs(const server::buffQuery& buffs) {
    std::vector<BuffTip::Entry> known;
    for (const auto& buff : buffs.list) {
        const auto row = excel::Buff.findOrLog(buff.id);
        if (!row) continue;
        // The seconds left become an end time: 30 received at 100 is kept as 130.
        known.push_back({buff.id, Timer::now() + double(buff.time)});
        // Without an earlier list there is nothing to compare with, so nothing is announced.
        if (oldBuffList_ && std::ranges::count(*oldBuffList_, buff.id, &BuffTip::Entry::id) == 0)
            Tip::show(row->describ);
    }
    oldBuffList_ = std::move(known);
    redraw();
}

void BuffIcons::showGuildLevel() {
    // All of them go first, so that a new level or none leaves no old icon behind; level 2 then
    // adds 941.
    for (const int id : guildBuffs) otherBuffIcons_.erase(id);
    const PlayerRecord* player = PlayerManager::getPlayerData();
    const int level = player ? player->guildLv : 0;
    if (level >= 1 && level <= std::ssize(guildBuffs)) addHeadIcon(guildBuffs.at(std::size_t(level - 1)));
    redraw();
}

void BuffIcons::showVipLevel(int vipLv) {
    for (const auto& [level, row] : excel::Vip)
        if (level != vipTrialKey) otherBuffIcons_.erase(row->buffId);
    if (const auto row = vipLv >= 1 ? excel::Vip.findOrLog(vipLv) : nullptr) addHeadIcon(row->buffId);
    redraw();
}

void BuffIcons::showVipTrial(std::int64_t secondsLeft) {
    if (secondsLeft > 0) {
        addHeadIcon(vipTrialBuff, double(secondsLeft));
        redraw();
    } else if (otherBuffIcons_.erase(vipTrialBuff) > 0) {
        // Reached only if a trial icon was there to erase, so repeated reports of 0 open the
        // notice once.
        redraw();
        EventManager::Notify(events::openNoticeWindow, "test_5", std::nullopt);
    }
}

void BuffIcons::addHeadIcon(std::int64_t id, std::optional<double> leftTime) {
    otherBuffIcons_[id] = {id, leftTime ? std::optional(Timer::now() + *leftTime) : std::nullopt};
}

void BuffIcons::redraw() {
    if (!oldBuffList_) oldBuffList_.emplace();
    bufflist_ = *oldBuffList_;
    for (const auto& [id, buff] : otherBuffIcons_) bufflist_.push_back(buff);

    for (Node* icon : node().children()) icon->SetActive(false);
    std::vector<std::int64_t> ids;
    for (const BuffTip::Entry& buff : bufflist_) {
        const auto row = excel::Buff.findOrLog(buff.id);
        if (!row) continue;
        // The number of icons shown so far is the next place, so a buff without a row leaves no
        // gap.
        Image& icon = iconAt(int(ids.size()));
        icon.setUrl(fmt::format("UI/Icon/buffIcon/{}", row->iconPath));
        icon.SetActive(true);
        icon.node().get<Button>().setClick(this, &BuffIcons::onBuffTip);
        OfflinePanel::setBuffTime(buff.id, buff.time);
        ids.push_back(buff.id);
    }
    BuffTip::refresh(bufflist_);
    skills_->setBuffs(std::move(ids));
}

Image& BuffIcons::iconAt(int index) {
    // Places are asked for in rising order, so at most one icon is missing at a time. The first
    // child is the model and must exist.
    if (index == node().childCount()) addChild(node().getChild(0).clone());
    return node().getChild(index).get<Image>();
}

void BuffIcons::onBuffTip() {
    BuffTip::show(node().getChild(0), bufflist_);
}

} // namespace jade
