#pragma once

#include "art/Outputs.h"

#include <set>
#include <span>

namespace jade::art {

/// Writes a recipe's outputs into the resource folder, and keeps the build's record of them.
class FolderSink : public Sink {
public:
    explicit FolderSink(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void writeImage(const std::string& file, const Image& image) override;
    void writeBytes(const std::string& file, const std::string& bytes) override;

    /// Removes what the recipe made last time and no longer makes, lists the present outputs in `stamp`, and
    /// names the `sources` in a depfile beside it.
    void finish(const std::filesystem::path& stamp, const std::vector<std::filesystem::path>& sources) const;

private:
    std::filesystem::path claim(const std::string& file);

    std::filesystem::path folder_;
    std::set<std::string> written_;
};

/// One line for each file that two of the recipes listed in `stamps` both make, naming both: such a file
/// would be whichever recipe happened to run last, so the build refuses it.
std::vector<std::string> clashesBetween(std::span<const std::filesystem::path> stamps);

} // namespace jade::art
