/*
 * Measures the wire layer without a network: decoding a large message, sending requests, and
 * taking in a scene tick. The sending and receiving cases connect SocketManager to a
 * MemoryTransport inside a Context, run their work in the timed loop, and then count the
 * allocations of one more run, which must be none. Counting comes last so that buffers have had
 * the loop to grow in.
 */
#include "Budget.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/SocketManager.h"
#include "peer/Message.h"
#include "wire/Msg.h"
#include "wire/Receiver.h"

namespace jade::bench {
namespace {

// The transport is put into the context before SocketManager connects. The context owns it, so the
// reference returned is good only while `context` lives.
MemoryTransport& connect(Context& context) {
    auto& server = context.emplace<Transport, MemoryTransport>();
    server.recording = false;
    SocketManager::instance().connect("server", 1);
    SocketManager::instance().poll();
    return server;
}

// The fields vary with the slot, so that the pieces are not all alike. Slot 90, for example, gets
// grid "g0000000090", id "equip_10090", maxHp 210 and strengLv 6.
ByteBuffer fullBag() {
    server::bagList bag{.bagEnum = 1};
    for (int slot = 1; slot <= 90; ++slot) {
        const AttrBlock refined{.maxHp = 120 + slot, .wugongMax = slot % 30};
        bag.list.push_back({.grid = fmt::format("g{:010}", slot),
                            .id = fmt::format("equip_{}", 10000 + slot),
                            .index = slot,
                            .bind = slot % 2,
                            .cnt = 1,
                            .equipData = {.strengLv = slot % 12, .stars = 12, .baptize = refined}});
    }
    return wire::encode(bag);
}

void decodeFullBag(benchmark::State& state) {
    const ByteBuffer bytes = fullBag();
    for (auto _ : state) {
        wire::BitReader in(bytes);
        // The encoded message starts with its id, which wire::read does not expect, so these bits
        // are taken off first.
        in.readBit<wire::messageIdBits>();
        server::bagList bag;
        wire::read(in, bag);
        // Nothing else uses the decoded bag, so without this the compiler could drop the work
        // being timed.
        benchmark::DoNotOptimize(bag);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    timeBudget("wire: decode a bagList of 90 pieces", 10);
}
BENCHMARK(decodeFullBag)->Unit(benchmark::kMicrosecond);

void sendRequests(benchmark::State& state) {
    Context context;
    connect(context);
    // Built outside `send`: 300 characters need heap memory, which would otherwise count as an
    // allocation of sending.
    const std::string speech(300, 'a');
    const auto send = [&] {
        Msg::sceneMove(1000, -2000);
        Msg::chatChannel(1, "", speech, "");
        Msg::equipBaptizeResolve({1, 2}, {1, 0}, {1, 0}, {0, 7});
    };
    for (auto _ : state) send();
    budget("wire: send three requests", allocationsOf(send), 0, "allocs");
}
BENCHMARK(sendRequests);

/// Joins the parts of a tick and keeps the last few ticks, as a scene that plays them later does.
struct TickKeeper : Singleton<TickKeeper> {
    // A part with hasData set has more to follow; the one without it closes the tick. The closed
    // tick goes into a ring of eight, so the ninth replaces the first. As `pending` is appended to
    // again after the move, RawBlocks must be empty once moved from, or ticks would run together.
    static void sceneSync(const server::sceneSync& part) {
        TickKeeper& keeper = instance();
        keeper.pending.append(part.list);
        if (!part.hasData) keeper.ticks[keeper.count++ % keeper.ticks.size()] = std::move(keeper.pending);
    }

    RawBlocks pending;
    std::array<RawBlocks, 8> ticks;
    std::size_t count = 0;
};

void receiveTick(benchmark::State& state) {
    Context context;
    MemoryTransport& peer = connect(context);
    // Routes are looked up by message id, so the table reaches just far enough for sceneSync to be
    // its last entry.
    std::array<wire::Route, server::sceneSync::messageId + 1> routes{};
    routes.back() = {"sceneSync", wire::deliver<server::sceneSync, TickKeeper::sceneSync>};
    SocketManager::instance().onRecv = [&](ByteView message) { wire::onRecv(message, routes); };

    server::sceneSync part{.frame = 100'000};
    for (int record = 0; record < 100; ++record) part.list.add(ByteBuffer(20, 1));
    // The closing part is encoded before hasData is set. Both parts carry the same 100 records,
    // which is why a whole tick comes to 200.
    const ByteBuffer last = wire::encode(part);
    part.hasData = 1;
    const ByteBuffer first = wire::encode(part);
    const auto tick = [&] {
        peer.deliver(first);
        peer.deliver(last);
        SocketManager::instance().poll();
    };
    for (auto _ : state) tick();
    ensure(TickKeeper::instance().ticks[0].size() == 200, "the ticks did not arrive");
    budget("wire: take in a sceneSync tick of two parts", allocationsOf(tick), 0, "allocs");
}
BENCHMARK(receiveTick)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace jade::bench
