/*
 * Keeps the latest list of guild invitations, replaced as a whole by setInviteDatas.
 */
#include "module/guild/guildInvite/GuildInviteProxy.h"

namespace jade {

void GuildInviteProxy::setInviteDatas(std::vector<GuildInviteRecord> data) {
    instance().inviteDatas_ = std::move(data);
    instance().isFirstInviteData_ = false;
}

std::size_t GuildInviteProxy::getInviteDataLen() {
    return instance().inviteDatas_.size();
}

const GuildInviteRecord* GuildInviteProxy::getInviteDataByIndex(std::size_t index) {
    const auto& list = instance().inviteDatas_;
    // With three records, 1 gives list[0] and 3 gives list[2], while 0 and 4 give null. The
    // pointer leads into the stored vector, so it must not be kept across setInviteDatas.
    return index >= 1 && index <= list.size() ? &list[index - 1] : nullptr;
}

bool GuildInviteProxy::getIsFirstInviteData() {
    return instance().isFirstInviteData_;
}

void GuildInviteProxy::gameClearData() {
    instance().isFirstInviteData_ = true;
}

} // namespace jade
