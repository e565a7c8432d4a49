#pragma once

#include "engine/core/Context.h"

#include <array>
#include <cstdint>
#include <string>

namespace jade {

/// What the server last said of the war gods. Nothing is held before its first reply, and a logout keeps it:
/// the next reply replaces it.
class MarsProxy : public Singleton<MarsProxy> {
public:
    static constexpr std::size_t count = 5;
    enum State { LOCKED = 0, AVAILABLE = 1, SUMMONED = 2 };

    struct Info {
        std::int64_t cntLeft = 0;
        std::int64_t secLeft = 0;
        std::array<int, count> state{};
    };

    /// A list of other than five states is taken as far as it goes: a missing state is locked, extras are
    /// dropped, and so is a value that names no state.
    static void setMarsInfo(std::int64_t cntLeft, std::int64_t secLeft, const std::vector<int>& state);
    static const Info& getMarsInfo() { return instance().info_; }
    /// The help text.
    static std::string getMarsDec();

private:
    Info info_;
};

} // namespace jade
