#pragma once

namespace jade::practice {

/// The kinds of invitation that a player has chosen to refuse: `role.state<InvitationRefusals>()`.
struct InvitationRefusals {
    bool guild = false, team = false, friends = false;
};

} // namespace jade::practice
