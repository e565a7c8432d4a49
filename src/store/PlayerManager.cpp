/*
 * Holds the logged-in role's record together with the server day, the spirit points, the worn
 * pieces and the suit counts, and passes changes on to windows and listeners. `setPlayer` has to
 * run before the setters that write the record, since they go through `editPlayer`, which fails
 * without a role. The worn pieces, the server day and the spirit points live outside the record
 * and can be set without one. Worn pieces are found by area and position, and every change to them
 * is followed by a recount of the suits. New attributes are compared with the stored ones before
 * they replace them.
 */
#include "store/PlayerManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Failure.h"
#include "manager/EventManager.h"
#include "module/bag/BagPanel.h"
#include "module/fashion/FashionTables.h"
#include "module/forging/ForgingPanel.h"
#include "module/mainUI/MainUI.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/misc/MsgPanel.h"
#include "module/misc/Tip.h"
#include "module/noticeWindow/windows/TaskHint.h"
#include "module/recharge/RechargePanel.h"
#include "module/refine/Refine.h"
#include "module/rolePanel/RolePanel.h"
#include "store/BagManager.h"
#include "store/TaskManager.h"
#include "utils/Text.h"
#include "wire/Msg.h"
#include "wire/ServerMessages.h"

#include <algorithm>
#include <cmath>

namespace jade {
namespace {

// `attribute` is the key for `findProperty`. `promptAttrChange` dereferences the result at once,
// so each name in the table has to be a known property.
struct ChangePrompt {
    std::string_view icon;
    std::string_view attribute;
};

constexpr std::string_view attackIcon = "1";
/// The changes that float up after that of the class's attack.
constexpr std::array<ChangePrompt, 5> ChangePromptProperty{
    {{"6", "wufangMin"}, {"4", "mofangMin"}, {"5", "maxHp"}, {"2", "baoli"}, {"3", "baolv"}}};

// Floats one change, or nothing when both halves are unchanged. The texts carry no sign, so the
// flag gives the direction: a lower half of -3 with an upper half of +5 shows 3 and 5 as a rise,
// because one growing half is enough.
void showChange(const Property& property, const PlayerManager::AttrOffset& offset, std::string_view icon) {
    const std::int64_t maxChange = offset.maxChange.value_or(0);
    if (offset.change == 0 && maxChange == 0) return;
    std::optional<std::string> maxText;
    if (offset.maxChange) maxText = numberText(std::abs(maxChange));
    Tip::showAttr(numberText(std::abs(offset.change)) + (property.ratio() ? "%" : ""), maxText,
                  maxChange > 0 || offset.change > 0, icon);
}

std::int64_t localTime() {
    return truncated(Clock::instance().unixTime());
}

// The member pointer picks the field, so the four run counters share one null check and read 0
// without a role.
int counter(int PlayerRecord::*field) {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    return player ? player->*field : 0;
}

/// Null without a guild.
const PlayerRecord* guildMember() {
    // The level decides, not the name: a guild name that came with the login does not count until
    // `setGuildLv` has stored a level other than 0.
    const PlayerRecord* player = PlayerManager::getPlayerData();
    return player && player->guildLv != 0 ? player : nullptr;
}

// Gives the end iterator when the place is empty. The iterator is into the caller's own list, so
// that a piece can be replaced or erased through it.
ItemList::iterator findPlace(ItemList& worn, int bodyId, int posId) {
    return std::ranges::find_if(
        worn, [&](const ItemPtr& piece) { return piece->bodyId == bodyId && piece->posId == posId; });
}

std::optional<std::string> wornFashion(FashionType type) {
    const PlayerRecord* player = PlayerManager::getPlayerData();
    if (!player) return std::nullopt;
    // Ids without a row in the table are passed over, and the first match in list order wins.
    for (const std::string& id : player->shizhuangList)
        if (const auto row = excel::ShiZhuang.find(id); row && row->type == type) return id;
    return std::nullopt;
}

} // namespace

PlayerRecord& PlayerManager::editPlayer() {
    auto& player = instance().player_;
    ensure(player.has_value(), "no role is logged in");
    return *player;
}

// Points into the singleton's own record, so it must not be kept beyond `cleanUp`.
const PlayerRecord* PlayerManager::getPlayerData() {
    const auto& player = instance().player_;
    return player ? &*player : nullptr;
}

std::optional<std::string> PlayerManager::getRoleId() {
    if (const PlayerRecord* player = getPlayerData()) return player->roleId;
    return std::nullopt;
}

void PlayerManager::setPlayer(const server::pfLogin& reply) {
    // An existing record is kept on a reconnect, so fields that the reply does not carry, such as
    // the guild's level and the run counters, hold their values.
    if (!getPlayerData()) instance().player_.emplace();
    PlayerRecord& player = editPlayer();
    player.roleId = reply.id;
    player.name = reply.name;
    player.level = reply.lv;
    player.exp = reply.exp;
    player.sex = static_cast<Sex>(reply.sex);
    player.job = static_cast<Job>(reply.job);
    player.vipLv = reply.vipLv;
    player.zhuan = reply.zhuan;
    player.gold = reply.gold;
    player.bindGold = reply.bindGold;
    player.money = reply.money;
    player.bindMoney = reply.bindMoney;
    player.debrisHuDun = reply.debrisHuDun;
    player.debrisXueFu = reply.debrisXueFu;
    player.debrisHunZhu = reply.debrisHunZhu;
    player.debrisBaoShi = reply.debrisBaoShi;
    player.debrisJade = reply.debrisJade;
    player.digsscore = reply.digsscore;
    player.guildName = reply.guildName;
    player.shizhuangList = reply.shizhuangList;
    player.shizhuanstate = reply.shizhuanstate;
    player.wingId = reply.wingId;
    // How far the local clock is ahead. With 1000 here and 940 on the server it is 60, so at local
    // time 1010 `getServerTime` gives 950.
    player.serverTimeDiffer = localTime() - reply.serverTime;
    player.createTime = localTime();
    // With nothing to compare them to, the first attributes after a login float no changes.
    player.roleAttr.reset();

    RechargePanel::updateGoldValue();
    Msg::roleAttr();
    MainUI::instance().updateHead();
}

void PlayerManager::cleanUp() {
    PlayerManager& self = instance();
    self.player_.reset();
    self.serverDay_.reset();
    // An absent value, unlike a 0, makes the next `getNimbus` ask the server for the new role's
    // points.
    self.nimbus_.reset();
    self.equipList_.reset();
    self.suitCounts_ = {};
}

std::int64_t PlayerManager::getServerTime() {
    // Without a role there is no known difference, and the local time is given unchanged.
    const PlayerRecord* player = getPlayerData();
    return localTime() - (player ? player->serverTimeDiffer : 0);
}

std::optional<std::int64_t> PlayerManager::getServerDay() {
    return instance().serverDay_;
}

void PlayerManager::setServerDay(std::int64_t day) {
    instance().serverDay_ = day;
}

void PlayerManager::setMoney(std::int64_t money) {
    editPlayer().money = money;
    BagPanel::updateMoney();
}

void PlayerManager::setBindMoney(std::int64_t bindMoney) {
    editPlayer().bindMoney = bindMoney;
    BagPanel::updateBindMoney();
}

void PlayerManager::setGlod(std::int64_t gold) {
    // Stored first, since the calls below carry no amount.
    editPlayer().gold = gold;
    BagPanel::updateGold();
    RechargePanel::updateGoldValue();
    Refine::updateGold();
}

void PlayerManager::setBindGlod(std::int64_t bindGold) {
    editPlayer().bindGold = bindGold;
    BagPanel::updateBindGold();
}

void PlayerManager::setName(std::string name) {
    editPlayer().name = std::move(name);
    MainUI::instance().refresh();
}

void PlayerManager::setVipLv(int vipLv) {
    editPlayer().vipLv = vipLv;
}

void PlayerManager::setZhuan(std::int64_t zhuan) {
    editPlayer().zhuan = zhuan;
    EventManager::Notify(events::updateZhuan);
}

void PlayerManager::setdigsscore(std::int64_t num) {
    editPlayer().digsscore = num;
}

void PlayerManager::setFurnaceConsumeNum(Area bodyId, std::int64_t value) {
    // Fetched before the area is looked at, so even an area that is ignored throws without a role.
    PlayerRecord& player = editPlayer();
    switch (bodyId) {
    case AREA_BLOOD_CHIT: player.debrisXueFu = value; break;
    case AREA_SHIELD: player.debrisHuDun = value; break;
    case AREA_GEM: player.debrisBaoShi = value; break;
    case AREA_SOUL_BEAD: player.debrisHunZhu = value; break;
    case AREA_JADE: player.debrisJade = value; break;
    default: break;
    }
}

std::int64_t PlayerManager::getNimbus() {
    const auto nimbus = instance().nimbus_;
    // A stored 0 counts as known and sends no request. The answer cannot come back through this
    // call; `setNimbus` stores it and tells the forging window.
    if (!nimbus) Msg::equipGhostNum();
    return nimbus.value_or(0);
}

void PlayerManager::setNimbus(std::int64_t value) {
    instance().nimbus_ = value;
    ForgingPanel::setNimbus(value);
}

void PlayerManager::taskFuBenNum(int num, int totalNum) {
    // Both counts are written before the refresh, so that it does not run between an old and a new
    // value.
    editPlayer().taskFuBenNum = num;
    editPlayer().taskFuBenTotalNum = totalNum;
    TaskManager::refreshTask();
}

void PlayerManager::taskSwlcNum(int num, int totalNum) {
    editPlayer().swlcNum = num;
    editPlayer().swlcTotalNum = totalNum;
    TaskManager::refreshTask();
    TaskHint::redrawIfShown(); // The defence of the city is no way on once its runs are used up.
}

int PlayerManager::getTaskFuBenNum() {
    return counter(&PlayerRecord::taskFuBenNum);
}

int PlayerManager::getTaskFuBenTotalNum() {
    return counter(&PlayerRecord::taskFuBenTotalNum);
}

int PlayerManager::getSwlcNum() {
    return counter(&PlayerRecord::swlcNum);
}

int PlayerManager::getswlcTotalNum() {
    return counter(&PlayerRecord::swlcTotalNum);
}

void PlayerManager::serverShowMsg(const std::string& str) {
    MsgPanel::instance().showVeiw(str, [] { Msg::confirmRet(); });
}

void PlayerManager::setGuildName(std::string name) {
    editPlayer().guildName = std::move(name);
}

void PlayerManager::setGuildLv(int lv) {
    editPlayer().guildLv = lv;
}

void PlayerManager::setGuildOffice(GuildOffice office) {
    editPlayer().guildOffice = office;
}

bool PlayerManager::isExistGuild() {
    // Needs a level other than 0 and a name: level 3 with an empty name still gives false, while
    // the office checks below look only at the level and the office.
    return !getGuildName().empty();
}

bool PlayerManager::isGuildLeader() {
    const PlayerRecord* member = guildMember();
    return isGuildBoss() || (member && member->guildOffice == GuildOffice::ViceLeader);
}

bool PlayerManager::isGuildBoss() {
    const PlayerRecord* member = guildMember();
    return member && member->guildOffice == GuildOffice::Leader;
}

std::string PlayerManager::getGuildName() {
    const PlayerRecord* member = guildMember();
    return member ? member->guildName : "";
}

const ItemList* PlayerManager::equipList() {
    const auto& list = instance().equipList_;
    // This is the live list, not a snapshot: later updates change it in place, so iterators into
    // it must not be held across them.
    return list ? &*list : nullptr;
}

ItemPtr PlayerManager::getEquipByArea(Area areaId, int posId) {
    auto& worn = instance().equipList_;
    // A missing list and an empty place both give null. A piece that is returned stays valid after
    // the store replaces it, because the pointer shares ownership.
    if (!worn) return nullptr;
    const auto place = findPlace(*worn, areaId, posId);
    return place == worn->end() ? nullptr : *place;
}

// Replaces the whole list and recounts, but tells no window, unlike the two partial updates below.
void PlayerManager::setEquipList(const std::vector<EquipSlot>& list) {
    instance().equipList_ = makeItems(list);
    instance().compTaoZhuangEquipNum();
}

// Merges pieces into the list. A ring for position 2 replaces the one worn there and keeps its
// index; if that position is empty, the ring goes to the end, and position 1 is not touched.
void PlayerManager::updateEquipList(const std::vector<EquipSlot>& list) {
    const ItemList pieces = makeItems(list);
    ItemList& worn = instance().wornPieces();
    for (const ItemPtr& piece : pieces) {
        // Searched anew for each piece, as an append can invalidate iterators. It also means that
        // a later entry for the same place overwrites an earlier one.
        const auto place = findPlace(worn, piece->bodyId, piece->posId);
        if (place == worn.end())
            worn.push_back(piece);
        else
            *place = piece;
    }
    // Before the windows are told, because the role window draws its suit icons from the counts.
    instance().compTaoZhuangEquipNum();
    RolePanel::updateEquip(pieces);
    ForgingPanel::updateBodyEquip(pieces);
}

void PlayerManager::delEquipList(const std::vector<EquipSlot>& list) {
    ItemList removed;
    ItemList& worn = instance().wornPieces();
    for (const EquipSlot& key : list) {
        const auto place = findPlace(worn, key.bodyId, key.posId);
        // A place that is already empty, or that is named twice, is skipped.
        if (place == worn.end()) continue;
        // Taken from the store before the erase, so the windows receive the full records and not
        // the bare keys of the message.
        removed.push_back(*place);
        worn.erase(place);
    }
    instance().compTaoZhuangEquipNum();
    RolePanel::delEquip(removed);
    // So that a tab which holds a piece that was taken off lets go of it.
    ForgingPanel::updateBodyEquip(removed);
}

// Creates an empty list when none has arrived. After that `equipList` no longer gives null, even
// if only a partial update came in.
ItemList& PlayerManager::wornPieces() {
    return equipList_ ? *equipList_ : equipList_.emplace();
}

// Counts from scratch instead of adjusting, so it has to run after the list has its final content.
void PlayerManager::compTaoZhuangEquipNum() {
    suitCounts_ = SuitCounts::of(wornPieces());
}

SuitCounts PlayerManager::suitCounts(const ItemList* list) {
    // The player's own counts come from the stored result; a list that is passed in is counted on
    // each call.
    return list ? SuitCounts::of(*list) : instance().suitCounts_;
}

SuitTiers PlayerManager::Suit(Job job, const ItemList* list) {
    return reachedTiers(job, suitCounts(list));
}

void PlayerManager::setRoleAttr(const AttrBlock& attr) {
    // Must come before the store: once the new values are in the record, every difference would be
    // 0 and nothing would float up.
    promptAttrChange(attr);
    editPlayer().roleAttr = attr;
    EventManager::Notify(events::updateATK);
    RolePanel::updteProperty(attr);
}

// For a pair whose lower half goes from 10 to 13 and upper half from 20 to 25, `change` is 3 and
// `maxChange` 5. A rate is stored in hundredths of a percent, so 1250 to 1300 gives 0.5.
// `maxChange` stays absent for a property without an upper half.
std::optional<PlayerManager::AttrOffset> PlayerManager::calAttrOffset(const Property& property,
                                                                      const AttrBlock& newAttr) {
    const PlayerRecord* player = getPlayerData();
    if (!player || !player->roleAttr) return std::nullopt;
    const auto changeOf = [&](const Property& half) { return half.of(newAttr) - half.of(*player->roleAttr); };
    AttrOffset offset{.change = static_cast<double>(changeOf(property)) / (property.ratio() ? 100 : 1)};
    if (const Property* upper = property.depend()) offset.maxChange = changeOf(*upper);
    return offset;
}

void PlayerManager::promptAttrChange(const AttrBlock& newAttr) {
    const Property& attack = attackProperty(player().job);
    const auto attackOffset = calAttrOffset(attack, newAttr);
    // Absence depends only on the role and its stored attributes, not on the property. Past this
    // line the offsets in the loop are therefore present, and their `value()` does not throw.
    if (!attackOffset) return;
    showChange(attack, *attackOffset, attackIcon);
    // An extra prompt with the new upper attack and its signed change, left out when only the
    // lower half moved. `value()` relies on each class's attack having an upper half.
    if (const std::int64_t change = attackOffset->maxChange.value(); change != 0)
        Tip::showAttrAtk(attack.depend()->of(newAttr), change, change > 0);
    for (const auto& [icon, attribute] : ChangePromptProperty) {
        const Property& property = *findProperty(attribute);
        showChange(property, calAttrOffset(property, newAttr).value(), icon);
    }
}

std::optional<std::string> PlayerManager::getFashionClothId() {
    return wornFashion(FashionType::Clothes);
}

std::optional<std::string> PlayerManager::getFashionWeaponId() {
    return wornFashion(FashionType::Weapon);
}

std::optional<std::string> PlayerManager::getFashionFootprint() {
    return wornFashion(FashionType::Footprint);
}

std::string_view PlayerManager::getJobName(Job jobId) {
    // `JOB_ANY` is answered here and does not reach the lookup.
    return jobId == JOB_ANY ? "" : BagManager::jobEnumname(jobId);
}

} // namespace jade
