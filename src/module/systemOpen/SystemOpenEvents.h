#pragma once

#include "manager/Event.h"

#include <cstdint>
#include <string>

namespace jade::events {

/// A task list has come. The first one after a login locks what is still closed.
inline constexpr Event<> firstReadSystemOpen{"[OpenSystemController]firstReadSystemOpen"};
/// Something that opens features has changed.
inline constexpr Event<> checkOpenSystem{"[OpenSystemController]checkOpenSystem"};
/// The feature that is announced as the next to open is chosen again.
inline constexpr Event<> checkSystemOpenNotice{"[OpenSystemController]checkSystemOpenNotice"};
/// The main screen is back, and that announcement may follow it.
inline constexpr Event<> checkShowSystemNotice{"[UserGuideController]checkShowSystemNotice"};
/// The hero has learnt this skill.
inline constexpr Event<std::int64_t> newSkill{"[UserGuideController]newSkill"};
/// The celebration of this feature's opening is over.
inline constexpr Event<std::string> openNewSystemGuide{"[UserGuideController]openNewSystemGuide"};

/// Plays the celebration of this feature, and opens nothing.
inline constexpr Event<std::string> gmOpenSystem{"[OpenSystemController]gmOpenSystem"};
/// The account's gating switch has been changed.
inline constexpr Event<> openAllSystem{"[common]openAllSystem"};

} // namespace jade::events
