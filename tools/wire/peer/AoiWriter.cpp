/*
 * Packs a record into bits, its kind first and then the fields that `layout::fields` passes to
 * `Writing`, and spreads the finished records of a tick over messages.
 */
#include "peer/AoiWriter.h"

#include "wire/AoiLayout.h"
#include "wire/BitWriter.h"

#include <cmath>

namespace jade::aoi {
namespace {

struct Writing {
    template <class T>
    void bits(int width, T value) {
        out.writeBit(width, value);
    }
    void signedBits(std::int64_t value) { out.writeSbit<32>(value); }
    // Rounds down, also below zero: -1.5 becomes -2.
    void signedBits(double value) { signedBits(std::int64_t{std::llround(std::floor(value))}); }
    void hundredths(double value) { signedBits(value * 100); }
    void text(std::string_view value) { out.writeChar(value); }
    template <class T>
    void count(int width, const std::vector<T>& list) {
        out.writeBit(width, list.size());
    }

    wire::BitWriter out;
};

} // namespace

ByteBuffer writeRecord(Record record) {
    Writing stream;
    // The kind follows from the position in the variant, so reordering the alternatives of
    // `Record` changes the bytes.
    stream.bits(layout::kindBits, syncTypeDel + record.index());
    std::visit([&](auto& kind) { layout::fields(stream, kind); }, record);
    return stream.out.bytes();
}

std::vector<server::sceneSync> tickParts(Tick frame, std::span<const ByteBuffer> records,
                                         std::size_t perPart) {
    std::vector<server::sceneSync> parts{{.frame = frame}};
    for (const ByteBuffer& record : records) {
        // A new part is opened only when a record is waiting, so no empty one trails: 254 records
        // at 127 each make two parts, and only the first gets `hasData`.
        if (parts.back().list.size() >= perPart) {
            parts.back().hasData = 1;
            parts.push_back({.frame = frame});
        }
        parts.back().list.add(record);
    }
    return parts;
}

} // namespace jade::aoi
