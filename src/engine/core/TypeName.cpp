/*
 * Demangles a type's name and trims it for messages.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace jade {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // The view points into the buffer of `demangled`, so the return has to copy it.
    std::string_view name = demangled ? demangled.get() : type.name();
    constexpr std::string_view ourNamespace = "jade::";
    if (name.starts_with(ourNamespace)) name.remove_prefix(ourNamespace.size());
    // Ref passes a pointer type: "jade::Node*" ends up as "Node".
    if (name.ends_with('*')) name.remove_suffix(1);
    return std::string(name);
}

} // namespace jade
