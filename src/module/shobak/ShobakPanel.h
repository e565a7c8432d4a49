#pragma once

#include "component/Window.h"
#include "wire/ServerMessages.h"

namespace jade {

class RoleModel;

/// The castle siege: the guild that holds the castle with statues of its leaders, the siege's date and rules,
/// and the ways to apply, to see who attacks, and to go to the castle. The server decides all of it.
class ShobakPanel : public Window<ShobakPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Shobak/ShobakPanel";
    static constexpr int statueCount = 3;
    /// The teleporter's name for the castle.
    static constexpr std::string_view castleName = "皇城";

    /// The guilds that have applied to attack, in a bubble over the attackers button.
    void applyDetail(std::int64_t timeStampCur,
                     const std::vector<server::sbkQueryApplyDetail::ListEntry>& list);

private:
    using Statue = server::sbkQueryLord::ListEntry;

    void onInit() override;
    void onShow() override;
    void onHide() override;
    void updateData(const server::sbkQueryLord& lord);
    void drawStatue(int number, const Statue* statue);
    void onShowTips(int number, int button) const;
    void onGetAward();
    void onGoShabaks() const;
    void setRulesShown(bool isShown);

    std::vector<Statue> data_;
    std::string gName_;
    std::vector<Ref<RoleModel>> models_;
};

} // namespace jade
