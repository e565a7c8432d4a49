#pragma once

#include "engine/core/Log.h"
#include "wire/Msg.h"

namespace jade {

/// The player's settings, and the automatic use of potions.
class SystemSetManager {
public:
    /// Takes the fraction of health (1) or mana (2) that the hero has.
    static void autoUseItem(double, int) { notBuiltYet("SystemSetManager.autoUseItem"); }
    /// Starts the cool-down of an item that was just used.
    static void useItemCd(std::string_view) { notBuiltYet("SystemSetManager.useItemCd"); }
    /// Loads the stored settings.
    static void onInit() { notBuiltYet("SystemSetManager.onInit"); }
    /// Asks for the settings that the server keeps.
    static void getServerInfo() {
        Msg::setupBaseInfo();
        Msg::setupPickInfo();
    }
    // What is hidden on the map: 1 hides.
    static int getOtherPlayers() { return 0; }
    static int getShieldMonster() { return 0; }
    static int getShieldPet() { return 0; }
    static int getShieldAres() { return 0; }
    static int getShieldTitle() { return 0; }
    static int getShieldWings() { return 0; }
    static int getShieldClothes() { return 0; }
};

} // namespace jade
