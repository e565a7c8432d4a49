#pragma once

#include "module/guild/GuildModelView.h"
#include "module/guild/GuildRows.h"
#include "module/guild/guildMember/GuildMemberItem.h"

namespace jade {

class GuildAgreeEnterPanel;
class ScrollViewController;

/// The members of the guild, a page at a time. The leaders also get the applicants, the summons and the rule
/// by which applicants are admitted without them.
class GuildMemberPanel : public GuildTabOf<GuildMemberPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildMemberPanel";

    void onInit() override;
    void recovery() override;
    void hide() override;
    void clearData() override;

private:
    void updateGuideMemberList();
    void clearList();
    void addRow(GuildMemberItem& row, int number, bool more);
    void showPage(int page);
    void showAutoAdmit();
    void onAutoToggle(bool isOn);
    void onLevelChosen(int option);
    void onVipChosen(int option);
    void sendAutoAdmit(bool isOn) const;
    void removeMemberItem(const std::string& id);
    void flushRemovals();
    void onAgreeApply();
    void closeAgreeEnterPanel();

    GuildRows<GuildMemberItem> rows_{TYPE_GUILD_MEMBER_ITEM};
    std::map<std::string, Ref<GuildMemberItem>, std::less<>> itemList_;
    std::vector<Ref<GuildMemberItem>> leaving_;
    Ref<ScrollViewController> pages_;
    int maxPageIndex_ = 1;
    int lvIndex_ = -1;
    int vipIndex_ = -1;
    bool isSaveData_ = true;
    Ref<GuildAgreeEnterPanel> agreeApplyPanel_;
};

} // namespace jade
