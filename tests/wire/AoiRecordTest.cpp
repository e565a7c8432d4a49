/*
 * Checks the bytes that writeRecord produces and readRecord takes against bytes spelled out field
 * by field. The spell function turns a list of Field values into such bytes. The first test runs
 * through a table of the type codes 1 to 13, and the second feeds in codes that the reader refuses
 * or skips.
 */
#include "peer/AoiWriter.h"
#include "wire/BitWriter.h"

#include <gmock/gmock.h>

namespace jade::aoi {
namespace {

/// A field as the server's documentation gives it. These tests spell records out, so that they do not depend
/// on the layout that the reader and the writer share.
struct Field {
    // Neither constructor is explicit, so a table can write {4, 1} for a number and a bare "b" for
    // a text.
    Field(int bits, std::int64_t number) : width(bits), value(number) {}
    Field(const char* characters) : text(characters) {}

    int width = 0; ///< Negative for a signed field.
    std::int64_t value = 0;
    // Null marks a number. The pointer is tested and not the characters, so an empty text is still
    // written as a text.
    const char* text = nullptr;
};

ByteBuffer spell(std::initializer_list<Field> fields) {
    wire::BitWriter out;
    for (const Field& field : fields) {
        if (field.text)
            out.writeChar(field.text);
        else if (field.width < 0)
            out.writeSbit(-field.width, field.value);
        else
            out.writeBit(field.width, field.value);
    }
    return out.bytes();
}

TEST(AoiRecord, EveryKindHasItsLayoutAndIsReadOnlyWhenWhole) {
    // Spelled as state 0, action 7 and frame 9, with no coordinates after them.
    const StateBlock hit{.action = ACTION_HIT, .startFrame = 9};
    // The human record sends all of these values in this order, the monster record just the first
    // three. In the cases below, a state's coordinates go out as hundredths rounded down, so
    // -0.005 becomes -1 and 12.349 becomes 1234. AddSkillMagic sends whole units rounded down,
    // -1.1 as -2, and its last number goes out for Flight but not for Impact.
    const AttrBlock attr{90, 80, 200, 70, 60, "b", "w", "g", "t", "guild", "team", "c", "s", 50, 40, 30};
    // clang-format off
    const std::pair<Record, ByteBuffer> cases[] = {
        {Del{7}, spell({{4, 1}, {32, 7}})},
        {State{7, StateBlock::move(-0.005, 12.349, 3, 4, ACTION_DASH, 9)},
         spell({{4, 2}, {32, 7}, {3, 0}, {8, 10}, {32, 9}, {-32, -1}, {-32, 1234}, {-32, 300}, {-32, 400}})},
        {State{7, {STATE_COLLECT, ACTION_COLLECT, 9, {1, 2, 3, 500}}},
         spell({{4, 2}, {32, 7}, {3, 1}, {8, 5}, {32, 9}, {-32, 100}, {-32, 200}, {-32, 300}, {-32, 50000}})},
        {AddHuman{7, "名", 3, 2, hit, attr, {{11, 12}, Toxic::Red, true}},
         spell({{4, 3}, {32, 7}, "名", {2, 3}, {2, 2}, {3, 0}, {8, 7}, {32, 9}, {32, 90}, {32, 80}, {11, 200},
                {32, 70}, {32, 60}, "b", "w", "g", "t", "guild", "team", "c", "s", {32, 50}, {32, 40}, {32, 30},
                {8, 2}, {32, 11}, {32, 12}, {8, 2}, {8, 1}, {8, 2}, {8, 2}, {8, 1}})},
        {AddCollect{7, "ore", StateBlock::at(1, 2, Way::UpLeft, ACTION_COLLECT_PACKED)},
         spell({{4, 4}, {32, 7}, "ore", {3, 0}, {8, 102}, {32, 0}, {-32, 100}, {-32, 200}, {-32, 300}})},
        {AddMonster{7, "wolf", hit, attr, {}, 5},
         spell({{4, 5}, {32, 7}, "wolf", {3, 0}, {8, 7}, {32, 9}, {32, 90}, {32, 80}, {11, 200}, {8, 0}, {8, 0},
                {32, 5}})},
        {AddDrop{7, "gem", 2, 9, 1, 2, 3, 4},
         spell({{4, 6}, {32, 7}, "gem", {32, 2}, {32, 9}, {-32, 100}, {-32, 200}, {-32, 300}, {-32, 400}})},
        {AddSkillMagic{7, 21, AddSkillMagic::Type::Flight, 1.9, -1.1, 3, 4, 5},
         spell({{4, 7}, {32, 7}, {32, 21}, {3, 1}, {-32, 1}, {-32, -2}, {-32, 3}, {-32, 4}, {32, 5}})},
        {AddSkillMagic{7, 21, AddSkillMagic::Type::Impact, 1, 2, 3, 4, 5},
         spell({{4, 7}, {32, 7}, {32, 21}, {3, 2}, {-32, 1}, {-32, 2}, {-32, 3}, {-32, 4}})},
        {Attr{7, {{AttrChangeEnum::speed, 2047}, {AttrChangeEnum::wingId, 0, "g"}, {AttrChangeEnum::mp, 3}}},
         spell({{4, 8}, {32, 7}, {5, 3}, {5, 3}, {11, 2047}, {5, 8}, "g", {5, 15}, {32, 3}})},
        {SkillHit{7, 8, -250, 3, false, true, false, true},
         spell({{4, 9}, {32, 7}, {32, 8}, {-32, -250}, {32, 3}, {1, 0}, {1, 1}, {1, 0}, {1, 1}})},
        {BuffEffect{7, {.isHidden = true}}, spell({{4, 10}, {32, 7}, {8, 0}, {8, 1}, {8, 2}, {8, 1}})},
        {AddMagic{7, 1, 2, 3, 4}, spell({{4, 11}, {32, 7}, {-32, 100}, {-32, 200}, {16, 3}, {32, 4}})},
        {Audio{7, 21, Audio::Type::UtilityImpact}, spell({{4, 12}, {32, 7}, {32, 21}, {1, 1}})},
        {AddTomb{7, "ox", -3, 1, 2, 65},
         spell({{4, 13}, {32, 7}, "ox", {-32, -3}, {-32, 100}, {-32, 200}, {32, 65}})},
    };
    // clang-format on
    for (auto [record, bytes] : cases) {
        SCOPED_TRACE(syncTypeDel + record.index());
        EXPECT_EQ(writeRecord(record), bytes);
        // Bytes are compared and not records, because the fractions cut off by the first writing
        // cannot come back.
        EXPECT_EQ(writeRecord(readRecord(bytes)), bytes);
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_THROW(readRecord(ByteView(bytes).first(length)), wire::CodecError);
        // The loop holds its own copy of the pair, so the table stays as it is. Even a zero byte
        // after the last field is refused.
        bytes.push_back(0);
        EXPECT_THROW(readRecord(bytes), wire::CodecError);
    }
}

TEST(AoiRecord, UnknownCodesAreRefusedButUnknownBuffStatesAreSkipped) {
    // Type codes 0 and 14 lie just outside 1 to 13, 13 is an unknown action, and 0 and 17 are
    // unknown attribute kinds.
    for (const ByteBuffer& bytes : {spell({{4, 0}, {32, 7}}), spell({{4, 14}, {32, 7}}),
                                    spell({{4, 2}, {32, 7}, {3, 0}, {8, 13}, {32, 9}}),
                                    spell({{4, 8}, {32, 7}, {5, 1}, {5, 0}, {32, 1}}),
                                    spell({{4, 8}, {32, 7}, {5, 1}, {5, 17}, {32, 1}})})
        EXPECT_THROW(readRecord(bytes), wire::CodecError);

    // After an empty list come two pairs of kind and value, 9 with 1 and 1 with 3. The value of
    // the unknown kind must be consumed too, or it would be taken for the next kind.
    const ByteBuffer bytes = spell({{4, 10}, {32, 7}, {8, 0}, {8, 2}, {8, 9}, {8, 1}, {8, 1}, {8, 3}});
    const BuffBlock buffs = std::get<BuffEffect>(readRecord(bytes)).buffs;
    EXPECT_EQ(buffs.toxic, Toxic::Frozen);
    EXPECT_FALSE(buffs.isHidden);
}

} // namespace
} // namespace jade::aoi
