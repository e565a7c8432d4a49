/*
 * Lists a template's pictures only once its .xml has been read, and answers an empty list when
 * that fails.
 */
#include "loading/PrefabConfig.h"

#include "engine/io/Resources.h"
#include "engine/templates/Templates.h"

#include <fmt/format.h>

namespace jade {

std::vector<std::string> PrefabConfig::prefabs(std::string_view templatePath) {
    if (!Resources::instance().read(fmt::format("{}.xml", templatePath))) return {};
    return Templates::instance().picturesOf(templatePath);
}

} // namespace jade
