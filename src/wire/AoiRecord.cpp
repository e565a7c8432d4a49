/*
 * Turns bytes into one record. The kind in the first bits picks a function from a table; it
 * creates that record, lets the layout fill it through Reading, and checks that no whole byte is
 * left.
 */
#include "wire/AoiRecord.h"

#include "wire/AoiLayout.h"
#include "wire/BitReader.h"

namespace jade::aoi {
namespace {

struct Reading {
    template <class T>
    void bits(int width, T& value) {
        value = static_cast<T>(in.readBit(width));
    }
    template <class T>
    void signedBits(T& value) {
        value = static_cast<T>(in.readSbit<32>());
    }
    void hundredths(double& value) { value = static_cast<double>(in.readSbit<32>()) / 100; }
    void text(std::string_view& value) { value = in.readChar(); }
    template <class T>
    void count(int width, std::vector<T>& list) {
        list.resize(static_cast<std::size_t>(in.readBit(width)));
    }

    wire::BitReader in;
};

template <class Kind>
Record read(Reading& stream) {
    Kind record;
    layout::fields(stream, record);
    stream.in.checkFinish();
    return record;
}

// Makes one reader for each alternative, in the variant's order. The type_identity carries the
// type without a Record being built.
template <class... Kinds>
constexpr auto readersOf(std::type_identity<std::variant<Kinds...>>) {
    return std::array{&read<Kinds>...};
}

constexpr auto readers = readersOf(std::type_identity<Record>());
static_assert(readers.size() == syncTypeAddTomb);

} // namespace

std::size_t StateBlock::argumentCount(Action action) {
    // ACTION_COLLECT also passes isRoleAction, so it is tested first; otherwise its fourth
    // argument, the duration, would not be read.
    if (isMoveAction(action) || action == ACTION_COLLECT) return 4;
    if (isRoleAction(action) || isOtherAction(action)) return 3;
    if (action == ACTION_HIT) return 0;
    throw wire::CodecError(fmt::format("no action has the code {}", static_cast<int>(action)));
}

Record readRecord(ByteView bytes) {
    Reading stream{wire::BitReader(bytes)};
    const int kind = stream.in.readBit<layout::kindBits>();
    if (kind < syncTypeDel || kind > syncTypeAddTomb)
        throw wire::CodecError(fmt::format("no record has the kind {}", kind));
    // Kinds start at 1 and the table at 0: kind 5 uses readers[4], which reads an AddMonster.
    return readers[kind - syncTypeDel](stream);
}

} // namespace jade::aoi
