/*
 * Walks the fields of a record through a stream, so that reading and writing follow the same
 * order. The overloads for records call those for the blocks they share. A field that decides what
 * follows, such as an action, an index or a type, goes before it, because a reader must know it to
 * tell what comes next.
 */
#pragma once

#include "wire/AoiRecord.h"
#include "wire/Forms.h"

/// The fields of each record in their order, written once for both directions. A `Stream` either fills each
/// value that it is handed or writes it out:
///
///     bits(N, value)      unsigned, of declared width N
///     signedBits(value)   signed 32; a fraction is floored
///     hundredths(value)   signed 32 that holds the value times 100, floored
///     text(value)
///     count(N, list)      the length of a list
namespace jade::aoi::layout {

// Four bits hold 0 to 15, enough for the kinds 1 to 13. readRecord takes them off before an
// overload here runs.
inline constexpr int kindBits = 4;
inline constexpr int speedBits = 11;

// The overloads for blocks must stand above those for the records that use them: an argument from
// jade::aoi does not make the compiler search this nested namespace later.
template <class Stream>
void fields(Stream& stream, StateBlock& block) {
    stream.bits(3, block.state);
    stream.bits(8, block.action);
    stream.bits(32, block.startFrame);
    // The action just passed sets the count: ACTION_RUN has 4 arguments, ACTION_STAND 3,
    // ACTION_HIT none, and an unknown code throws. Arguments that do not travel are left as they
    // were.
    for (double& argument : std::span(block.arguments).first(StateBlock::argumentCount(block.action)))
        stream.hundredths(argument);
}

template <class Stream>
void baseForm(Stream& stream, AttrBlock& attr) {
    stream.bits(32, attr.maxHp);
    stream.bits(32, attr.hp);
    stream.bits(speedBits, attr.speed);
}

template <class Stream>
void playerForm(Stream& stream, AttrBlock& attr) {
    baseForm(stream, attr);
    stream.bits(32, attr.maxNeigong);
    stream.bits(32, attr.neigong);
    // The order of this list is the order on the wire. It holds pointers so that a reader can fill
    // the members themselves.
    for (std::string_view* text : {&attr.bodyModleId, &attr.weaponModleId, &attr.wingModleId, &attr.title,
                                   &attr.guildName, &attr.teamId, &attr.chenghaoID, &attr.taozhuangId})
        stream.text(*text);
    stream.bits(32, attr.maxMp);
    stream.bits(32, attr.mp);
    stream.bits(32, attr.jymodelId);
}

template <class Stream>
void fields(Stream& stream, AttrChange& change) {
    stream.bits(5, change.index);
    // Five bits can hold 0 to 31, but only 1 to 16 name an attribute. The index also decides
    // between a text, 11 bits and 32 bits, so after an unknown one the next field could not be
    // found.
    if (change.index < AttrChangeEnum::maxHp || change.index > AttrChangeEnum::jymodelId)
        throw wire::CodecError(fmt::format("no attribute has the index {}", static_cast<int>(change.index)));
    if (change.isText())
        stream.text(change.text);
    else
        stream.bits(change.index == AttrChangeEnum::speed ? speedBits : 32, change.number);
}

template <class Stream>
void fields(Stream& stream, BuffBlock& buffs) {
    stream.count(8, buffs.effects);
    for (std::int64_t& effect : buffs.effects) stream.bits(32, effect);

    // A writer lists the states that are set. A reader starts with none, and is told the keys.
    int stateCount = (buffs.toxic != Toxic::None) + buffs.isHidden;
    // On reading, this replaces the 0 computed above. On writing, a figure that is both green and
    // hidden gives 2.
    stream.bits(8, stateCount);
    for (int entry = 0; entry < stateCount; ++entry) {
        // Only a writer needs this choice: hidden without a tint gives hideKey at entry 0; with
        // both, toxicKey comes first and hideKey second. A reader overwrites the key below.
        int key = entry == 0 && buffs.toxic != Toxic::None ? BuffBlock::toxicKey : BuffBlock::hideKey;
        // Takes the value of a key that is not known, so that the next entry still starts at the
        // right bit.
        int ofUnknownKey = 0;
        stream.bits(8, key);
        if (key == BuffBlock::toxicKey)
            stream.bits(8, buffs.toxic);
        else if (key == BuffBlock::hideKey)
            stream.bits(8, buffs.isHidden);
        else
            stream.bits(8, ofUnknownKey);
    }
}

template <class Stream>
void fields(Stream& stream, Del& record) {
    stream.bits(32, record.id);
}

template <class Stream>
void fields(Stream& stream, State& record) {
    stream.bits(32, record.id);
    fields(stream, record.state);
}

template <class Stream>
void fields(Stream& stream, AddHuman& record) {
    stream.bits(32, record.id);
    stream.text(record.name);
    stream.bits(2, record.job);
    stream.bits(2, record.sex);
    fields(stream, record.state);
    playerForm(stream, record.attr);
    fields(stream, record.buffs);
}

template <class Stream>
void fields(Stream& stream, AddCollect& record) {
    stream.bits(32, record.id);
    stream.text(record.collectId);
    fields(stream, record.state);
}

template <class Stream>
void fields(Stream& stream, AddMonster& record) {
    stream.bits(32, record.id);
    stream.text(record.monsterId);
    fields(stream, record.state);
    baseForm(stream, record.attr);
    fields(stream, record.buffs);
    stream.bits(32, record.ownerId);
}

template <class Stream>
void fields(Stream& stream, AddDrop& record) {
    stream.bits(32, record.id);
    stream.text(record.itemId);
    stream.bits(32, record.cnt);
    stream.bits(32, record.startFrame);
    // A coordinate of 12.345 travels as 1234 and is read back as 12.34.
    for (double* coordinate : {&record.sx, &record.sz, &record.x, &record.z}) stream.hundredths(*coordinate);
}

template <class Stream>
void fields(Stream& stream, AddSkillMagic& record) {
    stream.bits(32, record.senderId);
    stream.bits(32, record.id);
    stream.bits(3, record.type);
    for (double* coordinate : {&record.x, &record.z, &record.tx, &record.tz}) stream.signedBits(*coordinate);
    // Only a flight carries this, so the type must be passed before it. For other types a freshly
    // read record keeps 0.
    if (record.type == AddSkillMagic::Type::Flight) stream.bits(32, record.targetId);
}

template <class Stream>
void fields(Stream& stream, Attr& record) {
    stream.bits(32, record.id);
    // A reader's list is resized here, to at most 31 entries, which the loop then fills.
    stream.count(5, record.changes);
    for (AttrChange& change : record.changes) fields(stream, change);
}

template <class Stream>
void fields(Stream& stream, SkillHit& record) {
    stream.bits(32, record.senderId);
    stream.bits(32, record.targetId);
    stream.signedBits(record.hp);
    stream.bits(32, record.utilityId);
    for (bool* flag : {&record.isDodge, &record.isCritical, &record.isSide, &record.isSpacing})
        stream.bits(1, *flag);
}

template <class Stream>
void fields(Stream& stream, BuffEffect& record) {
    stream.bits(32, record.id);
    fields(stream, record.buffs);
}

template <class Stream>
void fields(Stream& stream, AddMagic& record) {
    stream.bits(32, record.id);
    stream.hundredths(record.x);
    stream.hundredths(record.z);
    stream.bits(16, record.magicType);
    stream.bits(32, record.effectID);
}

template <class Stream>
void fields(Stream& stream, Audio& record) {
    stream.bits(32, record.id);
    stream.bits(32, record.soundId);
    stream.bits(1, record.audioType);
}

template <class Stream>
void fields(Stream& stream, AddTomb& record) {
    stream.bits(32, record.id);
    stream.text(record.reviveMonsterId);
    stream.signedBits(record.tombeffectID);
    stream.hundredths(record.x);
    stream.hundredths(record.z);
    stream.bits(32, record.lifeTime);
}

} // namespace jade::aoi::layout
