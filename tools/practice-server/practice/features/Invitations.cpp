#include "practice/features/Invitations.h"

#include "practice/Feature.h"

namespace jade::practice {

/// Keeps the settings that refuse invitations. The pickup filter is kept by the fighting, which applies it.
class Invitations : public Feature<Invitations> {
public:
    Invitations() {
        on<request::setupSetBase>([](Role& role, const request::setupSetBase& request) {
            role.state<InvitationRefusals>() = {request.guildInv == 1, request.teamInv == 1,
                                                request.friendInv == 1};
        });
        on<request::setupBaseInfo>([](Role& role) {
            const InvitationRefusals& refusals = role.state<InvitationRefusals>();
            role.send(server::setupBaseInfo{refusals.guild, refusals.team, refusals.friends});
        });
    }
};

PRACTICE_FEATURE(Invitations)

} // namespace jade::practice
