#pragma once

#include "engine/core/Ref.h"
#include "peer/Message.h"

namespace jade::practice {

class Role;

/// One client's connection. Whoever carries its bytes derives from this, and owns it.
class Session : public Object {
public:
    void send(const wire::Message& message);

    /// The role that is in the game on this connection, if any.
    Ref<Role> role;
    /// Counts its closings, so that what was under way on a lost connection does not arrive on the next.
    int connection = 0;

private:
    /// Hands the message to the client, after whatever delay the server adds.
    virtual void deliver(const wire::Message& message) = 0;
};

} // namespace jade::practice
