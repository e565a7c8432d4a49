#pragma once

#include "component/UIBase.h"
#include "module/guild/GuildProxy.h"
#include "module/guild/GuildRows.h"

namespace jade {

/// An applicant, with the buttons that admit and refuse.
class GuildAgreeItem : public Cell<GuildAgreeItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildAgreeItem";

    void onInit(const GuildApplicantRecord& record);
    const GuildApplicantRecord& viewData() const { return viewData_; }
    void onAgree() const;
    void onDeny() const;

private:
    GuildApplicantRecord viewData_;
};

inline constexpr PoolType<GuildAgreeItem> TYPE_GUILD_AGREE_ITEM{"TYPE_GUILD_AGREE_ITEM"};

/// The applicants to the guild, inside the member tab. An answer removes the row at once; the last one closes
/// the window.
class GuildAgreeEnterPanel : public Cell<GuildAgreeEnterPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildAgreeEnterPanel";

    /// Uses the stored applicants while they are current, and asks for them otherwise.
    void onInit();
    /// Stops the making of rows and the listening, and gives the rows back.
    void clearData();
    int applyTotal() const { return applyTotal_; }

private:
    void updateAgreeApplyList();
    void addRow(GuildAgreeItem& row, int number, bool more);
    void removeAgreeApplyItem(const std::string& id);
    void onAllAgree();
    void onAllRepulse();
    void close() const;

    GuildRows<GuildAgreeItem> rows_{TYPE_GUILD_AGREE_ITEM};
    std::map<std::string, Ref<GuildAgreeItem>, std::less<>> applyItems_;
    int applyTotal_ = 0;
};

} // namespace jade
