#pragma once

#include "engine/core/Context.h"
#include "utils/CoreTables.h"

namespace jade {

/// Uses potions and teleport stones for the hero when its health or mana is below the player's thresholds.
/// A cool-down runs from the request, whatever the server makes of it.
class AutoUser : public Singleton<AutoUser> {
public:
    /// Each takes a fraction of the maximum.
    void onHealth(double proportion);
    void onMana(double proportion);
    void onItemUsed(std::string_view itemId);

private:
    struct Stone {
        std::string_view itemId;
        bool isReady = true;
        bool isLatched = false; ///< One was used in this dip below the threshold.
    };

    void usePotion(AutoUseRow::Type type);
    static void useStone(Stone& stone, double proportion, int percent);
    void recoveryHpCd();
    void recoveryRandomCd() { random_.isReady = true; }
    void recoveryBackCd() { back_.isReady = true; }

    bool isPotionReady_ = true; ///< Health and mana potions share one cool-down.
    bool isHeroDead_ = false;
    Stone random_{"item_random"}, back_{"item_Back"};
};

} // namespace jade
