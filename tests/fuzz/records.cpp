// Any bytes as the records of one tick, played and drawn on a live map. Each record has its length before it.

#include "Global.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "harness/TickFeed.h"
#include "scene/GameScene.h"

namespace jade {
namespace {

/// Building a map takes too long to do for every input, so one is cleared and peopled again.
class LiveMap {
public:
    LiveMap() {
        client_.start();
        enterWorld(client_, {.watchesGate = false});
        ticks_.start();
    }

    void play(ByteView input) {
        people();
        while (!input.empty()) {
            const ByteView record = input.subspan(1, std::min<std::size_t>(input[0], input.size() - 1));
            ticks_.addBytes({record.begin(), record.end()});
            input = input.subspan(1 + record.size());
        }
        ticks_.add(aoi::Del{lastId});
        ticks_.add(monsterAt(lastId, 12, 34));
        ticks_.play();
        drawFrame(list_);

        const Base* last = GameScene::current()->find(lastId);
        ensure(last && last->z == 34, "the tick did not reach its last record");
        for (const std::string& error : client_.errors())
            ensure(error.find("GameScene") == std::string::npos, "a record broke the frame: {}", error);
        client_.sent();
    }

private:
    static constexpr ObjId lastId = 77777;

    /// One object of each kind, under ids that are easy to hit upon.
    void people() {
        GameScene& scene = *GameScene::current();
        scene.list().forEach([&](Base& object) { scene.del(object); });
        for (const aoi::Record& record : std::initializer_list<aoi::Record>{
                 humanAt(Global::instance().objId, 0, 0), humanAt(2, 50, 0), monsterAt(3, 0, 50),
                 aoi::AddDrop{4, "item_Back"}, aoi::AddCollect{5, "collect_1"},
                 aoi::AddMagic{6, 0, 0, 0, 104006}, aoi::AddTomb{7, "monster_10001"}})
            ticks_.add(record);
    }

    HeadlessClient client_;
    TickFeed ticks_{client_};
    DrawList list_;
};

} // namespace
} // namespace jade

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static jade::LiveMap map;
    map.play({data, size});
    return 0;
}
