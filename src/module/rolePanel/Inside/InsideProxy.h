#pragma once

#include "engine/core/Context.h"

#include <cstdint>
#include <utility>

namespace jade {

/// The inner power that the server last pushed. Kept across logouts: the first push of the next login is
/// measured against it.
class InsideProxy : public Singleton<InsideProxy> {
public:
    /// A rise counts as a level-up unless it is the first push since the client started.
    static void setInsideAttr(std::int64_t lv, std::int64_t exp);
    /// The level and the experience.
    static std::pair<std::int64_t, std::int64_t> getInsideAttr();
    static bool isUpInside() { return instance().isUp_; }
    static void setIsUp(bool flag) { instance().isUp_ = flag; }
    /// Whether the level's row says it is the last.
    static bool isMaxLv();

private:
    std::int64_t insideLv_ = 1;
    std::int64_t insideExp_ = 0;
    bool isUp_ = false;
    bool firstShow_ = true;
};

} // namespace jade
