#include "module/bag/Tips/ItemTipsActionEquip.h"

#include "component/Widgets.h"
#include "module/SoulStone/SoulStoneProxy.h"
#include "module/bag/Tips/ItemTipsProxy.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"

namespace jade {
namespace {

constexpr std::string_view gold = "C99500FF", red = "FF0000FF", orange = "FF8811FF";
constexpr std::string_view grey = "938C83FF", darkGrey = "5D5D5DFF";

constexpr float maxWindowHeight = 720;
/// Under the stars, and under the spirit bar.
constexpr float gaugeGap = 10;
constexpr float luckGap = 5;

std::string textOf(const AttrLine& line) {
    return fmt::format("{}: {}", line.name, line.number);
}

/// "+12", or nothing when the attribute is not among the increments.
std::string incrementOf(const AttrLine& base, const AttrLines& increments) {
    const auto found = std::ranges::find(increments, base.name, &AttrLine::name);
    return found == increments.end() ? "" : "+" + found->number;
}

} // namespace

void ItemTipsActionEquip::Awake() {
    Node& templates = find<Node>("Bg/template");
    attributes_ = {find<Node>("Bg/equipNode/attrNode/Content"), templates};
    descriptions_ = {find<Node>("Bg/equipNode/desNode"), templates};
    stars_ = find<Node>("Bg/equipNode/streng");
    spirit_ = find<Node>("Bg/equipNode/ghost");
}

void ItemTipsActionEquip::clearData() {
    ItemTipsActionBase::clearData();
    attributes_.clear();
    descriptions_.clear();
    ScrollView& list = find<ScrollView>("Bg/equipNode/attrNode");
    list.stopMovement();
    list.content().setAnchoredPosition({0, 0});
}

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
    arrange();
}

void ItemTipsActionEquip::viewWearer() {
    const PlayerRecord& player = PlayerManager::player();
    showLine("job", BagManager::jobEnumname(row().jobId), row().suits(player.job));
    showLine("sex", BagManager::sexEnumname(row().sex), row().suits(player.sex));
}

void ItemTipsActionEquip::viewStars() {
    const int level = item().strengLv();
    int places = item().equipData ? item().equipData->stars : row().maxStars;
    if (places == 0 && level != 0) places = row().maxStars;

    stars_->SetActive(places != 0 && BagManager::isNotFurnace(row().areaOfBody));
    for (int i = 1; i <= ItemTipsProxy::maxStart; ++i) {
        Image& star = stars_->find<Image>(fmt::format("imgStartLight_{}", i));
        star.SetActive(i <= places);
        star.setUrl(i <= level ? ItemTipsProxy::lightStar : ItemTipsProxy::normalStar);
    }
}

void ItemTipsActionEquip::viewSpirit() {
    const int level = item().ghostLv(), most = row().ghostNum;
    spirit_->SetActive(most != 0);
    if (most == 0) return;
    spirit_->find<Image>("ProgressBar/imgProgressBar").setFillAmount(static_cast<double>(level) / most);
    spirit_->find<Text>("txtper").setText(fmt::format("{}/{}", level, most));
}

void ItemTipsActionEquip::addBaseAttributes() {
    const AttrLines strength = BagManager::strengAttr(item()), spirit = BagManager::ghostAttr(item());
    for (const AttrLine& line : BagManager::itemTipStr(item()))
        attributes_.addRow({.text = textOf(line),
                            .color = gold,
                            .strength = incrementOf(line, strength),
                            .ghost = incrementOf(line, spirit)});
}

void ItemTipsActionEquip::addLuck() {
    if (!item().equipData || item().equipData->xingyun <= 0) return;
    attributes_.addSeparator();
    attributes_.addRow({fmt::format("幸运: {}", item().equipData->xingyun), gold}, luckGap);
}

void ItemTipsActionEquip::addRefinedAttributes() {
    const auto lines = BagManager::getBaptizeAttr(item());
    if (!lines || lines->empty()) return;
    attributes_.addTitle({"洗炼属性:", red});
    for (const WashedLine& line : *lines)
        attributes_.addRow({.text = textOf(line), .color = gold, .maxBaptize = line.maxText});
}

void ItemTipsActionEquip::addRefiningSet() {
    const ItemList* worn =
        request().tipType == TipType::body ? PlayerManager::equipList() : otherWearersList();
    const auto set = worn ? BagManager::getBaptizeSuitAttr(item().id, worn) : std::nullopt;
    if (!set) return;
    attributes_.addTitle({.text = set->name + ":", .color = red, .isInactive = !set->state});
    for (const AttrLine& line : set->lines) attributes_.addRow({textOf(line), set->state ? gold : darkGrey});
}

void ItemTipsActionEquip::addSoulStones() {
    if (request().tipType != TipType::body) return;
    const auto part = SoulStoneProxy::isSoulStoneBody(item().bodyId, item().posId);
    if (!part || !SoulStoneProxy::isUnlockBody(*part)) return;
    attributes_.addTitle({"魂石属性:", red});
    for (const auto& [text, color] : SoulStoneProxy::getTipsSoulStoneAttr(*part))
        attributes_.addRow({text, color});
}

void ItemTipsActionEquip::addSuits() {
    const Job job = request().job.value_or(PlayerManager::player().job);
    if (const auto epic = BagManager::getEpicSuit(item().id, otherWearersList(), job, isWorn()))
        addSuit(*epic);
    if (!isWorn()) return;
    if (const auto god = BagManager::getShen(item().id, otherWearersList(), job)) addSuit(*god);
}

void ItemTipsActionEquip::addSuit(const SuitTip& suit) {
    attributes_.addTitle({fmt::format("{}({}/{})", suit.name, suit.counted, suit.needed), orange});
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
    for (const auto* part : {"Bg/equipNode/desNode", "Bg/equipNode/desLine"})
        find<Node>(part).SetActive(!lines.empty());
    for (const std::string& line : lines) descriptions_.addParagraph(line);
}

void ItemTipsActionEquip::arrange() {
    const Node& block = find<Node>("Bg/equipNode");
    const Vec2 origin = block.find<Node>("beginNode").anchoredPosition();
    float used = 0;
    const auto place = [&](Node& part, float gapAbove, float height) {
        part.setAnchoredPosition(origin - Vec2(0, used + gapAbove));
        used += height;
    };
    for (Node* gauge : {stars_.get(), spirit_.get()})
        if (gauge->GetActive()) place(*gauge, 0, TipsList::rowHeight + gaugeGap);

    Node& separator = block.find<Node>("desLine");
    const float separatorHeight = separator.GetActive() ? TipsList::separatorHeight : 0;
    const float room = maxWindowHeight - frameHeight() - used - separatorHeight - descriptions_.height();
    const float viewportHeight = std::min(attributes_.height(), std::max(room, 0.f));
    ScrollView& list = block.find<ScrollView>("attrNode");
    list.node().setSize(Vertical, viewportHeight);
    list.content().setSize(Vertical, attributes_.height());
    place(list, 0, viewportHeight);

    place(separator, TipsList::gapOverSeparator, separatorHeight);
    place(block.find<Node>("desNode"), 0, descriptions_.height());
    setBodyHeight(used);
}

bool ItemTipsActionEquip::isWorn() const {
    return request().tipType == TipType::body || request().tipType == TipType::otherPlayerBody;
}

const ItemList* ItemTipsActionEquip::otherWearersList() const {
    return request().tipType == TipType::otherPlayerBody ? &request().equipList : nullptr;
}

} // namespace jade
