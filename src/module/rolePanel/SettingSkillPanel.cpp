/*
 * Lets the player fill the quick bar: a slot is selected, then a skill or an item from the offered
 * list is put into it. Putting and clearing only send a message; the icons change when skillQuick
 * receives the server's bar, stores it in QuickBar and redraws. As QuickBar outlives the editor, a
 * bar that arrives while the editor is closed is drawn by the next onShow. Slots share one
 * numbering from 0, the skill slots first and the item slots after them.
 */
#include "module/rolePanel/SettingSkillPanel.h"

#include "common/SkillTables.h"
#include "component/Widgets.h"
#include "module/misc/Tip.h"
#include "module/rolePanel/SkillPanel.h"
#include "store/ItemTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr auto plainBack = "UI/Common/skillIconBg2";
constexpr auto selectedBack = "UI/Common/skillIconBgSelected";

/// The quick bar as the server last sent it, kept for the whole run.
struct QuickBar : Singleton<QuickBar> {
    // In slot order; it may be shorter than the number of slots, and an id of 0 is drawn as an
    // empty slot.
    std::vector<std::int64_t> currentSkillList;
    std::vector<std::string> currentItemList;
    // Counted from 1, unlike the editor's own indices, and empty until a slot has been chosen from
    // outside.
    std::optional<int> lastSkillSelectIndex;
};

} // namespace

void SkillChoice::onInit(std::string_view icon, std::string_view name, Callback<> tap) {
    find<Image>("icon").setUrl(icon, true);
    find<Text>("txtName").setText(name);
    node().get<Button>().setClick(std::move(tap));
}

// Each message replaces the whole bar. Entries beyond the number of slots are dropped, so the
// lists never outgrow what redrawSlots can place.
void SettingSkillPanel::skillQuick(const server::skillQuick& message) {
    QuickBar& bar = QuickBar::instance();
    bar.currentSkillList.clear();
    bar.currentItemList.clear();
    for (const auto& entry : message.skill)
        if (bar.currentSkillList.size() < skillSlots) bar.currentSkillList.push_back(entry.id);
    for (const auto& entry : message.item)
        if (bar.currentItemList.size() < itemSlots) bar.currentItemList.push_back(entry.id);
    if (SettingSkillPanel* editor = ifShown()) editor->redrawSlots();
}

// Returned by reference because callers write through it: RolePanel::showSkillSetting sets the
// slot here before the editor opens.
std::optional<int>& SettingSkillPanel::lastSkillSelectIndex() {
    return QuickBar::instance().lastSkillSelectIndex;
}

void SettingSkillPanel::onInit() {
    for (int index = 0; index < skillSlots + itemSlots; ++index)
        slot(index).get<Button>().setClick(this, &SettingSkillPanel::selectSlot, index);
    // Switching modes turns one toggle off and the other on; only the one turned on acts, so a
    // switch fills the list once.
    find<Toggle>("btnSkill").setClick(this, [this](bool isOn) {
        if (isOn) onSkill();
    });
    find<Toggle>("btnItem").setClick(this, [this](bool isOn) {
        if (isOn) onItem();
    });
    find<Button>("btnClear").setClick([] { Msg::skillClearSetting(); });
    find<Button>("btnShowList").setClick([] { SkillPanel::instance().show(); });
    find<Text>("txt33").setText(
        "选择右栏技能槽位后再选择<color=#00ff00>技能</color>或<color=#00ff00>物品</color>将其放入快捷栏");
}

void SettingSkillPanel::onShow() {
    onSkill();
    redrawSlots();
}

// A slot's number is its position among the container's children, so their order in the prefab is
// part of the contract. The check stops a prefab with a different count before any index is used.
Node& SettingSkillPanel::slot(int index) const {
    const auto children = find<Node>("container").children();
    ensure(std::ssize(children) == skillSlots + itemSlots, "the quick-bar editor needs ten slots");
    return *children.at(static_cast<std::size_t>(index));
}

void SettingSkillPanel::redrawSlots() {
    const QuickBar& bar = QuickBar::instance();
    for (int index = 0; index < skillSlots; ++index) {
        // A slot past the end of the list is treated as id 0. An id that has no row in the skill
        // table ends the same way, with the icon hidden.
        const std::int64_t id =
            index < std::ssize(bar.currentSkillList) ? bar.currentSkillList[std::size_t(index)] : 0;
        const auto skill = id != 0 ? excel::skill::Skill.find(id) : nullptr;
        Image& icon = slot(index).find<Image>("icon");
        icon.node().SetActive(skill != nullptr);
        if (skill) icon.setUrl(skill->iconPath(), true);
    }
    for (int index = 0; index < itemSlots; ++index) {
        const std::string id =
            index < std::ssize(bar.currentItemList) ? bar.currentItemList[std::size_t(index)] : "";
        const auto item = id.empty() ? nullptr : excel::Item.find(id);
        // Item slots follow the skill slots, so item place 0 is drawn in slot skillSlots.
        Image& icon = slot(skillSlots + index).find<Image>("icon");
        icon.node().SetActive(item != nullptr);
        if (item) icon.setUrl("UI/Icon/Items/" + item->icon, true);
    }
}

// The former slot is reset before the new one is marked; in the reverse order, a second tap on the
// same slot would leave it unmarked.
void SettingSkillPanel::selectSlot(int index) {
    if (currentSelectedIndex_) slot(*currentSelectedIndex_).get<Image>().setUrl(plainBack, true);
    currentSelectedIndex_ = index;
    slot(index).get<Image>().setUrl(selectedBack, true);
}

// Both ends are inclusive; slots outside the range are hidden, not removed, and keep their icons.
void SettingSkillPanel::showSlots(int from, int to) {
    for (int index = 0; index < skillSlots + itemSlots; ++index)
        slot(index).SetActive(index >= from && index <= to);
}

/// The two mode buttons show which list is offered, whoever chose it.
void SettingSkillPanel::markMode(bool isSkill) {
    // Set without notifying, as the toggles' handlers would otherwise call back into onSkill or
    // onItem, which call this.
    find<Toggle>("btnSkill").setIsOnWithoutNotify(isSkill);
    find<Toggle>("btnItem").setIsOnWithoutNotify(!isSkill);
}

void SettingSkillPanel::onSkill() {
    markMode(true);
    const std::optional<int>& last = lastSkillSelectIndex();
    // Turns the stored number into an index and keeps it among the skill slots: 3 selects index 2,
    // 0 selects index 0, and a number that is too large selects the last skill slot. With nothing
    // stored, the first slot is taken.
    selectSlot(last ? std::clamp(*last - 1, 0, skillSlots - 1) : 0);
    Node& list = find<Node>("choices/Viewport/Content");
    // Emptied before the early return, so that items offered earlier do not remain when the skill
    // panel has no list yet.
    choices_.show(list, 0);
    const SkillPanel* skills = SkillPanel::ifBuilt();
    if (!skills || !skills->hasList()) return;
    std::vector<std::pair<std::int64_t, RowPtr<SkillRow>>> offered;
    for (const auto& row : skills->skillList()) {
        const auto skill = excel::skill::Skill.find(row.skillID);
        // Offered are skills that have a table row, are not passive and have a level above 0.
        if (skill && !skill->isPassive() && row.level > 0) offered.emplace_back(row.skillID, skill);
    }
    choices_.show(list, offered.size());
    for (std::size_t index = 0; index < offered.size(); ++index) {
        const auto& [id, skill] = offered[index];
        // The id is copied into the handler, because `offered` is gone by the time of the tap.
        choices_.at(index).onInit(skill->iconPath(), skill->name, {this, [this, id = id] { putSkill(id); }});
    }
    showSlots(0, skillSlots - 1);
}

// Takes its choices from the item table, by the `quick` mark, not from what the player owns. It
// starts at the first item slot, since the remembered slot applies to skills only.
void SettingSkillPanel::onItem() {
    markMode(false);
    selectSlot(skillSlots);
    Node& list = find<Node>("choices/Viewport/Content");
    std::vector<std::pair<std::string, RowPtr<ItemRow>>> offered;
    for (const auto& [id, item] : excel::Item)
        if (item->quick) offered.emplace_back(id, item);
    choices_.show(list, offered.size());
    for (std::size_t index = 0; index < offered.size(); ++index) {
        const auto& [id, item] = offered[index];
        choices_.at(index).onInit("UI/Icon/Items/" + item->icon, item->name,
                                  {this, [this, id = id] { putItem(id); }});
    }
    showSlots(skillSlots, skillSlots + itemSlots - 1);
}

// Refuses with a hint when no slot or an item slot is selected. A skill slot's index is sent as it
// is, from 0.
void SettingSkillPanel::putSkill(std::int64_t skillId) {
    if (!currentSelectedIndex_ || *currentSelectedIndex_ >= skillSlots)
        return Tip::show("请先选择右栏快捷技能槽位");
    Msg::skillSetting(skillId, *currentSelectedIndex_);
}

void SettingSkillPanel::putItem(const std::string& itemId) {
    if (!currentSelectedIndex_ || *currentSelectedIndex_ < skillSlots)
        return Tip::show("请先选择右栏快捷道具槽位");
    // The server counts item slots from 0 on their own, so slot skillSlots + 1 is sent as 1.
    Msg::skillSettingItem(itemId, *currentSelectedIndex_ - skillSlots);
}

} // namespace jade
