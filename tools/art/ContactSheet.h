#pragma once

#include "art/Outputs.h"

#include <regex>

namespace jade::art {

/// Collects what a recipe draws, to be looked at side by side.
class ContactSheet : public Sink {
public:
    /// `filter` is "OUTPUT" or "OUTPUT PART": patterns to be found in the resource path and the part's name.
    explicit ContactSheet(const std::string& filter);

    bool wants(const std::string& path) override;
    void drawn(const std::string& label, const Image& image) override;
    void writeImage(const std::string&, const Image&) override {}
    void writeBytes(const std::string&, const std::string&) override {}

    Image render(double zoom);

private:
    std::regex outputs_, parts_;
    std::vector<std::pair<std::string, Image>> entries_;
};

} // namespace jade::art
