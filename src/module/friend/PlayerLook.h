#pragma once

#include <string_view>

namespace jade {

class Image;

/// How the lists of players show a class and a sex, which come from the server and may be anything.
namespace PlayerLook {

std::string_view jobName(int job);
/// Hides the image when there is no such head.
void showHead(Image& image, int job, int sex);

} // namespace PlayerLook
} // namespace jade
