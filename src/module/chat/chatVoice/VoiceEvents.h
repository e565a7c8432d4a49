#pragma once

#include "manager/Event.h"

namespace jade::events {

/// A role has entered the game, and the voice chat may log in.
inline constexpr Event<> loginYm{"[ChatVoiceController]loginYm"};

} // namespace jade::events
