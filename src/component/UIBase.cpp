/*
 * Builds node trees from templates, through the one shared template store.
 */
#include "component/UIBase.h"

#include "engine/templates/Templates.h"

namespace jade {

Node& UIBase::instantiate(std::string_view uiPath) {
    return Templates::instance().instantiate(uiPath);
}

} // namespace jade
