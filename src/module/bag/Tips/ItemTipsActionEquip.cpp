/*
 * Builds the equipment body from the stored request: wearer, star and spirit gauges, a scrolling
 * attribute list and the descriptions. The view and add steps decide what is visible and how tall
 * the lists are; `calSize` then divides the height, and `sortPos` stacks the visible parts. The
 * tip type decides whose worn pieces count towards sets, and whether soul stones appear.
 */
#include "module/bag/Tips/ItemTipsActionEquip.h"

#include "component/Progress.h"
#include "component/Widgets.h"
#include "module/SoulStone/SoulStoneProxy.h"
#include "module/bag/Tips/ItemTipsProxy.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

constexpr std::string_view gold = "C99500FF", red = "FF0000FF", orange = "FF8811FF";
constexpr std::string_view grey = "938C83FF", darkGrey = "5D5D5DFF";

// `calSize` shortens the attribute list to keep the whole window within this height.
constexpr float maxWindowHeight = 720;
/// The stars or the spirit bar, and the gap below.
constexpr float gaugeHeight = TipsList::rowHeight + 10;
constexpr float luckGap = 5;

std::string textOf(const AttrLine& line) {
    return fmt::format("{}: {}", line.name, line.number);
}

/// "+12", or nothing when the attribute is not among the increments.
std::string incrementOf(const AttrLine& base, const AttrLines& increments) {
    // Matched by name, so the increments may come in another order or lack an attribute.
    const auto found = std::ranges::find(increments, base.name, &AttrLine::name);
    return found == increments.end() ? "" : "+" + found->number;
}

} // namespace

void ItemTipsActionEquip::Awake() {
    Node& templates = find<Node>("Bg/template");
    list_ = find<ScrollView>("Bg/equipNode/attrNode");
    attributes_ = {list_->content(), templates};
    descriptionLine_ = find<Node>("Bg/equipNode/desLine");
    descriptions_ = {find<Node>("Bg/equipNode/desNode"), templates};
    stars_ = find<Node>("Bg/equipNode/streng");
    spirit_ = find<Node>("Bg/equipNode/ghost");
}

void ItemTipsActionEquip::clearData() {
    ItemTipsActionBase::clearData();
    attributes_.clear();
    descriptions_.clear();
    // Scrolling is stopped before the content returns to the top, so that leftover motion doesn't
    // carry the next item's list away.
    list_->stopMovement();
    list_->content().setAnchoredPosition({0, 0});
}

// The add steps append to one list, so their order is the order on screen. `calSize` needs the
// finished lists and gauges, and `sortPos` needs the list height that `calSize` sets.
void ItemTipsActionEquip::viewContent() {
    find<Node>("Bg/equipNode").SetActive(true);
    setTypeLabel(BagManager::equipEnumname(row().areaOfBody));
    viewWearer();
    viewStars();
    viewSpirit();
    addBaseAttributes();
    addLuck();
    addRefinedAttributes();
    addRefiningSet();
    addSoulStones();
    addSuits();
    viewDescriptions();
    calSize();
    sortPos();
}

void ItemTipsActionEquip::viewWearer() {
    const PlayerRecord& player = PlayerManager::player();
    showLine("job", BagManager::jobEnumname(row().jobId), row().suits(player.job));
    showLine("sex", BagManager::sexEnumname(row().sex), row().suits(player.sex));
}

void ItemTipsActionEquip::viewStars() {
    const int level = item().strengLv();
    int places = item().equipData ? item().equipData->stars : row().maxStars;
    // A record can hold a strengthening level but no star places. The catalogue's number then
    // stands in: with 0 places, level 3 and `maxStars` 10, ten stars show and three are lit.
    if (places == 0 && level != 0) places = row().maxStars;

    stars_->SetActive(places != 0 && BagManager::isNotFurnace(row().areaOfBody));
    // Runs over all the star images, so that those lit or shown for an earlier piece are reset.
    for (int i = 1; i <= ItemTipsProxy::maxStart; ++i) {
        Image& star = stars_->find<Image>(fmt::format("imgStartLight_{}", i));
        star.SetActive(i <= places);
        star.setUrl(i <= level ? ItemTipsProxy::lightStar : ItemTipsProxy::normalStar);
    }
}

void ItemTipsActionEquip::viewSpirit() {
    const int level = item().ghostLv(), most = row().ghostNum;
    spirit_->SetActive(most != 0);
    // A piece without spirit levels has no bar, and the progress is not worked out against a
    // maximum of 0.
    if (most == 0) return;
    showProgress(spirit_->find<Image>("ProgressBar/imgProgressBar"), spirit_->find<Text>("txtper"), level,
                 most);
}

// One row per base attribute, with its gains from strengthening and spirit beside it. A gain whose
// name is not among the base attributes gets no row.
void ItemTipsActionEquip::addBaseAttributes() {
    const AttrLines strength = BagManager::strengAttr(item()), spirit = BagManager::ghostAttr(item());
    for (const AttrLine& line : BagManager::itemTipStr(item()))
        attributes_.addRow({.text = textOf(line),
                            .color = gold,
                            .strength = incrementOf(line, strength),
                            .ghost = incrementOf(line, spirit)});
}

void ItemTipsActionEquip::addLuck() {
    // The luck value lives in `equipData`, so a bare record ends here too.
    if (!item().equipData || item().equipData->xingyun <= 0) return;
    attributes_.addSeparator();
    attributes_.addRow({fmt::format("幸运: {}", item().equipData->xingyun), gold}, luckGap);
}

void ItemTipsActionEquip::addRefinedAttributes() {
    const auto lines = BagManager::getBaptizeAttr(item());
    // A missing and an empty result both end here, before a title could stand over nothing.
    if (!lines || lines->empty()) return;
    attributes_.addTitle({"洗炼属性:", red});
    for (const WashedLine& line : *lines)
        attributes_.addRow({.text = textOf(line), .color = gold, .maxBaptize = line.maxText});
}

// The set is counted over the player's own worn pieces for `body` and over the request's list for
// `otherPlayerBody`. For other tip types there is no list, and the block is left out. An
// incomplete set still appears, in dark grey.
void ItemTipsActionEquip::addRefiningSet() {
    const ItemList* worn =
        request().tipType == TipType::body ? PlayerManager::equipList() : otherWearersList();
    const auto set = worn ? BagManager::getBaptizeSuitAttr(item().id, worn) : std::nullopt;
    if (!set) return;
    attributes_.addTitle({.text = set->name + ":", .color = red, .isInactive = !set->state});
    for (const AttrLine& line : set->lines) attributes_.addRow({textOf(line), set->state ? gold : darkGrey});
}

void ItemTipsActionEquip::addSoulStones() {
    // Soul stones are looked up by body part and not by item, so they are shown just for `body`,
    // and there only if the part is unlocked.
    if (request().tipType != TipType::body) return;
    const auto part = SoulStoneProxy::isSoulStoneBody(item().bodyId, item().posId);
    if (!part || !SoulStoneProxy::isUnlockBody(*part)) return;
    attributes_.addTitle({"魂石属性:", red});
    for (const auto& [text, color] : SoulStoneProxy::getTipsSoulStoneAttr(*part))
        attributes_.addRow({text, color});
}

void ItemTipsActionEquip::addSuits() {
    // The request may name another wearer's job; without one, the player's own is used.
    const Job job = request().job.value_or(PlayerManager::player().job);
    if (const auto epic = BagManager::getEpicSuit(item().id, otherWearersList(), job, isWorn()))
        addSuit(*epic);
    // The epic suit is looked up for any piece, this second one for worn pieces alone.
    if (!isWorn()) return;
    if (const auto god = BagManager::getShen(item().id, otherWearersList(), job)) addSuit(*god);
}

void ItemTipsActionEquip::addSuit(const SuitTip& suit) {
    attributes_.addTitle({fmt::format("{}({}/{})", suit.name, suit.counted, suit.needed), orange});
    // Rows of the first tier are passed a gap of 0, those of later tiers `rowGap`.
    float gap = 0;
    for (const SuitEntry& tier : suit.entries) {
        for (const AttrLine& line : tier.attrStrList)
            attributes_.addRow(
                {.text = fmt::format("{}[{}]{}：{}", tier.tipDes, tier.totalNum, line.name, line.number),
                 .color = tier.state ? orange : grey,
                 .status = tier.state},
                gap);
        gap = TipsList::rowGap;
    }
}

void ItemTipsActionEquip::viewDescriptions() {
    const std::vector<std::string> lines = ItemTipsProxy::getEquipDec(item().id, row());
    descriptionLine_->SetActive(!lines.empty());
    find<Node>("Bg/equipNode/desNode").SetActive(!lines.empty());
    for (const std::string& line : lines) descriptions_.addParagraph(line);
}

// The gauges and descriptions keep their full height, and the attribute list gets what is left.
// With a frame of 256 and 100 of fixed parts, 720 - 256 - 100 = 364 remain: a list of 500 is cut
// to 364 and scrolls, while one of 200 is shown whole in a window of 556.
void ItemTipsActionEquip::calSize() {
    float fixed = descriptions_.height() + (descriptionLine_->GetActive() ? TipsList::separatorHeight : 0);
    for (const Ref<Node>& gauge : {stars_, spirit_})
        if (gauge->GetActive()) fixed += gaugeHeight;
    // If the fixed parts alone use up the height, the list gets 0 and not a negative size.
    const float room = std::max(maxWindowHeight - frameHeight() - fixed, 0.f);
    const float viewportHeight = std::min(attributes_.height(), room);

    list_->node().setSize(Vertical, viewportHeight);
    // The content keeps its full height inside the shorter viewport; the difference is what can be
    // scrolled.
    list_->content().setSize(Vertical, attributes_.height());
    setBodyHeight(fixed + viewportHeight);
}

// The pen starts at `beginNode` and moves down, towards smaller y. A hidden part neither moves nor
// uses up space.
void ItemTipsActionEquip::sortPos() {
    Vec2 pen = find<Node>("Bg/equipNode/beginNode").anchoredPosition();
    const auto place = [&pen](Node& part, float height, float gapAbove = 0) {
        if (!part.GetActive()) return;
        part.setAnchoredPosition({pen.x, pen.y - gapAbove});
        // `gapAbove` is not subtracted again, because the height passed for the separator already
        // covers it.
        pen.y -= height;
    };
    place(*stars_, gaugeHeight);
    place(*spirit_, gaugeHeight);
    place(*list_, list_->getSize().y);
    place(*descriptionLine_, TipsList::separatorHeight, TipsList::gapOverSeparator);
    place(find<Node>("Bg/equipNode/desNode"), descriptions_.height());
}

bool ItemTipsActionEquip::isWorn() const {
    return request().tipType == TipType::body || request().tipType == TipType::otherPlayerBody;
}

// The pointer leads into the stored request, so it must not be kept beyond the next `view` or
// `clearData`.
const ItemList* ItemTipsActionEquip::otherWearersList() const {
    return request().tipType == TipType::otherPlayerBody ? &request().equipList : nullptr;
}

} // namespace jade
