#pragma once

#include "engine/templates/Element.h"

namespace jade {

/// The root element of a resource file, as it is written. Throws, naming file and line, when it is broken.
Element readXml(const std::string& file);

} // namespace jade
