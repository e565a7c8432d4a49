#include "scene/BuildMap.h"

#include "common/MapModule.h"
#include "engine/core/Guard.h"
#include "engine/nodes/Task.h"
#include "engine/render/WorldRenderer.h"
#include "loading/LoadingPanel.h"
#include "manager/AtlasManager.h"
#include "module/minMap/MapPanel.h"
#include "scene/MapManager.h"
#include "utils/AyncLoader.h"

namespace jade {
namespace {

constexpr int singlePictureOrder = -32768, tileOrder = -200;
constexpr float buildingScale = 1.25f;
/// Sprites are grouped by squares of this side, so that the camera passes over most of a map at a glance.
constexpr float groupSide = 640;
/// On the desktop a picture is read the moment it is asked for; this many make one frame's work.
constexpr int picturesPerFrame = 40;

/// A new hero meets these within moments, so they come with the first map.
constexpr int firstMapId = 1;
constexpr std::array firstMapModels{"Model/Monster/bq4", "Model/Monster/bq9", "Model/Monster/bq10",
                                    "Model/Hero/10005", "Model/Hero/10006"};

/// What is seen from above of a building's rotation in space: a turn, and a tilt that shortens it.
void orient(Node& node, const MapBuilding& building) {
    const float x = building.rotationX, y = building.rotationY, z = building.rotationZ;
    const float roll = std::atan2(2 * (z + x * y), 1 - x * x + y * y - z * z);
    const float yaw = std::atan2(2 * (y + x * z), 1 - x * x - y * y + z * z);
    const float tilt = std::asin(std::clamp(2 * (x - y * z) / (1 + x * x + y * y + z * z), -1.f, 1.f));
    node.setRotate((roll - yaw) / radiansPerDegree);
    node.setScale(building.scaleX * buildingScale, building.scaleY * buildingScale * std::cos(tilt));
}

/// One build. It sits on the node of the map's pictures, so its task and its loads end when that node does.
class MapBuild final : public Component {
public:
    Task run(const MapModule* map, Callback<> callback) {
        showProgress();
        co_await Task::nextFrame();

        laySprites(*map);
        listPictures();
        showProgress();
        for (int asked = 0; const std::string& path : needLoadList_) {
            if (++asked % picturesPerFrame == 0) co_await Task::nextFrame();
            request(path);
        }
        co_await Task::until([this] { return count_ >= std::ssize(needLoadList_); });

        for (const auto& [square, group] : groups_) group->fitToContents();
        MapPanel::drawMinMap(map->width(), map->height(), node());
        node().parent()->SetActive(true);
        remove();
        callback();
    }

private:
    void laySprites(const MapModule& map) {
        const int groundOrder = map.isSinglePicture ? singlePictureOrder : tileOrder;
        for (const auto* flat : {&map.backgrounds, &map.tiles})
            for (const auto& [name, tile] : *flat) addSprite(tile.assetPath, {tile.x, tile.y}, groundOrder);
        for (const MapBuilding& building : map.buildings) {
            if (building.assetPath.empty()) continue;
            SpriteRenderer& sprite =
                addSprite(building.assetPath, {building.x, building.y}, building.sortingOrder);
            sprite.flipX = building.flipX;
            sprite.flipY = building.flipY;
            orient(sprite, building);
        }
    }

    SpriteRenderer& addSprite(const std::string& path, Vec2 position, int sortingOrder) {
        WorldGroup*& group =
            groups_[{std::floor(position.x / groupSide), std::floor(position.y / groupSide)}];
        if (!group) group = &node().createChild("Square").addComponent<WorldGroup>();
        auto& sprite = group->node().createChild("Sprite").addComponent<SpriteRenderer>();
        sprite.setPos(position);
        sprite.sortingLayer = SortingLayer::MapLayer;
        sprite.sortingOrder = sortingOrder;
        // Of two with one order the later in the map covers the earlier, whichever groups they fall into.
        sprite.node().setHeight(static_cast<float>(spriteCount_++));
        spritesByPath_[path].push_back(&sprite);
        return sprite;
    }

    void listPictures() {
        for (const auto& [path, sprites] : spritesByPath_) needLoadList_.insert(path);
        // A broken model must not keep the player behind the loading screen.
        guard({"models of", typeid(*this)}, [this] { listModels(); });
    }

    void listModels() {
        AtlasManager::initDefalutModel(needLoadList_, static_cast<int>(needLoadList_.size()));
        if (MapManager::instance().getMapId() != firstMapId) return;
        for (const char* model : firstMapModels)
            if (const auto atlas = AtlasManager::load(model))
                for (const auto& [page, material] : atlas->materials)
                    if (needLoadList_.insert(page).second) AtlasManager::addSceneUsedRes(page);
    }

    void request(const std::string& path) {
        for (SpriteRenderer* sprite : spritesByPath_[path]) sprite->setUrl(path);
        AyncLoader::load(path, {this, &MapBuild::onReported}, {this, &MapBuild::onReported});
    }

    void onReported(const std::string& /*path*/) {
        ++count_;
        showProgress();
    }

    void showProgress() const {
        const std::int64_t total = std::ssize(needLoadList_);
        const double rate = total > 0 ? static_cast<double>(count_) / static_cast<double>(total) : 0;
        LoadingPanel::update(rate, count_, total, "正在生成地图");
    }

    // The pointers are to components below this node, which last as long as it does.
    std::map<std::pair<float, float>, WorldGroup*> groups_;
    StringMap<std::vector<SpriteRenderer*>> spritesByPath_;
    int spriteCount_ = 0;
    std::set<std::string> needLoadList_;
    std::int64_t count_ = 0;
};

} // namespace

void BuildMap::init(Node& scene, std::string_view mapName, Callback<> callback) {
    const MapModule& map = MapModule::load(mapName);
    destroy();
    Node& pictures = scene.createChild("Map");
    instance().pictures_ = pictures;
    auto& build = pictures.addComponent<MapBuild>();
    Task::start(&build, build.run(&map, std::move(callback)));
}

void BuildMap::destroy() {
    if (const Ref<Node> pictures = std::exchange(instance().pictures_, {})) pictures->destroy();
}

} // namespace jade
