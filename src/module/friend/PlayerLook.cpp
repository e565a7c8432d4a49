/*
 * Turns class and sex numbers into a class name and a head picture.
 */
#include "module/friend/PlayerLook.h"

#include "engine/ui/Image.h"
#include "store/PlayerManager.h"

namespace jade::PlayerLook {

std::string_view jobName(int job) {
    return PlayerManager::getJobName(static_cast<Job>(job));
}

void showHead(Image& image, int job, int sex) {
    // A class counts as known when it has a name, so no picture path is built from numbers that
    // mean nothing.
    const bool exists = !jobName(job).empty() && (sex == SEX_MAN || sex == SEX_WOMAN);
    image.SetActive(exists);
    if (exists) image.setUrl(fmt::format("UI/Head/{}{}", job, sex));
}

} // namespace jade::PlayerLook
