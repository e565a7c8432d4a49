#pragma once

#include "wire/BitReader.h"
#include "wire/RawBlocks.h"

#include <type_traits>
#include <vector>

/// What the generated readers are made of. They build each value where it is to be kept, from its first field
/// to its last, so that no field is written twice and no record is copied. A record is read in line with what
/// holds it, so that the state of the BitReader stays in registers from one field to the next, and no
/// function that is not in line is given the address of that state.
namespace jade::wire {

/// A new T, read field by field. wiregen writes one for each record.
template <class T>
T readNew(BitReader& in);

/// How to read one element of a list: a record, a number of the given width, or a text.
template <class T>
struct Record {
    [[gnu::always_inline]] T operator()(BitReader& in) const { return readNew<T>(in); }
};
template <int Bits>
struct Unsigned {
    [[gnu::always_inline]] Value<Bits> operator()(BitReader& in) const { return in.readBit<Bits>(); }
};
template <int Bits>
struct Signed {
    [[gnu::always_inline]] Value<Bits> operator()(BitReader& in) const { return in.readSbit<Bits>(); }
};
struct Text {
    [[gnu::always_inline]] std::string operator()(BitReader& in) const { return in.readText(); }
};

/// An element that is read only where the list makes it: `list.emplace_back(Later<Read>{in})` builds it in
/// the list's own memory from what Read returns.
template <class Read>
struct Later {
    using Element = std::invoke_result_t<Read, BitReader&>;

    [[gnu::always_inline]] operator Element() {
        // The list may make its element out of line, and so sees only `shared`, which is in memory then. The
        // element's fields are still read from registers.
        BitReader in = shared;
        Element element = Read()(in);
        shared = in;
        return element;
    }

    BitReader& shared;
};

/// A list of `count` elements. The memory for all of them is taken first, as much as the count's width
/// allows.
template <class Read>
[[gnu::always_inline]] inline auto readList(BitReader& in, std::int64_t count) {
    std::vector<typename Later<Read>::Element> list;
    list.reserve(static_cast<std::size_t>(count));
    BitReader shared = in;
    for (; count > 0; --count) {
        // The memory is taken, so the list never grows here. Saying so spares the code that would grow it.
        if (list.size() == list.capacity()) __builtin_unreachable();
        list.emplace_back(Later<Read>{shared});
    }
    in = shared;
    return list;
}

/// `count` raw blocks, each with its length before it.
[[gnu::always_inline]] inline RawBlocks readBlocks(BitReader& in, std::int64_t count) {
    RawBlocks blocks;
    for (; count > 0; --count) blocks.add(in.readSpchar());
    return blocks;
}

} // namespace jade::wire
