/*
 * Builds the rows of a collection race by joining each server record with its tier's table row,
 * which supplies the caption and the reward list. Tier 1 is about who leads and for how long; the
 * other tiers show the places left and either a state or the claim button. Rows are reused, so
 * onInit undoes what the former record left before it decides what to show.
 */
#include "module/RechargeFeedback/HarvestRank.h"

#include "common/RewardTables.h"
#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "engine/text/Markup.h"
#include "utils/Helper.h"
#include "wire/Msg.h"

#include <fmt/format.h>

namespace jade {

void HarvestRankItem::Awake() {
    // Made once: a tap reads the record of the moment.
    find<Button>("Receive").setClick(this, &HarvestRankItem::onReceive);
}

void HarvestRankItem::onInit(const CollectTier& record, const std::string& actId,
                             const std::string& firstName, std::int64_t remainSec) {
    // A reused row may still be counting down for its former record, and the next showLead would
    // write over the new state.
    stopTime();
    Itemdata_ = record;
    cellId_ = actId;
    remainSec_ = remainSec;
    const Table<int, CollectTierRow>* table = collectTableOf(actId);
    const auto tier = table ? table->find(record.index) : nullptr;
    // The row is still filled from the server's record; only the caption and the rewards stay
    // empty.
    if (!tier) Log::warning("the race {} has no tier {}", actId, record.index);
    find<Text>("targetText").setText(tier ? tier->name : "");
    find<Node>("Receive").SetActive(false);
    Text& state = find<Text>("stateTxt");
    Text& places = find<Text>("surplusTxt");
    state.node().SetActive(false);
    if (record.index == 1) {
        // There is no leader to name while the first place is open or the name is empty.
        if (record.leftNum > 0 || firstName.empty()) {
            places.setText("暂无\n领先");
            state.setText("未达成");
            state.node().SetActive(true);
        } else {
            places.setText("领先\n" + literal(firstName));
            // With no time left the state text stays hidden and only the leader's name shows.
            if (remainSec_ > 0)
                countdown_.start(remainSec_, {this, &HarvestRankItem::showLead},
                                 {this, &HarvestRankItem::showLead, std::int64_t{0}});
        }
    } else {
        places.setText(std::to_string(record.leftNum));
        const auto showState = [&state](std::string_view text) {
            state.setText(text);
            state.node().SetActive(true);
        };
        // The order of the tests decides: a claimed tier with leftNum 0 reads 已领取, not 已满额, and
        // the button appears only for a claimable tier that still has places.
        if (record.taken == Claimed)
            showState("已领取");
        else if (record.leftNum <= 0)
            showState("已满额");
        else if (record.taken == Claimable)
            find<Node>("Receive").SetActive(true);
        else
            showState("未达成");
    }
    // Cleared before the lookup, so a missing reward list leaves an empty strip and not the former
    // record's rewards.
    gridList_.clear();
    const auto bag = tier ? excel::CndReward.find(tier->reward) : nullptr;
    if (tier && !bag) Log::warning("no reward list {}", tier->reward);
    // Every class sees the whole list.
    if (bag) gridList_.fill(find<Node>("profitBody/Viewport/Content"), bag->reward);
}

void HarvestRankItem::showLead(std::int64_t left) {
    remainSec_ = left;
    // The seconds are left out of the text: 90061 seconds read as 1 day, 1 hour and 1 minute.
    const Helper::TimeSplit split = Helper::toTimeDHMS(static_cast<double>(left));
    Text& state = find<Text>("stateTxt");
    state.setText(fmt::format("{}天{}小时{}分后\n仍领先获奖", split.day, split.hour, split.min));
    state.node().SetActive(true);
}

void HarvestRankItem::onReceive() {
    if (Itemdata_.taken == Claimable) Msg::collectActTakeReward(Itemdata_.index, cellId_);
}

void HarvestRankItem::stopTime() {
    countdown_.stop();
}

void HarvestRankItem::clearData() {
    stopTime();
    gridList_.clear();
}

void HarvestRank::updateData(const std::string& actId, const std::vector<CollectTier>& list,
                             const std::string& firstName, std::int64_t remainSec) {
    // The rows that the last race used are refilled in place; the spare ones go back.
    itemList_.resize(find<Node>("ScrollRank/Content"), list.size());
    // The resize above made one row for each record, so the same index is valid in both lists.
    for (std::size_t row = 0; row < list.size(); ++row)
        itemList_.at(row).onInit(list[row], actId, firstName, remainSec);
}

void HarvestRank::recoveryItem() {
    itemList_.clear();
}

} // namespace jade
