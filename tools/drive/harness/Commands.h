#pragma once

#include "engine/io/Json.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace jade {

class HeadlessClient;

/// What drive's options set up before the client starts (docs/drive.md).
struct Launch {
    /// Hours ahead of UTC.
    double zone = 8;
    std::optional<std::filesystem::path> tables, maps;
};

/// Throws when an option is out of range, or a file laid over the client's does not parse.
void prepare(HeadlessClient& client, const Launch& launch);

/// Carries out one line of drive's language (docs/drive.md), and gives the answer. It never throws.
Json runCommand(HeadlessClient& client, std::string_view line);

} // namespace jade
