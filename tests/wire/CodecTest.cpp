/*
 * Pins down the bit format of numbers, texts and blocks, and how RawBlocks share and reuse memory.
 * The round trips write with a BitWriter, read in the same order with a BitReader and end with
 * checkFinish, which shows that nothing is left over. A number wider than four bits goes out in
 * units of three value bits and a continuation bit, lowest first; a clear continuation bit ends
 * it, and a rest of four bits or fewer follows bare.
 */
#include "engine/core/Context.h"
#include "peer/Hex.h"
#include "wire/BitReader.h"
#include "wire/BitWriter.h"
#include "wire/RawBlocks.h"

#include <gmock/gmock.h>

namespace jade::wire {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// 93 in 9 bits is 5 + 3 * 8 + 1 * 64, so its units are 1101 and 1011, with the continuation bit on
// top, and then a bare 001: bd 01. Signed values are folded first, -1 to 1, 1 to 2 and INT32_MIN
// to 4294967295, which is why the last row has the bytes of that unsigned number.
TEST(Codec, NumbersHaveTheirKnownBytes) {
    constexpr bool isSigned = true;
    const struct {
        int bits;
        std::int64_t value;
        const char* hex;
        bool folded = false;
    } cases[] = {
        {9, 0, "00"},
        {9, 2, "02"},
        {9, 93, "bd01"},
        {32, 300, "dc04"},
        {16, 65535, "ffff0f"},
        {5, 20, "2c"},
        {7, 127, "ff"},
        {32, 4294967295, "ffffffffff03"},
        {36, 68719476735, "ffffffffff7f"},
        {32, -1, "01", isSigned},
        {32, 1, "02", isSigned},
        {32, INT32_MIN, "ffffffffff03", isSigned},
    };
    for (const auto& [bits, value, hex, folded] : cases) {
        BitWriter out;
        folded ? out.writeSbit(bits, value) : out.writeBit(bits, value);
        EXPECT_EQ(toHex(out.bytes()), hex);

        const ByteBuffer bytes = fromHex(hex);
        BitReader in(bytes);
        EXPECT_EQ(folded ? in.readSbit(bits) : in.readBit(bits), value);
        in.checkFinish();
    }
}

TEST(Codec, FieldsStraddleBytesButTextsAndBlocksStartFreshOnes) {
    BitWriter out;
    // These six bits and the next one fill seven, so the 2 after them puts its low 0 in bit 7 and
    // its high 1 in the next byte.
    for (const int value : {3, 3, 3}) out.writeBit<2>(value);
    out.writeBit<1>(1);
    out.writeBit<2>(2);
    EXPECT_EQ(toHex(out.bytes()), "7f01");

    out.clear();
    out.writeBit<3>(5);
    out.writeBit<9>(93);
    EXPECT_EQ(toHex(out.bytes()), "ed0d");

    // The block's length shares the byte 03 with the number before it. Even an empty block makes
    // the next field start a fresh byte, hence the separate 01.
    out.clear();
    out.writeBit<3>(5);
    out.writeChar("");
    out.writeBit<2>(3);
    out.writeSpchar({});
    out.writeBit<1>(true);
    out.writeChar("ab");
    EXPECT_EQ(toHex(out.bytes()), "05000301616200");

    BitReader in(out.bytes());
    EXPECT_EQ(in.readBit<3>(), 5);
    EXPECT_EQ(in.readChar(), "");
    EXPECT_EQ(in.readBit<2>(), 3);
    EXPECT_TRUE(in.readSpchar().empty());
    EXPECT_EQ(in.readBit<1>(), 1);
    // The text is still unread, and the failed check must not move the reader past it.
    EXPECT_THROW(in.checkFinish(), CodecError);
    EXPECT_EQ(in.readChar(), "ab");
    in.checkFinish();
}

TEST(Codec, EveryWidthHoldsItsExtremesAtEveryOffsetAndNothingBeyond) {
    // Followed by a text, the numbers are read from whole words of the message; without, from its last bytes.
    for (const std::string_view after : {"", "and a text after them"})
        for (int bits = 1; bits <= maxBits; ++bits) {
            // Unsigned numbers run from 0 to 2 * half - 1 and signed ones from -half to half - 1;
            // for one bit that is 0 to 1 and -1 to 0.
            const std::int64_t half = std::int64_t{1} << (bits - 1);
            for (int offset = 0; offset < 8; ++offset) {
                BitWriter out;
                for (int i = 0; i < offset; ++i) out.writeBit<1>(1);
                // The refused numbers come in mid-message, so a bit left behind by one of them
                // would spoil the reads further down.
                for (const auto beyond : {2 * half, std::int64_t{-1}})
                    EXPECT_THROW(out.writeBit(bits, beyond), CodecError);
                for (const auto beyond : {half, -half - 1, INT64_MIN, INT64_MAX})
                    EXPECT_THROW(out.writeSbit(bits, beyond), CodecError);
                out.writeBit(bits, 2 * half - 1);
                out.writeSbit(bits, -half);
                out.writeSbit(bits, half - 1);
                out.writeBit(bits, 0);
                if (!after.empty()) out.writeChar(after);

                BitReader in(out.bytes());
                for (int i = 0; i < offset; ++i) in.readBit<1>();
                EXPECT_EQ(in.readBit(bits), 2 * half - 1);
                EXPECT_EQ(in.readSbit(bits), -half);
                EXPECT_EQ(in.readSbit(bits), half - 1);
                EXPECT_EQ(in.readBit(bits), 0);
                if (!after.empty()) EXPECT_EQ(in.readChar(), after);
                in.checkFinish();
            }
        }
}

// A unit has four bits, so offsets 0 to 3 cover each way it can lie, and 17 small numbers take 68
// bits, more than a 64-bit word.
TEST(Codec, ALongNumberFindsTheWindowAtAnyLevelThatSmallOnesLeft) {
    // A small number needs only its own unit in the window, so the next field may find any amount left there.
    for (const std::string_view after : {"", "and a text after them"})
        for (int offset = 0; offset < 4; ++offset)
            for (int run = 0; run <= 17; ++run) {
                BitWriter out;
                for (int i = 0; i < offset; ++i) out.writeBit<1>(1);
                // The values -4 to 3 fold to 0 to 7, which fit the three value bits of one unit.
                // INT32_MIN after them needs 42 bits.
                for (int i = 0; i < run; ++i) out.writeSbit<32>(i % 8 - 4);
                out.writeSbit<32>(INT32_MIN);
                out.writeBit<3>(5);
                if (!after.empty()) out.writeChar(after);

                BitReader in(out.bytes());
                for (int i = 0; i < offset; ++i) in.readBit<1>();
                for (int i = 0; i < run; ++i) EXPECT_EQ(in.readSbit<32>(), i % 8 - 4);
                EXPECT_EQ(in.readSbit<32>(), INT32_MIN);
                EXPECT_EQ(in.readBit<3>(), 5);
                if (!after.empty()) EXPECT_EQ(in.readChar(), after);
                in.checkFinish();
            }
}

// The literal is split after \xff because the letter a would otherwise be read as another hex
// digit of the escape.
TEST(Codec, TextsOfAnyLengthReadWholeWhateverFollowsThem) {
    // Bytes with their high bit set, as in UTF-8, and small ones, next to the end.
    const std::string letters = "\x01\x80\xff"
                                "a仓库b\x7f";
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string text;
        while (text.size() < length) text += letters[text.size() % letters.size()];
        for (const std::string_view after : {"", "x", "and a text after it"}) {
            BitWriter out;
            out.writeBit<3>(5);
            out.writeChar(text);
            if (!after.empty()) out.writeChar(after);

            BitReader in(out.bytes());
            EXPECT_EQ(in.readBit<3>(), 5);
            // A copied reader has its own position, so readText and readChar both start at the
            // same text.
            BitReader again = in;
            EXPECT_EQ(in.readText(), text) << length;
            EXPECT_EQ(again.readChar(), text) << length;
            if (!after.empty()) EXPECT_EQ(in.readText(), after);
            in.checkFinish();
        }
        // Without its 0 byte it is refused, however many bytes follow.
        ByteBuffer unended(text.begin(), text.end());
        EXPECT_THROW(BitReader(unended).readText(), CodecError) << length;
        EXPECT_THROW(BitReader(unended).readChar(), CodecError) << length;
    }
}

TEST(Codec, ARangeErrorTellsTheValueAndNothingWraps) {
    BitWriter out;
    EXPECT_THAT([&] { out.writeBit<5>(32); }, ThrowsMessage<CodecError>(StartsWith("32 ")));
    EXPECT_THAT([&] { out.writeBit<1>(2); }, ThrowsMessage<CodecError>(StartsWith("2 ")));
    // The error names the number after folding: 2 becomes 4, and two bits hold at most 3.
    EXPECT_THAT([&] { out.writeSbit<2>(2); }, ThrowsMessage<CodecError>(StartsWith("4 ")));
    // Converted to a signed number this would be -1 and fit, so it has to be refused and not
    // converted.
    EXPECT_THROW(out.writeSbit<32>(UINT64_MAX), CodecError);
}

TEST(Codec, ReadsTheLastBytesFreeBitsButNothingBeyondThem) {
    const ByteBuffer bytes = {0x1f, 'a', 0};
    BitReader in(ByteView(bytes).first(1));
    EXPECT_EQ(in.readBit<4>(), 15);
    EXPECT_EQ(in.readBit<3>(), 1);
    // Tried on a copy, so that the one bit left can still be read afterwards.
    EXPECT_THROW(BitReader(in).readBit<2>(), CodecError);
    EXPECT_EQ(in.readBit<1>(), 0);

    in.setBin(ByteView(bytes).first(2));
    EXPECT_THROW(in.readChar(), CodecError);
    in.setBin(bytes);
    EXPECT_THROW(in.readSpchar(), CodecError); // It claims 15 bytes.
}

TEST(Codec, AcceptsANumberThatIsLongerThanItHadToBe) {
    // The low unit 1101 is a 5 that announces more, and the next unit adds 0. BitWriter would stop
    // at 05.
    const ByteBuffer five = {0x0d};
    EXPECT_EQ(BitReader(five).readBit<32>(), 5);
}

TEST(RawBlocks, JoiningACopyLeavesTheOriginalAlone) {
    const Context context;
    const RawBlocks first = {{1, 2}, {}};
    // On its first append the empty list shares the other's memory. It has to part from it at the
    // next change, or first would grow too.
    RawBlocks tick;
    tick.append(first);
    EXPECT_EQ(tick.begin(), first.begin()) << "keeping a list should not copy it";
    tick.append({{3}});
    tick.append(tick);
    EXPECT_EQ(tick, (RawBlocks{{1, 2}, {}, {3}, {1, 2}, {}, {3}}));
    EXPECT_EQ(tick.size(), 6U);
    EXPECT_EQ(first, (RawBlocks{{1, 2}, {}}));
    EXPECT_THROW(tick.add(ByteBuffer(256)), CodecError);
}

TEST(RawBlocks, ReuseMemoryLastGivenBackAndMayOutliveThePool) {
    // Declared before the context and so destroyed after it, which makes this list outlive the
    // pool.
    RawBlocks kept;
    const Context context;
    RawBlocks a = {{1, 1}}, b = {{2, 2}};
    // Noted before clear gives the memory back. The memory of b is given back last and so is
    // reused first, then that of a.
    const auto memoryOfA = a.begin();
    const auto memoryOfB = b.begin();
    a.clear();
    b.clear();
    kept.add(ByteBuffer{3});
    EXPECT_EQ(kept.begin(), memoryOfB);
    EXPECT_EQ(kept, RawBlocks{{3}});
    RawBlocks next = {{4}};
    EXPECT_EQ(next.begin(), memoryOfA);
}

} // namespace
} // namespace jade::wire
