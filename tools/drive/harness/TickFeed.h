#pragma once

#include "harness/HeadlessClient.h"
#include "peer/AoiWriter.h"

namespace jade {

/// The server's side of a live map, for a client that is connected to nobody. It sends a tick every third
/// frame, as a server does, with the records that were added since the last one.
class TickFeed {
public:
    explicit TickFeed(HeadlessClient& client) : client_(client) {}
    TickFeed(const TickFeed&) = delete;
    TickFeed& operator=(const TickFeed&) = delete;
    ~TickFeed() { stop(); }

    /// Takes over the client's `beforeFrame`.
    void start();
    void stop() { client_.beforeFrame = nullptr; }

    void add(const aoi::Record& record) { addBytes(aoi::writeRecord(record)); }
    void addBytes(ByteBuffer record) { records_.push_back(std::move(record)); }
    /// Runs frames until the client has played what was added.
    void play();

    Tick next = 1000; ///< The number of the tick that goes out next.

private:
    void send();

    HeadlessClient& client_;
    std::vector<ByteBuffer> records_;
    int frames_ = 0;
};

/// Records of figures with ordinary values, to be changed where a test cares.
aoi::AddHuman humanAt(ObjId id, double x, double z, std::string_view name = "路人");
aoi::AddMonster monsterAt(ObjId id, double x, double z, std::string_view monsterId = "monster_1");

} // namespace jade
