#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

struct SkillRow;

/// One skill in the list of the skill tab.
class SkillItem : public Cell<SkillItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/rolePanel/SkillItem";
    using Data = std::decay_t<decltype(server::skillQuery::list)>::value_type;

    void onInit(const Data& data, const SkillRow& skill);
    void setSelected(bool selected);

    Callback<std::int64_t> select;
    std::int64_t skillId() const { return data_.skillID; }

private:
    void onSwitch(bool isOn);

    Data data_;
};

/// The skill tab: every skill of the hero with its level, experience and automatic use, and what the chosen
/// one does now and at its next level. It opens the editor of the quick bar in its own place. The server
/// owns the skills: the tab asks, and draws only what comes back.
class SkillPanel : public Window<SkillPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/rolePanel/SkillPanel";
    using Data = SkillItem::Data;

    /// Draws the list whether the tab is shown or not.
    static void skillQuery(const server::skillQuery& message);
    /// Gives the place of the list to the editor of the quick bar.
    void onSetting();
    /// Sorted by id; empty before the first list.
    const std::vector<Data>& skillList() const { return skillList_; }
    bool hasList() const { return hasList_; }

private:
    void onInit() override;
    void onShow() override;
    void onHide() override;

    void receive(std::vector<Data> rows);
    void showSkillInfo(std::int64_t skillId);

    std::vector<Data> skillList_;
    bool hasList_ = false;
    KeptCells<SkillItem> cells_;
    std::optional<std::int64_t> lastSelectedSkillId_;
};

} // namespace jade
