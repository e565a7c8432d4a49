/*
 * Draws the hero's skills from the lists that the server sends and shows the details of one chosen
 * skill. Each list goes from `skillQuery` to `receive`, which sorts and stores it, fills one cell
 * per row and then picks the skill for the detail texts. The cells and `skillList_` share their
 * indexes, so both must change together. A tap on a cell comes back through its `select` callback
 * to `showSkillInfo`, while the automatic-use switch only sends a request.
 */
#include "module/rolePanel/SkillPanel.h"

#include "common/SkillTables.h"
#include "component/Progress.h"
#include "component/Widgets.h"
#include "module/rolePanel/SettingSkillPanel.h"
#include "module/systemOpen/OpenSystemController.h"
#include "wire/Msg.h"

namespace jade {
namespace {

std::string costLine(const SkillRow& skill, int level) {
    return fmt::format("魔法消耗：<color=#fff3cd>{}MP</color>", skill.manaCost(level));
}

std::string describe(const SkillRow& skill) {
    return fmt::format("技能冷却：<color=#fff3cd>{}秒</color>\n<color=#fff3cd>{}</color>", skill.cooldown,
                       skill.desc);
}

} // namespace

void SkillItem::onInit(const Data& data, const SkillRow& skill) {
    data_ = data;
    const int level = data.level;
    find<Image>("icon").setUrl(skill.iconPath(), true);
    find<Node>("imgSelected").SetActive(false);
    find<Node>("img46").SetActive(level < 1);
    find<Text>("txtLv").setText(level < 1 ? std::string("未激活") : fmt::format("等级{}", level));
    find<Text>("txtName").setText(skill.name);

    Image& bar = find<Image>("imgExp");
    bool learnt = skill.isTopLevel(level);
    if (learnt) {
        find<Text>("txtExp").setText("已满级");
        bar.setFillAmount(1);
    } else {
        // Below level 1 there is no requirement to look up, so `required` stays 0, as it does when
        // the table has no entry for the level. `learnt` then turns false and the automatic-use
        // switch is hidden.
        const std::int64_t* need = level > 0 ? atPosition(skill.exp, level) : nullptr;
        const std::int64_t required = need ? *need : 0;
        showProgress(bar, find<Text>("txtExp"), data.exp, required);
        learnt = required > 0;
    }

    Toggle& autoUse = find<Toggle>("btnSwitch");
    autoUse.node().SetActive(skill.offersAutoUse() && learnt);
    // The flag is inverted: an `open` of 1 draws the switch as off, and any other value draws it
    // as on.
    autoUse.setIsOnWithoutNotify(data.open != 1);
    autoUse.setClick(this, &SkillItem::onSwitch);
    // The id is read from `data_` at the tap, so a cell that was filled again reports its present
    // skill. `receive` sets `select` after this method.
    node().get<Button>().setClick([this] { select(data_.skillID); });
}

void SkillItem::setSelected(bool selected) {
    find<Node>("imgSelected").SetActive(selected);
}

// The new position of the toggle is ignored. What is sent is the opposite of the stored flag: with
// `open` at 1 the request carries 0, otherwise 1.
void SkillItem::onSwitch(bool) {
    select(data_.skillID);
    Msg::skillSettingSwitch(data_.skillID, data_.open == 1 ? 0 : 1);
    // What shows is the server's: the switch is drawn again from the next list.
    find<Toggle>("btnSwitch").setIsOnWithoutNotify(data_.open != 1);
}

// Rows without an entry in the skill table are dropped here. `receive` and `showSkillInfo`
// dereference the table row without a check and rely on this.
void SkillPanel::skillQuery(const server::skillQuery& message) {
    std::vector<Data> known;
    for (const Data& row : message.list)
        if (excel::skill::Skill.findOrLog(row.skillID)) known.push_back(row);
    instance().receive(std::move(known));
}

void SkillPanel::onInit() {
    find<Button>("btnSetting").setClick(this, &SkillPanel::onSetting);
}

void SkillPanel::onShow() {
    Msg::skillQuery();
    SettingSkillPanel::hideIfShown();
}

void SkillPanel::onHide() {
    SettingSkillPanel::hideIfShown();
}

// `onHide` closes the editor, so this panel has to hide before the editor is shown. The editor is
// moved under the panel's own parent first, unless it is already there.
void SkillPanel::onSetting() {
    hide();
    SettingSkillPanel& editor = SettingSkillPanel::instance();
    if (Node* parent = node().parent(); parent && editor.node().parent() != parent) parent->addChild(editor);
    editor.show();
}

void SkillPanel::receive(std::vector<Data> rows) {
    std::ranges::sort(rows, {}, &Data::skillID);
    // The first list is only stored, or else each skill in it would count as new. From the second
    // on, an id absent from the old list is announced if its row has job 0. This needs the old
    // `skillList_`, so it comes before the move below.
    if (hasList_) {
        for (const Data& row : rows) {
            const bool isNew = std::ranges::find(skillList_, row.skillID, &Data::skillID) == skillList_.end();
            const auto skill = excel::skill::Skill.find(row.skillID);
            if (isNew && skill && skill->job == 0) OpenSystemController::newSkill(row.skillID);
        }
    }
    skillList_ = std::move(rows);
    hasList_ = true;

    Node& list = find<Node>("skillList/Viewport/Content");
    cells_.show(list, skillList_.size());
    for (std::size_t index = 0; index < skillList_.size(); ++index) {
        SkillItem& cell = cells_.at(index);
        cell.onInit(skillList_[index], *excel::skill::Skill.at(skillList_[index].skillID));
        cell.select = {this, &SkillPanel::showSkillInfo};
    }
    // The chosen skill survives a new list as long as its id is still there. The first row, which
    // has the lowest id, is chosen only while nothing has been chosen yet.
    const bool stillListed = lastSelectedSkillId_ && std::ranges::find(skillList_, *lastSelectedSkillId_,
                                                                       &Data::skillID) != skillList_.end();
    if (stillListed)
        showSkillInfo(*lastSelectedSkillId_);
    else if (!lastSelectedSkillId_ && !skillList_.empty())
        showSkillInfo(skillList_.front().skillID);
    SettingSkillPanel::instance().onSkill();
}

void SkillPanel::showSkillInfo(std::int64_t skillId) {
    const auto row = std::ranges::find(skillList_, skillId, &Data::skillID);
    if (row == skillList_.end()) return;
    const SkillRow& skill = *excel::skill::Skill.at(skillId);
    const int level = std::max(1, row->level);
    // The top level is one more than the number of `exp` entries, and the next level stops there.
    // With three entries, level 3 leads to 4, and level 4 stays at 4. A skill at level 0 is
    // described as level 1, with 2 as its next.
    const int next = std::min(level + 1, static_cast<int>(skill.exp.size()) + 1);
    find<Text>("txtName").setText(skill.name);
    find<Text>("txtNextName").setText(skill.name);
    find<Text>("txtLevel").setText(fmt::format("等级{}", level));
    find<Text>("txtNextLevel").setText(fmt::format("等级{}", next));
    find<Text>("txtMp").setText(costLine(skill, level));
    find<Text>("txtNextMp").setText(costLine(skill, next));
    find<Text>("txtDesc").setText(describe(skill));
    find<Text>("txtNextLvDesc").setText(describe(skill));
    for (std::size_t index = 0; index < skillList_.size(); ++index)
        cells_.at(index).setSelected(skillList_[index].skillID == skillId);
    lastSelectedSkillId_ = skillId;
}

} // namespace jade
