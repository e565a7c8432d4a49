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

void addLabel(RowList& labels, std::string_view text, Vec2 marker) {
    Node& label = labels.add();
    label.get<Text>().setText(text);
    label.setPos(marker + labelRise);
}

/// Moves apart the labels that run into each other, each along the line by half of what they overlap, so
/// that the names of neighbours read whole.
void spreadApart(const RowList& labels) {
    constexpr float gap = 6, spread = gap + 1; // Closer than the gap, two names read as one.
    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round)
        for (std::size_t first = 0; first < labels.size(); ++first)
            for (std::size_t second = first + 1; second < labels.size(); ++second) {
                Node& one = labels.at(first);
                Node& other = labels.at(second);
                const Text& oneText = one.get<Text>();
                const Text& otherText = other.get<Text>();
                const Vec2 apart = other.getPos() - one.getPos();
                const float halves = (oneText.preferredWidth() + otherText.preferredWidth()) / 2;
                if (std::abs(apart.y) >= std::max(oneText.fontSize(), otherText.fontSize()) + gap ||
                    std::abs(apart.x) >= halves + gap)
                    continue;
                const float push = (halves + spread - std::abs(apart.x)) / 2 * (apart.x < 0 ? -1 : 1);
                one.setPos(one.getPos() - Vec2{push, 0});
                other.setPos(other.getPos() + Vec2{push, 0});
            }
}

bool isMinedOre(const ObjCollect& ore) {
    const auto mine = excel::huodong::kuangdong.find("kuangdong");
    return mine && mine->collectId == ore.collectId;
}

} // namespace

MapMarkers::MapMarkers(Node& label) : fixtureLabels_(label), movingLabels_(label) {}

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
    hideMoving();

    const MapManager& map = MapManager::instance();
    const MapPicture& picture = MapPicture::instance();
    for (const auto& [npcId, placement] : npc::getMapNpcs(map.mapId)) {
        const Vec2 point = picture.pointOf(placement.x, placement.z);
        fixtures_.emplace_back(addMarker("npc", "UI/Map/map_npc", point));
        if (const auto row = excel::Npc.findOrLog(npcId); row && !row->sight.empty())
            addLabel(fixtureLabels_, row->sight, point);
    }
    for (const auto& [portalId, portal] : map.portals) {
        const Vec2 point = picture.pointOf(portal.x, portal.y) + portalRise;
        fixtures_.emplace_back(addMarker("portal", "UI/Map/map_transfer", point));
        const std::optional<int> target = portal.targetMapId();
        if (!map.destinationName || !target) continue;
        if (const auto row = excel::Scene.findOrLog(*target)) addLabel(fixtureLabels_, row->name, point);
    }
    spreadApart(fixtureLabels_);
}

void MapMarkers::updateMonstersAndHuman() {
    const ObjHuman* hero = GameScene::hero();
    if (!hero) return;
    hideMoving();
    GameScene::current()->list().forEach([&](const Base& object) { markObject(object, *hero); });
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
        place(Collect, point);
        if (const auto row = excel::Collect.find(ore->collectId)) addLabel(movingLabels_, row->name, point);
    }
}

void MapMarkers::markMonster(const MonsterRow& row, Vec2 point, bool isNear) {
    if (row.isBoss()) {
        place(Boss, point);
        addLabel(movingLabels_, fmt::format("{}({}级)", row.name, row.level), point);
    } else if (isNear) {
        if (row.quality < MonsterQuality::Boss) place(Monster, point);
        if (row.quality == MonsterQuality::Pet) place(Pet, point);
        if (row.quality == MonsterQuality::WarGod) place(Ares, point);
    }
}

/// All of these lie behind the NPCs and portals, and the ordinary monsters behind the rest.
void MapMarkers::place(Kind kind, Vec2 point) {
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
}

void MapMarkers::hideMoving() {
    for (auto& [markers, used] : moving_)
        while (used > 0) markers[--used]->SetActive(false);
    movingLabels_.clear();
}

} // namespace jade
