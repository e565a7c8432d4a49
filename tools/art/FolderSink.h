#pragma once

#include "art/Outputs.h"

#include <set>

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

} // namespace jade::art
