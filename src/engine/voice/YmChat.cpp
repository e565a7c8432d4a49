/*
 * Accepts an id only if it is not empty and each character falls in the listed ASCII ranges,
 * whatever the locale.
 */
#include "engine/voice/YmChat.h"

#include <algorithm>

namespace jade {

bool YmChat::isSafeId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char each) {
        return (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z') || (each >= '0' && each <= '9') ||
               each == '-' || each == '_';
    });
}

} // namespace jade
