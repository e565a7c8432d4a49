#pragma once

#include "manager/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace jade::events {

// Heard by the runner

/// Starts the node of this id; without one, the node after that which was started last.
inline constexpr Event<std::optional<int>> startGuide{"[UserGuideFacade]startGuide"};
/// Starts a node on the control at this path, in place of the one that its row names.
inline constexpr Event<int, std::string> startGuideAt{"[UserGuideFacade]startGuideAt"};
/// Takes the pointer at the tracker away, and leaves any other node.
inline constexpr Event<> closeTaskGuide{"[UserGuideFacade]closeTaskGuide"};
/// Closes the node if its control has gone.
inline constexpr Event<> checkGuideState{"[UserGuideFacade]checkGuideState"};
/// The hero has come to stand (true), or does something else.
inline constexpr Event<bool> updateTimeOutAction{"[UserGuideFacade]updateTimeOutAction"};

// Heard by the triggers

/// A list of tasks has been stored.
inline constexpr Event<> checkTaskGuide{"[UserGuideController]checkTaskGuide"};
/// These start and stop the watch for an idle hero, and make it count afresh.
inline constexpr Event<> startCheckTask{"[UserGuideController]startCheckTask"};
inline constexpr Event<> closeCheckTask{"[UserGuideController]closeCheckTask"};
inline constexpr Event<> resetCheckToal{"[UserGuideController]resetCheckToal"};
/// The node of this id starts, and its actions are due.
inline constexpr Event<int> parseEventData{"[UserGuideController]parseEventData"};
/// The node of this id has found its control.
inline constexpr Event<int> checkStartTaskTimeOut{"[UserGuideController]checkStartTaskTimeOut"};
inline constexpr Event<> stopCheckTaskTimtOut{"[UserGuideController]stopCheckTaskTimtOut"};
/// The control of the node of this id was tapped.
inline constexpr Event<int> taskClickEvent{"[UserGuideController]taskClickEvent"};

/// The kills so far in a dungeon.
inline constexpr Event<std::int64_t> checkFubenOver{"[UserGuideFubenExit]checkFubenOver"};

} // namespace jade::events
