#include "practice/world/Figure.h"

#include "practice/world/Zone.h"
#include "utils/Text.h"

#include <numbers>

namespace jade::practice {
namespace {

using Attr = aoi::AttrChangeEnum;

constexpr double wholeRate = 10000;
constexpr int topSpeed = 2047;
/// Figures whose feet are this far apart do not stand on one another, and the name over one head (of four
/// characters, 64 across, over a health bar of 60) clears a name of five over the other.
constexpr double apart = 72;
/// Level with its foe and this far across, a striker stands apart from it; its own name and the foe's, of
/// four characters each, then just clear each other.
constexpr double levelEnough = 16, besideEnough = 64;
/// Past this, a striker and its foe stand apart in whatever direction.
constexpr double farEnough = 170;
/// The places round a foe, as turns from level with it on the striker's side, in degrees.
constexpr std::array<double, 12> placesRound{0, 180, 35, -35, 145, -145, 65, -65, 115, -115, 90, -90};

std::array<aoi::AttrChange, 16> entriesOf(const aoi::AttrBlock& block) {
    return {{{Attr::maxHp, block.maxHp},
             {Attr::hp, block.hp},
             {Attr::speed, block.speed},
             {Attr::maxNeigong, block.maxNeigong},
             {Attr::neigong, block.neigong},
             {Attr::bodyId, 0, block.bodyModleId},
             {Attr::weaponId, 0, block.weaponModleId},
             {Attr::wingId, 0, block.wingModleId},
             {Attr::title, 0, block.title},
             {Attr::guildName, 0, block.guildName},
             {Attr::teamId, 0, block.teamId},
             {Attr::chenghaoID, 0, block.chenghaoID},
             {Attr::taozhuangId, 0, block.taozhuangId},
             {Attr::maxMp, block.maxMp},
             {Attr::mp, block.mp},
             {Attr::jymodelId, block.jymodelId}}};
}

} // namespace

int Figure::speed() const {
    const Buff* change = findBuff("speed");
    const double factor = change ? 1 + change->argument(0) / wholeRate : 1;
    return std::clamp(static_cast<int>(baseSpeed() * factor), 0, topSpeed);
}

std::optional<Point> Figure::placeToStrike(Figure& foe, double reach) const {
    const double radius = reach - 2 * nearPlace;
    if (radius >= farEnough || radius <= 0) return std::nullopt;
    const auto isTaken = [&](Point place) {
        for (Figure* other : zone().all<Figure>()) {
            if (other == this || other == &foe || !other->isAlive()) continue;
            const Point going = other->path().empty() ? other->position() : other->path().back();
            if (distance(other->position(), place) < apart || distance(going, place) < apart) return true;
        }
        return false;
    };
    // Where it stands will do, when it is already beside the foe and within reach. Two that fight each other
    // then settle at once, though their reaches differ.
    const Point away = position_ - foe.position();
    const bool isBeside = std::abs(away.z) < levelEnough && std::abs(away.x) >= besideEnough;
    if (isBeside && away.length() <= reach && !isTaken(position_)) return position_;

    const double side = away.x < 0 ? -1 : 1;
    std::optional<Point> firstFree;
    for (const double degrees : placesRound) {
        const double turn = degrees * std::numbers::pi / 180;
        const Point place = foe.position() + Point{side * std::cos(turn), std::sin(turn)} * radius;
        if (!zone().terrain.isFree(place)) continue;
        if (!isTaken(place)) return place;
        if (!firstFree) firstFree = place;
    }
    return firstFree;
}

void Figure::suffer(Figure& attacker, aoi::SkillHit hit) {
    if (const Buff* shield = findBuff("mianshang"))
        hit.hp = truncated(static_cast<double>(hit.hp) * (1 - shield->argument(0) / wholeRate));
    hit.senderId = attacker.id();
    hit.targetId = id();
    show(hit);
    hp_ = std::max<std::int64_t>(hp_ + hit.hp, 0);
    if (isAlive()) return onStruck(attacker);

    removeBuffsIf([](const Buff& buff) { return buff.row->cmd != "exp"; });
    onKilled(attacker);
}

void Figure::heal(std::int64_t amount) {
    amount = std::min(amount, maxHp() - hp_);
    if (!isAlive() || amount <= 0) return;
    hp_ += amount;
    show(aoi::SkillHit{.senderId = id(), .targetId = id(), .hp = amount});
}

void Figure::addBuff(int buffId, Figure* giver, std::optional<double> seconds) {
    const RowPtr<BuffRow> row = excel::Buff.at(buffId);
    std::erase_if(buffs_, [&](const Buff& buff) { return buff.id == buffId; });
    buffs_.push_back({buffId, row, now() + ticksOf(seconds.value_or(row->time)), giver});
    if (isFrozen()) halt();
    showBuffs();
}

void Figure::removeBuffs(std::string_view command) {
    removeBuffsIf([&](const Buff& buff) { return buff.row->cmd == command; });
}

void Figure::removeBuffsIf(const std::function<bool(const Buff&)>& test) {
    if (std::erase_if(buffs_, test) > 0) showBuffs();
}

const Figure::Buff* Figure::findBuff(std::string_view command) const {
    const auto found =
        std::ranges::find_if(buffs_, [&](const Buff& buff) { return buff.row->cmd == command; });
    return found == buffs_.end() ? nullptr : &*found;
}

aoi::BuffBlock Figure::buffBlock() const {
    aoi::BuffBlock block{.isHidden = isHidden()};
    for (const Buff& buff : buffs_) {
        block.effects.insert(block.effects.end(), buff.row->effectID.begin(), buff.row->effectID.end());
        if (!buff.row->state.empty())
            block.toxic = std::max(block.toxic, static_cast<aoi::Toxic>(buff.row->state.front()));
    }
    return block;
}

void Figure::showBuffs() {
    show(aoi::BuffEffect{id(), buffBlock()});
    onBuffsChanged();
}

void Figure::runBuffs() {
    for (const Buff& buff : std::vector(buffs_)) { // A copy, because poison can kill.
        if (!isAlive() || buff.until < now() || (buff.until - now()) % frameRate != 0) continue;
        const std::int64_t amount = truncated(buff.argument(0));
        if (buff.row->cmd == "recoverHpMp") heal(amount + maxHp() / 50);
        if (buff.row->cmd == "hurtHp" && buff.giver && buff.giver->sharesZoneWith(*this))
            suffer(*buff.giver, {.hp = -amount});
    }
    removeBuffsIf([](const Buff& buff) { return buff.until <= now(); });
}

void Figure::act() {
    advance();
    if (!buffs_.empty()) runBuffs();
    upkeep();
    if (canBeStruck() && !isBusy() && !isFrozen()) decide();
}

void Figure::report() {
    aoi::Attr record{id(), {}};
    for (const aoi::AttrChange& entry : entriesOf(attributes())) {
        Reported& last = reported_[entry.index];
        if (last.number == entry.number && last.text == entry.text) continue;
        last = {entry.number, std::string(entry.text)};
        record.changes.push_back(entry);
    }
    if (record.changes.empty()) return;
    show(record);
    if (std::ranges::count(record.changes, Attr::speed, &aoi::AttrChange::index) > 0) restartRun();
}

} // namespace jade::practice
