/*
 * Ties the settings window to SystemSetManager through three tables: tabs, on/off switches and
 * percentage sliders. onInit attaches listeners that write a setting as soon as its control
 * changes, and onShow goes the other way, copying the stored values into the widgets without
 * raising those listeners. The pickup quality takes a path of its own: a button opens a list of
 * ColourItem rows, and a click on a row comes back through onColourItemClick. Texts are filled
 * from the stored setting, so a setter has to run before its text is redrawn.
 */
#include "module/systemSet/SystemSetPanel.h"

#include "component/Widgets.h"
#include "engine/ui/Slider.h"
#include "store/BagManager.h"
#include "store/SdkManager.h"
#include "store/SystemSetManager.h"

namespace jade {
namespace {

using Settings = SystemSetManager;

// `id` is what the tab bar passes to showTab, which then activates the node named `view`.
struct Tab {
    int id;
    std::string_view toggle, view;
};

// The first entry is the tab that onShow selects, so the order matters there.
constexpr Tab tabList[]{
    {1, "toggle1", "protectView"},
    {2, "toggle2", "pickupView"},
    {3, "toggle3", "basicsView"},
    {4, "toggle4", "setUpView"},
};

/// The names of the qualities, from 1.
constexpr std::array<std::string_view, 6> colourList{"白色", "绿色", "蓝色", "紫色", "红色", "橙色"};
// Qualities count from 1, so the highest valid one equals the number of names, 6.
constexpr int bestQuality = colourList.size();

// A setting counts as on only when `get` returns 1; any other value is shown as off.
struct Switch {
    std::string_view toggle;
    int (*get)();
    void (*set)(int);
};

// The paths start at the window's root. bindSettings and onShow both loop over this table, so one
// new row is enough to have a switch bound and shown.
constexpr Switch switches[]{
    {"pickupView/AutoPickup", Settings::getPickupEquip, Settings::setPickupEquip},
    {"pickupView/AutoDrugs", Settings::getPickupMedicine, Settings::setPickupMedicine},
    {"pickupView/AutoGold", Settings::getPickupGold, Settings::setPickupGold},
    {"pickupView/AutoItem", Settings::getPickupItem, Settings::setPickupItem},
    {"basicsView/otherPlayers", Settings::getOtherPlayers, Settings::setOtherPlayers},
    {"basicsView/guildPlayers", Settings::getGuildPlayers, Settings::setGuildPlayers},
    {"basicsView/otherMonster", Settings::getShieldMonster, Settings::setShieldMonster},
    {"basicsView/otherPet", Settings::getShieldPet, Settings::setShieldPet},
    {"basicsView/otherAres", Settings::getShieldAres, Settings::setShieldAres},
    {"basicsView/otherWings", Settings::getShieldWings, Settings::setShieldWings},
    {"basicsView/otherClothes", Settings::getShieldClothes, Settings::setShieldClothes},
    {"basicsView/otherTitle", Settings::getShieldTitle, Settings::setShieldTitle},
    {"basicsView/ecoPro", Settings::getEcoPro, Settings::setEcoPro},
    {"setUpView/refuseGuild", Settings::getGuildInv, Settings::setGuildInv},
    {"setUpView/refuseArmy", Settings::getTeamInv, Settings::setTeamInv},
    {"setUpView/refuseFriends", Settings::getFriendInv, Settings::setFriendInv},
    {"setUpView/autoWoldVoice", Settings::getAutoWoldVoice, Settings::setAutoWoldVoice},
    {"setUpView/AutoChat", Settings::getAutoChat, Settings::setAutoChat},
    {"setUpView/autoGuild", Settings::getAutoGuild, Settings::setAutoGuild},
    {"setUpView/autoArmyVoice", Settings::getAutoArmyVoice, Settings::setAutoArmyVoice},
    {"setUpView/autoFriends", Settings::getAutoFriends, Settings::setAutoFriends},
    {"setUpView/background", Settings::getBackground, Settings::setBackground},
    {"setUpView/sound", Settings::getSound, Settings::setSound},
};

/// A slider of the protection tab, with its two texts.
struct Threshold {
    // These names are looked up below protectView, not from the window's root.
    std::string_view slider, value, description;
    /// The description, with the percentage for its `{}`.
    std::string_view wording;
    // Whole percentages, while the slider works in fractions: 29 here is 0.29 there.
    int (*get)();
    void (*set)(int);
};

// The slider listeners keep references to these rows, so the table must have static storage.
constexpr Threshold thresholds[]{
    {"hpPotionUse", "hpPotionUseValue", "txtHpPotion",
     "角色生命低于<color=#ff0101>{}%</color>时，自动<color=#00ff00>智能</color>使用药水",
     Settings::getUseHpPercent, Settings::setUseHpPercent},
    {"mpPotionUse", "mpPotionUseValue", "txtMpPotion",
     "角色魔法低于<color=#ff0101>{}%</color>时，自动<color=#00ff00>智能</color>使用药水",
     Settings::getUseMpPercent, Settings::setUseMpPercent},
    {"randomUse", "randomUseValue", "txtRandomUse",
     "角色生命低于<color=#ff0101>{}%</color>时，自动使用<color=#00ff00>随机石</color>",
     Settings::getUseHpRandom, Settings::setUseHpRandom},
    {"backCityUse", "backCityValue", "txtBackCity",
     "角色生命低于<color=#ff0101>{}%</color>时，自动使用<color=#00ff00>回城石</color>",
     Settings::getUseHpBack, Settings::setUseHpBack},
};

// Cuts down to a whole percentage rather than rounding: 0.29 gives 29, and so does 0.296.
int percentOf(double sliderValue) {
    constexpr double roundingSlack = 1e-9; // 0.29 times 100 falls just short of 29.
    return static_cast<int>(sliderValue * 100 + roundingSlack);
}

// Reads the percentage back from the setting, so both texts show what is stored and not what the
// slider sent. The wording comes from a table row at run time, hence fmt::runtime: a faulty format
// would show up only when it is used.
void describe(const Node& view, const Threshold& threshold) {
    const int percent = threshold.get();
    view.find<Text>(threshold.value).setText(fmt::format("{}%", percent));
    view.find<Text>(threshold.description).setText(fmt::format(fmt::runtime(threshold.wording), percent));
}

/// The server may hold a quality that has no name here: the nearest one stands for it.
int shownQuality() {
    // A stored 0 is shown as 1 and a stored 9 as 6. The setting itself stays as it is until the
    // player picks a quality.
    return std::clamp(Settings::getPickupColor(), 1, bestQuality);
}

// `quality` must lie between 1 and bestQuality: for 0 the index would wrap round to a huge number
// and at() would throw. Callers pass shownQuality() or a number from a loop over that range.
void nameQuality(Text& label, int quality) {
    label.setText(std::string(colourList.at(static_cast<std::size_t>(quality) - 1)));
    label.setColor(BagManager::colorName(quality));
}

} // namespace

// Runs for a row whenever the list is opened, as the same row may stand for another quality then.
// The listener copies the number, since the parameter is gone by the time of a click.
void ColourItem::onInit(int quality) {
    nameQuality(find<Text>("btnTxt"), quality);
    node().get<Button>().setClick([quality] { SystemSetPanel::instance().onColourItemClick(quality); });
}

// colourView_ is looked up before the tabs are added, because showTab, which the tab bar calls,
// dereferences it.
void SystemSetPanel::onInit() {
    colourView_ = find<Node>("pickupView/colourView");
    for (const Tab& tab : tabList) tabs_.add(tab.id, find<Toggle>(tab.toggle));
    bindSettings();
    find<Button>("pickupView/colour").setClick(this, &SystemSetPanel::toggleColourList);
    find<Button>("Close").setClick(this, &SystemSetPanel::hide);
    // Hides the window before logging out, so that the saving in onHide is not left until after
    // the session has ended.
    find<Button>("setUpView/login").setClick(this, [this] {
        hide();
        SdkManager::loginOut();
    });
    find<Button>("setUpView/selectRole").setClick(this, [this] {
        hide();
        SdkManager::returnSelRole();
    });
}

void SystemSetPanel::bindSettings() {
    // Stores 1 or 0, which is the form that onShow compares with. The setter is copied into the
    // listener.
    for (const Switch& each : switches)
        find<Toggle>(each.toggle).setClick([set = each.set](bool isOn) { set(isOn ? 1 : 0); });

    // Must stay a reference: the listeners below capture the node itself through it, and a local
    // copy would be gone when they run.
    Node& view = find<Node>("protectView");
    for (const Threshold& threshold : thresholds)
        view.find<Slider>(threshold.slider).setValueChanged(&view, [&view, &threshold](double value) {
            // The new value is stored first, as describe reads it back from the setting.
            threshold.set(percentOf(value));
            describe(view, threshold);
        });
}

// Widgets are set without notification, since a normal change would run the listeners and write
// each value straight back to the settings.
void SystemSetPanel::onShow() {
    tabs_.select(tabList[0].id);
    const Node& view = find<Node>("protectView");
    for (const Threshold& threshold : thresholds) {
        // Dividing by 100.0 keeps the fraction; an integer division would turn 29 into 0.
        view.find<Slider>(threshold.slider).setValueWithoutNotify(threshold.get() / 100.0);
        describe(view, threshold);
    }
    showColour();
    for (const Switch& each : switches) find<Toggle>(each.toggle).setIsOnWithoutNotify(each.get() == 1);
}

void SystemSetPanel::onHide() {
    Settings::saveLocalData();
}

// Closes the quality list too, which would otherwise still be open on the return to the pickup
// tab. An id that is not in tabList leaves every view hidden.
void SystemSetPanel::showTab(int id) {
    colourView_->SetActive(false);
    for (const Tab& tab : tabList) find<Node>(tab.view).SetActive(tab.id == id);
}

void SystemSetPanel::toggleColourList() {
    if (colourView_->GetActive()) return colourView_->SetActive(false);
    // One row fewer than there are qualities, as the current one is left out. This count fits the
    // loop below because shownQuality() is always within the range, so exactly one quality is
    // skipped.
    colourItems_.show(colourView_->find<Node>("colourViewBg/Content"), bestQuality - 1);
    std::size_t row = 0;
    // With quality 3 in use, rows 0 to 4 receive 1, 2, 4, 5 and 6.
    for (int quality = 1; quality <= bestQuality; ++quality)
        if (quality != shownQuality()) colourItems_.at(row++).onInit(quality);
    colourView_->SetActive(true);
}

// The setting is written before showColour, which takes the quality from there.
void SystemSetPanel::onColourItemClick(int quality) {
    Settings::setPickupColor(quality);
    showColour();
    colourView_->SetActive(false);
}

void SystemSetPanel::showColour() {
    nameQuality(find<Text>("pickupView/colour/btnTitle"), shownQuality());
}

} // namespace jade
