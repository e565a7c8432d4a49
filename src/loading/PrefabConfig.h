#pragma once

#include "loading/PrefabTables.h"

/// The pictures that templates and shared materials need, which phones fetch apart from them.
namespace jade::PrefabConfig {

/// The paths of a template's pictures, as AyncLoader takes them; none for a template that is missing. They
/// are read from the template itself.
std::vector<std::string> prefabs(std::string_view templatePath);

inline constexpr const auto& materials = excel::Materials;

} // namespace jade::PrefabConfig
