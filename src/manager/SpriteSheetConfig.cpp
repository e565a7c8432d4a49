/*
 * Finds a sprite's page by reading all page descriptions of its folder at the first question and
 * keeping the result until forget is called. A folder without pages is remembered too, as an empty
 * entry, so it is not read again either.
 */
#include "manager/SpriteSheetConfig.h"

#include "engine/io/Json.h"
#include "engine/io/Resources.h"

#include <fmt/format.h>

namespace jade {
namespace {

// Folder "Map/Building/general" and page 2 give "Map/Building/general/general_2". Without a slash,
// npos + 1 wraps to 0 and the whole folder name is used.
std::string pagePath(std::string_view folder, int page) {
    return fmt::format("{}/{}_{}", folder, folder.substr(folder.rfind('/') + 1), page);
}

/// The description of a page, or null where there is no such page.
Json describePage(std::string_view folder, int page) {
    const std::optional<std::string> text = Resources::instance().read(pagePath(folder, page) + ".sprite");
    return text ? Json::parse(*text).value_or(Json())["sprites"] : Json();
}

} // namespace

std::optional<std::string> SpriteSheetConfig::pageOf(std::string_view folder, std::string_view name) {
    auto& folders = instance().folders_;
    auto known = folders.find(folder);
    if (known == folders.end()) known = folders.emplace(folder, read(folder)).first;

    const std::optional<Sheet>& sheet = known->second;
    if (!sheet || sheet->ignore.contains(name)) return std::nullopt;
    const auto listed = sheet->pages.find(name);
    return pagePath(folder, listed == sheet->pages.end() ? 1 : listed->second);
}

std::optional<SpriteSheetConfig::Sheet> SpriteSheetConfig::read(std::string_view folder) {
    Sheet sheet;
    int page = 1;
    // Pages must be numbered from 1 without gaps, as the first one missing ends the loop. A name
    // on two pages keeps the lower, since emplace does not overwrite.
    for (Json sprites; (sprites = describePage(folder, page)).isObject(); ++page)
        for (const auto& sprite : sprites.members()) sheet.pages.emplace(sprite.first, page);
    if (page == 1) return std::nullopt;

    // Cuts off the folder and its slash; the min keeps substr from throwing on a path shorter than
    // that.
    for (const std::string& picture : Resources::instance().list(folder, ".png"))
        sheet.ignore.insert(picture.substr(std::min(folder.size() + 1, picture.size())));
    return sheet;
}

} // namespace jade
