/*
 * Formats a failure's message and throws it, on behalf of the header's templates.
 */
#include "engine/core/Failure.h"

namespace jade {

void throwFailure(fmt::string_view format, fmt::format_args args) {
    throw Failure(fmt::vformat(format, args));
}

} // namespace jade
