#include "Code.h"

namespace jade::wiregen {

Code::Code(std::string path, std::string_view space, const std::vector<std::string_view>& includes)
    : path_(std::move(path)), space_(space) {
    add("// Generated from src/wire/protocol.wire, which says what the fields mean. Do not edit.");
    if (path_.ends_with(".h")) add("#pragma once");
    blank();
    for (const std::string_view include : includes)
        line("#include {1}{0}{1}", include, include.starts_with('<') ? "" : "\"");
    line("\nnamespace {} {{\n", space_);
}

void Code::close(std::string_view after) {
    --depth_;
    line("}}{}", after);
    if (depth_ == 0) blank();
}

std::string Code::text() const {
    return fmt::format("{}{}}} // namespace {}\n", body_, body_.ends_with("\n\n") ? "" : "\n", space_);
}

void Code::add(std::string_view line) {
    body_.append(depth_ * 4, ' ').append(line) += '\n';
}

} // namespace jade::wiregen
