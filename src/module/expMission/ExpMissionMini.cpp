/*
 * Draws the defence's toolbar from its public fields and the bag's tokens. Button states are
 * worked out only on showing, so a change of those fields or of the bag needs refresh() to be
 * seen. Taps send a request, use a token or open the buy dialog, while the frame update follows
 * the hunting flag and the first touch.
 */
#include "module/expMission/ExpMissionMini.h"

#include "Global.h"
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "engine/input/Input.h"
#include "module/shop/ShopBuyView.h"
#include "module/shop/ShopTables.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "store/BagManager.h"
#include "store/ItemTables.h"
#include "wire/Msg.h"

namespace jade {
namespace {

const std::string archerToken = "item_td_cjlp", mageToken = "item_td_gjlp";
constexpr std::string_view archerIcon = "Content/icon_2", mageIcon = "Content/icon_3";
constexpr std::int64_t mostGuards = 16;
constexpr float tokenReach = 50;
constexpr float coveredGround = 512;
/// What the buy dialog offers at most of a token whose shop row sets no limit.
constexpr int mostTokens = 99;

/// The buy dialog's entry for the first row of the shop's own tab that sells the token.
std::optional<ShopGoodsInfo> tokenOnSale(const std::string& itemId) {
    // Rows of other tabs are passed over even when they sell the same token. A token missing from
    // the item table ends the search with nothing.
    constexpr int tokenTab = 0;
    for (const auto& [key, row] : excel::Shop) {
        if (row->tab != tokenTab || row->itemId != itemId) continue;
        const auto item = excel::Item.find(itemId);
        if (!item) return std::nullopt;
        ShopGoodsInfo goods;
        goods.uniqueId = key;
        goods.tab = tokenTab;
        goods.id = itemId;
        goods.name = item->name;
        goods.color = item->quality;
        goods.icon = row->moneyType;
        goods.price = goods.discount = row->discount;
        goods.limit = row->limit > 0 ? row->limit : mostTokens;
        return goods;
    }
    return std::nullopt;
}

} // namespace

// Does nothing before the toolbar is built or while it is hidden, so a refresh cannot bring it up.
void ExpMissionMini::refresh() {
    if (ExpMissionMini* toolbar = ifBuilt(); toolbar && toolbar->visible) toolbar->show();
}

void ExpMissionMini::onInit() {
    find<Button>("Content/icon_5").setClick([] { Msg::swlcBegin(); });
    find<Button>("Content/icon_1").setClick([] { Msg::swlcFlush(); });
    find<Button>("Content/icon_4").setClick([] { Msg::swlcKill(); });
    find<Button>(archerIcon).setClick(this, &ExpMissionMini::onToken, archerToken);
    find<Button>(mageIcon).setClick(this, &ExpMissionMini::onToken, mageToken);
    inspireEffect_ = UISprite::create();
    find<Node>("Content/icon_4/effect").addChild(*inspireEffect_);
    inspireEffect_->load("UI/Effect/10046");
    inspireEffect_->node().SetActive(false);
}

void ExpMissionMini::onShow() {
    visible = true;
    setEnabled(true);
    drawToken(archerIcon, archerToken);
    drawToken(mageIcon, mageToken);
    find<Node>("Content/icon_5").SetActive(roundCur == 0);
    // With 15 guards called the button still shows; with 16 it goes.
    find<Node>("Content/icon_1").SetActive(callCur < mostGuards);
    find<Node>("Content/icon_4").SetActive(showInspire == 1);
}

void ExpMissionMini::onHide() {
    visible = false;
    setEnabled(false);
}

// A count of 3 reads 3 on a coloured icon; a count of 0 blanks the number, shows the plus and
// greys the icon.
void ExpMissionMini::drawToken(std::string_view path, const std::string& itemId) {
    const std::int64_t count = BagManager::getPropExistTotal(itemId);
    Node& icon = find<Node>(path);
    icon.find<Text>("Text").setText(count > 0 ? std::to_string(count) : std::string());
    icon.find<Node>("plus").SetActive(count <= 0);
    icon.get<Image>().grey = count <= 0;
}

// The bag comes first: one token is used from the stack found. Without a stack the buy dialog
// opens, and when the shop's tab does not sell the token the tap does nothing.
void ExpMissionMini::onToken(const std::string& itemId) const {
    if (const ItemPtr stack = BagManager::getItemById(itemId))
        return BagManager::itemUse(stack->grid, itemId, 1);
    if (const std::optional<ShopGoodsInfo> goods = tokenOnSale(itemId)) ShopBuyView::open(*goods);
}

void ExpMissionMini::Update() {
    inspireEffect_->node().SetActive(Global::instance().isHunt);
    ObjHuman* hero = GameScene::hero();
    const std::span<const Pointer> touches = Input::instance().touches();
    if (!hero || touches.empty()) return;
    const Pointer& primary = touches.front();
    if (primary.began && isOverToken(primary.position)) hero->addAoeArea(coveredGround);
    // A release ends the preview wherever the finger is by then, since a press may slide off the
    // icon before it lifts.
    if (primary.ended) hero->removeAoeArea();
}

// The reach is a square about the icon's centre, measured in the icon's own space with its edges
// included: 50 sideways still hits, 51 misses. A hidden icon is never hit.
bool ExpMissionMini::isOverToken(Vec2 point) const {
    for (const std::string_view path : {archerIcon, mageIcon}) {
        const Node& icon = find<Node>(path);
        const Vec2 away = icon.toLocal(point) - icon.rect().center();
        if (icon.isShown() && std::abs(away.x) <= tokenReach && std::abs(away.y) <= tokenReach) return true;
    }
    return false;
}

} // namespace jade
