/*
 * Fills the three words of a class's table row into fixed path patterns; showRole() passes its
 * path on to MaterialsManager together with the graphic.
 */
#include "module/login/JobArt.h"

#include "manager/MaterialsManager.h"

namespace jade {
namespace {

constexpr std::array<JobArt, JobArt::jobCount> jobList{{
    {"warior", "Warior", "zs"},
    {"magic", "Magic", "fs"},
    {"daoshi", "Daoshi", "ds"},
}};

} // namespace

const JobArt* JobArt::of(int job) {
    // Jobs count from 1 and rows from 0: job 3 reads row 2, while 0 and 4 give null.
    return job >= 1 && job <= jobCount ? &jobList[static_cast<std::size_t>(job - 1)] : nullptr;
}

std::string JobArt::button(bool isSelected) const {
    return fmt::format("UI/CreateRole/role_job_name_{}_{}", word, isSelected ? "select" : "normal");
}

std::string JobArt::nameImage() const {
    return fmt::format("UI/CreateRole/role_font{}", capitalised);
}

std::string JobArt::description() const {
    return fmt::format("UI/CreateRole/role_{}Introduction", word);
}

void JobArt::showRole(SkeletonGraphic& graphic, bool isMan) const {
    MaterialsManager::loadCreateRole(fmt::format("UI/Role/{}{}_Material", roleCode, isMan ? 1 : 2), graphic);
}

} // namespace jade
