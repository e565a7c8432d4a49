/*
 * Runs the four races from one set of code, with a row of the races table supplying the texts,
 * image and type in which they differ. onInit fixes race_, which nearly every other method reads.
 * Selecting the tab subscribes to the race's two events and opens the target page, which sends the
 * query; the update event then has updateInfo sort the model's tiers into groups and fill the
 * rows. The rank page is built when first opened and filled through updateRankList. The window
 * ends a selection with clearData, which drops the listeners.
 */
#include "module/activity/Athletics.h"

#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/core/Failure.h"
#include "module/activity/ActivityMsg.h"
#include "module/furnace/FurnaceTables.h"
#include "store/ItemTables.h"
#include "store/PlayerManager.h"
#include "utils/StringUtil.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// The rows must stay in tab order from 3 to 6, the order that the event arrays further down also
// follow.
constexpr RaceKind races[] = {
    {3, TYPE_ATHLETICS_LV, "level_rank", "等级豪礼", "等级排行", "目标等级", "UI/Icon/kaifuhuodong/3",
     "当前等级：{}"},
    {4, TYPE_ATHLETICS_WING, "wing_rank", "神翼豪礼", "神翼排行", "神翼等级", "UI/Icon/kaifuhuodong/6",
     "当前神翼阶数：{}"},
    {5, TYPE_ATHLETICS_GEM, "diamond_rank", "宝石豪礼", "宝石排行", "宝石等级", "UI/Icon/kaifuhuodong/4",
     "当前宝石阶数：{}"},
    {6, TYPE_ATHLETICS_SOUL, "soulball_rank", "魂珠豪礼", "魂珠排行", "魂珠等级", "UI/Icon/kaifuhuodong/5",
     "当前魂珠阶数：{}"},
};

bool isLevelRace(const RaceKind& race) {
    return race.type == TYPE_ATHLETICS_LV;
}

// Falls back to plain digits when getStratum has no numeral for the number.
std::string numeral(std::int64_t number) {
    return StringUtil::getStratum(number).value_or(std::to_string(number));
}

/// A furnace piece as its tier and stars, such as "3阶5星"; "0阶" for none.
std::string furnaceStep(const std::optional<std::string>& itemId) {
    // Both tables must know the piece, since the tier comes from one and the stars from the other.
    const auto piece = itemId ? excel::Furnace.find(*itemId) : nullptr;
    const auto equipment = itemId ? excel::equipItem.find(*itemId) : nullptr;
    if (!piece || !equipment) return "0阶";
    return fmt::format("{}阶{}星", piece->type, equipment->initStars);
}

// The prefix of a furnace item id, to which the rank page adds a number: 12 in the gem race gives
// "equip_baoshi_12". Every race but the gem race gets the other prefix, so call it for the gem and
// soul races only.
std::string_view chainOf(const RaceKind& race) {
    return race.type == TYPE_ATHLETICS_GEM ? "equip_baoshi_" : "equip_hunzhu_";
}

} // namespace

const RaceKind* raceOfTab(int tab) {
    // The pointer leads into the static table, so views and cells may keep it. Tab 5 finds the gem
    // race; tab 7 finds none and gives null.
    const auto race = std::ranges::find(races, tab, &RaceKind::tab);
    return race == std::end(races) ? nullptr : &*race;
}

// The target page's rows.

void AthleticsItem::updateInfo(const RaceRow& row, const RaceKind& race) {
    // The index and race are kept for onBtnGet, because a reused cell may stand for another tier
    // after each refresh.
    index_ = row.entry.index;
    race_ = &race;
    const bool levelRace = isLevelRace(race);
    Image& icon = find<Image>("icon");
    Text& levelLabel = find<Text>("icon/txtLevel");
    Text& target = find<Text>("txtTarget");
    find<Node>("txtLeft").SetActive(levelRace);
    levelLabel.node().SetActive(levelRace);
    std::string reward;
    if (levelRace) {
        // The tier is used unchecked here and in the branches below; the view passes only rows
        // that hasTier has accepted.
        const auto tier = ActivityModel::getLevelConfig().at(index_);
        reward = tier->reward;
        find<Text>("txtLeft").setText(row.entry.leftNum);
        icon.setUrl("UI/NewServerActivityPanel/Athletics/img88");
        // A tier with a level shows that level, such as "80级"; one with level 0 shows its zhuan
        // instead, such as "转2".
        levelLabel.setText(tier->level > 0 ? fmt::format("{}级", tier->level)
                                           : fmt::format("转{}", tier->zhuan));
        target.setText("");
    } else if (race.type == TYPE_ATHLETICS_WING) {
        const auto tier = ActivityModel::getWingConfig().at(index_);
        reward = tier->reward;
        icon.setUrl("UI/Icon/Items/" + tier->icon);
        target.setText(numeral(tier->level) + "阶");
    } else {
        const auto tier = ActivityModel::getCfgByType(race.type)->at(index_);
        reward = tier->reward;
        icon.setUrl("UI/Icon/Items/" + tier->icon);
        target.setText(ActivityModel::getStratumByIndex(race.type, index_).value_or(""));
    }
    gridList_.fill(find<Node>("rewards"), ActivityModel::getCndRewardById(reward));

    Button& button = find<Button>("btnGet");
    button.find<Text>("Text").setText(row.label);
    button.setClick(this, &AthleticsItem::onBtnGet);
    // leftNum counts only in the level race. In the other races a 0 there must not mark the tier
    // as used up.
    const bool allGone = levelRace && row.entry.leftNum == 0;
    setButtonState(button, row.entry.taken == 0, allGone || row.entry.taken == 1);
}

void AthleticsItem::onBtnGet() {
    // The types differ from race to race, so exactly one of these requests goes out.
    if (race_->type == TYPE_ATHLETICS_LV) ActivityMsg::C_LevelRankReward(index_);
    if (race_->type == TYPE_ATHLETICS_WING) ActivityMsg::C_WingRankReward(index_);
    if (race_->type == TYPE_ATHLETICS_GEM) ActivityMsg::C_DiamondRankReward(index_);
    if (race_->type == TYPE_ATHLETICS_SOUL) ActivityMsg::C_SoulBallRankReward(index_);
}

// The rank page.

void GoodGiftItem::onInit(const ServerActRankEntry& entry, const RaceKind& race,
                          const std::optional<RewardList>& rewards) {
    find<Text>("txtRank").setText("第" + numeral(entry.index) + "名");
    Text& value = find<Text>("txtValue");
    // An empty name marks a place that nobody holds, such as those setData adds; its value is
    // hidden and not formatted.
    const bool empty = entry.name.empty();
    find<Text>("txtName").setText(empty ? "暂无" : literal(entry.name));
    value.node().SetActive(!empty);
    if (!empty) {
        // In the level race num is the zhuan and num1 the level: 2 and 80 give "2转80级", 2 and 0
        // give "2转". The wing race prints num as it is, and the other two look it up as a furnace
        // piece.
        if (isLevelRace(race))
            value.setText(entry.num1 > 0 ? fmt::format("{}转{}级", entry.num, entry.num1)
                                         : fmt::format("{}转", entry.num));
        else if (race.type == TYPE_ATHLETICS_WING)
            value.setText(fmt::format("{}阶", entry.num));
        else
            value.setText(furnaceStep(fmt::format("{}{}", chainOf(race), entry.num)));
    }
    gridList_.fill(find<Node>("rewards"), rewards);
}

// Must run before setData, which reads race_ and the reward keys. The kind has to be a race's tab,
// as the result of raceOfTab is used unchecked.
void GoodGift::setTypeById(int kind) {
    race_ = raceOfTab(kind);
    // Emptied first, so a race without a row in the rank table ends up with no reward keys, and
    // setData then adds no empty places.
    rewardGiftKeyList_.clear();
    if (const auto rank = ActivityModel::getRankConf().find(race_->rankKey))
        rewardGiftKeyList_ = rank->rewardTbl;
    const auto row = ActivityModel::getActivityConf().find(kind);
    find<Text>("txtDesc").setText(row ? row->rankDesc : "");
}

std::string GoodGift::ownValue() const {
    const PlayerRecord& player = PlayerManager::player();
    if (isLevelRace(*race_))
        return player.zhuan > 0 ? fmt::format("{}转{}级", player.zhuan, player.level)
                                : fmt::format("{}级", player.level);
    if (race_->type == TYPE_ATHLETICS_WING) return fmt::format("{}阶", player.wingId);
    // With nothing worn in that area, furnaceStep gets no id and answers "0阶".
    const ItemPtr worn =
        PlayerManager::getEquipByArea(race_->type == TYPE_ATHLETICS_GEM ? AREA_GEM : AREA_SOUL_BEAD);
    return furnaceStep(worn ? std::optional(worn->id) : std::nullopt);
}

// Takes the list by value because it pads it: with 10 reward keys and 3 entries, places 4 to 10
// are appended without a name. A list longer than the keys is kept whole.
void GoodGift::setData(std::vector<ServerActRankEntry> list) {
    // The format comes from the race table at run time, so it needs fmt::runtime; each format must
    // hold exactly one placeholder for the text from ownValue.
    find<Text>("txtOwn").setText(fmt::format(fmt::runtime(race_->ownValue), ownValue()));
    // The old rows go back to the pool first, otherwise each new list would be added below the
    // last one.
    recoveryItem();
    // The first places are always shown, held or not.
    for (std::size_t place = 1; place <= rewardGiftKeyList_.size(); ++place)
        if (list.size() < place)
            list.push_back({.index = static_cast<int>(place), .name = "", .uid = "uid", .num = 0});

    const std::string roleId = PlayerManager::getRoleId().value_or("");
    std::optional<int> ownPlace;
    Node& content = find<Node>("list/Viewport/Content");
    for (const ServerActRankEntry& entry : list) {
        std::optional<RewardList> rewards;
        // Places count from 1 and keys from 0, so place 1 takes key 0. A place beyond the keys
        // gets no rewards, and the check keeps the index inside the vector.
        if (entry.index >= 1 && static_cast<std::size_t>(entry.index) <= rewardGiftKeyList_.size())
            rewards = ActivityModel::getCndRewardById(rewardGiftKeyList_[entry.index - 1]);
        if (entry.uid == roleId) ownPlace = entry.index;
        rewardItemList_.add(content).onInit(entry, *race_, rewards);
    }
    find<Text>("txtMyRank").setText(ownPlace ? fmt::format("我的排名：{}", *ownPlace) : "我的排名：未上榜");
}

// The view.

void ActivityAthleticsBase::onInit(int id) {
    race_ = raceOfTab(id);
    // Checked before changeInfo, which already reads race_, as do the methods that run later.
    ensure(race_ != nullptr, "a race view needs the tab of a race");
    changeInfo(id);
}

void ActivityAthleticsBase::changeInfo(int id) {
    // The other column names are the same for every race; only the level race counts the rewards left.
    find<Text>("header/target").setText(race_->targetColumn);
    find<Node>("header/left").SetActive(isLevelRace(*race_));
    if (const auto row = ActivityModel::getActivityConf().find(id)) {
        find<Text>("txtDate").setText(fmt::format("开服第{}天 - 第{}天", row->open_day, row->close_day));
        find<Text>("txtRule").setText(row->rule_desc);
    }
    find<Image>("topImage").setUrl(race_->topImage);
    find<Text>("tabs/tab1/Label").setText(race_->targetTab);
    find<Text>("tabs/tab2/Label").setText(race_->rankTab);
    // The keys are the page numbers that selectViewById receives: 1 for the targets, 2 for the
    // ranking.
    tabs_.add(1, find<Toggle>("tabs/tab1"));
    tabs_.add(2, find<Toggle>("tabs/tab2"));
}

const Event<>& ActivityAthleticsBase::updateEvent() const {
    static constexpr const Event<>* byTab[] = {
        &events::athleticsLvUpdateInfo, &events::athleticsGodWingUpdateInfo, &events::athleticsGemUpdateInfo,
        &events::athleticsSoulBeadUpdateInfo};
    // Tab 3 is element 0, so tab 5 picks element 2, the gem event. A new race needs its entry at
    // the matching position here and in countDownEvent.
    return *byTab[race_->tab - 3];
}

const Event<>& ActivityAthleticsBase::countDownEvent() const {
    static constexpr const Event<>* byTab[] = {
        &events::athleticsLvCountDown, &events::athleticsGodWingCountDown, &events::athleticsGemCountDown,
        &events::athleticsSoulBeadCountDown};
    return *byTab[race_->tab - 3];
}

std::int64_t ActivityAthleticsBase::storedSeconds() const {
    if (race_->type == TYPE_ATHLETICS_LV) return ActivityModel::getLevelRankSec();
    if (race_->type == TYPE_ATHLETICS_WING) return ActivityModel::getWingRankSec();
    if (race_->type == TYPE_ATHLETICS_GEM) return ActivityModel::getDiamondRankSec();
    // The soul race is the remaining case, here and in storedTiers, so a fifth type would silently
    // read its data.
    return ActivityModel::getSoulBallSec();
}

const std::vector<TierEntry>& ActivityAthleticsBase::storedTiers() const {
    if (race_->type == TYPE_ATHLETICS_LV) return ActivityModel::getLevelRankInfo();
    if (race_->type == TYPE_ATHLETICS_WING) return ActivityModel::getWingRankInfo();
    if (race_->type == TYPE_ATHLETICS_GEM) return ActivityModel::getDiamondRankInfo();
    return ActivityModel::getSoulBallInfo();
}

void ActivityAthleticsBase::sendInfo() const {
    if (race_->type == TYPE_ATHLETICS_LV) ActivityMsg::C_LevelRankInfo();
    if (race_->type == TYPE_ATHLETICS_WING) ActivityMsg::C_WingRankInfo();
    if (race_->type == TYPE_ATHLETICS_GEM) ActivityMsg::C_DiamondRankInfo();
    if (race_->type == TYPE_ATHLETICS_SOUL) ActivityMsg::C_SoulBallRankInfo();
}

void ActivityAthleticsBase::requestServerData(int) {
    // The listeners are in place before the target page is selected, because that page sends the
    // query whose answer they wait for.
    EventManager::AddModuleListener(updateEvent(), {this, &ActivityAthleticsBase::updateInfo});
    EventManager::AddModuleListener(countDownEvent(), {this, &ActivityAthleticsBase::countDownStart});
    showHileEff(true);
    tabs_.select(1);
}

void ActivityAthleticsBase::showHileEff(bool show) {
    if (!show) {
        // The exchange empties eff_ before the effect goes to the pool, so hiding twice returns it
        // once and the view keeps no reference to a pooled object.
        if (const Ref<UISprite> effect = std::exchange(eff_, {})) PoolManager::push(TYPE_UI_SPRITE, *effect);
        return;
    }
    // An effect already playing is kept, so selecting the tab repeatedly does not stack effects.
    if (!eff_) eff_ = UISprite::playOn(find<Node>("tabs/tab2"), "UI/Effect/10065", 1.0);
}

void ActivityAthleticsBase::selectViewById(int page) {
    const bool targets = page == 1;
    find<Node>("list").SetActive(targets);
    find<Node>("header").SetActive(targets);
    find<Node>("top/img34").SetActive(targets);
    if (targets) {
        find<Node>("list/Viewport/Content").setAnchoredPosition({0, 0});
        // The targets are asked for on each visit, so the rows follow the server's latest state.
        sendInfo();
        if (goodGiftView_) {
            // The rank rows go back to their pool whenever the targets are shown; the page object
            // itself stays for the next visit.
            goodGiftView_->recoveryItem();
            goodGiftView_->node().SetActive(false);
        }
        return;
    }
    // The page is made once and its race set once, as race_ does not change after onInit. It must
    // exist before the reply comes, since updateRankList drops a list that has no page to go to.
    if (!goodGiftView_) {
        goodGiftView_ = GoodGift::create();
        goodGiftView_->setTypeById(race_->tab);
        find<Node>("rankPage").addChild(goodGiftView_->node());
    }
    if (race_->type == TYPE_ATHLETICS_LV) Msg::serveractLevelRankList();
    if (race_->type == TYPE_ATHLETICS_WING) Msg::serveractWingRankList();
    if (race_->type == TYPE_ATHLETICS_GEM) Msg::serveractDiamondRankList();
    if (race_->type == TYPE_ATHLETICS_SOUL) Msg::serveractSoulBallRankList();
    goodGiftView_->node().SetActive(true);
}

bool ActivityAthleticsBase::isReached(const TierEntry& entry) const {
    const PlayerRecord& player = PlayerManager::player();
    if (race_->type == TYPE_ATHLETICS_LV) {
        const auto tier = ActivityModel::getLevelConfig().find(entry.index);
        // Level and zhuan must both suffice: level 90 with zhuan 1 fails a tier asking for level
        // 80 and zhuan 2.
        return tier && player.level >= tier->level && player.zhuan >= tier->zhuan;
    }
    if (race_->type == TYPE_ATHLETICS_WING)
        return ActivityModel::getWingLevel() >= ActivityModel::getCfgWingLevel(entry.index);
    const Area area = race_->type == TYPE_ATHLETICS_GEM ? AREA_GEM : AREA_SOUL_BEAD;
    const auto worn = ActivityModel::getGemOrSoulBead(area);
    const auto needed = race_->type == TYPE_ATHLETICS_GEM ? ActivityModel::getGemLevel(entry.index)
                                                          : ActivityModel::getSoulBallLevel(entry.index);
    // Nothing worn, or a tier without a known level, counts as not reached.
    return worn && needed && *worn >= *needed;
}

// Rebuilds the target page in the order claimable, unreached, taken, used up, each group by index.
// If tier 1 is taken, 2 and 4 are claimable and 3 is unreached, the rows read 2, 4, 3, 1.
void ActivityAthleticsBase::updateInfo() {
    std::vector<RaceRow> claimable, unreached, taken, allGone;
    for (TierEntry entry : storedTiers()) {
        // Tiers missing from the tables are dropped here, which lets AthleticsItem read its tier
        // without a check.
        if (!ActivityModel::hasTier(race_->type, entry.index)) continue;
        // The tier is marked on this copy only: the model keeps what the server said.
        if (isLevelRace(*race_) && entry.leftNum == 0) {
            allGone.push_back({"已领完", entry});
        } else if (!isReached(entry)) {
            // Gives the cell the same button flags as a taken tier, while the label still says
            // that the tier is unreached.
            entry.taken = 1;
            unreached.push_back({"未达成", entry});
        } else if (entry.taken == 0) {
            claimable.push_back({"领取", entry});
        } else {
            taken.push_back({"已领取", entry});
        }
    }
    itemList_.clear();
    for (std::vector<RaceRow>* group : {&claimable, &unreached, &taken, &allGone}) {
        std::ranges::stable_sort(*group, {}, [](const RaceRow& row) { return row.entry.index; });
        itemList_.insert(itemList_.end(), group->begin(), group->end());
    }
    Node& content = find<Node>("list/Viewport/Content");
    // The cell count must match itemList_ before the loop below indexes both by the same position.
    gridList_.resize(content, itemList_.size());
    for (std::size_t index = 0; index < itemList_.size(); ++index)
        gridList_.at(index).updateInfo(itemList_[index], *race_);
}

void ActivityAthleticsBase::countDownStart() {
    countDown_.start(node(), find<Text>("txtTime"), storedSeconds(), true);
}

void ActivityAthleticsBase::updateRankList(const std::vector<ServerActRankEntry>& list) {
    if (goodGiftView_) goodGiftView_->setData(list);
}

void ActivityAthleticsBase::recoveryItem() {
    if (goodGiftView_) goodGiftView_->recoveryItem();
}

void ActivityAthleticsBase::clearData() {
    showHileEff(false);
    // Only the reward slots inside the rows are given back; the rows stay and are filled again by
    // the next updateInfo.
    for (AthleticsItem* cell : gridList_.cells()) cell->clearData();
    // race_ is unchanged since the subscription, so updateEvent and countDownEvent name the same
    // events that requestServerData used.
    EventManager::RemoveModuleListener(updateEvent(), {this, &ActivityAthleticsBase::updateInfo});
    EventManager::RemoveModuleListener(countDownEvent(), {this, &ActivityAthleticsBase::countDownStart});
    if (isLevelRace(*race_)) countDown_.stop();
}

} // namespace jade
