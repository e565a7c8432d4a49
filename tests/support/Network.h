#pragma once

#include "engine/net/Http.h"

#include <chrono>

namespace jade {

/// Runs `frame` until `done` holds, sleeping in between for as long as only a server can make progress. False
/// when it never came to that.
template <class Frame, class Done>
[[nodiscard]] bool runOnlineUntil(Frame frame, Done done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Http::instance().wait(10ms);
        frame();
    }
    return true;
}

} // namespace jade
