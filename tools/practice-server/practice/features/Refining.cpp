// Washing god pieces with ore, keeping a roll, breaking pieces down into ore and moving washed values.

#include "engine/core/Random.h"
#include "module/equipBaptize/BaptizeTables.h"
#include "practice/Pieces.h"
#include "practice/features/Bag.h"
#include "practice/features/Equipment.h"
#include "practice/features/Wallet.h"
#include "store/BagManager.h"

namespace jade::practice {
namespace {

// Indexed by the wash kind less one: kind 1 spends the first ore, kind 2 the second.
constexpr std::array<std::string_view, 2> stones{"item_SPAR", "item_ZSPAR"};
/// What a black ore costs when it is bought for an automatic wash.
constexpr std::int64_t blackOrePrice = 20;

/// The washed attributes, in the order of the tables' columns.
constexpr std::array<std::string_view, 13> washedNames{
    "wufangMin", "wufangMax",  "mofangMin",  "mofangMax", "wugongMin", "wugongMax", "mogongMin",
    "mogongMax", "daogongMin", "daogongMax", "baokang",   "baomian",   "xingyun"};

/// The last values rolled for each piece and not kept, by the place of the piece.
struct Rolled : std::map<std::tuple<int, int, std::int64_t>, AttrBlock> {};

// A worn piece is keyed by its body and position with a third value of 0, a bag piece by 0, 0 and
// its slot index. The key names a place and not the piece in it, so a roll has to be erased when
// its piece is broken down.
std::tuple<int, int, std::int64_t> placeOf(const Piece& piece) {
    return piece.worn ? std::tuple{piece.worn->bodyId, piece.worn->posId, std::int64_t{0}}
                      : std::tuple{0, 0, piece.stack->index};
}

// The name must be a known property, since the result is dereferenced unchecked. Names that come
// from a request go through `findProperty` instead.
const Property& property(std::string_view name) {
    return *findProperty(name);
}

// One value other than 0 is enough. This decides which table a wash rolls from, and which pieces
// can give or receive values in `onShift`.
bool isWashed(const AttrBlock& values) {
    return std::ranges::any_of(washedNames,
                               [&](std::string_view name) { return property(name).of(values) != 0; });
}

// Refuses a piece that cannot be washed or has no row of caps, so a caller never gets a null row.
RowPtr<BaptizeMaxRow> capsOf(const Piece& piece) {
    const auto caps = excel::equipBaptizeMax.find(baptizeMaxKey(piece.item()));
    require(piece.item().isBaptize && caps, "此装备无法洗炼");
    return caps;
}

// The chance counts in ten-thousandths: at 2500, draws up to 2500 succeed, about one in four. A
// miss returns 0, which leaves an attribute as it was or yields no ore.
std::int64_t roll(const BaptizeRoll& cell) {
    if (!cell.rolls() || Random::instance().between(1, 10000) > cell.chance) return 0;
    return Random::instance().between(cell.least, cell.most);
}

/// The values after one wash, each between 0 and its cap.
AttrBlock wash(const Piece& piece, int kind) {
    const ItemRow& item = piece.item();
    const std::string stone = kind == 1 ? "Black" : "Star";
    const AttrBlock& before = piece.levels().baptize;
    AttrBlock after = before;
    // Rolls are added to the present values and do not replace them; the bounds are applied once,
    // at the end.
    const auto change = [&](std::string_view name, std::int64_t delta) {
        after.*property(name).member += delta;
    };
    // A piece without washed values rolls each attribute from its own cell. One whose values have
    // all gone back to 0 counts as unwashed again and returns to this table.
    if (!isWashed(before)) {
        const auto row = excel::equipBaptizeAttrFirst.at(
            fmt::format("firstAttr{}_{}_{}", stone, item.jobId, item.areaOfBody));
        // The cells must stand in the order of `washedNames`, because the loop below pairs the two
        // lists by index.
        const BaptizeRoll* cells[] = {&row->wufangMin,  &row->wufangMax,  &row->mofangMin, &row->mofangMax,
                                      &row->wugongMin,  &row->wugongMax,  &row->mogongMin, &row->mogongMax,
                                      &row->daogongMin, &row->daogongMax, &row->baokang,   &row->baomian,
                                      &row->xingyun};
        for (std::size_t n = 0; n < washedNames.size(); ++n) change(washedNames[n], roll(*cells[n]));
    } else {
        const auto row = excel::equipBaptizeAttrNormal.at(
            fmt::format("normalAttr{}_{}_{}", stone, item.jobId, item.areaOfBody));
        for (const auto& [pair, cell] : {std::pair{"wufang", &row->wufang},
                                         {"mofang", &row->mofang},
                                         {"wugong", &row->wugong},
                                         {"mogong", &row->mogong},
                                         {"daogong", &row->daogong}}) {
            // Both ends of a range use the same cell but roll separately, so one may change while
            // the other stays.
            change(fmt::format("{}Min", pair), roll(*cell));
            change(fmt::format("{}Max", pair), roll(*cell));
        }
        change("baokang", roll(row->baokang));
        change("baomian", roll(row->baomian));
        change("xingyun", roll(row->xingyun));
    }
    const auto caps = capsOf(piece);
    for (const std::string_view name : washedNames) {
        const Property& attribute = property(name);
        // With a cap of 100, a value of 90 that rolls 20 ends at 100, not 110. The inner maximum
        // keeps the upper bound from falling below 0, as `std::clamp` needs its bounds in order.
        after.*attribute.member =
            std::clamp<std::int64_t>(attribute.of(after), 0, std::max<std::int64_t>(attribute.of(*caps), 0));
    }
    return after;
}

/// Stores washed values on a piece, with the wash level that their total reaches in its area.
void keep(Role& role, Piece& piece, const AttrBlock& values) {
    EquipData& levels = piece.levels();
    levels.baptize = values;
    std::int64_t total = 0;
    for (const std::string_view name : washedNames) total += property(name).of(values);
    // The level is the number of needs that the total reaches: needs of 100, 300 and 600 with a
    // total of 350 give level 2. An area without a row stays at 0.
    levels.baptizeLv = 0;
    if (const auto row =
            excel::equipBaptizeLv.find(fmt::format("up_{}", static_cast<int>(piece.item().areaOfBody))))
        levels.baptizeLv = static_cast<int>(
            std::ranges::count_if(row->need, [total](std::int64_t need) { return total >= need; }));
    piece.store(role);
}

// Checks the piece, takes the payment, rolls, and then either keeps the result at once or puts it
// aside for `onEnsure`.
void onBaptize(Role& role, const request::equipBaptizeBaptize& request) {
    Piece piece = Piece::find(role, request.equiptype, request.bodyId, request.posId, request.index);
    // Called only for its refusal, which has to come before anything is paid.
    capsOf(piece);
    // Any type other than 2 is treated as kind 1.
    const int kind = request.baptizeType == 2 ? 2 : 1;
    const std::string_view stone = stones.at(static_cast<std::size_t>(kind - 1));
    // Gold is spent only when no black ore is left; a single remaining ore is used up first. Kind
    // 2 is never bought.
    const bool buys = Bag::count(role, stone) == 0 && request.autoBuy == 1 && kind == 1;
    try {
        Wallet::charge(role, {buys ? Cost(Currency::Gold, blackOrePrice) : Cost(stone, 1)});
    } catch (const Refusal&) {
        // A refused wash answers 0, which ends an automatic run; a purchase also says what gold it lacks.
        role.send(server::equipBaptizeBaptize{0, {}});
        if (buys) throw;
        return;
    }

    const AttrBlock before = piece.levels().baptize;
    const AttrBlock after = wash(piece, kind);
    // The deltas compare values after the caps were applied. An attribute already at its cap that
    // rolls 15 more shows 0, and so does not count as a rise below.
    AttrBlock deltas;
    for (const std::string_view name : washedNames)
        deltas.*property(name).member = property(name).of(after) - property(name).of(before);

    // An automatic wash keeps a roll by itself when one of the named attributes rose.
    const bool rose = std::ranges::any_of(request.attrName, [&](const std::string& name) {
        // The names come from the request, so an unknown one is skipped here.
        const Property* attribute = findProperty(name);
        return attribute && attribute->of(deltas) > 0;
    });
    if (rose) {
        keep(role, piece, after);
        // An older roll put aside for this place was based on the values just replaced, so it must
        // not remain to be kept later.
        role.state<Rolled>().erase(placeOf(piece));
    } else {
        // The piece itself is unchanged until `onEnsure`. A further wash starts from the stored
        // values of the piece again and overwrites this roll.
        role.state<Rolled>()[placeOf(piece)] = after;
    }
    role.send(server::equipBaptizeBaptize{1, deltas});
}

// Applies the roll that `onBaptize` put aside. It holds whole values and not deltas, so keeping it
// replaces what the piece had.
void onEnsure(Role& role, const request::equipBaptizeEnsure& request) {
    Piece piece = Piece::find(role, request.equiptype, request.bodyId, request.posId, request.index);
    Rolled& rolled = role.state<Rolled>();
    const auto found = rolled.find(placeOf(piece));
    if (found == rolled.end()) return role.send(server::equipBaptizeEnsure{0});
    keep(role, piece, found->second);
    // Once erased, the same request sent again answers 0.
    rolled.erase(found);
    role.send(server::equipBaptizeEnsure{1});
}

// Works in two passes: every piece is checked before the first is removed, so a refusal during the
// checks leaves all of them in place.
void onResolve(Role& role, const request::equipBaptizeResolve& request) {
    const std::size_t count = request.equiptype.size();
    // The four lists are parallel, one entry for each piece, and are read with the same index
    // below; unequal lengths would read past an end.
    require(count > 0 && count <= 10 && request.bodyId.size() == count && request.posId.size() == count &&
                request.index.size() == count,
            "分解的装备不对");
    std::vector<Piece> pieces;
    for (std::size_t n = 0; n < count; ++n) {
        Piece piece =
            Piece::find(role, request.equiptype[n], request.bodyId[n], request.posId[n], request.index[n]);
        // Without this, a piece named twice would pay its ore twice.
        require(std::ranges::find(pieces, piece) == pieces.end(), "同一件装备只能分解一次");
        const EquipData& levels = piece.levels();
        require(excel::equipResolve.find(piece.id()) && levels.strengLv < 9 && levels.ghostLv == 0,
                "此装备无法分解!");
        pieces.push_back(std::move(piece));
    }
    // Amounts are summed by item, so ten pieces that yield the same ore lead to one gift of the
    // total.
    std::map<std::string, std::int64_t> ore;
    for (const Piece& piece : pieces) {
        const auto row = excel::equipResolve.at(piece.id());
        ore[row->blackItem] += roll(row->resolveBlack);
        if (!row->starItem.empty()) ore[row->starItem] += roll(row->resolveStar);
        // Erased while the piece still tells its place, so that another piece put there later does
        // not inherit the roll.
        role.state<Rolled>().erase(placeOf(piece));
        if (piece.worn)
            Equipment::remove(role, piece.worn->bodyId, piece.worn->posId);
        else
            Bag::remove(role, piece.stack->index);
    }
    for (const auto& [itemId, amount] : ore)
        if (amount > 0) Bag::give(role, itemId, amount);
    role.send(server::equipBaptizeResolve{1});
}

// Moves all washed values from one piece to another. Whatever does not fit is answered with 0 and
// changes neither piece.
void onShift(Role& role, const request::equipBaptizeStrengTrans& request) {
    Piece source = Piece::find(role, request.type, request.bodyId, request.posId, request.index);
    Piece target =
        Piece::find(role, request.targeType, request.targeBodyId, request.targePosId, request.targeindex);
    const ItemRow& from = source.item();
    const ItemRow& to = target.item();
    // The target must be another, unwashed piece of the same area and class, and of the same or a
    // higher rebirth than the source.
    const bool fits = !(source == target) && isWashed(source.levels().baptize) &&
                      !isWashed(target.levels().baptize) && to.isBaptize && from.rebirth <= to.rebirth &&
                      from.areaOfBody == to.areaOfBody && from.jobId == to.jobId;
    // The caps are those of the target. A pair that does not fit and a target without caps both
    // end as null, so one check covers them.
    const auto caps = fits ? excel::equipBaptizeMax.find(baptizeMaxKey(to)) : nullptr;
    if (!caps) return role.send(server::equipBaptizeStrengTrans{0});

    AttrBlock moved;
    for (const std::string_view name : washedNames) {
        const Property& attribute = property(name);
        // What exceeds the target's cap is lost: 230 moved under a cap of 180 arrives as 180.
        moved.*attribute.member = std::min(attribute.of(source.levels().baptize), attribute.of(*caps));
    }
    // `moved` has to be complete before this line, which empties the source. Going through `keep`
    // also brings its wash level down to match.
    keep(role, source, {});
    keep(role, target, moved);
    // A roll still waiting on the source was built on the values that have just left it; keeping
    // it would bring them back.
    role.state<Rolled>().erase(placeOf(source));
    role.send(server::equipBaptizeStrengTrans{1});
}

/// God pieces of the role's class to wash, worn and in the bag: washed and not, of several tiers, one
/// strengthened to 9 and one with spirit, which cannot be broken down; and both ores.
void givePieces(Role& role) {
    // The id joins class, area and grade: class 1, area 4 and grade 1106 make `equip_1_4_1106`.
    const auto piece = [&](int area, int grade) {
        return fmt::format("equip_{}_{}_{}", role.job, area, grade);
    };
    // The worn ring is washed on every line that its caps open, the class's own attack among them.
    AttrBlock ring{.mofangMin = 30, .mofangMax = 70, .baokang = 200};
    // Class 2 gets `mogong`, class 3 `daogong`, and any other class `wugong`.
    const std::string_view attack = role.job == 2 ? "mogong" : role.job == 3 ? "daogong" : "wugong";
    ring.*property(fmt::format("{}Min", attack)).member = 95;
    ring.*property(fmt::format("{}Max", attack)).member = 230;
    Equipment::set(role, {.id = piece(2, 1104), .bodyId = AREA_HELMET, .posId = 1});
    Equipment::set(role,
                   {.id = piece(4, 1106), .bodyId = AREA_RING, .posId = 1, .equipData = {.baptize = ring}});
    // An unwashed twin of the worn ring, so that the ring's values have a target to move to.
    Bag::put(role, {.id = piece(4, 1106), .cnt = 1});
    Bag::put(role,
             {.id = piece(9, 1108), .cnt = 1, .equipData = {.baptize = {.wufangMin = 20, .wufangMax = 60}}});
    Bag::put(role, {.id = piece(3, 1110), .cnt = 1});
    Bag::put(role, {.id = piece(7, 1104), .cnt = 1, .equipData = {.strengLv = 9, .stars = 9}});
    Bag::put(role, {.id = piece(8, 1104), .cnt = 1, .equipData = {.ghostLv = 2}});
    for (const int area : {2, 3, 7, 8, 9}) Bag::put(role, {.id = piece(area, 1104), .cnt = 1});
    Bag::give(role, stones[0], 30);
    Bag::give(role, stones[1], 5);
}

} // namespace

// Holds no state of its own: the handlers above are free functions, and the rolls put aside live
// in the state of each role.
class Refining : public Feature<Refining> {
public:
    Refining() {
        on<request::equipBaptizeBaptize>(onBaptize);
        on<request::equipBaptizeEnsure>(onEnsure);
        on<request::equipBaptizeResolve>(onResolve);
        on<request::equipBaptizeStrengTrans>(onShift);
        command("refine", [](Role& role, Arguments&) { givePieces(role); });
    }
};

PRACTICE_FEATURE(Refining)

} // namespace jade::practice
