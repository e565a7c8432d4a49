#pragma once

#include "harness/HeadlessClient.h"
#include "harness/LoginRoad.h"
#include "store/SdkManager.h"

#include <fmt/format.h>

#include <string>

namespace jade::paths {

inline const std::string activities = "uiLayer/NewServerActivityPanel(Clone)";
inline const std::string activityTabs = activities + "/BuildLeft/Viewport/Content";

inline std::string activityTab(int id) {
    return fmt::format("{}/{}", activityTabs, id);
}
inline std::string activityView(std::string_view view) {
    return fmt::format("{}/{}(Clone)", activities, view);
}

} // namespace jade::paths

namespace jade::roads {

/// Logs out, and comes back with a new role of the same account, which the next login reply describes afresh.
inline void enterAsAnotherRole(HeadlessClient& client, Newcomer who, const std::string& name) {
    client.context();
    SdkManager::loginOut();
    client.wait(1);
    who.role.name = name;
    enterWorld(client, who);
}

} // namespace jade::roads
