#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"

#include <optional>

namespace jade {

/// Which sprites live on the pages of a sheet, and on which. It is read from the sheets themselves, a folder
/// at a time, so it cannot fall out of step with them.
///
/// A folder "Map/Building/general" is a sheet folder when it holds the page "general_1"; further pages are
/// "general_2" and so on. A picture that has a file of its own there is not looked for on the pages.
class SpriteSheetConfig : public Singleton<SpriteSheetConfig> {
public:
    /// The path of the page that a sprite of a sheet folder is on: the first, for a name that no page holds.
    static std::optional<std::string> pageOf(std::string_view folder, std::string_view name);

    /// The resources have changed.
    static void forget() { instance().folders_.clear(); }

private:
    struct Sheet {
        StringMap<int> pages;
        StringSet ignore; ///< Names that are loaded by their own path.
    };

    static std::optional<Sheet> read(std::string_view folder);

    StringMap<std::optional<Sheet>> folders_;
};

} // namespace jade
