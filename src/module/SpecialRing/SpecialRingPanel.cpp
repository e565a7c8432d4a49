/*
 * Drives the ring window: a tab click chooses the kind, and updateInfo then finds the ring worn in
 * it, redraws the header and passes the ring to SpecialRingModel. The forge view and the chain
 * list are opened, closed and refreshed through events, so this window holds no reference to them.
 * Pack offers are looked up once in onInit, and isOnSale_ then decides which slots onShow fills.
 * Those slots are given back on hiding and on closing.
 */
#include "module/SpecialRing/SpecialRingPanel.h"

#include "component/Widgets.h"
#include "engine/core/Log.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/SpecialRing/SpecialRingModel.h"
#include "module/bag/Tips/ItemPanel.h"
#include "store/BagManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

// In the order of the Tab values, less one: CLASS_RING (1) takes entry 0 and REVIVAL_RING (2)
// takes entry 1.
constexpr std::string_view tabToggles[] = {"Paralysis", "Resurgence"};

/// The pack's price: the first row of the hidden shop tab that sells it.
RowPtr<ShopRow> packOffer(std::string_view pack) {
    return SpecialRingModel::getShopConfig().findIf(
        [pack](const ShopRow& row) { return row.itemId == pack && row.tab == 0; });
}

std::string packPath(std::size_t index, std::string_view below) {
    // The nodes count from 1: index 0 with "grid" gives "elite1/grid".
    return fmt::format("elite{}/{}", index + 1, below);
}

} // namespace

void SpecialRingPanel::onInit() {
    find<Button>("Close").setClick(this, &SpecialRingPanel::onCloseClick);
    tabs_.add(CLASS_RING, find<Toggle>(tabToggles[0]));
    tabs_.add(REVIVAL_RING, find<Toggle>(tabToggles[1]));
    find<Button>("btnMore").setClick(this, [this] { showList(true); });
    find<Button>("btnReturn").setClick(this, [this] { showList(false); });
    find<Button>("header/imgRing").setClick(this, [this] {
        // shownId_ is read at the click, so the tip follows the latest updateInfo, whether that
        // showed a worn ring or a preview.
        if (!shownId_.empty()) ItemPanel::open({.itemData = makeItem({.id = shownId_})});
    });
    for (std::size_t index = 0; index < elitePacks.size(); ++index) {
        const std::string_view pack = elitePacks[index];
        const auto offer = packOffer(pack);
        isOnSale_[index] = bool(offer);
        find<Node>(fmt::format("elite{}", index + 1)).SetActive(isOnSale_[index]);
        if (!offer) {
            Log::error("The elite pack {} has no row of the hidden shop tab; it is not offered", pack);
            continue;
        }
        const auto item = BagManager::getItemDataById(pack);
        find<Text>(packPath(index, "txtName")).setText(item ? item->name : "");
        find<Image>(packPath(index, "imgMoney")).setUrl(fmt::format("UI/Common/{}", offer->moneyType));
        find<Text>(packPath(index, "txtPrice")).setText(offer->discount);
        find<Button>(packPath(index, "btnBuy")).setClick(this, [pack = std::string(pack)] {
            Msg::shopBuy(pack, 1, 0, 1);
        });
    }
}

void SpecialRingPanel::onShow() {
    find<Text>("Paralysis/Label")
        .setText(SpecialRingModel::getPlayerJob() == JOB_WARRIOR ? "麻\n痹" : "护\n体");
    // Must come before the select below: tabIndex_ may still hold CLASS_RING from the last
    // showing, and tabClick would then return early without choosing the kind or drawing the
    // header.
    tabIndex_ = NONE;
    for (std::size_t index = 0; index < elitePacks.size(); ++index)
        if (isOnSale_[index])
            packSlots_[index]
                .in(find<Node>(packPath(index, "grid")))
                .onInit({.id = std::string(elitePacks[index])});
    listenWhileShown(events::specialRingUpdateInfo, {this, &SpecialRingPanel::updateInfo});
    tabs_.select(CLASS_RING);
    EventManager::Notify(events::openSpecialRingAttr);
}

void SpecialRingPanel::onHide() {
    recoveryGrid();
    // onShow opens the forge view without touching these two buttons, so they are put back here to
    // match it.
    find<Node>("btnMore").SetActive(true);
    find<Node>("btnReturn").SetActive(false);
}

void SpecialRingPanel::tabClick(int index) {
    if (index == tabIndex_) return;
    tabIndex_ = index;
    const bool isWarrior = SpecialRingModel::getPlayerJob() == JOB_WARRIOR;
    // Set before updateInfo, which reads the kind from the model. The class test has to agree with
    // the one in onShow that words the tab's label.
    SpecialRingModel::setType(index == REVIVAL_RING ? SpecialRingModel::RING_FUHUO
                              : isWarrior           ? SpecialRingModel::RING_MABI
                                                    : SpecialRingModel::RING_HUTI);
    updateInfo();
}

void SpecialRingPanel::updateInfo() {
    const int kind = SpecialRingModel::getType();
    const std::optional<std::string> worn = SpecialRingModel::getWornRing(kind);
    shownId_ = worn ? *worn : SpecialRingModel::getInitialId();
    // The model gets the worn ring and not the preview, so that with none worn getNextEquip offers
    // the chain's first ring. The event raised here must stay a different one from
    // specialRingUpdateInfo, which this method itself answers.
    SpecialRingModel::setRingId(worn);
    // Without a ring the header previews the first of the chain, which the forge view beside it calls none
    // worn.
    find<Text>("header/txtTitle").setText(worn ? "当前特戒" : "待激活特戒");

    const auto ring = SpecialRingModel::getEquip(shownId_);
    auto& icon = find<Image>("header/imgRing");
    auto& quality = find<Image>("header/imgQuality");
    auto& name = find<Text>("header/txtRingName");
    // Without a catalogue row both images are hidden and the name is emptied, so nothing of the
    // previously shown ring stays in the header.
    icon.SetActive(bool(ring));
    quality.SetActive(bool(ring));
    if (ring) {
        icon.setUrl(ring->iconPath());
        quality.setUrl(fmt::format("UI/Common/quality{}", static_cast<int>(ring->quality)));
        name.setText(ring->name);
        name.setColor(BagManager::getItemColor(shownId_).color);
    } else {
        name.setText("");
    }
    EventManager::Notify(events::specialRingListUpdateInfo);
}

void SpecialRingPanel::showList(bool isList) {
    find<Node>("btnMore").SetActive(!isList);
    find<Node>("btnReturn").SetActive(isList);
    // The view being left is told to close before the other is told to open.
    EventManager::Notify(isList ? events::closeSpecialRingAttr : events::closeSpecialRingList);
    EventManager::Notify(isList ? events::openSpecialRingList : events::openSpecialRingAttr);
}

void SpecialRingPanel::onCloseClick() {
    recoveryGrid();
    tabIndex_ = NONE;
    // Both inner views are told to close, since no field records which of them is showing.
    EventManager::Notify(events::closeSpecialRingPanel);
    EventManager::Notify(events::closeSpecialRingAttr);
    EventManager::Notify(events::closeSpecialRingList);
}

void SpecialRingPanel::recoveryGrid() {
    for (PooledSlot& slot : packSlots_) slot.release();
}

} // namespace jade
