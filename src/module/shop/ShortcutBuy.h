#pragma once

#include "component/CellList.h"
#include "component/Window.h"
#include "module/shop/ShortcutBuyItem.h"

#include <optional>

namespace jade {

/// The popup in which a feature's window sells one tab of the shop. It shows what
/// `ShopModel::setShortcutData` last named, and its opener puts it away with `events::ShortcutHide`.
class ShortcutBuy : public Window<ShortcutBuy> {
public:
    static constexpr auto uiPath = "UI/Prefab/Shop/ShortcutBuy/ShortcutBuy";

    /// All that an opener's own buy button does: it shows the popup and is itself hidden until the player
    /// puts the popup away, or else it puts the popup away.
    static void toggle(int mode, Vec2 pos, Node& openersButton);
    /// The same, where `showButton` brings the opener's button back, with whatever goes with it.
    static void toggle(int mode, Vec2 pos, Node& openersButton, const Callback<>& showButton);

private:
    void onInit() override;
    void onShow() override;
    /// Takes off the popup's right side as far as it would reach into the right frame of the window that
    /// opened it, so that it stays where the opener puts it and ends inside that frame.
    void fitInsideOpener();
    void updateItem();
    void updateMoney();
    void remember(const Callback<>& callback) { callback_ = callback; }
    void dismiss();
    void onBuy();

    int mode_ = 0;
    CellList<ShortcutBuyItem> rows_{TYPE_SHORTCUTBUY_ITEM};
    Callback<> callback_;
    /// The rectangle of the window that opened the popup, in the world, for its next showing only.
    std::optional<Rect> opener_;
    float width_ = 0; ///< The template's own width and pivot, which an opener's frame may narrow.
    Vec2 pivot_;
};

} // namespace jade
