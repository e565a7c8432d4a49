#include "practice/world/Figure.h"

#include "utils/Text.h"

namespace jade::practice {
namespace {

using Attr = aoi::AttrChangeEnum;

constexpr double wholeRate = 10000;
constexpr int topSpeed = 2047;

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
