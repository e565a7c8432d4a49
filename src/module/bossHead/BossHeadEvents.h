/*
 * Declares an event without data that makes the boss frame hide.
 */
#pragma once

#include "manager/Event.h"

namespace jade::events {

inline constexpr Event<> bossHeadOnHide{"[bossHead]onHide"};

} // namespace jade::events
