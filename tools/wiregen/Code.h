#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace jade::wiregen {

/// One generated file. It indents itself by its braces, since people read it when they step through it.
class Code {
public:
    /// An include in angle brackets is written as it stands; the others get quotes.
    Code(std::string path, std::string_view space, const std::vector<std::string_view>& includes);

    template <class... Args>
    void line(fmt::format_string<Args...> format, Args&&... args) {
        add(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// A line that ends in an opening brace.
    template <class... Args>
    void open(fmt::format_string<Args...> format, Args&&... args) {
        add(fmt::vformat(format, fmt::make_format_args(args...)) + " {");
        ++depth_;
    }
    void close(std::string_view after = "");
    void blank() { body_ += '\n'; }

    const std::string& path() const { return path_; }
    std::string text() const;

private:
    void add(std::string_view line);

    std::string path_;
    std::string space_;
    std::string body_;
    std::size_t depth_ = 0;
};

} // namespace jade::wiregen
