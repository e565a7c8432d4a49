#include "module/minMap/MapMarkers.h"

#include "common/NpcPlacement.h"
#include "component/Widgets.h"
#include "module/huodong/MineTables.h"
#include "module/minMap/MapPicture.h"
#include "scene/GameScene.h"
#include "scene/MapManager.h"
#include "scene/obj/ObjCollect.h"
#include "scene/obj/ObjHuman.h"
#include "scene/obj/ObjMonster.h"

namespace jade {

namespace {

/// Within this distance of the hero, in world units, even ordinary figures are marked.
constexpr double range = 500;
constexpr Vec2 labelRise{0, 16};
constexpr Vec2 portalRise{0, 10};

struct Look {
    std::string_view kind, picture;
};
/// By `MapMarkers::Kind`.
constexpr std::array movingLooks{
    Look{"monster", "UI/Map/map_monster"}, Look{"pet", "UI/Map/map_pet"},
    Look{"ares", "UI/Map/map_ares"},       Look{"boss", "UI/Map/map_boss"},
    Look{"human", "UI/Map/map_role"},      Look{"collect", "UI/Map/map_collect"},
};

/// What a label's letters cover when it stands at `at`, with room around it.
Rect labelBox(const Node& label, Vec2 at, float room = 0) {
    const Text& text = label.get<Text>();
    const Vec2 middle = at + label.rect().center();
    const Vec2 half = Vec2{text.preferredWidth(), text.fontSize()} / 2.f + room;
    return {middle - half, middle + half};
}

/// What a marker's picture covers, but for its outermost pixel, which is only the fading edge of its rim.
Rect markerBox(const Node& marker) {
    constexpr float rim = 1;
    const Rect own = marker.rect();
    return {marker.getPos() + own.min + rim, marker.getPos() + own.max - rim};
}

/// Where a label may go, nearest to where the map writes every name first: 16 px above its marker, then a
/// little to either side or higher, then beside the marker, and last below it. Beyond these it would no
/// longer seem to name its marker.
std::vector<Vec2> labelSpots(const Node& label, const Node& marker) {
    constexpr float step = 4, rows = 4, besideFirst = 24, belowFirst = 40;
    const Text& text = label.get<Text>();
    const float reach = (text.preferredWidth() + marker.rect().size().x) / 2;
    const float below = (marker.rect().size().y + text.fontSize()) / 2 + 1;
    std::vector<std::pair<float, Vec2>> offsets; // Each with what it costs.
    for (float aside = -reach; aside <= reach; aside += step)
        for (float row = 0; row < rows; ++row) {
            offsets.push_back({std::abs(aside) + row * step, {aside, labelRise.y + row * step}});
            offsets.push_back({belowFirst + std::abs(aside) + 2 * row * step, {aside, -below - row * step}});
        }
    for (const float way : {-1.f, 1.f})
        for (const float rise : {0.f, step, -step})
            offsets.push_back({besideFirst + std::abs(rise), {way * (reach + 2), rise}});
    std::ranges::stable_sort(offsets, {}, &std::pair<float, Vec2>::first);
    std::vector<Vec2> spots;
    for (const auto& [cost, offset] : offsets) spots.push_back(marker.getPos() + offset);
    return spots;
}

float overlap(const Rect& one, const Rect& other) {
    const Rect common = one.intersection(other);
    return common.empty() ? 0 : common.size().x * common.size().y;
}

} // namespace

void MapMarkers::addLabel(RowList& labels, std::vector<Named>& named, std::string_view text, Node& marker) {
    Node& label = labels.add();
    label.get<Text>().setText(text);
    label.setPos(marker.getPos() + labelRise);
    named.push_back({label, marker});
}

/// Lays each name where it is clear of the names laid before it and of every marker but its own, trying the
/// places nearest its marker first, or else where it covers least: the names of neighbours then read whole,
/// and no name hides a dot. The bosses' names, the longest, are laid first, and the NPCs' find room round
/// them.
void MapMarkers::keepLabelsClear() {
    // Closer than twice this, two names read as one; closer than this, a name seems to belong to another's
    // dot.
    constexpr float gap = 4;
    std::vector<Ref<Node>> markers = fixtures_;
    for (const Kind kind : {Boss, Collect})
        for (std::size_t index = 0; index < moving_.at(kind).used; ++index)
            markers.push_back(moving_.at(kind).markers[index]);
    if (hero_) markers.push_back(hero_);

    std::vector<Rect> laid;
    const auto covered = [&](const Named& named, Vec2 at) {
        const Rect near = labelBox(*named.label, at, gap / 2), spaced = labelBox(*named.label, at, gap);
        float area = 0;
        for (const Ref<Node>& marker : markers)
            if (marker.get() != named.marker.get()) area += overlap(near, markerBox(*marker));
        for (const Rect& other : laid) area += overlap(spaced, other);
        return area;
    };
    for (const std::vector<Named>* group : {&namedMoving_, &namedFixtures_})
        for (const Named& named : *group) {
            if (!named.label || !named.marker) continue;
            Vec2 best = named.marker->getPos() + labelRise;
            float least = std::numeric_limits<float>::max();
            for (const Vec2 at : labelSpots(*named.label, *named.marker))
                if (const float area = covered(named, at); area < least) {
                    std::tie(best, least) = std::tuple(at, area);
                    if (area == 0) break;
                }
            named.label->setPos(best);
            laid.push_back(labelBox(*named.label, best, gap));
        }
}

namespace {

bool isMinedOre(const ObjCollect& ore) {
    const auto mine = excel::huodong::kuangdong.find("kuangdong");
    return mine && mine->collectId == ore.collectId;
}

} // namespace

MapMarkers::MapMarkers(Node& label, Node& hero) : fixtureLabels_(label), movingLabels_(label), hero_(hero) {}

Node& MapMarkers::addMarker(std::string_view kind, std::string_view picture, Vec2 point) {
    Node* marker = PoolManager::pop(TYPE_MAP_NODE);
    if (!marker) marker = &Image::create().node();
    marker->setName(std::string(kind));
    marker->get<Image>().setUrl(picture);
    addChild(*marker);
    marker->setPos(point);
    return *marker;
}

void MapMarkers::addFootprint(double x, double z) {
    footprints_.emplace_back(
        addMarker("footprint", "UI/Map/map_footprint", MapPicture::instance().pointOf(x, z)));
}

void MapMarkers::showFixtures() {
    PoolManager::clear(TYPE_MAP_NODE, fixtures_);
    fixtureLabels_.clear();
    namedFixtures_.clear();
    hideMoving();

    const MapManager& map = MapManager::instance();
    const MapPicture& picture = MapPicture::instance();
    for (const auto& [npcId, placement] : npc::getMapNpcs(map.mapId)) {
        Node& marker = addMarker("npc", "UI/Map/map_npc", picture.pointOf(placement.x, placement.z));
        fixtures_.emplace_back(marker);
        if (const auto row = excel::Npc.findOrLog(npcId); row && !row->sight.empty())
            addLabel(fixtureLabels_, namedFixtures_, row->sight, marker);
    }
    for (const auto& [portalId, portal] : map.portals) {
        Node& marker =
            addMarker("portal", "UI/Map/map_transfer", picture.pointOf(portal.x, portal.y) + portalRise);
        fixtures_.emplace_back(marker);
        const std::optional<int> target = portal.targetMapId();
        if (!map.destinationName || !target) continue;
        if (const auto row = excel::Scene.findOrLog(*target))
            addLabel(fixtureLabels_, namedFixtures_, row->name, marker);
    }
    keepLabelsClear();
}

void MapMarkers::updateMonstersAndHuman() {
    const ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    hideMoving();
    GameScene::current()->list().forEach([&](const Base& object) { markObject(object, *hero); });
    keepLabelsClear();
}

void MapMarkers::markObject(const Base& object, const ObjHuman& hero) {
    const Vec2 point = MapPicture::instance().pointOf(object.x, object.z);
    const double dx = object.x - hero.x, dz = object.z - hero.z;
    const bool isNear = dx * dx + dz * dz < range * range;

    if (const auto* monster = object.as<ObjMonster>()) {
        if (monster->row) markMonster(*monster->row, point, isNear);
    } else if (object.as<ObjHuman>()) {
        if (isNear && &object != &hero) place(Human, point);
    } else if (const auto* ore = object.as<ObjCollect>(); ore && isMinedOre(*ore)) {
        Node& marker = place(Collect, point);
        if (const auto row = excel::Collect.find(ore->collectId))
            addLabel(movingLabels_, namedMoving_, row->name, marker);
    }
}

void MapMarkers::markMonster(const MonsterRow& row, Vec2 point, bool isNear) {
    if (row.isBoss()) {
        addLabel(movingLabels_, namedMoving_, fmt::format("{}({}级)", row.name, row.level),
                 place(Boss, point));
    } else if (isNear) {
        if (row.quality < MonsterQuality::Boss) place(Monster, point);
        if (row.quality == MonsterQuality::Pet) place(Pet, point);
        if (row.quality == MonsterQuality::WarGod) place(Ares, point);
    }
}

/// All of these lie behind the NPCs and portals, and the ordinary monsters behind the rest.
Node& MapMarkers::place(Kind kind, Vec2 point) {
    auto& [markers, used] = moving_.at(kind);
    if (used == markers.size()) {
        const Look& look = movingLooks.at(kind);
        markers.emplace_back(addMarker(look.kind, look.picture, point));
        markers.back()->setSiblingIndex(0);
    }
    Node& marker = *markers[used++];
    marker.SetActive(true);
    marker.setPos(point);
    if (kind == Monster) marker.setSiblingIndex(0);
    return marker;
}

void MapMarkers::hideMoving() {
    for (auto& [markers, used] : moving_)
        while (used > 0) markers[--used]->SetActive(false);
    movingLabels_.clear();
    namedMoving_.clear();
}

} // namespace jade
