/*
 * Fills the role tab from a player record, a worn list and an attribute block, and composes the
 * texts of the two suit tips. updateView sets everything; updateEquip and delEquip then touch the
 * slots concerned, redraw the figure's weapon or clothes only if such a piece is among them, and
 * look up the suit icons again. The record of the last updateView stays in playerData_ and
 * supplies class and sex, with the hero's own record standing in before that. The worn slots give
 * way while the fashion panel is open, and resetRoleView brings them back.
 */
#include "module/rolePanel/RoleView.h"

#include "component/Progress.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "module/bag/Tips/ItemPanel.h"
#include "module/bag/Tips/SuitTips.h"
#include "module/fashion/FashionPanel.h"
#include "module/rolePanel/RoleModelView.h"
#include "module/titleSystem/TitleSystemPanel.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "store/SuitTables.h"
#include "store/Suits.h"
#include "wire/Msg.h"

#include <cmath>

namespace jade {
namespace {

constexpr std::string_view luckLabel = "幸\u3000    运：";
constexpr std::string_view curseLabel = "诅\u3000    咒：";

std::string pair(std::int64_t low, std::int64_t high) {
    return fmt::format("{}-{}", low, high);
}

// The fill and the text are children of the bar, so "hpProgressBar" with "imgRed" is looked up as
// "hpProgressBar/imgRed".
void showBar(Node& root, std::string_view bar, std::string_view text, std::string_view fill, std::int64_t now,
             std::int64_t most) {
    showProgress(root.find<Image>(fmt::format("{}/{}", bar, fill)),
                 root.find<Text>(fmt::format("{}/{}", bar, text)), now, most);
}

// The upper end of the one attack that belongs to the class; 0 for a class outside the three.
std::int64_t classAttackMax(const AttrBlock& attr, Job job) {
    switch (job) {
    case JOB_WARRIOR: return attr.wugongMax;
    case JOB_MASTER: return attr.mogongMax;
    case JOB_TAOIST: return attr.daogongMax;
    default: return 0;
    }
}

// Each line brings its own leading line break, so the result is appended straight to a heading,
// and no lines give an empty text.
std::string attrLines(const AttrLines& lines) {
    std::string text;
    for (const AttrLine& line : lines)
        text += fmt::format("\n\t<color=#01F439FF>{}：{}</color>", line.name, line.number);
    return text;
}

/// A tier of the top suit, for the current section of its tip.
std::string epicBlock(const SuitEntry& entry) {
    // The colour opened with the state word is closed only by the return, so it also covers the
    // attribute lines: green for an active tier, grey for an inactive one. Whoever adds a tag in
    // between has to keep the pairs balanced.
    std::string text = fmt::format("\n<color=#FF8811FF>{}[{}]</color>{}", entry.tipDes, entry.totalNum,
                                   entry.state ? "<color=#01F439FF>(激活)" : "<color=#938C83FF>(未激活)");
    for (const AttrLine& line : entry.attrStrList) text += fmt::format("\n\t{}：{}", line.name, line.number);
    return text + "</color>";
}

// Like epicBlock, but with a counter. A tier with 4 of 6 pieces and no active state shows "(4/6)"
// in red and its lines in grey; an active one is green throughout after its name. The last colour
// tag stays open until the return.
std::string epicNextBlock(const SuitEntry& entry) {
    const std::string_view colour = entry.state ? "#01F439FF" : "#FF0000FF";
    std::string text =
        fmt::format("\n<color=#FF8811FF>{}</color><color={}>({}/{})</color><color={}>", entry.tipDes, colour,
                    entry.playerNum, entry.totalNum, entry.state ? "#01F439FF" : "#938C83FF");
    for (const AttrLine& line : entry.attrStrList) text += fmt::format("\n\t{}：{}", line.name, line.number);
    return text + "</color>";
}

Job heroJob() {
    return PlayerManager::player().job;
}

} // namespace

void showSuitIcons(Node& root, const RowPtr<SuitRow>& epic, const RowPtr<SuitRow>& god) {
    // A null row hides the icon and leaves its picture alone; a later row turns it on again.
    const auto showIcon = [&root](std::string_view name, const RowPtr<SuitRow>& row) {
        Image& icon = root.find<Image>(name);
        icon.node().SetActive(row != nullptr);
        if (row) icon.setUrl("UI/Icon/suitIcon/" + row->icon, true);
    };
    showIcon("suitIcon1", epic);
    showIcon("suitIcon2", god);
}

// The figure is attached to its container before its own onInit is called. Both suit icons start
// hidden and appear once refreshSuitIcons finds a tier for them.
void RoleView::onInit() {
    slots_.bind(node());
    roleModelView = RoleModelView::create();
    find<Node>("roleModelContainer").addChild(*roleModelView);
    roleModelView->node().setPos(0, 0);
    roleModelView->onInit();
    find<Node>("suitIcon1").SetActive(false);
    find<Node>("suitIcon2").SetActive(false);
    find<Button>("suitIcon1").setClick([] { ShowSuitEpic(); });
    find<Button>("suitIcon2").setClick([] { ShowSuitShen(); });
    find<Button>("btnFashion").setClick(this, &RoleView::onFashion);
    find<Button>("btnTitle").setClick(this, &RoleView::onTitle);
}

void RoleView::updateView(const PlayerRecord* record, const ItemList* worn, const AttrBlock* attr) {
    if (record) {
        // Stored before the calls below, because updteProperty and applyLook take the class and
        // the sex from playerData_.
        playerData_ = *record;
        find<Text>("txtUserName").setText(record->name);
        find<Text>("txtGrade").setText(fmt::format("{}级", record->level));
    }
    updteProperty(attr);
    slots_.fill(worn ? *worn : ItemList{},
                {this, [](Grid& slot) {
                     if (slot.data())
                         ItemPanel::open({.itemData = makeItem(*slot.data()), .tipType = TipType::body});
                 }});
    applyLook(true, true);
    refreshSuitIcons();
}

void RoleView::updateWingMode(int wingId, Sex sex) {
    roleModelView->updateWingMode(wingId, sex);
}

// PlayerManager must already hold the change when this runs: the slots are updated from the list
// passed in, but applyLook and refreshSuitIcons read the stored equipment.
void RoleView::updateEquip(const ItemList& changed) {
    slots_.update(changed,
                  {this, [](Grid& slot) {
                       if (slot.data())
                           ItemPanel::open({.itemData = makeItem(*slot.data()), .tipType = TipType::body});
                   }});
    // Only position 1 of an area counts, the same position that applyLook asks for. A changed
    // ring, for instance, leaves both flags false and the figure untouched.
    const auto at = [&changed](Area area) {
        return std::ranges::any_of(
            changed, [area](const ItemPtr& piece) { return piece->bodyId == area && piece->posId == 1; });
    };
    applyLook(at(AREA_WEAPON), at(AREA_CLOTHING));
    refreshSuitIcons();
}

// Here too the removal must already be in PlayerManager; otherwise applyLook would find the piece
// again and keep it on the figure. If an outfit is worn in that area, it stays visible whatever
// piece was removed.
void RoleView::delEquip(const ItemList& removed) {
    slots_.remove(removed);
    const auto at = [&removed](Area area) {
        return std::ranges::any_of(
            removed, [area](const ItemPtr& piece) { return piece->bodyId == area && piece->posId == 1; });
    };
    applyLook(at(AREA_WEAPON), at(AREA_CLOTHING));
    refreshSuitIcons();
}

void RoleView::applyLook(bool weapon, bool clothes) {
    const Sex sex = playerData_ ? playerData_->sex : PlayerManager::player().sex;
    const Job job = playerData_ ? playerData_->job : PlayerManager::player().job;
    // The outfit wins over the piece: an outfit id is looked up at once, and the worn piece is
    // asked for only without one. With neither, the result is null, and the model view is still
    // called with it.
    const auto rowOf = [](std::optional<std::string> outfit, Area area) -> RowPtr<ItemRow> {
        if (outfit) return BagManager::getItemDataById(*outfit);
        const ItemPtr piece = PlayerManager::getEquipByArea(area, 1);
        return piece ? BagManager::getItemDataById(piece->id) : nullptr;
    };
    // The temporary RowPtr behind get() lives until the call returns, so the raw pointer is meant
    // for the duration of that call.
    if (weapon)
        roleModelView->updteWeaponMode(rowOf(PlayerManager::getFashionWeaponId(), AREA_WEAPON).get(), sex,
                                       job);
    if (clothes)
        roleModelView->updateClothesMode(rowOf(PlayerManager::getFashionClothId(), AREA_CLOTHING).get(), sex,
                                         job);
}

void RoleView::refreshSuitIcons() {
    // The tiers follow the hero's class and PlayerManager's own equipment, not a list passed to
    // updateView. A tier that is null hides its icon.
    const SuitTiers tiers = PlayerManager::Suit(heroJob());
    shenCf_ = tiers.god;
    baiEquipCf_ = tiers.epic;
    showSuitIcons(node(), baiEquipCf_, shenCf_);
}

void RoleView::updteProperty(const AttrBlock* attr) {
    if (!attr) return;
    const Job job = playerData_ ? playerData_->job : heroJob();
    // The maxima serve as current values too, so a block that is not the hero's present one shows
    // full bars: maxHp 1200 gives 1200 of 1200.
    std::int64_t hp = attr->maxHp, maxHp = attr->maxHp, mp = attr->maxMp, maxMp = attr->maxMp;
    std::int64_t force = attr->maxNeigong, maxForce = attr->maxNeigong;
    const auto& current = PlayerManager::player().roleAttr;
    // Live values are taken only if the hero is in the scene and the block equals the player's
    // current attributes. The comparison is by content, not by address, so a copy of the hero's
    // block qualifies. With 300 health left of 1200, the bar then shows 300 of 1200.
    if (const ObjHuman* hero = GameScene::hero(); hero && current && *current == *attr) {
        hp = hero->hp();
        maxHp = hero->maxHp;
        mp = hero->mp();
        maxMp = hero->maxMp;
        force = hero->neigong();
        maxForce = hero->maxNeigong;
    }
    showBar(node(), "hpProgressBar", "txtHP", "imgRed", hp, maxHp);
    showBar(node(), "mpProgressBar", "txtMP", "imgBlue", mp, maxMp);
    showBar(node(), "intermalProgressBar", "txtInternalValue", "imgYellow", force, maxForce);
    find<Text>("txtPDEF").setText(pair(attr->wufangMin, attr->wufangMax));
    find<Text>("txtMDEF").setText(pair(attr->mofangMin, attr->mofangMax));
    find<Text>("txtAD").setText(pair(attr->wugongMin, attr->wugongMax));
    find<Text>("txtMATK").setText(pair(attr->mogongMin, attr->mogongMax));
    find<Text>("txtSC").setText(pair(attr->daogongMin, attr->daogongMax));
    find<Text>("txtAccuracy").setText(attr->zhunque);
    // The sign is carried by the label and the number is shown without it: -3 reads as the curse
    // label with 3, while 0 counts as luck. Widening to 64 bits before abs keeps the lowest 32-bit
    // value representable.
    find<Text>("txtCurseL").setText(attr->xingyun >= 0 ? luckLabel : curseLabel);
    find<Text>("txtCurse").setText(std::abs(static_cast<std::int64_t>(attr->xingyun)));
    find<Text>("txtDodge").setText(attr->shanbi);
    find<Text>("txtCriticalStrike").setText(attr->baoli);
    // Hundredths of a percent, rounded up: 1250 becomes 12.5 and shows as 13%. The division is
    // done in double, since an integer one would drop the remainder before ceil could see it.
    find<Text>("txtCritValue")
        .setText(
            fmt::format("{}%", static_cast<std::int64_t>(std::ceil(static_cast<double>(attr->baolv) / 100))));
    find<Text>("txtATKValue").setText(classAttackMax(*attr, job));
}

// Needs the figure that onInit attached, as the holder is found by a path through it. The old
// effect is destroyed first, so effects do not pile up, and an empty argument just clears the
// holder.
void RoleView::updateFootprintMode(std::optional<std::string_view> effect) {
    Node& holder = find<Node>("roleModelContainer/RoleModel(Clone)/footPrint");
    for (Node* child : holder.children()) child->destroy();
    if (!effect) return;
    UISprite& sprite = UISprite::create();
    holder.addChild(sprite);
    sprite.load(*effect, 1.0);
    sprite.node().setScale(1.8f, 1.8f);
}

// RolePanel calls this on every tab selection as well, so changing tabs also ends a fitting. The
// fashion panel is hidden before the worn slots return to its place.
void RoleView::resetRoleView() {
    FashionPanel::hideIfShown();
    refreshEquipGrid(true);
}

// ifShown decides between the two taps, not whether the panel was ever built: a panel that was
// built earlier and hidden again counts as a first tap. The fitting list is emptied before the
// query goes out.
void RoleView::onFashion() {
    // A second tap goes back to the worn pieces.
    if (FashionPanel::ifShown()) return resetRoleView();
    // The outfits open in the reply; meanwhile the worn pieces give way to them.
    FashionPanel::instance().fittingList = {};
    Msg::shizhuangQuery();
    refreshEquipGrid(false);
}

void RoleView::onTitle() {
    // The collection opens at once; the reply fills it and hides this window.
    Msg::chenghaoQuery();
    TitleSystemPanel::instance().show();
}

void RoleView::ShowSuitShen(const ItemList* worn, std::optional<Job> job) {
    instance();
    // Without progress to report, the function returns before the tip is shown, so no empty tip
    // opens. The worn list and the class are passed on as they came, absent or not.
    const auto progress = BagManager::shenButton(worn, job);
    if (!progress) return;
    SuitTips::instance().show();
    const std::string current = fmt::format("<color=#FF8811FF>当前套装属性\n{}</color>{}",
                                            progress->current.name, attrLines(progress->current.lines));
    // No next tier means that the top is reached; the section then says so and repeats the current
    // tier's lines.
    const std::string next = progress->next
                                 ? fmt::format("<color=#FF8811FF>下阶套装属性\n{}</color>{}",
                                               progress->next->name, attrLines(progress->next->lines))
                                 : fmt::format("<color=#FF8811FF>下阶套装属性\n已满阶</color>{}",
                                               attrLines(progress->current.lines));
    SuitTips::instance().updateSuitData(
        "<color=#FF8811FF>神套装属性</color>",
        "<color=#CFBD88FF>神套装说明：\n1、神套装部位:头盔、项链、戒指*2、手镯*2、腰带、鞋子8个部位；\n2、同时穿戴8个部位装备可激活套装属性；\n3、同部位高等级装备可代替低等级部位；\n4、套装等级越高，加成属性越多；</color>",
        current, next);
}

// Unlike the god suit's tip, this one opens in any case. Its current section lists all tiers it is
// given, active or not, and the next section depends on the pending places below.
void RoleView::ShowSuitEpic(const ItemList* worn, std::optional<Job> job) {
    instance();
    EpicSuitProgress progress = BagManager::epicSuitButton(worn, job);
    SuitTips::instance().show();
    std::string current = "<color=#FF8811FF>当前套装属性</color>";
    for (const SuitEntry& entry : progress.current) current += epicBlock(entry);

    std::string next;
    auto& pending = progress.next;
    // The third place decides: a list that is too short or has nothing there counts as complete.
    // Testing the size first keeps pending[2] within bounds, and the other branch can then index
    // places 0 and 1 as well. A complete set shows its active tiers once more.
    const bool isFull = pending.size() < 3 || !pending[2];
    if (isFull) {
        next = "<color=#FF8811FF>下阶套装属性(已满阶)</color>";
        for (const SuitEntry& entry : progress.current)
            if (entry.state) next += epicBlock(entry);
    } else {
        // A family that is reached leaves its place empty among the next tiers: the reached tier stands in.
        const auto standIn = [&progress](std::size_t index) {
            // A copy, so the current section's entry is unchanged. Its count is raised to the
            // total, which makes a tier of 6 read "(6/6)".
            SuitEntry entry = progress.current.at(index);
            entry.playerNum = entry.totalNum;
            return entry;
        };
        // With the first place empty and the second filled, only the first is replaced. With the
        // second empty and two current tiers, both are: {none, none, C} becomes {current 0,
        // current 1, C}. If there are too few current tiers to stand in, the gap remains and the
        // loop below passes over it.
        if (!pending[0] && pending[1] && !progress.current.empty()) pending[0] = standIn(0);
        if (!pending[1] && progress.current.size() >= 2) {
            pending[0] = standIn(0);
            pending[1] = standIn(1);
        }
        next = "<color=#FF8811FF>下阶套装属性</color>";
        for (const auto& entry : pending)
            if (entry) next += epicNextBlock(*entry);
    }
    // The suit's display word comes from the first Bai tier of the given class, or of the hero's
    // class if none is given. Without such a row the word is empty, and the title and the
    // description are still shown.
    const Job wearer = job.value_or(heroJob());
    const auto bai = suitTier(wearer, EquipType::Bai, 1);
    const std::string word = bai ? bai->tipdes : std::string();
    SuitTips::instance().updateSuitData(
        fmt::format("<color=#FF8811FF>{}套装属性</color>", word),
        fmt::format(
            "<color=#CFBD88FF>{0}套装说明：\n1、{0}套装部位:武器、衣服、面甲、护膝、护肩、吊坠6个部位；\n2、同部位高等级装备可代替低等级部位；\n3、套装等级越高，加成属性越多；</color>",
            word),
        current, next);
}

} // namespace jade
