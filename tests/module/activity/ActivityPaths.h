#pragma once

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
