#pragma once

#include "engine/core/Ref.h"
#include "peer/Message.h"

namespace jade::practice {

class Role;

/// One client's connection. Whoever carries its bytes derives from this, and owns it.
class Session : public Object {
public:
    virtual void send(const wire::Message& message) = 0;

    /// The role that is in the game on this connection, if any.
    Ref<Role> role;
};

} // namespace jade::practice
