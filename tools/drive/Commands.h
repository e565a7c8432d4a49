#pragma once

#include "engine/io/Json.h"

#include <string_view>

namespace jade {

class HeadlessClient;

/// Carries out one line of drive's language (docs/drive.md), and gives the answer. It never throws.
Json runCommand(HeadlessClient& client, std::string_view line);

} // namespace jade
