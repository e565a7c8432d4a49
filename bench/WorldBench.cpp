#include "Budget.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/net/MemoryTransport.h"
#include "engine/render/DrawList.h"
#include "harness/LoginRoad.h"
#include "harness/TickFeed.h"
#include "scene/GameScene.h"

#include <ctime>

namespace jade::bench {
namespace {

constexpr int fieldMap = 11, darkMap = 21, framesPerTick = 3;
constexpr ObjId heroId = 1;
constexpr double megabyte = 1 << 20;

/// The processor time that `work` takes, which other programs on the machine do not add to.
template <class Work>
double millisecondsOf(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

/// A crowd on one screen: a third of it armed players, the rest monsters. Everybody runs somewhere else each
/// second and a half.
class Crowd {
public:
    explicit Crowd(int figures) : figures_(figures) {
        client.start();
        enterWorld(client, {.entry = {.mapId = fieldMap, .objId = heroId}, .watchesGate = false});
        people();
    }

    void enter(int mapId) {
        client.receive(server::sceneEnter{.mapId = mapId, .objId = heroId});
        awaitScene(client);
    }

    void people() {
        constexpr std::array bodies{"20001", "20002", "20003", "20004", "20005", "20006"};
        // None of these has anything to say.
        constexpr std::array monsters{"monster_2", "monster_3", "monster_4", "monster_6", "monster_7"};
        add(humanAt(heroId, 0, 0));
        for (ObjId id = heroId + 1; id <= heroId + figures_; ++id) {
            const auto [x, z] = anywhere();
            aoi::AddHuman player = humanAt(id, x, z);
            player.sex = static_cast<int>(id / 3 % 2) + 1;
            player.attr.bodyModleId = bodies[id / 3 % bodies.size()];
            player.attr.wingModleId = id % 12 == 0 ? "30003" : "";
            add(isPlayer(id) ? aoi::Record(player) : monsterAt(id, x, z, monsters[id % monsters.size()]));
        }
    }

    /// Runs frames, with the server's work done outside `measure`, which is to run the frame that it is
    /// given.
    template <class Measure>
    void run(int frames, Measure measure) {
        client.context(); // Another crowd may have run in between.
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % framesPerTick == 0) sendTick();
            measure([this] { client.frame(); });
            client.transport().takeSent();
        }
        const std::vector<std::string> errors = client.errors();
        ensure(errors.empty(), "{}", errors.empty() ? "" : errors.front());
    }

    /// The time of each frame, until its draw list is built.
    std::vector<double> frameTimes(int frames) {
        std::vector<double> times;
        run(frames, [&](auto frame) {
            times.push_back(millisecondsOf([&] {
                frame();
                drawFrame(list);
            }));
        });
        return times;
    }

    /// The same, until its pixels are drawn.
    std::vector<double> drawnFrameTimes(int frames) {
        std::vector<double> times;
        run(frames, [&](auto frame) {
            times.push_back(millisecondsOf([&] {
                frame();
                client.draw();
            }));
        });
        return times;
    }

    HeadlessClient client;
    DrawList list;
    bool isFighting = true;

private:
    static constexpr int ticksPerRun = 30, figuresPerBlow = 100;

    static bool isPlayer(ObjId id) { return id % 3 == 0; }
    void add(const aoi::Record& record) { records_.push_back(aoi::writeRecord(record)); }
    GroundPoint anywhere() { return {random_.fraction() * 1200 - 600, random_.fraction() * 620 - 300}; }

    void sendTick() {
        for (ObjId id = heroId + 1 + tick_ % ticksPerRun; id <= heroId + figures_; id += ticksPerRun)
            if (const Base* figure = GameScene::current()->find(id)) {
                const auto [x, z] = anywhere();
                add(aoi::State{id, aoi::StateBlock::move(figure->x, figure->z, x, z, ACTION_RUN, tick_)});
            }
        for (int blow = 0; isFighting && blow < figures_ / figuresPerBlow; ++blow) strike();
        for (const server::sceneSync& part : aoi::tickParts(tick_++, std::exchange(records_, {})))
            client.transport().deliver(wire::Message(part).bytes());
    }

    void strike() {
        using Type = aoi::AddSkillMagic::Type;
        const auto anybody = [this] {
            return GameScene::current()->find(heroId + random_.between(1, figures_));
        };
        const Base *attacker = anybody(), *victim = anybody();
        if (!attacker || !victim) return;
        const double x = attacker->x, z = attacker->z;
        const bool isSpell = random_.between(0, 3) == 0;
        add(aoi::State{attacker->id, aoi::StateBlock::at(x, z, attacker->way, ACTION_ATTACK, tick_)});
        add(aoi::AddSkillMagic{attacker->id, isSpell ? 2 : 1, isSpell ? Type::Flight : Type::Cast, x, z,
                               victim->x, victim->z, victim->id});
        add(aoi::SkillHit{attacker->id, victim->id, -random_.between(1, 20), 1});
        add(aoi::Attr{victim->id, {{aoi::AttrChangeEnum::hp, random_.between(30, 100)}}});
    }

    int figures_;
    Tick tick_ = 1000;
    Random random_;
    std::vector<ByteBuffer> records_;
};

constexpr int warmUpFrames = 600;

/// How many times longer a frame of `many` takes than one of `few`. The two crowds take turns, a short block
/// each, so that both meet the machine as it is at that moment, whatever else runs on it; the middle of the
/// blocks' ratios then leaves out the blocks that something disturbed. A block is a whole number of ticks,
/// and starts after a few frames that bring the crowd's memory back into the caches.
double slowdown(Crowd& few, Crowd& many) {
    constexpr int blocks = 21, fewFrames = 120, manyFrames = 30, settlingFrames = 2 * framesPerTick;
    std::vector<double> ratios;
    for (int block = 0; block < blocks; ++block) {
        few.frameTimes(settlingFrames);
        const double fewMedian = percentile(few.frameTimes(fewFrames), 50);
        many.frameTimes(settlingFrames);
        ratios.push_back(percentile(many.frameTimes(manyFrames), 50) / fewMedian);
    }
    return percentile(ratios, 50);
}

void fight(benchmark::State& state) {
    for (auto _ : state) {
        Crowd crowd(300);
        crowd.frameTimes(warmUpFrames);
        const std::vector<double> times = crowd.frameTimes(1800);
        budget("a fight of 300 up to the draw list, median", percentile(times, 50), 1, "ms");
        budget("a fight of 300 up to the draw list, 99th percentile", percentile(times, 99), 3, "ms");

        budget("a fight of 300 drawn in software, median", percentile(crowd.drawnFrameTimes(300), 50), 16,
               "ms");
        budget("resident memory in that fight", residentMegabytes(), 120, "MB");

        crowd.enter(darkMap);
        crowd.people();
        budget("the same fight in the dark, median", percentile(crowd.drawnFrameTimes(300), 50), 16, "ms");
    }
    Crowd few(300), horde(3000);
    few.frameTimes(warmUpFrames);
    horde.frameTimes(warmUpFrames / 3);
    budget("a fight of 3,000 against that of 300", slowdown(few, horde), 12, "times");
}
BENCHMARK(fight)->Iterations(1)->Unit(benchmark::kMillisecond);

void walking(benchmark::State& state) {
    Crowd crowd(300);
    crowd.isFighting = false;
    crowd.frameTimes(warmUpFrames);
    std::vector<double> counts;
    for (auto _ : state)
        crowd.run(600, [&](auto frame) {
            counts.push_back(allocationsOf([&] {
                frame();
                drawFrame(crowd.list);
            }));
        });
    budget("the worst frame in which 300 figures only move", std::ranges::max(counts), 0, "allocs");
}
BENCHMARK(walking)->Iterations(1)->Unit(benchmark::kMillisecond);

void mapChanges(benchmark::State& state) {
    constexpr std::array maps{2, darkMap, 1, fieldMap};
    Crowd crowd(30);
    crowd.client.draw(); // Setting up the renderer, and the main screen in it, is no part of a change of map.
    double slowest = 0;
    const auto tour = [&](int changes) {
        for (int change = 0; change < changes; ++change) {
            slowest = std::max(slowest, millisecondsOf([&] {
                                   crowd.enter(maps[change % maps.size()]);
                                   crowd.client.draw();
                               }));
            crowd.people();
            crowd.frameTimes(12);
        }
        return static_cast<double>(Device::heapInUse()) / megabyte;
    };
    for (auto _ : state) {
        const double before = tour(40);
        budget("growth of the heap over 200 map changes", tour(200) - before, 0.25, "MB");
    }
    budget("the slowest entry to a map, up to its first picture", slowest, 300, "ms");
    budget("resident memory after those changes", residentMegabytes(), 150, "MB");
}
BENCHMARK(mapChanges)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jade::bench
