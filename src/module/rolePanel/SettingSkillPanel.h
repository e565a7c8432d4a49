#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

/// A skill or an item that may be put on the quick bar.
class SkillChoice : public Cell<SkillChoice> {
public:
    static constexpr auto uiPath = "UI/Prefab/rolePanel/SkillChoice";
    void onInit(std::string_view icon, std::string_view name, Callback<> tap);
};

/// The editor of the quick bar: eight skill slots and two item slots. It sends the player's choices and
/// draws the bar only as the server sends it back.
class SettingSkillPanel : public Window<SettingSkillPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/rolePanel/SettingSkillPanel";
    static constexpr int skillSlots = 8, itemSlots = 2;

    /// Keeps the bar, whether or not the editor was ever opened, and redraws the editor while it shows. What
    /// goes beyond the eight skills and the two items is left out.
    static void skillQuick(const server::skillQuick& message);
    /// The slot of the main screen, from 1, that last opened the editor; it stays its default slot.
    static std::optional<int>& lastSkillSelectIndex();
    static bool visible() { return ifShown() != nullptr; }

    /// The skill choices, with the slot of `lastSkillSelectIndex` selected.
    void onSkill();
    void onItem();
    /// From 0 to 9; none before a slot was chosen.
    std::optional<int> currentSelectedIndex() const { return currentSelectedIndex_; }

private:
    void onInit() override;
    void onShow() override;

    void redrawSlots();
    void selectSlot(int index);
    void showSlots(int from, int to);
    void markMode(bool isSkill);
    void putSkill(std::int64_t skillId);
    void putItem(const std::string& itemId);
    Node& slot(int index) const;

    std::optional<int> currentSelectedIndex_;
    KeptCells<SkillChoice> choices_;
};

} // namespace jade
