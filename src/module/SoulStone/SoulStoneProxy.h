#pragma once

#include "engine/core/Context.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace jade {

struct SoulStoneTab;

/// The player's soul stones. They belong to a worn position, called a part, and not to the piece worn there.
class SoulStoneProxy : public Singleton<SoulStoneProxy> {
public:
    struct TipLine {
        std::string text;
        std::string_view color;
    };

    SoulStoneProxy();

    static void setSoulStoneData(const std::vector<SoulStoneTab>& list);
    static bool isExistData() { return instance().soulStoneData_.has_value(); }
    /// 0 for a stone that the server has not named.
    static std::int64_t getLevel(int part, int type);
    static std::int64_t getLvTotal(int part);
    /// The key of a stone's level in the class tables.
    static constexpr std::int64_t getOnlyKey(int part, int type, std::int64_t level) {
        return part * 100'000 + type * 1000 + level;
    }

    /// The part of a worn area and position, if it has one.
    static std::optional<int> isSoulStoneBody(int bodyId, int posId);
    /// A part that has any level stays open. False until the server has sent the stones.
    static bool isUnlockBody(int part);
    /// A line for each stone. One that is not active yet shows, dimmed, what its first level gives.
    static std::vector<TipLine> getTipsSoulStoneAttr(int part);

private:
    void exitClearData() { soulStoneData_.reset(); }

    /// The levels, by part and stone type.
    std::optional<std::map<std::pair<int, int>, std::int64_t>> soulStoneData_;
};

} // namespace jade
