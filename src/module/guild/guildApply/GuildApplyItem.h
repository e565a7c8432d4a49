#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "module/guild/GuildProxy.h"

namespace jade {

/// A guild in the application window, with its apply button.
class GuildApplyItem : public Cell<GuildApplyItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildApplyItem";

    void onInit(const GuildListRecord& record);
    /// The server took the application.
    void setApplied();
    const GuildListRecord& viewData() const { return viewData_; }

private:
    void onApply() const;

    GuildListRecord viewData_;
    bool isApply_ = false;
};

inline constexpr PoolType<GuildApplyItem> TYPE_GUILD_APPLY_ITEM{"TYPE_GUILD_APPLY_ITEM"};

} // namespace jade
