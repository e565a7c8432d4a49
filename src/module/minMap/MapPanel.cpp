/*
 * Runs the map window: picture, hero, light, tapped target and walked path. Opening it draws
 * everything once, after which Update refreshes the hero and the moving markers at fixed frame
 * intervals until the window is hidden. A tap shows the target and sends a move request;
 * showFootprint then takes a path, whose last point becomes the goal that synchronizationHero
 * compares with the hero's position. MapMarkers owns the other markers and their names, while
 * MapPicture converts world positions to picture points. Since markers share the picture's node,
 * several steps end by bringing the hero or target back to the front.
 */
#include "module/minMap/MapPanel.h"

#include "component/Widgets.h"
#include "engine/nodes/Stage.h"
#include "engine/ui/Eventer.h"
#include "engine/ui/RawImage.h"
#include "manager/AudioManager.h"
#include "module/minMap/MapMarkers.h"
#include "module/minMap/MapPicture.h"
#include "module/misc/Tip.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/obj/ObjHuman.h"
#include "store/BagManager.h"
#include "store/StoreEvents.h"
#include "utils/Text.h"
#include "wire/Msg.h"

#include <cmath>

namespace jade {

namespace {

// Counted in frames, not seconds, so the real interval follows the frame rate.
constexpr int heroSyncFrames = 30, markerFrames = 60;
constexpr float narrowLightScale = 4, wideLightScale = 6;
/// Far more than any true path has.
constexpr std::size_t mostFootprints = 1000;
/// From the middle of the tap's marker to its label.
constexpr Vec2 targetLabelRise{0, 17};

struct Stone {
    std::string_view itemId, name, shortage, button, label;
};
constexpr std::array stones{
    Stone{"item_Back", "回城石", "回城石数量不足!", "rightPart/backStone", "backStoneText"},
    Stone{"item_random", "随机石", "随机石数量不足!", "rightPart/randomStone", "txtRandomStoneText"},
};

// Uses one stone from the slot the bag reports; with no slot, the player only gets the shortage
// tip.
void use(const Stone& stone) {
    if (const auto grid = BagManager::getGridId(stone.itemId))
        BagManager::itemUse(*grid, stone.itemId, 1);
    else
        Tip::show(stone.shortage);
}

Vec2 rolePoint() {
    const MapManager& map = MapManager::instance();
    return MapPicture::instance().pointOf(map.rolePosX, map.rolePosY);
}

} // namespace

void MapPanel::drawMinMap(int width, int height, Node& pictures) {
    MapPicture::instance().setMap(width, height, pictures);
}

void MapPanel::onInit() {
    Node& picture = find<Node>("mask/minMap");
    Node& label = find<Node>("textContent/textTransmit");
    heroNode_ = picture.find<Node>("heroNode");
    markers_ = picture.addComponent<MapMarkers>(label, *heroNode_);
    targetNode_ = picture.find<Node>("targetNode");
    light_ = find<Node>("lightMask/imgLight");
    targetLabel_ = label.clone().get<Text>();
    targetLabel_->node().setName("target");
    // The clone joins the template's parent, whose origin matches the picture's, so onTap can
    // place marker and label in the same coordinates.
    label.parent()->addChild(*targetLabel_);

    Eventer::add(picture, Eventer::PointerClick, {this, &MapPanel::onTap});
    find<Button>("Close").setClick(this, [this] {
        AudioManager::playSystem("closeMap");
        hide();
    });
    find<Button>("rightPart/recycle").setClick([] { Msg::sceneNpcRecycle(); });
    find<Button>("rightPart/warehouse").setClick([] { Msg::sceneNpcStore(); });
    find<Button>("rightPart/tranfer").setClick([] { Msg::sceneNpcTransfer(); });
    for (const Stone& stone : stones) find<Button>(stone.button).setClick([stone] { use(stone); });
}

// Draws everything at once, as the first periodic refresh may be many frames away. updteMapImg
// must come before updateMonstersAndHuman, because laying the fixtures hides all moving markers.
void MapPanel::onShow() {
    listenWhileShown(events::BagChangeNotify, {this, &MapPanel::showStoneCounts});
    setEnabled(true);
    showTarget(false);
    showStoneCounts();
    showPicture();
    updteMapImg();
    updateMapName();
    updateRolePos();
    synchronizationHero();
    updateMonstersAndHuman();
    AudioManager::playSystem("openMap");
}

void MapPanel::onHide() {
    markers_->clearFootprints();
    setEnabled(false);
}

// On every 60th frame both run, the hero first, so the hero's marker is already in place when
// names are laid clear of it.
void MapPanel::Update() {
    const std::int64_t frame = Stage::instance().frameCount();
    if (frame % heroSyncFrames == 0) synchronizationHero();
    if (frame % markerFrames == 0) updateMonstersAndHuman();
}

void MapPanel::showPicture() {
    MapPicture& picture = MapPicture::instance();
    RawImage& image = markers_->node().get<RawImage>();
    image.setTexture(picture.texture());
    image.setSize(picture.mapSize(), picture.mapSize());
}

void MapPanel::showStoneCounts() {
    for (const Stone& stone : stones)
        find<Node>(stone.button)
            .find<Text>(stone.label)
            .setText(fmt::format("{}({})", stone.name, BagManager::getPropExistTotal(stone.itemId)));
}

void MapPanel::updateMapName() {
    find<Text>("mapMsg/mapNameText").setText(MapManager::instance().mapName);
}

void MapPanel::updteMapImg() {
    const MapLight light = excel::Scene.at(MapManager::instance().mapId)->mapLight;
    light_->SetActive(light != MapLight::Daylight);
    // Daylight also gets the wide scale, which goes unseen because the light is switched off.
    light_->setScale(light == MapLight::Narrow ? narrowLightScale : wideLightScale);
    // Set here too, since updateRolePos returns early when the hero's point is the same as before.
    light_->setPos(rolePoint());
    markers_->showFixtures();
    // The fixtures have just been added to the same parent and would otherwise cover the hero.
    heroNode_->bringToFront();
}

void MapPanel::updateRolePos() {
    const Vec2 point = rolePoint();
    // The exchange stores the new point and compares the old one, so an unmoved hero costs no
    // layout work.
    if (std::exchange(drawnRolePos_, point) == point) return;
    heroNode_->setPos(point);
    heroNode_->bringToFront();
    light_->setPos(point);
}

void MapPanel::updateMonstersAndHuman() {
    markers_->updateMonstersAndHuman();
    targetLabel_->node().bringToFront();
}

void MapPanel::synchronizationHero() {
    const ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    find<Text>("mapMsg/positionText")
        .setText(fmt::format("X：{}\u3000Y：{}", floored(hero->x), floored(hero->z)));
    updateRolePos();
    // The hero must be standing exactly on the path's last point; merely crossing it keeps target
    // and footprints.
    if (hero->actionState.action == ACTION_STAND && hero->x == targetX_ && hero->z == targetY_)
        stopHeroMove();
}

void MapPanel::onTap(const Pointer& pointer) {
    const Vec2 point = markers_->node().toLocal(pointer.position);
    const double scale = MapPicture::instance().mapScale();
    // Undoes the picture's scale and rounds down: at scale 0.5, a tap at 25.3 gives world
    // coordinate 50.
    const std::int64_t x = floored(point.x / scale), z = floored(point.y / scale);

    // Raised by half its height, so that the marker's lower edge, not its middle, rests on the
    // tapped point.
    const Vec2 markerCenter = point + Vec2(0, targetNode_->getSize().y / 2);
    targetNode_->setPos(markerCenter);
    targetLabel_->setPos(markerCenter + targetLabelRise);
    targetLabel_->setText(fmt::format("({},{})", x, z));
    showTarget(true);
    Msg::sceneMove(x, z);
}

void MapPanel::showTarget(bool isShown) {
    for (Node* part : {targetNode_.get(), &targetLabel_->node()}) {
        part->SetActive(isShown);
        part->bringToFront();
    }
}

// An empty path clears the old footprints but keeps the previous goal. If the spans differ in
// length, the surplus of the longer one is ignored.
void MapPanel::showFootprint(std::span<const double> pathX, std::span<const double> pathZ) {
    markers_->clearFootprints();
    const std::size_t count = std::min(pathX.size(), pathZ.size());
    if (count == 0) return;
    // Keeps the end of a long path: with 1200 points it starts at index 200 and draws 1000. The
    // inner min keeps the unsigned subtraction from wrapping on shorter paths.
    for (std::size_t i = count - std::min(count, mostFootprints); i < count; ++i)
        markers_->addFootprint(pathX[i], pathZ[i]);
    targetX_ = pathX[count - 1];
    targetY_ = pathZ[count - 1];
}

void MapPanel::stopHeroMove() {
    showTarget(false);
    markers_->clearFootprints();
}

} // namespace jade
