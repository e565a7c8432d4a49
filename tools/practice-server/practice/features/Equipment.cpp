/*
 * Keeps each role's worn pieces in a map by area and position, and moves pieces between that map
 * and the bag. Once a role exists, changes go through set and remove, which both end in announce.
 * The listeners for attributes and looks hold nothing of their own: they read the same map
 * whenever they are asked.
 */
#include "practice/features/Equipment.h"

#include "module/bag/Tips/ItemTipsProxy.h"
#include "module/forging/ForgingTables.h"
#include "practice/features/Attributes.h"
#include "practice/features/Bag.h"
#include "practice/world/WorldNotices.h"
#include "store/BagManager.h"
#include "store/SuitTables.h"

namespace jade::practice {
namespace {

/// By area and position.
struct Worn : std::map<std::pair<int, int>, EquipSlot> {};

// Call this only after the map has changed, because addAttributes reads the worn pieces from it
// when the attributes are added up again.
void announce(Role& role, const server::equipUpdate& change) {
    role.send(change);
    Attributes::refresh(role);
    tell(WornChanged{role});
}

// The binding and the upgrade data travel with the piece, so taking it off and wearing it again
// loses neither.
void putInBag(Role& role, const EquipSlot& piece) {
    Bag::put(role, {.id = piece.id, .bind = piece.bind, .cnt = 1, .equipData = piece.equipData});
}

/// An empty position, or else that of the weakest piece.
int positionFor(Role& role, Area area) {
    // An empty position counts as -1, below a piece with no attack at all. With 120 at position 1
    // and nothing at 2, the new piece goes to 2. A tie, two empty positions included, goes to 1,
    // as does every area without exactly two positions.
    const auto strength = [&](int position) -> std::int64_t {
        const auto piece = Equipment::at(role, area, position);
        return piece ? BagManager::getItemDataById(piece->id)->maxAttack(static_cast<Job>(role.job)) : -1;
    };
    return positionsOf(area) == 2 && strength(2) < strength(1) ? 2 : 1;
}

void onPutOn(Role& role, const request::equipPutOn& request) {
    const BagGrid stack = Bag::at(role, request.index);
    const auto row = BagManager::getItemDataById(stack.id);
    require(row->isEquip(), "这不是装备");
    require(row->suits(static_cast<Job>(role.job)), "职业不符");
    require(row->suits(static_cast<Sex>(role.sex)), "性别不符");
    // A piece that asks for a rebirth shows that and not its level, so the rebirth is what the refusal names.
    require(role.zhuan >= row->rebirth, "转生等级不足");
    require(role.level >= row->equipLevel, "等级不足");

    const int position = positionFor(role, row->areaOfBody);
    // A copy, taken before set writes over the position; without it the old piece would be lost.
    const auto old = Equipment::at(role, row->areaOfBody, position);
    Bag::remove(role, stack.index);
    Equipment::set(role, {stack.id, row->areaOfBody, position, stack.bind, stack.equipData});
    // Last, so that the client compares the old piece with the new one, and does not offer it again.
    if (old) putInBag(role, *old);
}

void onPutOff(Role& role, const request::equipPutOff& request) {
    const auto piece = Equipment::at(role, request.bodyId, request.posId);
    require(piece, "没有穿戴这件装备");
    require(ItemTipsProxy::isShowDismount(static_cast<Area>(piece->bodyId)), "这件装备不能卸下");
    // The bag gets the piece before the map lets go of it, so if the bag refused by throwing, the
    // piece would still be worn.
    putInBag(role, *piece);
    Equipment::remove(role, piece->bodyId, piece->posId);
}

// Null means that the table has no such row, for instance for an upgrade level without a bonus,
// and adds nothing.
void add(AttrBlock& total, const AttrBlock* bonus) {
    if (!bonus) return;
    for (const Property& property : PROPERTY) total.*property.member += property.of(*bonus);
}

void addAttributes(const AddingAttributes& adding) {
    const auto job = static_cast<Job>(adding.role.job);
    const std::vector<EquipSlot> pieces = Equipment::worn(adding.role);
    for (const EquipSlot& piece : pieces) {
        const auto row = BagManager::getItemDataById(piece.id);
        const EquipData& upgrades = piece.equipData;
        add(adding.total, row.get());
        // Strengthening is looked up by class, area and level, but the ghost bonus by area and
        // level alone.
        add(adding.total, excel::equipStreng.find(strengKey(job, row->areaOfBody, upgrades.strengLv)).get());
        add(adding.total, excel::equipGhost.find(ghostKey(row->areaOfBody, upgrades.ghostLv)).get());
        add(adding.total, &upgrades.baptize);
        adding.total.xingyun += upgrades.xingyun;
    }
    // Suits depend on the whole set, so they are counted once after the loop and not for each
    // piece.
    const SuitTiers suits = reachedTiers(job, SuitCounts::of(makeItems(pieces)));
    add(adding.total, suits.god.get());
    add(adding.total, suits.epic.get());
}

/// Leaves alone what another feature, such as an outfit, has chosen.
void showWorn(const Dressing& dressing) {
    const auto show = [&](Area area, std::string& model) {
        // Looks at position 1, the default of at. A model of 0 leaves the look empty, so that
        // another listener may still fill it.
        const auto piece = Equipment::at(dressing.role, area);
        if (!piece || !model.empty()) return;
        const int id = BagManager::getItemDataById(piece->id)->modelFor(static_cast<Sex>(dressing.role.sex));
        if (id != 0) model = std::to_string(id);
    };
    show(AREA_CLOTHING, dressing.look.body);
    show(AREA_WEAPON, dressing.look.weapon);
}

/// The class's own first weapon and clothes, so that a newcomer already looks like its class.
void wearStarterSet(const RoleCreated& created) {
    // Writes to the map directly, so nothing is sent or refreshed here. The last two values are
    // position 1 and bound 1, in the field order that onPutOn uses too.
    for (const Area area : {AREA_WEAPON, AREA_CLOTHING})
        created.role.state<Worn>()[{area, 1}] = {fmt::format("equip_{}_{}_1", created.role.job, area), area,
                                                 1, 1};
}

} // namespace

Equipment::Equipment() {
    on<request::equipList>([](Role& role) { role.send(server::equipList{.list = worn(role)}); });
    on<request::equipPutOn>(onPutOn);
    on<request::equipPutOff>(onPutOff);
    listen<AddingAttributes>(addAttributes);
    listen<Dressing>(showWorn);
    listen<RoleCreated>(wearStarterSet);
}

std::vector<EquipSlot> Equipment::worn(Role& role) {
    std::vector<EquipSlot> pieces;
    // The map's order makes the list run by area and then by position.
    for (const auto& [place, piece] : role.state<Worn>()) pieces.push_back(piece);
    return pieces;
}

std::optional<EquipSlot> Equipment::at(Role& role, int area, int position) {
    const Worn& pieces = role.state<Worn>();
    // Uses find because operator[] would leave an empty piece behind for every position that is
    // merely asked about.
    const auto found = pieces.find({area, position});
    return found == pieces.end() ? std::nullopt : std::optional(found->second);
}

void Equipment::set(Role& role, const EquipSlot& piece) {
    role.state<Worn>()[{piece.bodyId, piece.posId}] = piece;
    announce(role, {.updatelist = {piece}});
}

void Equipment::remove(Role& role, int area, int position) {
    // Copied before the erase, since the client is told which piece went. An empty position ends
    // here without any notice.
    const auto piece = at(role, area, position);
    if (!piece) return;
    role.state<Worn>().erase({area, position});
    announce(role, {.delList = {*piece}});
}

PRACTICE_FEATURE(Equipment)

} // namespace jade::practice
