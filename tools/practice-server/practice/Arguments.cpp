/*
 * Takes a console line apart at its spaces, from the front: what one call takes, the next no
 * longer sees. A missing word comes out of the shared splitter as an empty view, and each caller
 * decides whether to refuse.
 */
#include "practice/Arguments.h"

#include "practice/Refusal.h"
#include "utils/Text.h"

namespace jade::practice {

std::string Arguments::word() {
    const std::string_view taken = next();
    if (taken.empty()) showUsage();
    return std::string(taken);
}

std::string Arguments::rest() {
    if (isEmpty()) showUsage();
    const std::string_view taken = rest_.substr(rest_.find_first_not_of(' '));
    rest_ = {};
    return std::string(taken);
}

std::int64_t Arguments::number(std::int64_t least, std::int64_t most, std::optional<std::int64_t> fallback) {
    const std::string_view taken = next();
    // The fallback stands in only for a missing word, not for an unreadable one, and must lie in
    // the range too.
    const std::optional<std::int64_t> value = taken.empty() ? fallback : toInteger(taken);
    if (!value || *value < least || *value > most) showUsage();
    return *value;
}

std::string_view Arguments::next() {
    // A line of blanks gives npos, which must be cut to the size before removal. From " 5 20" this
    // takes "5" and leaves " 20".
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    const std::string_view first = rest_.substr(0, rest_.find(' '));
    rest_.remove_prefix(first.size());
    return first;
}

void Arguments::showUsage() const {
    refuse("用法: " + usage_);
}

} // namespace jade::practice
