#pragma once

#include "component/UIBase.h"
#include "manager/PoolManager.h"
#include "module/guild/GuildProxy.h"

namespace jade {

/// How long ago a member logged out, as the member list shows it.
std::string logoutText(std::int64_t logoutMinute);

/// A member in the member tab. A tap opens the player menu.
class GuildMemberItem : public Cell<GuildMemberItem> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/MemberItem";

    void onInit(const GuildMemberRecord& record);
    const std::string& memberId() const { return id_; }

private:
    void onClick() const;

    std::string id_;
};

inline constexpr PoolType<GuildMemberItem> TYPE_GUILD_MEMBER_ITEM{"TYPE_GUILD_MEMBER_ITEM"};

} // namespace jade
