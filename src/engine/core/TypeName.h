#pragma once

#include <string>
#include <typeinfo>

namespace jade {

/// A type's name as it is written in the code, for messages and node names: "Button".
std::string typeName(const std::type_info& type);

} // namespace jade
