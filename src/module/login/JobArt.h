#pragma once

#include <string>
#include <string_view>

namespace jade {

class SkeletonGraphic;

/// The pictures of one class in role selection and creation, as resource paths.
struct JobArt {
    static constexpr int jobCount = 3;

    /// Null for anything but the three classes.
    static const JobArt* of(int job);

    std::string button(bool isSelected) const;
    std::string nameImage() const;
    std::string description() const;
    /// Has the graphic show the class's man or woman, once the picture is there.
    void showRole(SkeletonGraphic& graphic, bool isMan) const;

    std::string_view word;
    std::string_view capitalised;
    std::string_view roleCode;
};

} // namespace jade
