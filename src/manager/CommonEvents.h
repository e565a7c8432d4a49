#pragma once

#include "manager/Event.h"

#include <string>

namespace jade::events {

/// A window was shown: its template's path and its node's name.
inline constexpr Event<std::string, std::string> openSystemGuide{"[UserGuideController]openSystemGuide"};
/// A window was hidden or destroyed: its template's path and its node's name.
inline constexpr Event<std::string, std::string> closeSystemGuide{"[UserGuideController]closeSystemGuide"};
/// The window of this node name was shown, and the main screen may have to step aside.
inline constexpr Event<std::string> hideUI{"[MainUI]hideUI"};
/// The window of this node name was hidden or destroyed, and the main screen may come back.
inline constexpr Event<std::string> showUI{"[MainUI]showUI"};

/// The role left the game: whatever is kept about it must be forgotten.
inline constexpr Event<> gameClearData{"[common]gameClearData"};
inline constexpr Event<> enterNewScene{"[common]enterNewScene"};

} // namespace jade::events
