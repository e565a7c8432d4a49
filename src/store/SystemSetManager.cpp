/*
 * Keeps two groups of settings: the device's, which live in a file, and the server's, which its
 * answers fill in. Setters change memory, and those for sound also act at once; saveLocalData then
 * writes the file and sends the server's group whole, not just what changed. onInit replaces all
 * device settings, so it has to run before any of them is read or changed. The answers to
 * getServerInfo have to arrive before a save, which otherwise sends the defaults.
 */
#include "store/SystemSetManager.h"

#include "engine/io/FileUtils.h"
#include "manager/AudioManager.h"
#include "manager/EventManager.h"
#include "module/chat/chatVoice/VoiceEvents.h"
#include "store/AutoUser.h"
#include "wire/Msg.h"

namespace jade {
namespace {

constexpr std::string_view settingsFile = "setInfo.txt";

// The value is stored before the event goes out, so a listener that reads the setting sees the new
// one. Switching on raises no event.
void setAutoPlay(int& setting, int value, ChatChannel channel) {
    setting = value;
    if (value == 0) EventManager::Notify(events::closeAutoPlayChannel, channel);
}

} // namespace

void SystemSetManager::onInit() {
    const std::optional<std::string> stored = FileUtils::read(settingsFile);
    local() = SetConfig::parse(stored.value_or(""));
    // Written only where no file exists. One that is there stays untouched until the next save,
    // even if reading it gave nothing.
    if (!FileUtils::fileExists(settingsFile)) FileUtils::create(settingsFile, local().text());

    // The audio manager gets functions, not values, so each time it asks it sees the setting of
    // that moment.
    AudioManager::instance().isBackgroundOn = [] { return getBackground() != 0; };
    AudioManager::instance().isSoundOn = [] { return getSound() != 0; };
}

void SystemSetManager::saveLocalData() {
    FileUtils::create(settingsFile, local().text());
    Msg::setupSetBase(getGuildInv(), getTeamInv(), getFriendInv());
    Msg::setupSetPick(getPickupColor(), getPickupEquip(), getPickupMedicine(), getPickupGold(),
                      getPickupItem());
}

void SystemSetManager::getServerInfo() {
    Msg::setupBaseInfo();
    Msg::setupPickInfo();
}

void SystemSetManager::setServerBaseInof(int gInv, int tInv, int fInv) {
    // The values are matched to the fields by position, so their order has to stay that of
    // Refusals.
    instance().serverBaseInof_ = {gInv, tInv, fInv};
}

void SystemSetManager::setupPickInfo(int quality, int pickEquip, int pickMedicine, int pickMoney,
                                     int pickOther) {
    instance().serverPickInfo_ = {quality, pickEquip, pickMedicine, pickMoney, pickOther};
}

void SystemSetManager::autoUseItem(double proportion, int tp) {
    // Any other number is ignored.
    if (tp == static_cast<int>(AutoUseRow::Type::Health))
        AutoUser::instance().onHealth(proportion);
    else if (tp == static_cast<int>(AutoUseRow::Type::Mana))
        AutoUser::instance().onMana(proportion);
}

void SystemSetManager::useItemCd(std::string_view itemId) {
    AutoUser::instance().onItemUsed(itemId);
}

void SystemSetManager::setBackground(int value) {
    local().background = value;
    // The setting says on and the call says mute, hence the test for 0.
    AudioManager::muteBackground(value == 0);
}

void SystemSetManager::setSound(int value) {
    local().sound = value;
    AudioManager::muteSound(value == 0);
}

void SystemSetManager::setAutoWoldVoice(int value) {
    setAutoPlay(local().autoWoldVoice, value, ChatChannel::world);
}

void SystemSetManager::setAutoChat(int value) {
    setAutoPlay(local().autoChat, value, ChatChannel::privateChat);
}

void SystemSetManager::setAutoGuild(int value) {
    setAutoPlay(local().autoGuild, value, ChatChannel::guild);
}

void SystemSetManager::setAutoArmyVoice(int value) {
    setAutoPlay(local().autoArmyVoice, value, ChatChannel::team);
}

void SystemSetManager::setAutoFriends(int value) {
    // This setting governs the nearby channel.
    setAutoPlay(local().autoFriends, value, ChatChannel::nearby);
}

} // namespace jade
