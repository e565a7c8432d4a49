#pragma once

#include "practice/Feature.h"

namespace jade::practice {

/// Teams. Three of the regulars keep one that anybody may join; the others follow any invitation.
class Team : public Feature<Team> {
public:
    Team();

private:
    void found(Role& leader);
    void onJoinOrInvite(Role& role, const request::teamJoinOrInvite& request);
    void onAgree(Role& role, const request::teamJoinOrInviteSure& request);
    void unite(Role& asker, Role& asked);

    std::int64_t founded_ = 0;
};

} // namespace jade::practice
