/*
 * Keeps the guild data that the messages bring, and answers the windows from it, from the player's
 * state and from the guild tables. The state sits in one instance behind static functions. Guilds
 * and members are sorted as they are stored, so a position, counted from 1, is a rank in that
 * order; applicants stay in the order received. Views registered through addModelView are told to
 * let go in clearData, which also drops the player's guild and the lists, while the show flags and
 * the admission setting outlast it.
 */
#include "module/guild/GuildProxy.h"

#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "module/guild/GuildTables.h"
#include "store/PlayerManager.h"
#include "utils/DefineTables.h"

#include <algorithm>

namespace jade {
namespace {

GuildProxy& self() {
    return GuildProxy::instance();
}

// Positions count from 1: with three records, 1 gives the first and 3 the last, while 0 and 4 give
// null. The pointer leads into the list itself, so it must not be kept past the next set or clear
// of that list.
template <class Record>
const Record* byIndex(const std::vector<Record>& list, std::size_t index) {
    return index >= 1 && index <= list.size() ? &list[index - 1] : nullptr;
}

/// Those that compare equal keep the order in which they came.
bool guildBefore(const GuildListRecord& a, const GuildListRecord& b) {
    // A later key counts only when the earlier ones tie: a level 5 guild with 10 members comes
    // before a level 4 guild with 50.
    if (a.guildLv != b.guildLv) return a.guildLv > b.guildLv;
    if (a.memberCnt != b.memberCnt) return a.memberCnt > b.memberCnt;
    return a.leaderLv > b.leaderLv;
}

// Zero logout minutes mean online, and a lower office number ranks higher. Being online outweighs
// office: an online member of office 3 comes before an offline one of office 1.
bool memberBefore(const GuildMemberRecord& a, const GuildMemberRecord& b) {
    const bool aOnline = a.logoutMinute == 0, bOnline = b.logoutMinute == 0;
    if (aOnline != bOnline) return aOnline;
    if (a.guildOffice != b.guildOffice) return a.guildOffice < b.guildOffice;
    return a.lv > b.lv;
}

RowPtr<GuildLvRow> levelRow(int lv) {
    return excel::guild::lv.findOrLog(lv);
}

// The index is corrected before the list is looked at, so an empty list still gives position 1,
// with an empty text. For options 30 and 40, index 2 gives 40 with its unit and position 2; index
// 5 falls back to 30 and position 1.
std::pair<std::string, int> option(const std::vector<int>& options, int index, std::string_view unit) {
    if (index < 1 || index > std::ssize(options)) index = 1;
    if (options.empty()) return {"", index};
    return {fmt::format("{}{}", options[static_cast<std::size_t>(index - 1)], unit), index};
}

} // namespace

GuildProxy::GuildProxy() {
    Census::track(this, "GuildProxy.allGuildData", allGuildData_);
    Census::track(this, "GuildProxy.selfGuildMemberData", selfGuildMemberData_);
    Census::track(this, "GuildProxy.selfWaitAgreeApplyData", selfWaitAgreeApplyData_);
    Census::track(this, "GuildProxy.modelViews", modelViews_);
}

// Null until a record is stored. The pointer leads into the held record and ends with
// clearSelfGuildData or clearData.
const GuildSelfRecord* GuildProxy::getSelfGuildData() {
    const auto& data = self().selfGuildData_;
    return data ? &*data : nullptr;
}

void GuildProxy::setSelfGuildData(GuildSelfRecord record) {
    self().selfGuildData_ = std::move(record);
}

void GuildProxy::clearSelfGuildData() {
    self().selfGuildData_.reset();
}

void GuildProxy::setAllGuildData(std::vector<GuildListRecord> list) {
    std::ranges::stable_sort(list, guildBefore);
    self().allGuildData_ = std::move(list);
}

std::size_t GuildProxy::getAllGuildDataLen() {
    return self().allGuildData_.size();
}

const GuildListRecord* GuildProxy::getAllGuildDataByIndex(std::size_t index) {
    return byIndex(self().allGuildData_, index);
}

void GuildProxy::clearAllGuildData() {
    self().allGuildData_.clear();
}

// Members and the admission setting are replaced together, as parts of one answer.
void GuildProxy::setGuildMemberData(std::vector<GuildMemberRecord> list, GuildAutoAdmit autoAdmit) {
    std::ranges::stable_sort(list, memberBefore);
    self().selfGuildMemberData_ = std::move(list);
    self().guildAudoEnterData_ = autoAdmit;
}

const std::vector<GuildMemberRecord>& GuildProxy::getGuildMembers() {
    return self().selfGuildMemberData_;
}

const GuildMemberRecord* GuildProxy::getGuildMemberDataByIndex(std::size_t index) {
    return byIndex(self().selfGuildMemberData_, index);
}

// Searches from the front of the sorted list and gives null when no member has that id.
const GuildMemberRecord* GuildProxy::getMemberDataById(std::string_view id) {
    const auto& members = self().selfGuildMemberData_;
    const auto found = std::ranges::find(members, id, &GuildMemberRecord::id);
    return found == members.end() ? nullptr : &*found;
}

void GuildProxy::clearGuildMemberData() {
    // The admission setting is left as it was, so getGuildAudoEnterData goes on giving the last
    // one received.
    self().selfGuildMemberData_.clear();
}

const GuildAutoAdmit& GuildProxy::getGuildAudoEnterData() {
    return self().guildAudoEnterData_;
}

void GuildProxy::setWaitAgreeApplyData(std::vector<GuildApplicantRecord> list) {
    self().selfWaitAgreeApplyData_ = std::move(list);
}

std::size_t GuildProxy::getWaitAgreeApplyDataLen() {
    return self().selfWaitAgreeApplyData_.size();
}

const GuildApplicantRecord* GuildProxy::getWaitAgreeApplyDataByIndex(std::size_t index) {
    return byIndex(self().selfWaitAgreeApplyData_, index);
}

void GuildProxy::clearApplyListData() {
    self().selfWaitAgreeApplyData_.clear();
}

bool GuildProxy::getIsReqApplyList() {
    // Unset counts as true. Since clearData unsets it, closing the window makes the applicants due
    // to be asked for again.
    return self().isReqApplyList_.value_or(true);
}

void GuildProxy::setIsReqApplyList(bool isReq) {
    self().isReqApplyList_ = isReq;
}

bool GuildProxy::getFirstApplyList() {
    return self().isFirstApplyList_;
}

void GuildProxy::setFirstApplyList(bool isFirst) {
    self().isFirstApplyList_ = isFirst;
}

bool GuildProxy::isShowApplyPanel() {
    return self().isShowApply_;
}

void GuildProxy::setShowApplyPanel(bool show) {
    self().isShowApply_ = show;
}

bool GuildProxy::isShowGuildPanel() {
    return self().isShowGuild_;
}

void GuildProxy::setShowGuildPanel(bool show) {
    self().isShowGuild_ = show;
}

std::int64_t GuildProxy::getGuildCreateGold() {
    return Define::guildCreateGold();
}

bool GuildProxy::isCreateGuildMoneyAmple() {
    // Gold equal to the price is enough.
    return PlayerManager::player().gold >= getGuildCreateGold();
}

bool GuildProxy::isLeader() {
    return PlayerManager::isGuildBoss();
}

std::string GuildProxy::getOfficeName(int officeId) {
    const auto row = excel::guild::office.findOrLog(officeId);
    return row ? row->name : "";
}

std::string GuildProxy::getOfficeColor(int officeId) {
    const auto row = excel::guild::office.findOrLog(officeId);
    return row ? row->color : "";
}

// The caps are running totals, so the text counts from the cap of the level below. With caps of
// 100 below and 300 here, funds of 150 give the text 50/200; the fill is taken from the totals,
// 150 of 300, which is 0.5.
GuildExp GuildProxy::getGuildExp(int lv, std::int64_t curExp) {
    const auto row = levelRow(lv);
    if (!row) return {};
    const std::int64_t cap = row->expCap;
    // The top level has no cap: the bar is full, there is no text, and isComplete stays false.
    // Leaving here also keeps the division below from meeting a zero.
    if (cap == 0) return {.fill = 1};
    const auto below = excel::guild::lv.find(lv - 1);
    // A level with no row beneath it, such as the lowest, counts from 0.
    const std::int64_t before = below ? below->expCap : 0;
    return {.text = fmt::format("{}/{}", curExp - before, cap - before),
            .fill = static_cast<double>(curExp) / static_cast<double>(cap),
            .isComplete = curExp >= cap};
}

std::optional<int> GuildProxy::getGuildMaxPlayer(int lv) {
    const auto row = levelRow(lv);
    return row ? std::optional(row->memberCap) : std::nullopt;
}

std::optional<int> GuildProxy::getGuildNextMaxPlayer(int lv) {
    // When lv is the last level in the table this gives none, so callers must handle the empty
    // result.
    return getGuildMaxPlayer(lv + 1);
}

AttrLines GuildProxy::getAddAttr(int lv) {
    const auto row = levelRow(lv);
    return row ? attr::excelAttrToStr(*row) : AttrLines{};
}

std::vector<int> GuildProxy::getAudoEnterGuildLv() {
    return Define::audoEnterGuildLv();
}

std::vector<int> GuildProxy::getAudoEnterGuildVip() {
    return Define::audoEnterGuildVip();
}

std::pair<std::string, int> GuildProxy::getAudoEnterlvByIndex(int index) {
    return option(getAudoEnterGuildLv(), index, "级");
}

std::pair<std::string, int> GuildProxy::getAudoEnterVipLvByIndex(int index) {
    return option(getAudoEnterGuildVip(), index, "");
}

// Views register once, as they are built, and stay listed until clearData.
void GuildProxy::addModelView(GuildModelView& view) {
    self().modelViews_.emplace_back(view);
}

void GuildProxy::clearData() {
    // The list is taken out before the loop, so a view that registers during its clearData cannot
    // disturb the iteration, and a second call does not reach the same views again. Empty
    // references are skipped.
    for (const Ref<GuildModelView>& view : std::exchange(self().modelViews_, {}))
        if (view) view->clearData();
    GuildProxy& proxy = self();
    proxy.selfGuildData_.reset();
    proxy.selfGuildMemberData_.clear();
    proxy.allGuildData_.clear();
    proxy.selfWaitAgreeApplyData_.clear();
    proxy.isReqApplyList_.reset();
}

void GuildProxy::gameClearData() {
    // Resets nothing but this flag; the records and lists are dropped by clearData.
    self().isFirstApplyList_ = true;
}

} // namespace jade
