#pragma once

#include "engine/core/Context.h"
#include "store/SetConfig.h"

namespace jade {

/// The player's settings. Most belong to the device and serve every account; the server keeps the rest. No
/// setter checks a range, and nothing is stored or sent before `saveLocalData`.
class SystemSetManager : public Singleton<SystemSetManager> {
public:
    /// Loads the device's settings.
    static void onInit();
    /// Writes the device's settings, and sends the server its own.
    static void saveLocalData();

    /// Asks for the settings that the server keeps. The next two take its answers.
    static void getServerInfo();
    static void setServerBaseInof(int gInv, int tInv, int fInv);
    static void setupPickInfo(int quality, int pickEquip, int pickMedicine, int pickMoney, int pickOther);

    /// Takes the fraction of health (1) or mana (2) that the hero has, and uses what the settings call for.
    static void autoUseItem(double proportion, int tp);
    /// Starts the cool-down of an item that was just used, by hand or not.
    static void useItemCd(std::string_view itemId);

    // The percentages below which a health potion, a mana potion, a random stone and a town stone are used.

    static int getUseHpPercent() { return local().useHpPercent; }
    static void setUseHpPercent(int value) { local().useHpPercent = value; }
    static int getUseMpPercent() { return local().useMpPercent; }
    static void setUseMpPercent(int value) { local().useMpPercent = value; }
    static int getUseHpRandom() { return local().useHpRandom; }
    static void setUseHpRandom(int value) { local().useHpRandom = value; }
    static int getUseHpBack() { return local().useHpBack; }
    static void setUseHpBack(int value) { local().useHpBack = value; }

    // What is heard. Switching off acts at once.

    static int getBackground() { return local().background; }
    static void setBackground(int value);
    static int getSound() { return local().sound; }
    static void setSound(int value);
    static int getAutoWoldVoice() { return local().autoWoldVoice; }
    static void setAutoWoldVoice(int value);
    static int getAutoChat() { return local().autoChat; }
    static void setAutoChat(int value);
    static int getAutoGuild() { return local().autoGuild; }
    static void setAutoGuild(int value);
    static int getAutoArmyVoice() { return local().autoArmyVoice; }
    static void setAutoArmyVoice(int value);
    static int getAutoFriends() { return local().autoFriends; }
    static void setAutoFriends(int value);

    // What is hidden on the map: 1 hides. A change acts at once on what is there (SystemSetDisplay.cpp).

    static int getOtherPlayers() { return local().otherPlayers; }
    static void setOtherPlayers(int value);
    static int getGuildPlayers() { return local().guildPlayers; }
    static void setGuildPlayers(int value);
    static int getShieldMonster() { return local().shieldMonster; }
    static void setShieldMonster(int value);
    static int getShieldPet() { return local().shieldPet; }
    static void setShieldPet(int value);
    static int getShieldAres() { return local().shieldAres; }
    static void setShieldAres(int value);
    static int getShieldWings() { return local().shieldWings; }
    static void setShieldWings(int value);
    static int getShieldClothes() { return local().shieldClothes; }
    static void setShieldClothes(int value);
    static int getShieldTitle() { return local().shieldTitle; }
    static void setShieldTitle(int value);

    // Only kept.

    static int getEcoPro() { return local().ecoPro; }
    static void setEcoPro(int value) { local().ecoPro = value; }

    // Kept by the server: 1 refuses that kind of invitation.

    static int getGuildInv() { return instance().serverBaseInof_.guildInv; }
    static void setGuildInv(int value) { instance().serverBaseInof_.guildInv = value; }
    static int getTeamInv() { return instance().serverBaseInof_.teamInv; }
    static void setTeamInv(int value) { instance().serverBaseInof_.teamInv = value; }
    static int getFriendInv() { return instance().serverBaseInof_.friendInv; }
    static void setFriendInv(int value) { instance().serverBaseInof_.friendInv = value; }

    // Kept by the server: the lowest quality that is picked up automatically, and the kinds that are.

    static int getPickupColor() { return instance().serverPickInfo_.pickupColor; }
    static void setPickupColor(int value) { instance().serverPickInfo_.pickupColor = value; }
    static int getPickupEquip() { return instance().serverPickInfo_.pickupEquip; }
    static void setPickupEquip(int value) { instance().serverPickInfo_.pickupEquip = value; }
    static int getPickupMedicine() { return instance().serverPickInfo_.pickupMedicine; }
    static void setPickupMedicine(int value) { instance().serverPickInfo_.pickupMedicine = value; }
    static int getPickupGold() { return instance().serverPickInfo_.pickupGold; }
    static void setPickupGold(int value) { instance().serverPickInfo_.pickupGold = value; }
    static int getPickupItem() { return instance().serverPickInfo_.pickupItem; }
    static void setPickupItem(int value) { instance().serverPickInfo_.pickupItem = value; }

private:
    struct Refusals {
        int guildInv = 0, teamInv = 0, friendInv = 0;
    };
    struct PickupFilter {
        int pickupColor = 1, pickupEquip = 0, pickupMedicine = 0, pickupGold = 0, pickupItem = 0;
    };

    static SetConfig& local() { return instance().setConfig_; }

    SetConfig setConfig_;
    Refusals serverBaseInof_;
    PickupFilter serverPickInfo_;
};

} // namespace jade
