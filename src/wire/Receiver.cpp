#include "wire/Receiver.h"

#include "engine/core/Log.h"

namespace jade::wire {

void onRecv(ByteView message, std::span<const Route> id2recv) {
    std::string_view name = "message";
    try {
        BitReader in(message);
        const auto id = static_cast<std::size_t>(in.readBit<messageIdBits>());
        if (id >= id2recv.size()) throw CodecError(fmt::format("unknown id {}", id));
        name = id2recv[id].name;
        id2recv[id].deliver(in);
    } catch (const CodecError& error) {
        Log::error("dropped {} from the server: {}", name, error.what());
    }
}

} // namespace jade::wire
