// The world's rules, met by a bare peer: minutes of play take moments without a client to draw them.

#include "common/CreatureTables.h"
#include "common/NpcPlacement.h"
#include "engine/core/Clock.h"
#include "module/BossIllustrated/IllustratedModel.h"
#include "module/Mars/MarsTables.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "module/battleBoos/BattleBoosTables.h"
#include "module/chenghao/ChenghaoTables.h"
#include "module/forging/ForgingTables.h"
#include "module/login/ServerTables.h"
#include "module/monthCard/MonthCardTables.h"
#include "module/redEnvelope/RedEnvelopeTables.h"
#include "module/shobak/SiegeTables.h"
#include "module/shop/ShopTables.h"
#include "module/systemOpen/SystemOpenTables.h"
#include "module/task/TaskTables.h"
#include "module/vip/VipTables.h"
#include "module/wing/WingTables.h"
#include "practice/chatter/Chatter.h"
#include "practice/features/Bag.h"
#include "practice/features/Equipment.h"
#include "practice/features/People.h"
#include "practice/features/Siege.h"
#include "practice/features/Travel.h"
#include "practice/features/World.h"
#include "practice/world/Monster.h"
#include "practice/world/Orders.h"
#include "practice/world/Player.h"
#include "practice/world/Population.h"
#include "practice/world/Things.h"
#include "store/BagManager.h"
#include "store/ItemLookup.h"
#include "store/ItemTables.h"
#include "store/LevelTables.h"
#include "utils/DefineTables.h"
#include "utils/TableLiteral.h"

#include <ranges>
#include <set>

namespace jade::practice {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Map ids as the scene table has them. A new role starts in the village; field is the map that the
// console lines "map 11 ..." lead to.
constexpr int village = 1, town = 2, field = 11;

/// Answers each entry at once, and keeps all that it is sent.
struct Visitor : Session {
    // An entry only raises owesAnswer here, and PracticeWorld::runUntil sends the answer before
    // its next tick, so no request goes out from within a delivery. Scene syncs are kept out of
    // heard: their frame goes to ticks and their record kinds to kinds. That is why tests can rely
    // on heard.back() while the world keeps sending.
    void deliver(const wire::Message& message) override {
        if (message.is<server::sceneEnter>()) owesAnswer = true;
        if (!message.is<server::sceneSync>()) return heard.push_back(message);
        const auto part = message.as<server::sceneSync>();
        ticks.push_back(part.frame);
        // The index is the variant's alternative that the record holds, so the set reaches the
        // variant's size once every kind of record has been seen.
        for (const ByteView record : part.list) kinds.insert(aoi::readRecord(record).index());
    }

    // The request is handled before ask() returns, so answers sent at once are already in heard.
    // What the server does in a later tick needs run() or runUntil() first.
    void ask(const wire::Message& request) { Server::instance().receive(*this, request.bytes()); }
    /// Uses one of the first stack of that item in the bag, as the tips' button does.
    void use(std::string_view itemId) {
        // Returns right after the request, because using the item may change the very stacks that
        // this loop walks. Without such a stack the test is marked as failed but goes on.
        for (const auto& [slot, stack] : Bag::stacks(*role))
            if (stack.id == itemId)
                return ask(request::itemUse{.gridId = stack.grid, .itemId = stack.id, .cnt = 1});
        ADD_FAILURE() << "no " << itemId << " in the bag";
    }
    void say(std::string line) { ask(request::chatChannel{.channel = 1, .content = std::move(line)}); }
    // Goes through the role at each call rather than keeping a pointer. It needs a role, which
    // creating one or logging in gives the session.
    Player& player() const { return World::playerOf(*role); }
    /// The last message of that kind; one must have come.
    template <class Message>
    Message last() const {
        // Searches from the newest message back. Older messages stay until a test clears heard, so
        // a request that brings no answer leaves the previous one to be found; tests that must
        // rule this out clear heard or count its messages first.
        const auto found = std::ranges::find_if(heard.rbegin(), heard.rend(), &wire::Message::is<Message>);
        ensure(found != heard.rend(), "no {} has come", typeid(Message).name());
        return found->template as<Message>();
    }

    std::vector<wire::Message> heard;
    // Frame numbers of the scene syncs in the order in which they came, which the lag test
    // compares with now().
    std::vector<std::int64_t> ticks;
    std::set<std::size_t> kinds;
    // Set by a scene entry and taken back by runUntil() when it sends sceneEnterOk.
    bool owesAnswer = false;
};

// Runs a whole server on a stepped clock, so time passes only when a test calls run(), runUntil(),
// advanceTo() or clock.advance(). The first two update the server tick by tick; the others jump,
// and the server sees the new time with the next request or update.
class PracticeWorld : public testing::Test {
protected:
    // The members below are constructed before this body runs, so the stepped clock is in the
    // context by the time the server starts. An error line in the log fails the test.
    PracticeWorld() {
        Log::instance().toStandardError = false;
        Log::instance().onLine.add(
            [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
        Server::start();
    }

    // User and role share one name, 侠 and the visitor's number from 1, which is why tests log in
    // as 侠1 and speak of 侠2. The short run lets the first scene entry be answered, so that the
    // player stands in the world when join() returns.
    Visitor& join(int job) {
        Visitor& visitor = visitors.emplace_back();
        const std::string name = fmt::format("侠{}", visitors.size());
        visitor.ask(request::pfCreate{.user = name, .name = name, .sex = 1, .job = job});
        run(0.1);
        return visitor;
    }

    // The condition is read before each tick and once more at the end. If it holds at the start no
    // time passes, and after a timeout the result tells whether the last tick brought it about.
    // Conditions may send requests or sample state, and several tests use them that way.
    bool runUntil(const std::function<bool()>& isDone, double seconds) {
        for (Ticks left = ticksOf(seconds); left > 0 && !isDone(); --left) {
            // The flag is cleared before the answer goes out, so an entry that comes in reply
            // raises it anew and is answered in the next tick instead of being lost.
            for (Visitor& visitor : visitors)
                if (std::exchange(visitor.owesAnswer, false)) visitor.ask(request::sceneEnterOk{});
            clock.advance(secondsOf(1));
            Server::instance().update();
        }
        return isDone();
    }
    void run(double seconds) {
        runUntil([] { return false; }, seconds);
    }

    /// Moves the clock on to the next time that the local clock reads this hour and minute, or leaves it
    /// where it is when it reads that now.
    void advanceTo(int hour, int minute = 0) {
        constexpr std::int64_t day = 24 * 3600;
        const auto local = static_cast<std::int64_t>(clock.unixTime()) + clock.zoneOffset;
        // At local 10:00 with 11:02 wanted, 39720 - 36000 gives 3720 s. At 21:00 with 20:00
        // wanted, 72000 - 75600 + 86400 gives 82800 s, so the next day's 20:00 is reached. The
        // last remainder turns a full day into 0. The server isn't updated here; callers run some
        // ticks where it must notice the time.
        clock.advance(static_cast<double>(((hour * 60 + minute) * 60 - local % day + day) % day));
    }

    // Adds the monster to the zone that the visitor is in, at an offset from where he stands now.
    // The zone holds the monster, so the reference is good only as long as the monster stays in
    // it.
    static Monster& spawnBeside(const Visitor& visitor, std::string id, Point offset) {
        return visitor.player().zone().add<Monster>(std::move(id), visitor.player().position() + offset);
    }

    Context context;
    // Must be declared after context, since its initialiser puts the clock there.
    SteppedClock& clock = context.emplace<Clock, SteppedClock>();
    // A deque keeps its elements in place when one is added at the end. join() hands out
    // references, and the server holds sessions by address, so a vector that moved its elements
    // would break both.
    std::deque<Visitor> visitors;
};

TEST_F(PracticeWorld, EverythingOnEveryMapCanBeWalkedTo) {
    std::set<std::string> modules;
    for (const auto& [mapId, scene] : excel::Scene) {
        // Several maps may share one map file; insert().second is false for a file already seen,
        // so each file is checked once, under the first id that uses it. Maps without a file are
        // passed over.
        if (!MapModule::exists(scene->mapFile) || !modules.insert(scene->mapFile).second) continue;
        const Zone zone(mapId);
        // Measures how far the nearest free ground lies from a goal. A reach of 0, as for the
        // arrivals, demands that the point itself be free, while portals, NPCs and gathering spots
        // may stand on blocked ground with free ground close by.
        const auto expectNear = [&](Point goal, double reach) {
            EXPECT_LE(distance(zone.terrain.nearestFree(goal), goal), reach)
                << "map " << mapId << " at " << goal.x << ' ' << goal.z;
        };
        for (const auto& [id, portal] : zone.map.portals) expectNear({portal.x, portal.y}, 40);
        for (const auto& [id, arrival] : zone.map.destinations) expectNear({arrival.x, arrival.y}, 0);
        for (const auto& [id, npc] : npc::getMapNpcs(mapId)) expectNear({npc.x, npc.z}, 90);
        for (const Spawn& spawn : gatherableSpawnsOf(mapId)) expectNear(spawn.centre, 64);
    }
}

TEST_F(PracticeWorld, APathNeverCrossesAWall) {
    const Terrain& terrain = World::zoneOf(town).terrain;
    for (int trial = 0; trial < 20; ++trial) {
        Point from = terrain.randomPoint({}, {5000, 4000});
        // The first trial asks for a goal far outside any map, which must end at the nearest free
        // point like a goal within a wall.
        const Point goal = trial == 0 ? Point{2e9, -2e9} : terrain.randomPoint({}, {5000, 4000});
        // The exchange moves from on to this corner and yields the one before it, so each leg is
        // tested by itself. reach() gives back the corner only when the straight line to it is
        // clear.
        for (const Point corner : terrain.findPath(from, goal))
            EXPECT_EQ(terrain.reach(std::exchange(from, corner), corner), corner);
        // After the loop, from is the last corner. With an empty path it is still the start, which
        // must then be the goal's nearest free point already.
        EXPECT_EQ(from, terrain.nearestFree(goal));
    }
}

TEST_F(PracticeWorld, ANewRoleOfAnyClassGetsOnByHuntingAlone) {
    for (const int job : {JOB_WARRIOR, JOB_MASTER, JOB_TAOIST}) {
        Visitor& visitor = join(job);
        // Type 1 starts the hunting and type 0 below stops it, so that a role whose turn is over
        // doesn't go on hunting beside the next class.
        visitor.ask(request::skillHunt{.type = 1});
        EXPECT_TRUE(runUntil([&] { return visitor.role->level >= 8; }, 120)) << "class " << job;
        EXPECT_TRUE(visitor.player().isAlive());
        // The id follows from the class: for a job numbered 2 it is 2 * 10 + 13 = 33. The role
        // must have learnt it on its way to level 8, with no request for it.
        EXPECT_THAT(visitor.heard, Contains(server::skillLearn{.skillId = job * 10 + 13}));
        // Matches by the message's name alone, whatever it carries.
        EXPECT_THAT(visitor.heard, Contains(testing::Property(&wire::Message::name, "rolePick")));
        visitor.ask(request::skillHunt{.type = 0});
    }
}

TEST_F(PracticeWorld, ANewcomerLooksLikeItsClassAndWearsAWingOnceItHasOpenedTheWingWindow) {
    std::set<std::string> bodies, weapons;
    for (const int job : {JOB_WARRIOR, JOB_MASTER, JOB_TAOIST}) {
        const Look& look = join(job).player().look();
        // insert().second is false when a class before it has the same body, and likewise for the
        // weapon below, so the three must differ from one another.
        EXPECT_TRUE(bodies.insert(look.body).second) << "class " << job << " in " << look.body;
        EXPECT_TRUE(weapons.insert(look.weapon).second) << "class " << job << " with " << look.weapon;
        EXPECT_EQ(look.wing, "") << "class " << job;
    }
    Visitor& grown = visitors.back();
    grown.ask(request::wingWingInfo{});
    EXPECT_THAT(grown.heard, Contains(server::wingWingInfo{.wingId = 0}));
    // The level is set on the role directly. That opens the feature but gives no wing: the request
    // for the wing window does that, so the look stays bare until the second request below. Each
    // run lets a tick bring the look up to date.
    grown.role->level = excel::systemOpen.at("godWing")->openLv;
    run(0.1);
    EXPECT_EQ(grown.player().look().wing, "") << "the feature is open, but the wing not yet given";
    grown.ask(request::wingWingInfo{});
    run(0.1);
    EXPECT_THAT(grown.heard, Contains(server::wingWingInfo{.wingId = 1}));
    EXPECT_EQ(grown.player().look().wing, excel::Wing.at(1)->modeId);
}

TEST_F(PracticeWorld, TheTrialWingComesWithTheFeathersThatRaiseItToALevelThatGrantsSomething) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.role->level = excel::systemOpen.at("godWing")->openLv;
    visitor.ask(request::wingWingInfo{});
    ASSERT_EQ(visitor.last<server::wingWingInfo>().wingId, 1);
    // One training need not raise the wing, so up to ten are tried, and the info is asked for
    // after each because last() only reads what has come. autoBuy is 0, so missing feathers aren't
    // bought and the given ones must suffice.
    for (int training = 0; training < 10 && visitor.last<server::wingWingInfo>().wingId == 1; ++training) {
        visitor.ask(request::wingUpgradeWing{.autoBuy = 0});
        visitor.ask(request::wingWingInfo{});
    }
    EXPECT_EQ(visitor.last<server::wingWingInfo>().wingId, 2) << "with the feathers given, and no gold";
    EXPECT_GT(excel::Wing.at(2)->wugongMax, 0);
}

TEST_F(PracticeWorld, ABossFightBringsEveryKindOfRecordAndTheBossReturns) {
    Visitor& watcher = join(JOB_WARRIOR);
    for (const int job : {JOB_MASTER, JOB_TAOIST}) join(job);
    for (Visitor& visitor : visitors) {
        // The level and the place are set by the console; hunt() then sends each hero after the
        // boss by himself.
        visitor.say("lv 30");
        visitor.say("map 11 1500 200");
        Travel::hunt(*visitor.role, "monster_gj2_1");
    }
    Zone& zone = World::zoneOf(field);
    // A tomb in the zone is the sign that the boss has fallen. The second that follows gives the
    // watcher time to be sent the tomb's record too, without which one kind would be missing.
    ASSERT_TRUE(runUntil([&] { return !zone.all<Tomb>().empty(); }, 90));
    run(1);
    EXPECT_THAT(watcher.kinds, testing::SizeIs(std::variant_size_v<aoi::Record>));

    // The time passes on an empty map, and a newcomer then enters it. By then the tomb must have
    // gone and exactly one boss stand there, so neither a missing return nor a second copy would
    // pass.
    for (Visitor& visitor : visitors) Server::instance().disconnect(visitor);
    run(901);
    join(JOB_WARRIOR).say("map 11");
    run(0.2);
    EXPECT_THAT(zone.all<Tomb>(), IsEmpty());
    EXPECT_EQ(std::ranges::count(zone.all<Monster>(), "monster_gj2_1", &Monster::monsterId), 1);
}

TEST_F(PracticeWorld, SkillsNeedLearningManaAndTheirCooldown) {
    Visitor& mage = join(JOB_MASTER);
    // heard is emptied first, so an answer to an earlier use of the same skill can't satisfy the
    // check. The short run adds what the server sends in the ticks after the request.
    const auto answerTo = [&](const wire::Message& request) {
        mage.heard.clear();
        mage.ask(request);
        run(0.1);
        return mage.heard;
    };
    const Point target = mage.player().position() + Point{200, 0};
    // The skill is aimed at a point, not at a monster. The request carries whole numbers, so the
    // point is rounded.
    const request::skillUse fire{.skillId = 33,
                                 .tx = static_cast<std::int32_t>(std::lround(target.x)),
                                 .tz = static_cast<std::int32_t>(std::lround(target.z))};
    EXPECT_THAT(answerTo(fire), Contains(server::pfErr{.err = "尚未学会该技能"}));
    mage.say("lv 8");
    run(0.1);
    // One monster stands on the aimed point and the other as far behind the mage, 400 from the
    // aim, so the fire must hurt the first and leave the second whole.
    Monster& inside = spawnBeside(mage, "monster_8", {200, 0});
    Monster& outside = spawnBeside(mage, "monster_8", {-200, 0});
    // The time left is in milliseconds: 4000 here, which the run(4) below waits out. The blow
    // itself comes later than this answer, so the monster's life is watched for up to a second.
    EXPECT_THAT(answerTo(fire), Contains(server::skillCd{.skillID = 33, .leftTime = 4000}));
    EXPECT_THAT(answerTo(fire), Contains(server::pfErr{.err = "技能冷却中"}));
    EXPECT_TRUE(runUntil([&] { return inside.hp() < inside.maxHp(); }, 1));
    EXPECT_EQ(outside.hp(), outside.maxHp());
    run(4);
    // The cooldown is over by now and the skill is learnt, so with no mana left the lack of mana
    // is the one thing to refuse.
    mage.player().spendMana(mage.player().mp());
    EXPECT_THAT(answerTo(fire), Contains(server::pfErr{.err = "魔法值不足"}));

    // at(0) demands that the new bar be the first message after the request. Skill 33 put in the
    // first place must leave 32 in the second, not drop it.
    const auto bar =
        answerTo(request::skillSetting{.id = 33, .index = 0}).at(0).as<server::skillQuick>().skill;
    EXPECT_EQ(std::pair(bar.at(0).id, bar.at(1).id), (std::pair<std::int64_t, std::int64_t>(33, 32)));
}

TEST_F(PracticeWorld, MonstersLoseAHiddenFoe) {
    Visitor& taoist = join(JOB_TAOIST);
    taoist.say("lv 15");
    Monster& wolf = spawnBeside(taoist, "monster_24", {150, 0});
    // The wolf must find its foe by itself first; otherwise the later check that it has lost him
    // would show nothing.
    ASSERT_TRUE(runUntil([&] { return wolf.isFighting(taoist.player()); }, 2));
    // Skill 44 hides the taoist, and two seconds are enough for the wolf to give him up. His main
    // attack then shows him again.
    taoist.ask(request::skillLock{.skillId = 44});
    run(2);
    EXPECT_FALSE(wolf.isFighting(taoist.player()));
    taoist.ask(request::skillUseMain{});
    EXPECT_TRUE(runUntil([&] { return wolf.isFighting(taoist.player()); }, 3)) << "a blow ends the stealth";
}

TEST_F(PracticeWorld, LootIsKeptForItsOwnerAWhile) {
    Visitor& owner = join(JOB_WARRIOR);
    Visitor& thief = join(JOB_WARRIOR);
    Zone& zone = World::zoneOf(village);
    // Two pieces fall in the village with the first visitor as their owner. The second visitor
    // asks for them at once and is sent there, but must be refused on reaching them.
    Loot::scatter(zone, {200, -64}, {{.itemId = "item_ym", .cnt = 2}}, &owner.player());
    thief.ask(request::sceneClick{.objId = zone.all<Loot>().at(0)->id()});
    run(5);
    EXPECT_THAT(thief.heard, Contains(server::pfErr{.err = "该物品暂时属于其他玩家"}));
    EXPECT_EQ(Bag::count(*thief.role, "item_ym"), 0);
    // 5 s and 26 s make 31 s since the drop, after which another player may take it.
    run(26);
    // An id of 0 stands in when the loot has gone, so that the count below fails instead of an
    // access to an empty list.
    thief.ask(request::sceneClick{.objId = zone.all<Loot>().empty() ? 0 : zone.all<Loot>()[0]->id()});
    run(1);
    EXPECT_EQ(Bag::count(*thief.role, "item_ym"), 2);
}

TEST_F(PracticeWorld, AWalkToAnNpcCrossesMapsAndEndsInATalk) {
    Visitor& visitor = join(JOB_WARRIOR);
    Travel::walkToNpc(*visitor.role, "npc_21");
    const server::taskOpenNpcPanel talk{.npcId = "npc_21"};
    // The talk must be the newest message. This works because scene syncs, which come all the
    // time, aren't kept in heard.
    ASSERT_TRUE(runUntil([&] { return visitor.heard.back() == wire::Message(talk); }, 90));
    std::vector<int> maps;
    // heard still has the entry into the village from join(), so the list begins there and shows
    // the way through each map in turn.
    for (const wire::Message& message : visitor.heard)
        if (message.is<server::sceneEnter>()) maps.push_back(message.as<server::sceneEnter>().mapId);
    EXPECT_THAT(maps, ElementsAre(village, town, 3));
    EXPECT_THAT(visitor.heard, Contains(server::sceneAutoFind{.difMap = 1}));

    // The visitor is of level 1, so the entry to map 4 must be refused for his level.
    visitor.ask(request::sceneGoMapCoordinate{.mapId = 4});
    EXPECT_EQ(visitor.heard.back(), wire::Message(server::pfErr{.err = "皇城需要30级才能进入"}));
}

TEST_F(PracticeWorld, AnInstanceIsPrivateAndClosesBehindItsPlayer) {
    Visitor& visitor = join(JOB_WARRIOR);
    const Point before = visitor.player().position();
    // The Ref turns empty once the zone is destroyed, so the test can tell below that the instance
    // has closed without touching a dead object.
    const Ref<Zone> instance = World::openInstance(field);
    World::teleport(*visitor.role, *instance, instance->arrivalPoint());
    run(1);
    // The instance has the same map id as the shared field, yet the shared zone must not count its
    // player.
    EXPECT_THAT(World::zoneOf(field).players(), IsEmpty());

    // The same session logs in again with its own role. This takes the hero out of the instance
    // and back to where he stood before it, and nothing is left to keep the instance open.
    visitor.ask(request::pfLogin{.user = "侠1", .name = "侠1"});
    run(0.1);
    EXPECT_FALSE(instance);
    EXPECT_EQ(World::placeOf(*visitor.role).point, before);
}

TEST_F(PracticeWorld, LagDelaysButKeepsTheOrder) {
    Visitor& visitor = join(JOB_WARRIOR);
    // The delay applies to what follows: the level line is still on its way after 0.15 s and has
    // arrived well within the 5 s.
    visitor.say("lag 400 600");
    visitor.say("lv 5");
    run(0.15);
    EXPECT_EQ(visitor.role->level, 1);
    run(5);
    EXPECT_EQ(visitor.role->level, 5);
    // Delays that vary could let a later sync overtake an earlier one; the frames must still come
    // in order.
    EXPECT_TRUE(std::ranges::is_sorted(visitor.ticks));
    // The newest sync is between 4 and 11 ticks old, so the lag holds for the server's messages as
    // well as for the requests.
    EXPECT_THAT(now() - visitor.ticks.back(), testing::AllOf(testing::Ge(4), testing::Le(11)));
}

TEST_F(PracticeWorld, EventsAndDungeonsTakeThePlayerInAtTheDoorAndNotOntoWhatStandsThere) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 80", "activity smmz 0", "activity zskd 0", "item item_fb 1"})
        visitor.say(line);
    run(0.1);
    const std::pair<std::string_view, wire::Message> entries[] = {
        {"temple", request::templeJoinIn{}},
        {"maze", request::mizhenEnter{}},
        {"mine", request::kuangdongInto{}},
        {"daily dungeon", request::fubenEnter{.pos = 1}}};
    for (const auto& [where, entry] : entries) {
        // Each entry is asked from within the place before it, with no leaving in between.
        visitor.ask(entry);
        run(1);
        const Zone& zone = visitor.player().zone();
        const MapArrival& door = *zone.map.findArrival("1");
        const Point at = visitor.player().position();
        // The arrival has an extent, so the hero may be set down anywhere in it; the larger side
        // and 32 more bound how far he may end up from its point.
        EXPECT_LE(distance(at, {door.x, door.y}), std::max(door.rangeWidth, door.rangeHeight) + 32.0)
            << where;
        // The list holds the hero himself too, at distance 0, so only monsters and gatherable
        // things are measured.
        for (const Entity* thing : zone.all<Entity>())
            if (dynamic_cast<const Monster*>(thing) || dynamic_cast<const Gatherable*>(thing))
                EXPECT_GT(distance(thing->position(), at), 60)
                    << "something stands on the hero in the " << where;
    }
}

TEST_F(PracticeWorld, TheMapsThatWindowsLeadToAreEnteredAndAPersonalBossTakesItsScroll) {
    Visitor& visitor = join(JOB_WARRIOR);
    // One scroll for two entries: map 360 must take none, or map 401 would be refused below. The
    // third map then has none left, and the hero stays where he was.
    for (const char* line : {"lv 80", "item item_fb 1"}) visitor.say(line);
    run(0.1);
    // The calendar's online tab, then the boss hub's personal boss.
    for (const int mapId : {360, 401}) {
        visitor.ask(request::bossEnterMap{.mapId = mapId});
        run(1);
        EXPECT_EQ(visitor.player().zone().mapId, mapId);
    }
    EXPECT_EQ(Bag::count(*visitor.role, "item_fb"), 0) << "the scroll that the dungeon took";
    visitor.ask(request::bossEnterMap{.mapId = 402});
    run(1);
    EXPECT_EQ(visitor.player().zone().mapId, 401) << "no scroll left for another";
}

TEST_F(PracticeWorld, APersonalBossCountsItsEntriesDownAndRefusesOnceNoneAreLeft) {
    // The first personal boss's dungeon may be entered three times a day.
    constexpr int mapId = 401;
    constexpr int dungeonId = 6;
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 80", "item item_fb 5"}) visitor.say(line);
    run(0.1);
    // Asks anew each time, as the count changes with each entry. -1 means that the dungeon isn't
    // in the list, which no expected value equals.
    const auto entriesLeft = [&] {
        visitor.ask(request::bossforeshowFubenInfo{});
        run(0.1);
        for (const auto& entry : visitor.last<server::bossforeshowFubenInfo>().infoList)
            if (entry.fubenId == dungeonId) return static_cast<int>(entry.num);
        return -1;
    };
    // The count is read before the entry: 3, 2 and 1 are what is left as each of the three begins.
    // Leaving in between makes each one a new entry from outside.
    for (const int left : {3, 2, 1}) {
        EXPECT_EQ(entriesLeft(), left);
        visitor.ask(request::bossEnterMap{.mapId = mapId});
        run(1);
        EXPECT_EQ(visitor.player().zone().mapId, mapId) << left << " left";
        visitor.ask(request::fubenLeave{});
        run(1);
    }
    EXPECT_EQ(entriesLeft(), 0);
    visitor.ask(request::bossEnterMap{.mapId = mapId});
    run(1);
    EXPECT_EQ(visitor.last<server::pfErr>().err, "今日挑战次数已用完");
    EXPECT_NE(visitor.player().zone().mapId, mapId);
    // Three entries took one scroll each: 5 - 3 = 2. The fourth, refused for the day's limit, must
    // not have taken another.
    EXPECT_EQ(Bag::count(*visitor.role, "item_fb"), 2) << "nothing taken for the entry refused";
}

TEST_F(PracticeWorld, APersonalBossRefusesARoleWithoutItsRebirthsOrItsCardAndTakesNothing) {
    // 心魔·阎罗判官's dungeon asks for three rebirths and the bronze card.
    constexpr int mapId = 421;
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 90", "item item_fb 4"}) visitor.say(line);
    run(0.1);
    // Each refusal must leave the hero in the village with his four scrolls. The two expected
    // texts differ, so the first refusal, still in heard, can't pass for the second.
    const auto expectRefused = [&](const char* refusal) {
        visitor.ask(request::bossEnterMap{.mapId = mapId});
        run(1);
        EXPECT_EQ(visitor.last<server::pfErr>().err, refusal);
        EXPECT_EQ(visitor.player().zone().mapId, village) << refusal;
        EXPECT_EQ(Bag::count(*visitor.role, "item_fb"), 4) << refusal;
    };
    expectRefused("需要3转才能挑战");
    // With the rebirths met, the refusal moves on to the card, so the rebirths are checked before
    // it.
    visitor.role->zhuan = 3;
    expectRefused("需要青铜月卡才能挑战");

    // A higher card opens what a lower one does.
    visitor.say("item item_byka");
    // This item starts card 2, while the bronze one asked for is card 1.
    visitor.use("item_byka");
    visitor.ask(request::bossEnterMap{.mapId = mapId});
    run(1);
    EXPECT_EQ(visitor.player().zone().mapId, mapId);
    // One entry here takes two scrolls: 4 - 2 = 2.
    EXPECT_EQ(Bag::count(*visitor.role, "item_fb"), 2);
}

TEST_F(PracticeWorld,
       AFlightOrAWalkToAnNpcEndsOnHisLeftAndALittleBehindWhereTheNamesOverTheirHeadsStandApart) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 70");
    const auto& npc = npc::getMapNpcs(town).at("npc_49");
    const Point standing{npc.standingX(), npc.standingZ()};
    // The hero's health bar is 68 across, the plate over an NPC's name 128; both stand about as high. An NPC
    // turns to a hero nearer than 150.
    const auto expectBeside = [&](const std::string& how) {
        // A smaller x is further left and a larger z further back. Half of each label, 34 + 64 =
        // 98, is the least distance at which two labels centred over their heads don't overlap.
        const Point at = visitor.player().position();
        EXPECT_LE(at.x - standing.x, -(68 + 128) / 2.0) << how << ": on his left";
        EXPECT_GT(at.z, standing.z) << how << ": behind him";
        EXPECT_LT(distance(at, standing), 150) << how << ": near enough for the NPC to turn to him";
    };

    visitor.ask(request::sceneFlyToNpc{.mapId = town, .npcId = "npc_49"});
    run(1);
    expectBeside("a flight");
    // The flight must also open the talk, with no request for it after the landing.
    EXPECT_THAT(visitor.heard, Contains(server::taskOpenNpcPanel{.npcId = "npc_49"}));

    // A walk from the right and above ends where a flight does.
    visitor.say(
        fmt::format("map {} {} {}", town, std::lround(standing.x + 400), std::lround(standing.z + 160)));
    run(1);
    // The move is aimed at the NPC himself from about 431 away, 400 to the right and 160 up, and
    // the server must end it beside him rather than on him.
    visitor.ask(request::sceneMove{.x = static_cast<int>(standing.x), .z = static_cast<int>(standing.z)});
    run(8);
    expectBeside("a walk");
}

TEST_F(PracticeWorld, AnEntryToABlacksmithsTrialCountsInTheDaysActivities) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 70");
    // -1 stands for a calendar without the row, so a missing row can't be taken for one with no
    // entries.
    const auto timesDone = [&] {
        visitor.ask(request::activityMgrActInfo{});
        for (const server::ActivityActInfo& entry : visitor.last<server::activityMgrActInfo>().actList)
            if (entry.actId == "tjsl") return entry.num;
        return -1;
    };
    EXPECT_EQ(timesDone(), 0);
    // The first trial leads to map 501. Entering is enough to count; nothing is fought before the
    // number is read again.
    visitor.ask(request::equipectypeEnter{.index = 1});
    run(1);
    EXPECT_EQ(visitor.player().zone().mapId, 501);
    EXPECT_EQ(timesDone(), 1);
}

TEST_F(PracticeWorld, AGuildsMadeUpMembersBearNamesThatPlayersWouldGiveThemselves) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 60");
    // The console line brings the invitation that the next request accepts.
    visitor.say("guildinvite");
    visitor.ask(request::guildInviteAgree{.guildName = "龙城义盟"});
    visitor.ask(request::guildQueryMember{});
    const auto members = visitor.last<server::guildQueryMember>().list;
    ASSERT_GT(members.size(), 20U);
    std::set<std::string> names;
    for (const server::GuildMemberRecord& member : members) {
        // The visitor is now a member himself, and his name 侠1 ends in a digit, which the check
        // below forbids to the made-up ones.
        if (member.name == visitor.role->name) continue;
        EXPECT_TRUE(names.insert(member.name).second) << member.name << " twice";
        // isdigit() needs a value that an unsigned char can hold, and the bytes of a Chinese name
        // in UTF-8 are negative where char is signed.
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(member.name.back()))) << member.name;
    }
}

TEST_F(PracticeWorld, TheBonusOfTheGuildsLevelCountsInTheAttributesOfItsMembers) {
    Visitor& visitor = join(JOB_WARRIOR);
    const auto attributes = [&] {
        visitor.ask(request::roleAttr{});
        return visitor.last<server::roleAttr>().attr;
    };
    for (const char* line : {"lv 60", "gold 10000", "money 10000000"}) visitor.say(line);
    // Measured before joining any guild, so each later difference is what the guild alone adds.
    // The gold and the money are given beforehand for the founding and the donation.
    const AttrBlock plain = attributes();
    // The lower bound is compared for one attack and the upper one for two, so a bonus that
    // reached the warrior's own attack alone would fail.
    const auto expectBonus = [&](std::int64_t low, std::int64_t high, const char* when) {
        const AttrBlock now = attributes();
        EXPECT_EQ(now.wugongMin - plain.wugongMin, low) << when;
        EXPECT_EQ(now.wugongMax - plain.wugongMax, high) << when;
        EXPECT_EQ(now.daogongMax - plain.daogongMax, high) << when;
    };
    visitor.say("guildinvite");
    visitor.ask(request::guildInviteAgree{.guildName = "龙城义盟"});
    expectBonus(22, 53, "in a guild of the third level");
    visitor.ask(request::guildQuit{});
    expectBonus(0, 0, "after leaving it");
    visitor.ask(request::guildCreate{.guildName = "侠客山庄"});
    expectBonus(7, 17, "in a new guild");
    // Donating the whole 10'000'000 lifts the new guild from its first level to the second, and
    // the bonus from 7 and 17 to 15 and 35.
    visitor.ask(request::guildDonate{.money = 10'000'000});
    expectBonus(15, 35, "once the funds have raised it a level");
}

TEST_F(PracticeWorld, AWarGodsChargesComeBackFiveTimesADayAndTheCountdownStopsOnlyThen) {
    Visitor& visitor = join(JOB_WARRIOR);
    // Asks before each reading, so the countdown is the one of that moment.
    const auto summons = [&] {
        visitor.ask(request::zhanshenQuery{});
        return visitor.last<server::zhanshenQuery>();
    };
    // The window reads a reply without a countdown as a day that has had its five recoveries.
    EXPECT_GT(summons().secLeft, 0) << "none has come back yet today";
    const std::int64_t first = summons().cntLeft;
    // The condition sends a request each tick and ends when no countdown is left, which within the
    // hour means that five charges have come back.
    EXPECT_TRUE(runUntil([&] { return summons().secLeft == 0; }, 3600));
    // Recovered charges come on top of those that the day began with. The summons below spends
    // one, and neither the spending nor ten more minutes may start a sixth recovery.
    EXPECT_EQ(summons().cntLeft, first + 5);
    visitor.ask(request::zhanshenCall{.id = 1});
    EXPECT_EQ(summons().cntLeft, first + 4);
    EXPECT_EQ(summons().secLeft, 0) << "no sixth recovery on the same day";
    run(600);
    EXPECT_EQ(summons().cntLeft, first + 4);
    // A new day allows recoveries again, so the countdown is back.
    visitor.say("day 2");
    EXPECT_GT(summons().secLeft, 0);
}

TEST_F(PracticeWorld, ASummonedWarGodEntersEachMapWithTheHeroAndWaitsOutAMapThatForbidsIt) {
    Visitor& visitor = join(JOB_WARRIOR);
    // Counts the monsters of this kind whose master is the hero; the comparisons add 1 or 0. A
    // count rather than a yes or no also catches one left behind and summoned twice.
    const auto warGodsBeside = [&] {
        std::size_t count = 0;
        for (Monster* monster : visitor.player().zone().all<Monster>())
            count += monster->master() == &visitor.player() && monster->monsterId == "monster_zhanshen_1";
        return count;
    };
    // State 2 means that the war god is out, and 1 that the window offers the summons. Index 0
    // belongs to id 1, the one called here.
    const auto isOut = [&] {
        visitor.ask(request::zhanshenQuery{});
        return visitor.last<server::zhanshenQuery>().state.at(0) == 2;
    };
    visitor.ask(request::zhanshenCall{.id = 1});
    run(1);
    ASSERT_EQ(warGodsBeside(), 1U);
    // After the one summons no other is sent in this loop, so the last step shows that the war god
    // comes back by itself once the hero leaves map 307.
    for (const auto& [map, isAllowed] : {std::pair{town, true}, {field, true}, {307, false}, {town, true}}) {
        visitor.say(fmt::format("map {}", map));
        run(2);
        EXPECT_EQ(visitor.player().zone().mapId, map);
        EXPECT_EQ(warGodsBeside(), isAllowed ? 1U : 0U) << "on map " << map;
        EXPECT_EQ(isOut(), isAllowed) << "on map " << map;
    }
    visitor.say("map 307");
    run(1);
    // On that map an attempt to summon must be refused outright, not accepted for later.
    visitor.ask(request::zhanshenCall{.id = 1});
    EXPECT_THAT(visitor.last<server::pfErr>().err, HasSubstr("不能召唤"));
}

TEST_F(PracticeWorld, AWarGodFightsAsStrongAsItsWindowShowsAndItsFallIsTold) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 80", "map 11 1500 200"}) visitor.say(line);
    run(1);
    visitor.ask(request::zhanshenCall{.id = 1});
    run(0.5);
    // A Ref, because the war god dies below and a plain pointer could be left to a destroyed
    // monster.
    Ref<Monster> warGod;
    for (Monster* monster : visitor.player().zone().all<Monster>())
        if (monster->master() == &visitor.player()) warGod = monster;
    ASSERT_TRUE(warGod);
    const auto shown = excel::Zhanshen.at(1);
    EXPECT_EQ(warGod->maxHp(), shown->life);
    // One roll must give the table's number exactly, so the war god's attack has no spread.
    EXPECT_EQ(warGod->rollAttack(), shown->attack);
    EXPECT_EQ(warGod->defence(), shown->defense);

    // A lord of the field that strikes 291 a blow, and does not fall, goes for the war god: a blow takes
    // little of its life.
    Zone& zone = visitor.player().zone();
    // The strength given here replaces what the table would give. With a billion life the lord
    // outlasts the test, and its 291 a blow is the number to measure the war god's defence by.
    Monster& lord = zone.add<Monster>("monster_10003", warGod->position() + Point{0, 150}, nullptr,
                                      Monster::Strength{.maxHp = 1'000'000'000, .attack = 291});
    // Losing a single point to the war god makes him the lord's foe, without waiting for a fight
    // to start by itself.
    lord.suffer(*warGod, {.hp = -1});
    ASSERT_TRUE(runUntil([&] { return warGod->hp() < shown->life; }, 10));
    // A blow may cost at most a hundredth of the life, integer division included.
    EXPECT_GT(warGod->hp(), shown->life * 99 / 100);

    // Counts what was heard before the fall, so the notice must be among the messages that come
    // because of it.
    const std::size_t heard = visitor.heard.size();
    // The loss equals his full life, so it kills whatever he has left.
    warGod->suffer(lord, {.hp = -shown->life});
    EXPECT_THAT(std::vector(visitor.heard.begin() + static_cast<std::ptrdiff_t>(heard), visitor.heard.end()),
                Contains(wire::Message(server::pfErr{.err = "天武战神已阵亡"})));
    // No query is sent here or after the next summons: the server itself must send the new state,
    // or last() would find the old one.
    EXPECT_EQ(visitor.last<server::zhanshenQuery>().state.at(0), 1) << "the window offers it again at once";
    visitor.ask(request::zhanshenCall{.id = 1});
    EXPECT_EQ(visitor.last<server::zhanshenQuery>().state.at(0), 2);
}

TEST_F(PracticeWorld, InnerPowerStartsEmptyAndGrowsWithTheKillsOnceItHasOpened) {
    Visitor& visitor = join(JOB_WARRIOR);
    // The state comes with the login, without being asked for.
    EXPECT_EQ(visitor.last<server::neigongQuery>(), (server::neigongQuery{.neigongLv = 1, .neigongExp = 0}));
    const std::string monster = "monster_60";
    // Announces the kill as the event that the server's features listen to, without a fight. The
    // monster's level is then what the second kill must bring, once level 30 has opened the
    // feature.
    tell(MonsterKilled{*visitor.role, monster});
    EXPECT_EQ(visitor.last<server::neigongQuery>().neigongExp, 0) << "not open before level 30";
    visitor.say("lv 30");
    tell(MonsterKilled{*visitor.role, monster});
    EXPECT_EQ(visitor.last<server::neigongQuery>().neigongExp, excel::Monster.at(monster)->level);
}

TEST_F(PracticeWorld, TheNearbyTeamsAreThoseThatThePlayerMightJoin) {
    Visitor& visitor = join(JOB_WARRIOR);
    // Asks again at each call, since the list depends on the team that the hero is in at that
    // moment.
    const auto leaders = [&visitor] {
        visitor.ask(request::teamNearTeam{});
        std::vector<std::string> names;
        for (const TeamListEntry& entry : visitor.last<server::teamNearTeam>().list)
            names.push_back(entry.name);
        return names;
    };
    EXPECT_THAT(leaders(), Contains("楼兰小妖"));
    visitor.ask(request::teamJoinOrInvite{.name = "楼兰小妖"});
    run(0.1);
    // The hero has joined the team, four members with him, so it must no longer be offered to him.
    ASSERT_EQ(visitor.last<server::teamMe>().list.size(), 4U);
    EXPECT_THAT(leaders(), Not(Contains("楼兰小妖"))) << "the hero's own team";
}

TEST_F(PracticeWorld, TheRegularsHaveGivenRedPacketsAndHoldSomeOfTheRanks) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.ask(request::redpacketReqInfo{});
    const auto state = visitor.last<server::redpacketReqInfo>();
    // front() below needs an entry, so an empty list ends the test here.
    ASSERT_FALSE(state.donateRank.empty());
    EXPECT_EQ(state.donateRank.front().name, "大漠飞鹰");
    EXPECT_GT(state.totalGold, 0);
    EXPECT_FALSE(state.snatchList.empty());
}

TEST_F(PracticeWorld, TheRegularsHoldTheGloryLadderWithoutAGapAndEachRecordIsPartOfAGift) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.ask(request::redpacketReqInfo{});
    const auto state = visitor.last<server::redpacketReqInfo>();
    // The window's rule: each donor in turn takes the first rank left that his gift reaches.
    std::vector<std::string> holders;
    // The iterator moves on only when a donor takes a rank. With least gifts of 100 and 50, say,
    // and donors of 60 and 55, the first rank stays empty and the donor of 60 takes the second.
    auto donor = state.donateRank.begin();
    for (const auto& [rank, row] : excel::TitleRedpacket) {
        // Row 0 is no rank of the ladder.
        if (rank == 0) continue;
        const bool takes = donor != state.donateRank.end() && donor->num >= row->minDonate;
        holders.push_back(takes ? (donor++)->name : "");
    }
    ASSERT_EQ(holders.size(), 10U);
    // Ranks one to nine must each have a holder, so the regulars' gifts have to reach the ranks
    // without a gap.
    EXPECT_THAT(std::vector(holders.begin(), holders.end() - 1), Not(Contains("")));
    EXPECT_EQ(holders.back(), "") << "the last rank is open to a newcomer's gift";
    for (const auto& record : state.snatchList) {
        // Snatches are recorded with negative amounts and gifts with positive ones, so only the
        // gifts are compared with what their donor has given in all.
        if (record.num <= 0) continue;
        const auto gift = std::ranges::find(state.donateRank, record.name,
                                            &server::redpacketReqInfo::DonateRankEntry::name);
        ASSERT_NE(gift, state.donateRank.end()) << record.name;
        EXPECT_LE(record.num, gift->num) << record.name;
    }
}

TEST_F(PracticeWorld, TheFirstSnatchComesOutOfThePoolAndIsOneOfTheDaysSnatches) {
    // Asks anew, so the total is what the pool holds at that moment for either visitor.
    const auto pool = [](Visitor& visitor) {
        visitor.ask(request::redpacketReqInfo{});
        return visitor.last<server::redpacketReqInfo>();
    };
    Visitor& vip = join(JOB_WARRIOR);
    vip.say("vip 1");
    const std::int64_t before = pool(vip).totalGold;
    vip.ask(request::redpacketSnatch{});
    const std::int64_t won = vip.last<server::redpacketFirstSnatch>().giveNum;
    EXPECT_GT(won, 0);
    // Read without asking: the snatch must send the window its new state by itself.
    const auto after = vip.last<server::redpacketReqInfo>();
    EXPECT_EQ(after.totalGold, before - won);
    EXPECT_EQ(after.snatchTimes, 1);
    // -1 marks the first snatch as done, while a positive number, as for the newcomer below, is an
    // amount that waits for the VIP level.
    EXPECT_EQ(after.firstSnatch, -1);
    ASSERT_FALSE(after.snatchList.empty());
    EXPECT_EQ(after.snatchList.back().name, vip.role->name);
    // A win is recorded as a negative amount, the other way round from a gift.
    EXPECT_EQ(after.snatchList.back().num, -won);

    // Below VIP 1 the amount is won from the pool at once, and paid only once the level comes.
    Visitor& newcomer = join(JOB_MASTER);
    newcomer.ask(request::redpacketSnatch{});
    const std::int64_t waiting = newcomer.last<server::redpacketFirstSnatch>().firstSnatch;
    EXPECT_GT(waiting, 0);
    // The newcomer's amount has left the pool although nothing has been paid to him yet.
    EXPECT_EQ(pool(newcomer).totalGold, after.totalGold - waiting);
    newcomer.say("vip 1");
    newcomer.ask(request::roleGold{});
    const std::int64_t gold = newcomer.last<server::roleGold>().gold;
    // The second request pays the amount that waited rather than drawing another, and the pool
    // must stay as it was after the first.
    newcomer.ask(request::redpacketSnatch{});
    EXPECT_EQ(newcomer.last<server::redpacketFirstSnatch>().giveNum, waiting);
    EXPECT_EQ(newcomer.last<server::roleGold>().gold, gold + waiting);
    EXPECT_EQ(pool(newcomer).totalGold, after.totalGold - waiting);
}

TEST_F(PracticeWorld, ATitleIsOwnedWhileItsConditionHoldsAndAddsWhatItsRowGrants) {
    const auto owned = [](Visitor& visitor) {
        visitor.ask(request::chenghaoQuery{});
        return visitor.last<server::chenghaoQuery>().list;
    };
    const auto attributes = [](Visitor& visitor) {
        visitor.ask(request::roleAttr{});
        return visitor.last<server::roleAttr>().attr;
    };
    Visitor& first = join(JOB_WARRIOR);
    EXPECT_THAT(owned(first), IsEmpty());
    first.say("lv 50");
    EXPECT_THAT(owned(first), ElementsAre("chenghao_21")) << "a player of the server's first week";
    for (const char* line : {"vip 1", "gold 200000"}) first.say(line);
    // Taken when chenghao_21 is owned already, so the differences below hold only the two titles
    // that the donation brings.
    const AttrBlock before = attributes(first);
    first.ask(request::redpacketDonate{.num = 55000});
    EXPECT_THAT(owned(first), UnorderedElementsAre("chenghao_1", "chenghao_2", "chenghao_21"));
    const AttrBlock after = attributes(first);
    // Both rows store the larger number first: each range still grows at both ends, the lower by the less.
    EXPECT_EQ(after.wugongMin - before.wugongMin, 300 + 10);
    EXPECT_EQ(after.wugongMax - before.wugongMax, 700 + 25);
    // The 100 belong to chenghao_1, which stays. The first rank's chenghao_2 adds 3000, and once
    // the rank is lost chenghao_3 adds 2000 in its place, as the check further down shows.
    EXPECT_EQ(after.maxHp - before.maxHp, 3000 + 100);

    // Passed on the ladder, the first donor gives up the first rank's title for the second's.
    Visitor& second = join(JOB_MASTER);
    for (const char* line : {"vip 1", "gold 200000"}) second.say(line);
    // 58000 is more than the 55000 of the first donor, who changes his title without doing
    // anything himself.
    second.ask(request::redpacketDonate{.num = 58000});
    EXPECT_THAT(owned(second), Contains("chenghao_2"));
    EXPECT_THAT(owned(first), UnorderedElementsAre("chenghao_1", "chenghao_3", "chenghao_21"));
    EXPECT_EQ(attributes(first).maxHp - before.maxHp, 2000 + 100);

    first.say("lv 99");
    // The title follows the ranking with a tick of the server, not with the console line itself.
    run(0.1);
    EXPECT_THAT(owned(first), Contains("chenghao_15")) << "first on the level ranking";
}

TEST_F(PracticeWorld, AVipLevelAddsTheAttackThatItsRowPromises) {
    Visitor& visitor = join(JOB_TAOIST);
    const auto attack = [&] {
        visitor.ask(request::roleAttr{});
        return visitor.last<server::roleAttr>().attr.daogongMax;
    };
    const std::int64_t plain = attack();
    for (const int level : {1, 3}) {
        visitor.say(fmt::format("vip {}", level));
        // The row of the current level counts alone: at VIP 3 the attack is plain and the third
        // row's number, without the first row's on top.
        EXPECT_EQ(attack(), plain + excel::Vip.at(level)->daogongMax) << "VIP " << level;
    }
}

TEST_F(PracticeWorld, TheDigsThatTheBroadcastsTellOfAreInTheServersRecord) {
    Visitor& visitor = join(JOB_WARRIOR);
    // Each of these lines makes the made-up players talk and the notices appear, so there are digs
    // to look for.
    for (int round = 0; round < 5; ++round) visitor.say("chatter");
    visitor.ask(request::digsRecord{});
    const auto record = visitor.last<server::digsRecord>().serverRecord;
    int told = 0;
    for (const wire::Message& message : visitor.heard) {
        if (!message.is<server::broadcastTip>()) continue;
        const auto tip = message.as<server::broadcastTip>();
        if (tip.tip_id != "sysp_dig") continue;
        ++told;
        // The notice's text is the winner's name and the item's name with a comma between, while
        // the record has the item's id, so the id is turned into its name first.
        const auto isTold = [&](const server::digsRecord::ServerRecordEntry& win) {
            const auto item = findItemOrLog(win.itemId);
            return item && tip.args_str == win.name + "," + item->name;
        };
        EXPECT_TRUE(std::ranges::any_of(record, isTold)) << tip.args_str;
    }
    // Without a single dig notice the loop above would pass with nothing checked.
    EXPECT_GT(told, 0);
}

TEST_F(PracticeWorld, TheOnlineGoldOfAWeekIsCountedInItAndPaidInTheNext) {
    Visitor& visitor = join(JOB_MASTER);
    const auto online = [&] {
        visitor.ask(request::onlinerewardOnlineInfo{});
        return visitor.last<server::onlinerewardOnlineInfo>();
    };
    // The two and a half minutes must count as 2 gold, which belongs to this week and can't be
    // taken yet.
    run(150);
    EXPECT_EQ(online().lastweekGold, 0) << "a role made today was not online last week";
    EXPECT_EQ(online().thisweekGold, 2);
    visitor.say("day 5");
    EXPECT_EQ(online().thisweekGold, 2) << "the week's earlier days count";
    // Days 1 to 7 are one week: on day 5 the gold is still this week's, and from day 8 it is last
    // week's and can be taken.
    visitor.say("day 8");
    EXPECT_EQ(online().lastweekGold, 2);
    EXPECT_EQ(online().thisweekGold, 0);
    visitor.ask(request::roleGold{});
    const std::int64_t gold = visitor.last<server::roleGold>().gold;
    visitor.ask(request::onlinerewardTakeLastweekReward{});
    EXPECT_EQ(visitor.last<server::roleGold>().gold, gold + 2);
}

TEST_F(PracticeWorld, TheEventsAndTheRewardHallCountOneTimeOnlineToday) {
    Visitor& visitor = join(JOB_WARRIOR);
    // The two windows belong to different features. Both are asked at the same moment, so any
    // difference between them is a difference in counting.
    const auto counts = [&] {
        visitor.ask(request::onlinegiftActInfo{});
        visitor.ask(request::onlinerewardOnlineInfo{});
        return std::pair{visitor.last<server::onlinegiftActInfo>().onlineSec,
                         visitor.last<server::onlinerewardOnlineInfo>().onlinesec};
    };
    run(120);
    EXPECT_GE(counts().first, 120);
    EXPECT_EQ(counts().first, counts().second);
    visitor.say("online 1800");
    EXPECT_EQ(counts(), std::pair(std::int64_t{1800}, std::int64_t{1800}));
    // Logging in again must not start the day's count afresh: 1800 s from the console and 60 s
    // more give at least 1860.
    visitor.ask(request::pfLogin{.user = "侠1", .name = "侠1"});
    run(60);
    EXPECT_EQ(counts().first, counts().second) << "after a login again";
    EXPECT_GE(counts().first, 1860);
}

TEST_F(PracticeWorld, ATopUpByAnyRoadCountsOnEveryPageThatCountsTopUps) {
    Visitor& visitor = join(JOB_WARRIOR);
    // Four windows that keep a sum of top-ups; each must show the same one.
    const auto counts = [&] {
        visitor.ask(request::vipVipInfo{});
        visitor.ask(request::totalChargeActInfo{});
        visitor.ask(request::chargeRankActInfo{});
        visitor.ask(request::serverChargeActInfo{});
        return std::vector{visitor.last<server::vipVipInfo>().chargeCnt,
                           visitor.last<server::totalChargeActInfo>().charge_num,
                           visitor.last<server::chargeRankActInfo>().charge_num,
                           visitor.last<server::serverChargeActInfo>().charge_num};
    };
    const std::int64_t needed = excel::Vip.at(5)->charge_cnt;
    // A VIP level set by the console counts as having topped up what the level needs, so the sums
    // agree with the level.
    visitor.say("vip 5");
    EXPECT_THAT(counts(), Each(needed));
    // charge_6 adds 600 to each sum.
    visitor.ask(request::chargeRe{.id = "charge_6"});
    EXPECT_THAT(counts(), Each(needed + 600));
    visitor.say("vip 3");
    EXPECT_THAT(counts(), Each(needed + 600)) << "a lower level needs nothing topped up";
}

TEST_F(PracticeWorld, TheLuckyWheelsTokensComeFromTheDaysGoldAndAreClearedWithTheDay) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("events luckyTurnTable");
    const auto fortune = [&] {
        visitor.ask(request::luckyTurnTableActInfo{});
        return visitor.last<server::luckyTurnTableActInfo>().XScore;
    };
    // The token count that this top-up brings on the first day is kept, to be compared with the
    // same top-up on day 3.
    visitor.ask(request::chargeRe{.id = "charge_98"});
    const std::int64_t earned = fortune();
    EXPECT_GT(earned, 0);
    visitor.say("day 2");
    EXPECT_EQ(fortune(), 0) << "yesterday's gold earns nothing more";
    visitor.say("day 3");
    // The window isn't asked for between the new day and this top-up. Were the old day cleared
    // only when someone looks, this top-up would be cleared with it.
    visitor.ask(request::chargeRe{.id = "charge_98"});
    EXPECT_EQ(fortune(), earned) << "a top-up of a new day counts for it before anyone has looked";
}

TEST_F(PracticeWorld, EachWheelListsTheDrawsMadeOnItAndNoneOfTheOthers) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("events all");
    // Pays for the refreshes and the draws that follow.
    visitor.ask(request::chargeRe{.id = "charge_648"});
    for (int refresh = 0; refresh < 10; ++refresh) visitor.ask(request::mysteryShopUpdate{}); // "运" tokens
    // An empty list would pass as well, so the sizes are asserted before it is used. Any prize of
    // the wheel's own table is accepted, as the draw is by chance.
    const auto prizesOf = [](const std::vector<server::WheelWin>& records, const auto& table) {
        std::set<std::string> prizes;
        for (const auto& [sector, row] : table) prizes.insert(row->itemId);
        return std::ranges::all_of(records,
                                   [&](const server::WheelWin& win) { return prizes.contains(win.itemId); });
    };
    const auto records = [&] {
        visitor.ask(request::luckyTurnTableActInfo{});
        visitor.ask(request::mysteryTurnTableActInfo{});
        return std::pair{visitor.last<server::luckyTurnTableActInfo>().turnRecord,
                         visitor.last<server::mysteryTurnTableActInfo>().turnRecord};
    };

    visitor.ask(request::mysteryTurnTableTurn{.num = 1});
    const auto [luckyBefore, mystery] = records();
    EXPECT_THAT(luckyBefore, IsEmpty()) << "no lucky draw yet";
    ASSERT_EQ(mystery.size(), 1U);
    visitor.ask(request::luckyTurnTableTurn{.num = 1});
    const auto [lucky, mysteryAfter] = records();
    ASSERT_EQ(lucky.size(), 1U);
    EXPECT_TRUE(prizesOf(lucky, excel::marketAct::LuckyTurnTable));
    // The draw on the lucky wheel must leave the mystery wheel's record exactly as it was.
    EXPECT_EQ(mysteryAfter, mystery);
    EXPECT_TRUE(prizesOf(mysteryAfter, excel::marketAct::MysteryTurnTable));
}

TEST_F(PracticeWorld, TheSpecialPacksGoOnSaleWithTheFirstTopUpsGiftAndEveryLoginSaysSo) {
    Visitor& visitor = join(JOB_WARRIOR);
    const auto isTold = [&] {
        return std::ranges::any_of(visitor.heard, &wire::Message::is<server::specialchargeShowInfo>);
    };
    EXPECT_FALSE(isTold()) << "never on sale yet";
    visitor.ask(request::chargeRe{.id = "charge_6"});
    // Gift 0 is the one for the first top-up. Taking it opens the sale, and the message with the
    // full week, 604800 s, comes unasked.
    visitor.ask(request::vipTakeVipGift{.giftLv = 0});
    EXPECT_EQ(visitor.last<server::specialchargeShowInfo>(),
              (server::specialchargeShowInfo{.show = 1, .remainSec = 7 * 24 * 3600}));
    run(10);
    // Emptied so that the state found below can only be the one that the login sends. It must go
    // on from the same end, 604790 s, rather than begin a new week.
    visitor.heard.clear();
    visitor.ask(request::pfLogin{.user = "侠1", .name = "侠1"});
    run(0.1);
    EXPECT_EQ(visitor.last<server::specialchargeShowInfo>(),
              (server::specialchargeShowInfo{.show = 1, .remainSec = 7 * 24 * 3600 - 10}));
    // Ends the sale. The login tells of this too, with show at 0, instead of saying nothing.
    visitor.say("offer 0");
    visitor.ask(request::pfLogin{.user = "侠1", .name = "侠1"});
    run(0.1);
    EXPECT_EQ(visitor.last<server::specialchargeShowInfo>().show, 0);
}

TEST_F(PracticeWorld, OnlyATopUpWhileThePacksAreOnSaleBuysOneOnceAndItsWindowHearsOfItAtOnce) {
    Visitor& visitor = join(JOB_WARRIOR);
    // Takes everything heard since the last call and keeps the states of the newest message of
    // this kind. An empty result means that none has come.
    const auto told = [&] {
        std::vector<int> states;
        for (const wire::Message& message : std::exchange(visitor.heard, {}))
            if (message.is<server::specialchargeInfo>()) {
                states.clear();
                for (const auto& entry : message.as<server::specialchargeInfo>().list)
                    states.push_back(entry.stat);
            }
        return states;
    };
    visitor.ask(request::chargeRe{.id = "charge_30"});
    EXPECT_THAT(told(), IsEmpty()) << "not on sale";
    visitor.say("offer 3600");
    visitor.ask(request::specialchargeInfo{});
    // State 0 is not bought, 1 is bought and waiting to be taken, 2 is taken. The top-up before
    // the sale must leave the first pack at 0.
    EXPECT_THAT(told(), ElementsAre(0, 0, 0, 0)) << "a top-up made before the sale buys nothing";

    visitor.ask(request::chargeRe{.id = "charge_30"});
    EXPECT_THAT(told(), ElementsAre(1, 0, 0, 0)) << "unasked";
    // The pack is bought already, so the same top-up again must change nothing and send nothing.
    visitor.ask(request::chargeRe{.id = "charge_30"});
    EXPECT_THAT(told(), IsEmpty()) << "bought already";
    visitor.ask(request::specialchargeTake{.index = 1});
    EXPECT_THAT(told(), ElementsAre(2, 0, 0, 0));

    // The title pack holds its title, which its card gives once.
    visitor.use("item_ch_wzgl");
    visitor.ask(request::chenghaoQuery{});
    EXPECT_THAT(visitor.last<server::chenghaoQuery>().list, Contains("chenghao_23"));
    visitor.say("item item_ch_wzgl 1");
    visitor.heard.clear();
    // The title is owned now, so a second card must be refused.
    visitor.use("item_ch_wzgl");
    EXPECT_THAT(visitor.heard, Contains(server::pfErr{.err = "已拥有该称号"}));
}

TEST_F(PracticeWorld, WhatARegularTopsUpSpendsOrGivesKeepsWithHisVipLevel) {
    Visitor& visitor = join(JOB_WARRIOR);
    // Short of what the next level needs: he would have it otherwise.
    const auto atMost = [](const Role& regular) {
        const auto next = excel::Vip.find(regular.vipLv + 1);
        return next ? next->charge_cnt - 1 : std::numeric_limits<std::int64_t>::max();
    };
    // The four lists hold entries of one type, so they are gathered under a name each and checked
    // by one loop.
    std::vector<std::pair<std::string, std::vector<RankEntry>>> boards;
    visitor.ask(request::chargeRankActInfo{});
    boards.emplace_back("the events' top-up", visitor.last<server::chargeRankActInfo>().list);
    visitor.ask(request::consumeRankActInfo{});
    boards.emplace_back("the events' spending", visitor.last<server::consumeRankActInfo>().list);
    visitor.ask(request::chargeTopActInfo{});
    boards.emplace_back("the new server's top-up", visitor.last<server::chargeTopActInfo>().list);
    visitor.ask(request::consumeTopActInfo{});
    boards.emplace_back("the new server's spending", visitor.last<server::consumeTopActInfo>().list);
    for (const auto& [board, list] : boards) {
        EXPECT_FALSE(list.empty()) << board;
        for (const RankEntry& entry : list) {
            const Role& regular = People::named(entry.name);
            EXPECT_LE(entry.num, atMost(regular))
                << board << ": " << entry.name << " at VIP " << regular.vipLv;
        }
    }
    visitor.ask(request::redpacketReqInfo{});
    for (const auto& donor : visitor.last<server::redpacketReqInfo>().donateRank) {
        const Role& regular = People::named(donor.name);
        // Donating takes a VIP level, so a donor without one could not have given anything.
        EXPECT_GE(regular.vipLv, 1) << donor.name << " may not donate";
        EXPECT_LE(donor.num, atMost(regular))
            << donor.name << " gave more than his level lets him have topped up";
    }
}

TEST_F(PracticeWorld, TheGoldCarnivalsNextWaveComesAtItsTimeThoughTheLastStillStands) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 80", "activity tjyb_1 0"}) visitor.say(line);
    run(0.1);
    visitor.ask(request::bossEnter{.id = "ybjnh", .pos = 1});
    run(2);
    const auto first = visitor.last<server::ybjnhInfo>();
    EXPECT_EQ(first.round, 1);
    EXPECT_GT(first.secLeftNextRound, 0) << "a countdown to the next wave";
    // Waits for exactly what the window announced and a little more, with no monster killed, so
    // the second wave can't depend on the first being cleared.
    run(static_cast<double>(first.secLeftNextRound) + 1.5);
    const auto second = visitor.last<server::ybjnhInfo>();
    EXPECT_EQ(second.round, 2);
    // More monsters are left than one wave has, so the second has joined the first instead of
    // replacing it.
    EXPECT_GT(second.monsterCntLeft, first.monsterCntCap) << "the first wave stands with the second";
}

TEST_F(PracticeWorld, TheGoldCarnivalRunsInItsSessionsHoursUnannouncedAndEachSessionBeginsAfresh) {
    advanceTo(11, 2); // Into the morning session, 11:00 to 11:15.
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 80");
    visitor.ask(request::bossEnter{.id = "ybjnh", .pos = 1});
    run(2);
    const auto first = visitor.last<server::ybjnhInfo>();
    EXPECT_EQ(first.round, 1);
    EXPECT_EQ(first.monsterCntLeft, first.monsterCntCap);
    EXPECT_GT(first.monsterCntCap, 0);
    // From 11:02 to the end at 11:15 are 13 minutes, 780 s; the ticks run since then may have used
    // up to 5 of them.
    EXPECT_THAT(first.secLeft, testing::AllOf(testing::Le(13 * 60), testing::Ge(13 * 60 - 5)));
    EXPECT_GT(first.secLeftNextRound, 0);

    // The waves come without any kill, and the last one must be there within 150 s.
    ASSERT_TRUE(runUntil([&] { return visitor.last<server::ybjnhInfo>().round == first.roundCap; }, 150));
    EXPECT_FALSE(visitor.last<server::ybjnhInfo>().bossHasDie);
    // Announces the boss's death as an event, without a fight, so that the session has something
    // to remember that the next one must not.
    tell(MonsterKilled{*visitor.role, "monster_10009"});
    EXPECT_TRUE(visitor.last<server::ybjnhInfo>().bossHasDie);

    advanceTo(11, 16);
    // advanceTo() only moves the clock. These ticks let the server see that the morning session is
    // over before the time jumps on to the evening.
    run(1);
    advanceTo(17, 1); // The evening session.
    visitor.ask(request::bossEnter{.id = "ybjnh", .pos = 1});
    run(2);
    const auto evening = visitor.last<server::ybjnhInfo>();
    EXPECT_EQ(evening.round, 1);
    EXPECT_FALSE(evening.bossHasDie) << "the morning's boss stays in the morning";
    EXPECT_EQ(std::ssize(visitor.player().zone().all<Monster>()), evening.monsterCntCap)
        << "the morning's monsters have gone";
    // From 17:01 to the end at 17:15 are 14 minutes, 840 s.
    EXPECT_THAT(evening.secLeft, testing::AllOf(testing::Le(14 * 60), testing::Ge(14 * 60 - 5)));
}

TEST_F(PracticeWorld, WhatAnItemLacksIsWhatItsRefusalNamesAndEachPillCountsItsOwnUses) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line :
         {"lv 58", "item equip_1_1_101", "item item_experience_B 2", "item item_experience_I"})
        visitor.say(line);
    run(0.1);
    // The blade asks for a rebirth, which its tips show in place of its level.
    for (const auto& [slot, stack] : Bag::stacks(*visitor.role))
        if (stack.id == "equip_1_1_101") visitor.ask(request::equipPutOn{.index = stack.index});
    // The level is missing too little to be named: what the refusal has to tell is the rebirth.
    EXPECT_EQ(visitor.last<server::pfErr>().err, "转生等级不足");

    visitor.use("item_experience_B");
    EXPECT_THAT(visitor.last<server::bagUpdate>().groupNum,
                ElementsAre(server::GroupUse{.groupName = "item_experience_B", .num = 1}));
}

TEST_F(PracticeWorld, TheMadeUpPlayersSayLinesOfTheirOwnUnderNamesThatNoServerBears) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (int round = 0; round < 3; ++round) visitor.say("chatter");
    // Each line with those who have said it: a set of one speaker means that nobody else used the
    // same words.
    std::map<std::string, std::set<std::string>> speakersOf;
    for (const wire::Message& message : visitor.heard)
        if (message.is<server::chatChannel>()) {
            const auto line = message.as<server::chatChannel>();
            speakersOf[line.content].insert(line.name);
        }
    // Distinct lines, so repeats over the three rounds would bring the number down.
    EXPECT_GE(speakersOf.size(), 12u) << "a line said twice";
    for (const auto& [line, speakers] : speakersOf) EXPECT_THAT(speakers, testing::SizeIs(1)) << line;

    // Neither they nor the guilds' leaders bear the name of a server or of a title.
    std::set<std::string> taken;
    for (const auto& [id, row] : excel::Server) taken.insert(row->name);
    for (const auto& [id, row] : excel::Chenghao) taken.insert(row->name);
    std::vector<std::string> names;
    for (const Role* regular : People::regulars()) names.push_back(regular->name);
    visitor.ask(request::guildList{});
    for (const auto& guild : visitor.last<server::guildList>().list) names.push_back(guild.leaderName);
    EXPECT_GE(names.size(), 20u);
    for (const std::string& name : names) EXPECT_FALSE(taken.contains(name)) << name;
}

/// What a line says once the names of the world and its numbers are taken out.
std::string formOf(std::string text, const std::vector<std::string>& namesLongestFirst) {
    // Longer names must come first: were 青竹林 replaced before 青竹林二层, the rest 二层 would stay and
    // make one sentence look like two. No name may be empty, since an empty text is found at the
    // start again and again and the inner loop would not end.
    for (const std::string& name : namesLongestFirst)
        for (std::size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), "·");
    std::string form;
    // A run of digits becomes one #, so 8级 and 120级 both give #级 and lines that differ in their
    // numbers alone have the same form. The loop goes by bytes; those of a Chinese character
    // aren't digits and pass unchanged.
    for (const char letter : text)
        if (!std::isdigit(static_cast<unsigned char>(letter)) || form.empty() || form.back() != '#')
            form += std::isdigit(static_cast<unsigned char>(letter)) ? '#' : letter;
    return form;
}

TEST_F(PracticeWorld, EachMadeUpPlayerTalksInAVoiceOfHisOwnAndNamesABossOnlyWhereItStands) {
    join(JOB_WARRIOR);
    std::map<std::string, std::set<std::string>> mapsOfBoss; ///< By name, the maps where the world puts it.
    std::set<std::string> names, mapNames;
    for (const auto& [mapId, scene] : excel::Scene) {
        mapNames.insert(scene->name);
        names.insert(scene->name);
        // Only bosses are kept, with the names of the maps that have them; a boss may stand on
        // several.
        for (const Spawn& spawn : monsterSpawnsOf(mapId))
            if (const auto monster = excel::Monster.find(spawn.id); monster && monster->isBoss())
                mapsOfBoss[monster->name].insert(scene->name);
    }
    // Items are kept apart from the other names, because they are taken out alone before a boss is
    // looked for.
    std::set<std::string> items;
    for (const auto& [id, monster] : excel::Monster) {
        names.insert(monster->name);
        for (const std::string& drop : monster->drop) items.insert(findItemOrLog(drop)->name);
    }
    for (const auto& [id, piece] : excel::equipItem) items.insert(piece->name);
    names.insert(items.begin(), items.end());
    for (const Role* regular : People::regulars()) names.insert({regular->name, regular->guildName});
    // formOf() can't work with an empty name, which a regular without a guild, for one, would
    // bring in.
    names.erase("");
    const auto longestFirst = [](const std::set<std::string>& all) {
        std::vector<std::string> sorted(all.begin(), all.end());
        // Sorts by length in bytes, the longest first, as formOf() requires.
        std::ranges::sort(sorted, std::greater{}, &std::string::size);
        return sorted;
    };
    const std::vector<std::string> allNames = longestFirst(names), itemNames = longestFirst(items);

    std::map<std::string, std::set<std::string>> speakersOfForm;
    std::map<std::string, std::set<int>> kindsOf;
    // Takes the remarks that are possible now rather than those that chance lets be said, so the
    // result doesn't hang on a draw.
    for (const Remark& remark : remarksNow()) {
        kindsOf[remark.speaker->name].insert(remark.kind);
        // Two speakers with one form would be saying the same sentence with other names in it.
        speakersOfForm[formOf(remark.text, allNames)].insert(remark.speaker->name);
        if (remark.answerer) speakersOfForm[formOf(remark.answer, allNames)].insert(remark.answerer->name);
        for (const std::string& said : {remark.text, remark.answer}) {
            // The map that a line names is the longest name that it holds, as 青竹林二层 holds 青竹林; so is
            // the boss, as 超级混世牛魔 holds 混世牛魔, once the items, such as 混世牛魔图鉴, are taken out.
            const std::string text = formOf(said, itemNames);
            const auto longestIn = [&](const auto& candidates) {
                std::string longest;
                for (const std::string& name : candidates)
                    if (text.find(name) != std::string::npos && name.size() > longest.size()) longest = name;
                return longest;
            };
            const std::string map = longestIn(mapNames);
            const std::string boss = longestIn(mapsOfBoss | std::views::keys);
            // A line that names just a map or just a boss claims nothing about where the boss
            // stands, so it passes.
            if (!map.empty() && !boss.empty()) EXPECT_TRUE(mapsOfBoss[boss].contains(map)) << text;
        }
    }
    EXPECT_GE(speakersOfForm.size(), 150u);
    for (const auto& [form, speakers] : speakersOfForm) EXPECT_THAT(speakers, testing::SizeIs(1)) << form;
    // Each regular must have at least one remark of his own; the next line then asks for six kinds
    // of them.
    EXPECT_EQ(kindsOf.size(), People::regulars().size());
    for (const auto& [speaker, kinds] : kindsOf) EXPECT_GE(kinds.size(), 6u) << speaker;
}

TEST_F(PracticeWorld, TheBossHubListsEachFieldBossOnTheMapsWhereTheWorldPutsIt) {
    for (const auto& [id, row] : excel::jizhan) {
        if (row->superId.empty()) continue; // A higher boss, which enough kills call up.
        std::set<int> placed;
        for (const auto& [mapId, scene] : excel::Scene)
            for (const Spawn& spawn : monsterSpawnsOf(mapId))
                if (spawn.id == id) placed.insert(mapId);
        // Both sides are sets, so the order of the maps and repeats don't matter, but a map too
        // many fails as well as one too few.
        EXPECT_EQ(placed, std::set(row->mapTbl.begin(), row->mapTbl.end())) << id;
    }
}

TEST_F(PracticeWorld, EveryBossOfTheHandbookStandsWhereItsChallengeLeadsAndAtALevelThatFitsIt) {
    for (const auto& [key, row] : excel::handbook) {
        const auto spawns = monsterSpawnsOf(row->mapid);
        const auto found = std::ranges::find(spawns, row->bossid, &Spawn::id);
        if (found == spawns.end()) {
            // Marks the failure and goes on, as found can't be read here but the remaining rows
            // can still be checked.
            ADD_FAILURE() << key << ": " << row->bossid << " stands nowhere on map " << row->mapid;
            continue;
        }
        // The window's position and the spawn's must agree exactly, or the hero would be sent
        // beside the boss's place.
        EXPECT_EQ(found->centre, Point::of(row->posX, row->posY)) << key;
        EXPECT_EQ(row->bossmap, row->mapid) << key;
        // No stronger than the strongest boss of its map by more than the handbook's own grades, where the
        // map has bosses of its own.
        const int level = excel::Monster.at(row->bossid)->level;
        // Compares with the bosses of the same name on that map, the handbook's own boss among
        // them at a difference of 0. If a lord were of level 60, its handbook counterpart could be
        // from 60 to 70.
        for (const Spawn& other : spawns)
            if (const auto lord = excel::Monster.find(other.id);
                lord && lord->isBoss() && lord->name == row->name)
                EXPECT_THAT(level - lord->level, testing::AllOf(testing::Ge(0), testing::Le(10))) << key;
    }
}

TEST_F(PracticeWorld, TwoBossesOfOneNameNeverStandTogetherAndTheHandbooksStandsWhereItSendsTheHero) {
    // Beyond the reach of either's alarm, so that one fight never draws in the other, and their tombs' lines
    // stand far apart.
    constexpr double apart = 600;
    std::set<int> floors;
    for (const auto& [key, row] : excel::handbook) {
        // One grade and one class are enough to gather the maps; the set keeps each map once.
        if (row->level != 1 || row->job != JOB_WARRIOR) continue;
        floors.insert(row->mapid);
        const std::vector<Monster*> all = World::zoneOf(row->mapid).all<Monster>();
        const auto boss = std::ranges::find(all, row->bossid, &Monster::monsterId);
        ASSERT_NE(boss, all.end()) << key;
        // The boss may have been moved to a free spot near its point, so less than one figure's
        // room is allowed instead of an exact match.
        EXPECT_LT(distance((*boss)->position(), Point::of(row->posX, row->posY)), Zone::figureRoom) << key;
    }
    for (const int mapId : floors) {
        std::vector<const Monster*> bosses;
        for (const Monster* monster : World::zoneOf(mapId).all<Monster>())
            if (monster->row->isBoss()) bosses.push_back(monster);
        // Each pair is measured once, and only pairs of one name count; bosses of different names
        // may stand closer.
        for (std::size_t one = 0; one < bosses.size(); ++one)
            for (std::size_t other = one + 1; other < bosses.size(); ++other)
                if (bosses[one]->row->name == bosses[other]->row->name)
                    EXPECT_GT(distance(bosses[one]->position(), bosses[other]->position()), apart)
                        << "two " << bosses[one]->row->name << " on map " << mapId;
    }
}

TEST_F(PracticeWorld, TheHandbooksLastBossFightsBackInTheTownSquareWhileTheExorcistsCallersStaySafe) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 80");
    Zone& square = World::zoneOf(town);
    const NpcPlacement& exorcist = npc::getMapNpcs(town).at("npc_70");
    // The place where a caller of this NPC is put must be safe ground.
    EXPECT_TRUE(
        square.isSafe(orders::besideNpc(square.terrain, {exorcist.standingX(), exorcist.standingZ()})));
    visitor.say("map 2 -960 -544");
    run(0.5);
    // The boss's corner of the same map must not be safe, or it could not strike back there.
    EXPECT_FALSE(square.isSafe(visitor.player().position()));
    const std::vector<Monster*> all = square.all<Monster>();
    const auto boss = std::ranges::find(all, "monster_tj24_5", &Monster::monsterId);
    ASSERT_NE(boss, all.end());
    visitor.player().setOrder(orders::fight(**boss));
    // A loss of life is the proof that the boss fights back.
    EXPECT_TRUE(runUntil([&] { return visitor.player().hp() < visitor.player().maxHp(); }, 20));
}

TEST_F(PracticeWorld, AFigureThatTheServerPlacesTakesAFreeSpotNearItsPoint) {
    const auto npcAt = [](int mapId, const char* npcId) {
        const NpcPlacement& npc = npc::getMapNpcs(mapId).at(npcId);
        return Point{npc.standingX(), npc.standingZ()};
    };
    // Returns a reference, so it has to throw when there is no war god.
    const auto warGodOf = [](const Visitor& visitor) -> Monster& {
        for (Monster* monster : visitor.player().zone().all<Monster>())
            if (monster->master() == &visitor.player()) return *monster;
        throw std::runtime_error("no war god");
    };
    const auto expectRoomBetween = [](Point one, Point other, std::string_view what) {
        EXPECT_GE(distance(one, other), Zone::figureRoom) << what;
    };

    Visitor& hero = join(JOB_WARRIOR);
    hero.say("lv 60");
    // Summoned where the hero stands to talk to 除魔天师: his right side would be the NPC's place.
    const Point exorcist = npcAt(town, "npc_70");
    World::teleport(*hero.role, World::zoneOf(town),
                    orders::besideNpc(World::zoneOf(town).terrain, exorcist));
    run(0.5);
    hero.ask(request::zhanshenCall{.id = 1});
    // Looks once right after the summons and again when the war god has had time to walk to a
    // place of its own, as either could put it onto the NPC or the hero.
    for (const double seconds : {0.1, 3.0}) {
        run(seconds);
        expectRoomBetween(warGodOf(hero).position(), exorcist, "the war god and 除魔天师");
        expectRoomBetween(warGodOf(hero).position(), hero.player().position(), "the war god and the hero");
    }
    // Brought along to 铸剑大师 on the side where it was summoned in the open, walking beside the hero, from
    // another map and from afar on his own.
    Visitor& smith = join(JOB_WARRIOR);
    smith.say("map 2 1200 700");
    run(1);
    smith.ask(request::zhanshenCall{.id = 1});
    for (const auto& [from, way] : {std::pair{town, "walk"}, {village, "fly"}, {town, "fly"}}) {
        smith.say(fmt::format("map {} 1200 700", from));
        run(1);
        // way is a plain character pointer, and comparing it with a literal would compare
        // addresses; the string_view makes it a comparison of texts.
        if (way == std::string_view("fly"))
            Travel::flyToNpc(*smith.role, "npc_94", town);
        else
            Travel::walkToNpc(*smith.role, "npc_94", town);
        // A flight needs a moment to land, a walk the time for its way. Both leave the war god
        // time to come up beside the hero.
        run(way == std::string_view("fly") ? 3 : 12);
        expectRoomBetween(warGodOf(smith).position(), npcAt(town, "npc_94"),
                          fmt::format("the war god and 铸剑大师, by {} from map {}", way, from));
    }

    // Two through one portal into the palace.
    Visitor& other = join(JOB_MASTER);
    other.say("lv 60");
    for (Visitor* visitor : {&hero, &other}) {
        visitor->say("map 4 0 640");
        run(0.5);
        // The walk leads both heroes through the portal to map 5, from the same place to the same
        // arrival, where they must not be set down on one another.
        visitor->player().setOrder(orders::walk({0, 800}));
    }
    ASSERT_TRUE(
        runUntil([&] { return hero.player().zone().mapId == 5 && other.player().zone().mapId == 5; }, 10));
    expectRoomBetween(hero.player().position(), other.player().position(), "the two in the palace");
}

TEST_F(PracticeWorld, AHandbookChallengeWalksToItsBossWhoseFallLetsTheEntryBeActivated) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 70");
    const auto stateOfFirst = [&] {
        visitor.ask(request::bosstujianInfo{.tab = 1});
        return visitor.last<server::bosstujianInfo>().tujianstateList.at(0);
    };
    ASSERT_EQ(stateOfFirst(), IllustratedModel::CHALLENGE);

    // Asking to raise an entry whose boss hasn't been beaten sends the hero to that boss and lets
    // him fight it.
    visitor.ask(request::bosstujianUp{.tujianId = "cls_1_0"});
    // The map is checked first, so a zone that the hero hasn't reached can't count as a victory
    // because its boss is absent.
    const auto bossFell = [&] {
        return World::placeOf(*visitor.role).mapId == 23 &&
               std::ranges::none_of(World::zoneOf(23).all<Monster>(), [](const Monster* monster) {
                   return monster->monsterId == "monster_tj1_1" && monster->isAlive();
               });
    };
    ASSERT_TRUE(runUntil(bossFell, 600));
    EXPECT_LT(distance(visitor.player().position(), Point::of(288, 832)),
              600); // Where the entry's row puts it.
    EXPECT_EQ(stateOfFirst(), IllustratedModel::ACTIVATE);

    visitor.say("item item_tj1");
    // The same request does something else now: with the item in the bag it activates the entry,
    // which moves from cls_1_0 to cls_1_1.
    visitor.ask(request::bosstujianUp{.tujianId = "cls_1_0"});
    EXPECT_EQ(stateOfFirst(), IllustratedModel::UPGRADE);
    EXPECT_EQ(visitor.last<server::bosstujianInfo>().tujianIdList.at(0), "cls_1_1");

    // The field's own lord of the second entry's name counts as well.
    spawnBeside(visitor, "monster_10002", {120, 0});
    // This lord isn't the handbook's own boss of the entry; hunting it by its id shows that its
    // fall counts all the same.
    visitor.player().setHunting(true, "monster_10002");
    ASSERT_TRUE(runUntil(
        [&] {
            return std::ranges::none_of(visitor.player().zone().all<Monster>(), [](const Monster* monster) {
                return monster->monsterId == "monster_10002" && monster->isAlive();
            });
        },
        120));
    // Called only to have the list sent again; the state that it returns isn't needed.
    stateOfFirst();
    const auto series = visitor.last<server::bosstujianInfo>();
    // The ids and the states are parallel lists, so the position of the id is the index of its
    // state. An id that isn't listed gives the list's size, which at() refuses.
    const auto second = std::ranges::find(series.tujianIdList, "sw_1_0") - series.tujianIdList.begin();
    EXPECT_EQ(series.tujianstateList.at(static_cast<std::size_t>(second)), IllustratedModel::ACTIVATE);
}

TEST_F(PracticeWorld, OverAnHourTheMadeUpPlayersSayNothingTwiceAndTellOfDeedsThatTheWorldHolds) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("map 5"); // A hall where nothing else moves, for an hour passes sooner there.
    run(3600);
    std::vector<std::string> lines;
    std::set<std::string> speakers, kinds;
    for (const wire::Message& message : visitor.heard)
        if (message.is<server::chatChannel>()) {
            lines.push_back(message.as<server::chatChannel>().content);
            speakers.insert(message.as<server::chatChannel>().name);
        }
    // 3600 / 25 is 144 lines, so a few may be missing.
    EXPECT_GE(lines.size(), 140u) << "a line every 25 seconds";
    // A repeated line would make the set smaller than the list.
    EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size()) << "a line said twice";
    EXPECT_GE(speakers.size(), 8u);

    // Each notice names a player, a boss, a map or an item by the name that the world gives it.
    const auto items = [](const std::string& links) {
        std::vector<std::string> ids;
        const Literal list = TableLiteral::parseValue(links);
        for (const auto& [key, value] : list.entries())
            if (value.isText())
                ids.push_back(value.text());
            else if (value["id"].isText())
                ids.push_back(value["id"].text());
        return ids;
    };
    std::set<std::string> names;
    for (const Role* regular : People::regulars()) names.insert(regular->name);
    std::vector<std::string> told;
    for (const wire::Message& message : visitor.heard) {
        if (!message.is<server::broadcastTip>()) continue;
        const auto tip = message.as<server::broadcastTip>();
        // Name, texts and links are joined, so a notice counts as a repeat only when all three are
        // the same.
        told.push_back(tip.tip_id + tip.args_str + tip.args_tbl);
        kinds.insert(tip.tip_id);
        std::vector<std::string> arguments;
        for (const auto part : std::views::split(tip.args_str, ','))
            arguments.emplace_back(part.begin(), part.end());
        ASSERT_FALSE(arguments.empty());
        const auto monsterNamed = [](const std::string& name) {
            for (const auto& [id, monster] : excel::Monster)
                if (monster->name == name) return true;
            return false;
        };
        // This notice names a boss and a map instead of a player, so both are compared with the
        // rows that its link points to, and the checks for the others are skipped.
        if (tip.tip_id == "bossAppear") {
            ASSERT_EQ(arguments.size(), 2u);
            const Literal link = TableLiteral::parseValue(tip.args_tbl);
            const auto boss = excel::Monster.find(link["boss_id"].text());
            EXPECT_TRUE(boss && boss->name == arguments[0]) << tip.args_str;
            EXPECT_EQ(excel::Scene.at(static_cast<int>(link["map_id"].number()))->name, arguments[1]);
            continue;
        }
        EXPECT_TRUE(names.contains(arguments[0])) << tip.args_str;
        if (tip.tip_id == "bossDrop") EXPECT_TRUE(monsterNamed(arguments.at(1))) << tip.args_str;
        // The level is padded to two digits to build the row's key: 7 gives streng_1_107 and 12
        // gives streng_1_112. A level that the table doesn't have would be a made-up deed.
        if (tip.tip_id == "equipStreng")
            EXPECT_TRUE(excel::equipStreng.contains(fmt::format("streng_1_1{:0>2}", arguments.at(1))))
                << tip.args_str;
        for (const std::string& id : items(tip.args_tbl)) EXPECT_TRUE(findItemOrLog(id)) << id;
    }
    // 3600 / 140 is a little over 25.
    EXPECT_GE(told.size(), 25u) << "a notice every 140 seconds";
    EXPECT_EQ(std::set(told.begin(), told.end()).size(), told.size()) << "a notice told twice";
    EXPECT_GE(kinds.size(), 4u);
}

TEST_F(PracticeWorld, ATimedEventClosesWithItsSessionOrLastsAsLongAsOne) {
    constexpr std::int64_t day = 24 * 3600;
    // One event: the console's key for it, the id by which it is entered, when to open it, and how
    // to read its time left, as each event tells it in a message of its own.
    struct Case {
        const char* key;
        const char* map;
        int opensAt;          ///< Minutes into the day.
        std::int64_t minutes; ///< That it has left then.
        std::function<std::int64_t(const Visitor&)> secondsLeft;
    };
    // The gold carnival's evening session runs from 17:00 to 17:15, the six paths' afternoon one from 16:30
    // to 17:00 and the flag battle's from 21:10 to 21:40. The six paths take no opening, and keep a player
    // half an hour at most.
    const Case cases[] = {{"tjyb_2", "ybjnh", 12 * 60, 15,
                           [](const Visitor& visitor) { return visitor.last<server::ybjnhInfo>().secLeft; }},
                          {"ldlh_2", "ldlh_1", 16 * 60 + 45, 15,
                           [](const Visitor& visitor) { return visitor.last<server::bossLdlh>().secLeft; }},
                          {"wzzc", "wzzc", 21 * 60 + 25, 15,
                           [](const Visitor& visitor) { return visitor.last<server::wzzcInfo>().secLeft; }}};
    for (const Case& each : cases) {
        // The cases are in the order of the day, so the clock only has to move forward, and max()
        // keeps it still when the time has passed. From 12:00 to 16:45, for instance, it moves a
        // little under 17100 s.
        const auto local = static_cast<std::int64_t>(clock.unixTime()) + clock.zoneOffset;
        clock.advance(static_cast<double>(std::max<std::int64_t>(0, each.opensAt * 60 - local % day)));
        Visitor& visitor = join(JOB_WARRIOR);
        for (const std::string& line : {std::string("lv 80"), fmt::format("activity {} 0", each.key)})
            visitor.say(line);
        run(0.1);
        visitor.ask(request::bossEnter{.id = each.map, .pos = 1});
        run(2);
        // Outside its hours an opened event has a session's full 15 minutes. Opened at 16:45 or
        // 21:25, it has the 15 minutes that its session still runs. Either way that is 900 s, less
        // the seconds spent on entering.
        EXPECT_THAT(each.secondsLeft(visitor),
                    testing::AllOf(testing::Le(each.minutes * 60), testing::Ge(each.minutes * 60 - 5)))
            << each.key;
        // Ends the event so that it doesn't run on into the next case.
        visitor.say("activityend");
        run(0.1);
    }
}

TEST_F(PracticeWorld, TheServersEventsEndAtTheLocalMidnightThatEndsTheirLastDay) {
    constexpr std::int64_t day = 24 * 3600;
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 60");
    visitor.ask(request::serveractLevelRankInfo{});
    visitor.ask(request::godWealthActInfo{});
    visitor.ask(request::exprefineRefineInfo{});
    const auto local = static_cast<std::int64_t>(clock.unixTime()) + clock.zoneOffset;
    for (const std::int64_t left : {visitor.last<server::serveractLevelRankInfo>().remainSec,
                                    visitor.last<server::godWealthActInfo>().remainSec,
                                    visitor.last<server::exprefineRefineInfo>().remainSec}) {
        EXPECT_GT(left, 0);
        // At local 10:00, which is 36000 s into the day, 50400 s would be left on the last day:
        // together 86400, a whole day. More days left add whole multiples.
        EXPECT_EQ((local + left) % day, 0) << left << " s left";
    }
}

TEST_F(PracticeWorld, TheMysteryShopRenewsOnTheHoursOfTheLocalClock) {
    constexpr std::int64_t period = 2 * 3600;
    // With an offset of five and a half hours the local hours fall on the half hours of UTC, so a
    // shop that renewed by UTC would fail the check.
    clock.zoneOffset = 5 * 3600 + 1800;
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("events mysteryShop");
    // The steps add up to 8000 s, more than one period of 7200, so at least one renewal lies
    // between the first reading and the last.
    for (const double later : {0.0, 3000.0, 5000.0}) {
        clock.advance(later);
        run(0.1);
        visitor.ask(request::mysteryShopInfo{});
        const std::int64_t renews = visitor.last<server::mysteryShopInfo>().updateSec;
        const auto local = static_cast<std::int64_t>(clock.unixTime()) + clock.zoneOffset;
        EXPECT_GT(renews, 0);
        EXPECT_LE(renews, period);
        EXPECT_EQ((local + renews) % period, 0) << renews << " s after " << later << " s";
    }
}

TEST_F(PracticeWorld, TheCastlesFirstSiegeAndItsRowOfTheCalendarComeOnTheFourthServerDay) {
    constexpr std::int64_t day = 24 * 3600;
    Visitor& visitor = join(JOB_WARRIOR);
    // A calendar without the row fails the test, and an empty row is returned so that the end of
    // the list isn't read.
    const auto siegeAndCalendar = [&] {
        visitor.ask(request::sbkQueryLord{});
        visitor.ask(request::activityMgrActInfo{});
        const auto list = visitor.last<server::activityMgrActInfo>().actList;
        const auto row = std::ranges::find(list, "hcz", &server::ActivityActInfo::actId);
        EXPECT_NE(row, list.end());
        return std::pair{visitor.last<server::sbkQueryLord>().timeBegin,
                         row == list.end() ? server::ActivityActInfo{} : *row};
    };
    const auto local = static_cast<std::int64_t>(clock.unixTime()) + clock.zoneOffset;
    // The Unix time of the last local midnight: the remainder of the day is taken off in local
    // seconds, then the offset to come back to Unix time.
    const std::int64_t today = local - local % day - clock.zoneOffset;
    const auto [first, row] = siegeAndCalendar();
    // Day 1 is today, so the fourth day is three days on, and the siege begins at 20:00.
    EXPECT_EQ(first, today + 3 * day + 20 * 3600);
    EXPECT_EQ(row.startSec, first);
    EXPECT_EQ(row.stat, 0) << "not yet open";
    visitor.say("day 4");
    const auto [siege, opened] = siegeAndCalendar();
    // The console line moves the server's day and not the clock, so the same siege is now due
    // tonight.
    EXPECT_EQ(siege, today + 20 * 3600);
    EXPECT_EQ(opened.startSec, siege);
}

TEST_F(PracticeWorld, ANewServersCastleHasNoLordUntilItsFirstSiegeIsOverAndTheTalkSaysSo) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 70");
    const auto lord = [&] {
        visitor.ask(request::sbkQueryLord{});
        return visitor.last<server::sbkQueryLord>();
    };
    // All that the made-up players may say now, rather than a few lines drawn by chance from it.
    const auto talk = [] {
        std::vector<std::string> lines;
        for (const Remark& remark : remarksNow()) lines.insert(lines.end(), {remark.text, remark.answer});
        return lines;
    };
    // Phrases that a line holds only when somebody has the castle. As a matcher it serves both
    // ways: no line may match before the first siege ends, and at least one must afterwards.
    const auto holding = testing::AnyOf(HasSubstr("拿下沙城"), HasSubstr("沙城归"), HasSubstr("膜拜"));

    EXPECT_EQ(lord().guildName, "");
    EXPECT_THAT(lord().list, IsEmpty());
    EXPECT_THAT(talk(), Each(Not(holding)));
    visitor.heard.clear();
    visitor.ask(request::worshipWorship{.wtype = 1});
    // The free worship is used up and no refusal came, so the statue works without a lord.
    EXPECT_EQ(visitor.last<server::worshipUpdateInfo>().freeNum, 0) << "the statue pays before any siege";
    EXPECT_FALSE(std::ranges::any_of(visitor.heard, &wire::Message::is<server::pfErr>));

    visitor.say("day 4");
    // 20:00 is the beginning and 21:00 the end of the siege. The castle changes hands at the end,
    // so the hour between still has no lord.
    advanceTo(20);
    EXPECT_EQ(lord().guildName, "") << "while the first siege is fought";
    EXPECT_THAT(talk(), Each(Not(holding)));
    advanceTo(21);
    EXPECT_EQ(lord().guildName, "月牙泉");
    EXPECT_THAT(lord().list, Not(IsEmpty()));
    visitor.ask(request::sbkQueryApplyDetail{});
    EXPECT_THAT(visitor.last<server::sbkQueryApplyDetail>().list.at(0).guildNameList, Not(Contains("月牙泉")))
        << "the lord defends";
    EXPECT_THAT(talk(), Contains(holding));
}

TEST_F(PracticeWorld, TheGuildAloneInThePalaceOccupiesItAndTheOneHoldingItAtNineTakesTheCastle) {
    constexpr std::int64_t day = 24 * 3600;
    Visitor& hero = join(JOB_WARRIOR);
    Visitor& late = join(JOB_MASTER);
    // The jump brings everything due in between at once, and the two seconds let the server act on
    // it and send its notices.
    const auto toTime = [&](int hour, int minute) {
        advanceTo(hour, minute);
        run(2);
    };
    // Takes what has been heard since the last call, so each call tells of one stretch of the
    // evening. The other lambdas ask anew after it and don't miss what it took.
    const auto told = [&](Visitor& visitor) {
        std::vector<std::string> tips;
        for (const wire::Message& message : std::exchange(visitor.heard, {}))
            if (message.is<server::broadcastTip>()) {
                const auto tip = message.as<server::broadcastTip>();
                if (tip.tip_id.starts_with("sbk")) tips.push_back(tip.tip_id + ":" + tip.args_str);
            }
        return tips;
    };
    const auto attackers = [&] {
        hero.ask(request::sbkQueryApplyDetail{});
        return hero.last<server::sbkQueryApplyDetail>().list.at(0).guildNameList;
    };
    const auto lord = [&] {
        hero.ask(request::sbkQueryLord{});
        return hero.last<server::sbkQueryLord>().guildName;
    };
    // An application needs this item; two are more than each visitor uses.
    for (Visitor* visitor : {&hero, &late}) visitor->say("item item_gcl 2");
    toTime(19, 0);
    hero.say("day 4");
    EXPECT_EQ(lord(), "");
    // Reads the answer that lord() has just asked for: the start of tonight's siege in Unix time.
    const std::int64_t tonight = hero.last<server::sbkQueryLord>().timeBegin;
    hero.ask(request::sbkApply{});
    // The visitor has no guild, so he applies under a party named after himself.
    EXPECT_THAT(attackers(), Contains("侠1的战队"));

    toTime(20, 0);
    EXPECT_THAT(told(hero), Contains(HasSubstr("sbkBeginFirst")));
    hero.say("map 5");
    run(2);
    EXPECT_THAT(told(hero), Contains("sbkOccupy:侠1的战队,20:00")) << "alone in the palace";
    // The made-up guilds attack at 20:05, 20:15, 20:25 and 20:40, as the next evening shows. By
    // now all four attacks are past, and a palace with a defender in it must not have changed
    // hands.
    toTime(20, 41);
    EXPECT_THAT(told(hero), Not(Contains(HasSubstr("sbkOccupy")))) << "the made-up guilds' assaults fail";
    late.ask(request::sbkApply{});
    // One day after tonight's start, so the late party is put down for the next siege and is
    // missing from tonight's attackers.
    EXPECT_EQ(late.last<server::sbkQueryApply>().list.at(0).timeStamp, tonight + day)
        << "an application during the siege is for the next";
    EXPECT_THAT(attackers(), Not(Contains("侠2的战队")));
    late.say("map 5");
    run(2);
    EXPECT_THAT(told(late), Contains("sbkOccupy:侠1的战队,20:00"))
        << "who comes to the palace hears who holds it";
    EXPECT_THAT(told(hero), Not(Contains(HasSubstr("sbkOccupy"))))
        << "one who applied for the next siege takes nothing";
    // He leaves before nine, so that the hero alone is in the palace at the end.
    late.say("map 2");
    toTime(21, 0);
    EXPECT_THAT(told(hero), Contains("sbkWin:侠1的战队"));
    EXPECT_EQ(lord(), "侠1的战队");
    const auto statues = hero.last<server::sbkQueryLord>().list;
    ASSERT_FALSE(statues.empty());
    EXPECT_EQ(statues.front().name, "侠1") << "the lord's own player stands as its statue";
    EXPECT_GT(statues.front().bodyId, 0);
    // For the next siege the late party and the made-up guilds attack, and the new lord, who
    // defends, is no longer among them.
    EXPECT_THAT(attackers(),
                testing::AllOf(Contains("侠2的战队"), Contains("月牙泉"), Not(Contains("侠1的战队"))));

    // The next evening nobody stands in the palace, and the made-up guilds take it in turn.
    hero.say("map 2");
    // It is past nine, so the clock goes on to the next evening. That one jump must still bring
    // the four occupations in order, each with the time at which it was due.
    toTime(20, 50);
    EXPECT_THAT(told(hero),
                ElementsAre(HasSubstr("sbkBegin:侠1的战队"), "sbkOccupy:玉门镖局,20:05",
                            "sbkOccupy:听雨楼,20:15", "sbkOccupy:烈火堂,20:25", "sbkOccupy:月牙泉,20:40"));
    toTime(21, 0);
    // The last to occupy the palace before nine is the one who takes the castle.
    EXPECT_EQ(lord(), "月牙泉");
}

TEST_F(PracticeWorld, TheWinnersLeaderTakesTheLordsBladeAndTitleAndHisGuildItsPrizesAndItsMark) {
    constexpr std::int64_t day = 24 * 3600;
    Visitor& leader = join(JOB_WARRIOR);
    Visitor& member = join(JOB_MASTER);
    Visitor& outsider = join(JOB_TAOIST);
    const auto toTime = [&](int hour, int minute) {
        advanceTo(hour, minute);
        run(2);
    };
    // Opens each mail, since its gifts come only with the reading, and writes them as id, x and
    // count to compare them with prizes().
    const auto mails = [](Visitor& visitor) {
        std::vector<std::pair<std::string, std::vector<std::string>>> found;
        visitor.ask(request::mailQuery{});
        for (const auto& mail : visitor.last<server::mailQuery>().list) {
            visitor.ask(request::mailRead{.id = mail.id});
            std::vector<std::string> gifts;
            for (const BagGrid& grid : visitor.last<server::mailRead>().grids)
                gifts.push_back(fmt::format("{}x{}", grid.id, grid.cnt));
            found.emplace_back(mail.title, gifts);
        }
        return found;
    };
    const auto prizes = [](int row) {
        std::vector<std::string> gifts;
        for (const auto& award : excel::ShobakAward.at(row)->award)
            gifts.push_back(fmt::format("{}x{}", award.id, award.cnt));
        return gifts;
    };
    // Two answers in one pair: whether the outfit is owned, and whether the title is.
    const auto owns = [](Visitor& visitor, const std::string& outfit, const std::string& title) {
        visitor.ask(request::shizhuangQuery{});
        visitor.ask(request::chenghaoQuery{});
        return std::pair{std::ranges::count(visitor.last<server::shizhuangQuery>().list, outfit) > 0,
                         std::ranges::count(visitor.last<server::chenghaoQuery>().list, title) > 0};
    };
    leader.say("lv 60");
    leader.say("gold 1000000");
    leader.ask(request::guildCreate{.guildName = "青锋盟"});
    member.say("lv 60");
    member.ask(request::guildApply{.guildName = "青锋盟"});
    leader.ask(request::guildAgree{.name = "侠2"});
    // The rest speaks of a leader and a member, so it makes no sense if the joining has failed.
    ASSERT_EQ(member.role->guildName, "青锋盟");

    toTime(19, 0);
    leader.say("day 4");
    leader.say("item item_gcl 1");
    leader.ask(request::sbkApply{});
    toTime(20, 0);
    // One member in the palace at the time is enough to win for the guild; the other stays away
    // and still gets the member's prize.
    leader.say("map 5");
    run(2);
    toTime(21, 0);
    ASSERT_EQ(Siege::lord(), "青锋盟");
    run(1);
    for (Visitor* royal : {&leader, &member})
        EXPECT_EQ(royal->player().look().guildName, "[皇族]青锋盟") << royal->role->name;
    EXPECT_EQ(outsider.player().look().guildName, "");
    // Row 2 of the awards is for the leader and row 3 for a member. Someone outside the guild must
    // get no mail about the siege at all.
    EXPECT_THAT(mails(leader), Contains(std::pair{std::string("城主奖励"), prizes(2)}));
    EXPECT_THAT(mails(member), Contains(std::pair{std::string("攻城战胜利奖励"), prizes(3)}));
    EXPECT_THAT(mails(outsider), Each(testing::Field(&std::pair<std::string, std::vector<std::string>>::first,
                                                     Not(HasSubstr("攻城")))));
    const std::string blade = Constant<std::string>{"sbkLordWeaponId"}(), lordsTitle = "chenghao_16";
    EXPECT_EQ(owns(leader, blade, lordsTitle), std::pair(true, true));
    EXPECT_EQ(owns(member, blade, lordsTitle), std::pair(false, false));
    leader.ask(request::shizhuangPutOn{.id = blade});
    run(0.1);
    // A figure shows the weapon by the model of its item, so the id is looked up and its model
    // compared as text.
    EXPECT_EQ(leader.player().look().weapon, std::to_string(BagManager::getItemDataById(blade)->modelId));

    // Nobody watches the next siege, and the strongest of the made-up guilds takes the castle.
    leader.say("map 2");
    // The jump of a whole day goes past the next siege, which nobody defends. The ticks after it
    // settle that siege and take the blade, the title and the mark from the old lord.
    clock.advance(day);
    run(2);
    ASSERT_EQ(Siege::lord(), "月牙泉");
    EXPECT_EQ(leader.player().look().guildName, "青锋盟");
    EXPECT_EQ(owns(leader, blade, lordsTitle), std::pair(false, false));
    // He was wearing the blade when he lost it, so it must go from his figure and not only from
    // his list.
    EXPECT_NE(leader.player().look().weapon, std::to_string(BagManager::getItemDataById(blade)->modelId));
}

TEST_F(PracticeWorld, FightersOfOneFoeStrikeFromPlacesOfTheirOwnBesideIt) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 70");
    visitor.say("map 11 1500 200");
    run(1);
    // Three come at the hero from above, close together.
    std::vector<Monster*> fighters;
    // They start 30 apart, closer than the 72 demanded below, so they have to spread out to pass.
    for (const double x : {-30.0, 0.0, 30.0})
        fighters.push_back(&spawnBeside(visitor, "monster_30", {x, 180}));
    ASSERT_TRUE(runUntil(
        [&] {
            return std::ranges::all_of(fighters,
                                       [&](Monster* one) { return one->isFighting(visitor.player()); });
        },
        3));
    run(2);
    const Point hero = visitor.player().position();
    int level = 0;
    for (std::size_t one = 0; one < fighters.size(); ++one) {
        const Point at = fighters[one]->position();
        EXPECT_GT(distance(at, hero), 72) << "fighter " << one;
        // Level means nearly the hero's height, less than 16 off, and at least 64 to one side.
        // With three fighters, two must stand so and the third elsewhere.
        if (std::abs(at.z - hero.z) < 16 && std::abs(at.x - hero.x) >= 64) ++level;
        for (std::size_t other = one + 1; other < fighters.size(); ++other)
            EXPECT_GT(distance(at, fighters[other]->position()), 72)
                << "fighters " << one << " and " << other;
    }
    EXPECT_EQ(level, 2) << "one on either side, where the names over their heads stand apart";
}

TEST_F(PracticeWorld, BlowsAtOneFigureLandApartSoThatTheNumberOfEachHasFadedBeforeTheNext) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 70");
    visitor.say("map 11 1500 200");
    run(1);
    // Three attackers at once, whose blows would fall together now and then if each kept to its
    // own rhythm.
    for (const double x : {-150.0, 150.0, 0.0}) spawnBeside(visitor, "monster_30", {x, 20});
    std::vector<Ticks> blows;
    std::int64_t hp = visitor.player().hp();
    // The condition serves as a probe: it runs once a tick, notes the time whenever the life is
    // lower than a tick before, and returns false so that the full 8 s pass.
    runUntil(
        [&] {
            if (visitor.player().hp() < std::exchange(hp, visitor.player().hp())) blows.push_back(now());
            return false;
        },
        8);
    ASSERT_GE(blows.size(), 6U);
    // Neighbouring blows must be 0.4 s apart, whichever monsters struck them.
    for (std::size_t next = 1; next < blows.size(); ++next)
        EXPECT_GE(blows[next] - blows[next - 1], ticksOf(0.4)) << "blow " << next;
}

TEST_F(PracticeWorld, AnInstancesMonstersStandClearOfOneAnotherAndOfTheArrival) {
    // Opens the map three times, so the rule has to hold for each set of places and not just for
    // one.
    for (int run = 0; run < 3; ++run) {
        Zone& zone = World::openInstance(291);
        const MapArrival& arrival = *zone.map.findArrival("1");
        const std::vector<Monster*> monsters = zone.all<Monster>();
        ASSERT_GE(monsters.size(), 10U);
        for (std::size_t one = 0; one < monsters.size(); ++one) {
            // The arrival has to stay clear too, since that is where the player is set down.
            EXPECT_GE(distance(monsters[one]->position(), {arrival.x, arrival.y}), Zone::figureRoom);
            for (std::size_t other = one + 1; other < monsters.size(); ++other)
                EXPECT_GE(distance(monsters[one]->position(), monsters[other]->position()), Zone::figureRoom)
                    << "monsters " << one << " and " << other;
        }
    }
}

TEST_F(PracticeWorld, ABossesTombStandsClearOfItsFightersAndItsPickersAndTheBossComesBackClearOfItsHome) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 80");
    visitor.say("map 11 1500 200");
    run(1);
    visitor.ask(request::zhanshenCall{.id = 1});
    run(0.5);
    Monster* warGod = nullptr;
    // A plain pointer is enough here: it is used only while the hero stays on this map with the
    // war god beside him.
    for (Monster* monster : visitor.player().zone().all<Monster>())
        if (monster->master() == &visitor.player()) warGod = monster;
    ASSERT_NE(warGod, nullptr);
    // The boss's home is worked out by hand, for the hero has to come back to this very point at
    // the end.
    const Point home = visitor.player().position() + Point{150, 0};
    Monster& boss = spawnBeside(visitor, "monster_gj2_1", {150, 0});
    // A monster that a test adds isn't part of the map's own spawns, so it is told here to come
    // back after its fall.
    boss.returns = true;
    visitor.player().setOrder(orders::fight(boss));
    Zone& zone = visitor.player().zone();
    ASSERT_TRUE(runUntil([&] { return !zone.all<Tomb>().empty(); }, 30));
    const Point tomb = zone.all<Tomb>().at(0)->position();
    for (const auto& [figure, who] :
         {std::pair<Figure*, const char*>{&visitor.player(), "the hero"}, {warGod, "the war god"}})
        EXPECT_GE(distance(figure->position(), tomb), Zone::tombRoom)
            << "the tomb's lines lie over the name of " << who << ", who fought beside the boss";

    // A name of two lines over one who stands this far below the tomb stays under the tomb's two lines.
    constexpr double nameBelowLines = 60;
    // Keeps ids and not pointers, because a piece of loot is gone once it has been picked up;
    // find() then gives nothing, which is how the loop sees it.
    std::vector<ObjId> drops;
    for (const Loot* loot : zone.all<Loot>()) drops.push_back(loot->id());
    ASSERT_THAT(drops, Not(IsEmpty()));
    for (const ObjId drop : drops) {
        visitor.ask(request::sceneClick{.objId = drop});
        ASSERT_TRUE(runUntil([&] { return !zone.find(drop); }, 10));
        // A smaller z is further down. The hero must do his picking from at least 60 below the
        // tomb, wherever the drop lies.
        EXPECT_LE(visitor.player().position().z, tomb.z - nameBelowLines)
            << "the hero picks a drop up at " << visitor.player().position().x - tomb.x << ", "
            << visitor.player().position().z - tomb.z << " from the tomb";
    }

    // The hero waits elsewhere until the boss is due again, and then stands exactly on its home.
    visitor.say(fmt::format("map {}", village));
    run(901);
    visitor.say(fmt::format("map {} {} {}", field, std::lround(home.x), std::lround(home.z)));
    run(0.2);
    const Monster* back = zone.nearest<Monster>(
        home, 400, [](const Monster& monster) { return monster.monsterId == "monster_gj2_1"; });
    ASSERT_NE(back, nullptr);
    // The hero is at the boss's home, so a boss that came back right there would stand on him.
    EXPECT_GE(distance(back->position(), visitor.player().position()), Zone::figureRoom);
}

TEST_F(PracticeWorld, TheCityGuardsFollowTheHeroEachAtAPlaceOfItsOwn) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("lv 70");
    visitor.ask(request::swlcEnter{});
    run(1);
    visitor.ask(request::swlcFlush{});
    // Looks at the guards right after they appear and again later, as following the hero could
    // bring them together even if they started apart.
    for (const double seconds : {0.1, 8.0}) {
        run(seconds);
        std::vector<Point> guards;
        for (Monster* monster : visitor.player().zone().all<Monster>())
            if (monster->master() == &visitor.player()) guards.push_back(monster->position());
        ASSERT_EQ(guards.size(), 4U);
        for (std::size_t one = 0; one < guards.size(); ++one)
            for (std::size_t other = one + 1; other < guards.size(); ++other)
                EXPECT_GT(distance(guards[one], guards[other]), 100) << "after " << seconds << " s";
    }
}

TEST_F(PracticeWorld, TheMapWindowsStonesTakeTheHeroToTownFromTheFieldOrElsewhereOnItsMap) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 40", "map 11"}) visitor.say(line);
    run(1);
    ASSERT_EQ(visitor.player().zone().mapId, field);
    const auto count = [&](std::string_view stone) { return Bag::count(*visitor.role, stone); };
    const std::int64_t randomStones = count("item_random"), backStones = count("item_Back");
    // Neither count can be below zero, so the product is positive just when there is at least one
    // of both.
    ASSERT_GT(randomStones * backStones, 0) << "a newcomer has some";

    const Point before = visitor.player().position();
    visitor.use("item_random");
    run(1);
    EXPECT_EQ(visitor.player().zone().mapId, field);
    // The random stone keeps the hero on his map and must move him, whereas the other one below
    // takes him to safe ground in town.
    EXPECT_GT(distance(visitor.player().position(), before), 0);
    EXPECT_EQ(count("item_random"), randomStones - 1);

    visitor.use("item_Back");
    run(1);
    EXPECT_EQ(visitor.player().zone().mapId, town);
    EXPECT_TRUE(visitor.player().zone().isSafe(visitor.player().position()));
    EXPECT_EQ(count("item_Back"), backStones - 1);
}

TEST_F(PracticeWorld, TenAxesUsedFromTheBagFinishTheDemonSlayingTaskAtOnce) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 45", "item item_futou 15"}) visitor.say(line);
    run(0.1);
    // Reads the newest list without asking, so each use and the reward must send it by themselves.
    const auto task = [&] { return visitor.last<server::dailyTaskList>().list.at(0); };
    ASSERT_EQ(task().taskState, TASK_ACCEPTABLE);

    visitor.use("item_futou");
    EXPECT_EQ(task().taskState, TASK_COMPLETE);
    EXPECT_EQ(Bag::count(*visitor.role, "item_futou"), 5) << "the ten that the task's table asks";
    // The task is complete now, so a further use is refused for that, before the axes are counted.
    visitor.use("item_futou");
    EXPECT_EQ(visitor.last<server::pfErr>().err, "任务已经完成");

    visitor.ask(request::dailyTaskReward{.taskId = task().taskId});
    ASSERT_EQ(task().taskState, TASK_ACCEPTABLE) << "the next task";
    EXPECT_GT(visitor.last<server::titleUpdateExploit>().num, 0)
        << "the 功勋 of its window, the title's exploit";
    // Five axes are left for the next task, which asks ten, so nothing may be taken and the task
    // stays as it was.
    visitor.use("item_futou");
    EXPECT_EQ(visitor.last<server::pfErr>().err, "需要除魔战斧10个");
    EXPECT_EQ(Bag::count(*visitor.role, "item_futou"), 5);
    EXPECT_EQ(task().taskState, TASK_ACCEPTABLE);
}

// What items give.

/// The first row of the shop that sells the item.
RowPtr<ShopRow> shopRowOf(std::string_view itemId) {
    // Gives an empty pointer when no shop sells the item, which a caller has to test for unless it
    // knows that one does.
    return excel::Shop.findIf([&](const ShopRow& row) { return row.itemId == itemId; });
}

// needUse asks the server to use the item as soon as it is bought. The shop row is read without a
// test, so the item must be on sale.
request::shopBuy purchaseToUse(std::string_view itemId) {
    return {.id = std::string(itemId), .cnt = 1, .shopType = shopRowOf(itemId)->tab, .needUse = 1};
}

/// The messages that have come since `from`, a count of those heard before.
std::vector<std::string> refusalsSince(const Visitor& visitor, std::size_t from) {
    // Works only if heard hasn't been emptied since the count was taken.
    std::vector<std::string> refusals;
    for (std::size_t at = from; at < visitor.heard.size(); ++at)
        if (visitor.heard[at].is<server::pfErr>())
            refusals.push_back(visitor.heard[at].as<server::pfErr>().err);
    return refusals;
}

TEST_F(PracticeWorld, EveryAmountThatARoleIsGivenGoesToTheCountOfItsFeatureAndNeverIntoTheBag) {
    // The amounts that the server keeps for a role, as the item table marks them. Rewards, prizes, mail and
    // gifts give them by the road that the console's line takes, and a stack of one would be an error.
    Visitor& visitor = join(JOB_WARRIOR);
    for (const auto& [id, row] : excel::Item) {
        // A prop of which a stack holds just one is how the table marks an amount.
        if (row->type != TYPE_PROP || row->maxStackNumber != 1) continue;
        visitor.say(fmt::format("item {} 3", id));
        EXPECT_EQ(Bag::count(*visitor.role, id), 0) << id << " (" << row->name << ")";
    }
    // Checks the bag as a whole: the amounts might otherwise have come into it under some other
    // id.
    EXPECT_THAT(Bag::stacks(*visitor.role), testing::SizeIs(3)) << "the starter kit alone";
}

/// An item that turns into an amount of a window, and the count that the window is sent.
struct Pill {
    std::string itemId;
    // A plain function pointer, so the lambdas given below can't capture anything and get the
    // visitor passed in.
    std::int64_t (*shown)(const Visitor&);
    // What the count is before the first pill, for a role prepared as the test does it, and what
    // one pill adds.
    std::int64_t before, gain;
};

// googletest finds this by the type's namespace and prints the item's id in its messages instead
// of the bytes of the struct.
void PrintTo(const Pill& pill, std::ostream* out) {
    *out << pill.itemId;
}

// Takes the world of PracticeWorld and runs its test once for each pill, each time with a new
// server.
class PracticePills : public PracticeWorld, public testing::WithParamInterface<Pill> {};

TEST_P(PracticePills, APillUsedFromTheBagOrBoughtToUseRaisesTheCountThatItsWindowShows) {
    const Pill& pill = GetParam();
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 80", "gold 100000"}) visitor.say(line);
    visitor.role->zhuan = 4; // Which the karma's pill asks.
    run(0.1);

    visitor.say(fmt::format("item {}", pill.itemId));
    visitor.use(pill.itemId);
    // shown() reads the last message and asks for nothing, so the use must send the new count. For
    // item_gjzs that is 60000 + 2000 = 62000, and 64000 after the one bought to use.
    EXPECT_EQ(pill.shown(visitor), pill.before + pill.gain) << "used from the bag";
    if (const auto sold = shopRowOf(pill.itemId)) {
        visitor.ask(purchaseToUse(pill.itemId));
        EXPECT_EQ(pill.shown(visitor), pill.before + 2 * pill.gain) << "bought to use";
        // The gold is down by one price alone, since the pill used from the bag came from the
        // console.
        EXPECT_EQ(visitor.last<server::roleGold>().gold, 100000 - sold->price());
    }
    EXPECT_EQ(Bag::count(*visitor.role, pill.itemId), 0);
}

// The last argument names each case after its item, so no two pills may have the same id.
INSTANTIATE_TEST_SUITE_P(
    Amounts, PracticePills,
    testing::Values(
        Pill{"item_gjzs",
             [](const Visitor& v) -> std::int64_t { return v.last<server::zhuanshengQuery>().xiuwei; }, 60000,
             2000},
        Pill{"item_cjzs",
             [](const Visitor& v) -> std::int64_t { return v.last<server::zhuanshengQuery>().xiuwei; }, 60000,
             5000},
        Pill{"item_gjlh",
             [](const Visitor& v) -> std::int64_t { return v.last<server::lunhuiQuery>().yehuo; }, 90000,
             2000},
        Pill{"item_jfjp",
             [](const Visitor& v) -> std::int64_t {
                 return v.last<server::bossforeshowUpdateBossScore>().num;
             },
             0, 1000},
        Pill{"item_zlsjh",
             [](const Visitor& v) -> std::int64_t { return v.last<server::equipGhostNum>().num; }, 3000, 200},
        Pill{"item_tsxl",
             [](const Visitor& v) -> std::int64_t { return v.last<server::neigongQuery>().neigongExp; }, 0,
             1000},
        Pill{"item_xhonor",
             [](const Visitor& v) -> std::int64_t { return v.last<server::furnaceDebrisJade>().num; }, 0,
             100}),
    [](const testing::TestParamInfo<Pill>& info) { return info.param.itemId; });

TEST_F(PracticeWorld, APurchaseToUseThatTheUseMustRefuseIsRefusedBeforeItIsPaid) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 80", "gold 100000"}) visitor.say(line);
    // The role has no rebirths, so the use can't succeed, and neither gold nor item may have
    // moved.
    visitor.ask(purchaseToUse("item_gjlh"));
    EXPECT_EQ(visitor.last<server::pfErr>().err, "转生等级不足");
    EXPECT_EQ(visitor.last<server::roleGold>().gold, 100000);
    EXPECT_EQ(Bag::count(*visitor.role, "item_gjlh"), 0);

    // The axes' use takes them from the bag itself: what was bought goes again with the refusal.
    visitor.say("lv 45");
    // Level 45 puts the role where the axes' task counts. One axe is bought, the use asks for ten,
    // and the purchase has to be undone: the gold is whole again and the bag has none.
    visitor.ask(purchaseToUse("item_futou"));
    EXPECT_EQ(visitor.last<server::pfErr>().err, "需要除魔战斧10个");
    EXPECT_EQ(visitor.last<server::roleGold>().gold, 100000);
    EXPECT_EQ(Bag::count(*visitor.role, "item_futou"), 0);
}

TEST_F(PracticeWorld, EveryItemWithAUseOrWhoseTextPromisesOneIsUsedHere) {
    // The tips carry these out themselves, and send the requests of what they open; every other use comes
    // here.
    const std::set<std::string> usedByTheTips{"rename", "transfer", "treasure",
                                              "openui", "giftUse",  "zhaohuan"};
    Visitor& visitor = join(JOB_WARRIOR);
    // The highest level and many rebirths, so that few items are refused for what the role lacks.
    visitor.say(fmt::format("lv {}", excel::RoleExp.last().key));
    visitor.role->zhuan = 12;
    for (const auto& [id, row] : excel::Item) {
        // The first part of the item's click action names what is done; an item without one is
        // judged by its description.
        const std::string action = row->clickClosure.empty() ? "" : row->clickClosure.front().text();
        const bool promises =
            std::ranges::any_of(std::array{"使用", "打开后", "饮用", "涂抹"}, [&](const char* word) {
                return row->description.find(word) != std::string::npos;
            });
        // Passed over are equipment, the actions that the tips do, and items that have no action
        // and promise none in their text.
        if (row->isEquip() || usedByTheTips.contains(action) || (action.empty() && !promises)) continue;
        // Loops over a copy, because remove() changes the bag. Emptying it leaves room for the
        // next item.
        for (const auto& [slot, stack] : Bag::Stacks(Bag::stacks(*visitor.role)))
            Bag::remove(*visitor.role, slot);
        visitor.say(fmt::format("item {}", id));
        const std::size_t heard = visitor.heard.size();
        visitor.use(id);
        // Other refusals are allowed, since an item may ask for a place or a state that this role
        // isn't in. Only the answer that the item has no use here fails.
        EXPECT_THAT(refusalsSince(visitor, heard), Not(Contains("这个物品不能在这里使用")))
            << id << " (" << row->name << "): " << row->description;
    }
}

TEST_F(PracticeWorld, AMonthCardsItemStartsItsCardInTheMonthCardWindow) {
    Visitor& visitor = join(JOB_WARRIOR);
    visitor.say("item item_byka 2");
    visitor.use("item_byka");
    const auto cards = visitor.last<server::monthCardQuery>();
    EXPECT_EQ(cards.cardId, 2);
    // Fifteen days, 1296000 s.
    EXPECT_EQ(cards.remTime, 15 * 86'400);
    visitor.use("item_byka");
    EXPECT_EQ(visitor.last<server::pfErr>().err, "月卡尚未到期");
    // The second item is refused while the first one's card runs, and must stay in the bag: 2 - 1
    // = 1.
    EXPECT_EQ(Bag::count(*visitor.role, "item_byka"), 1);
}

TEST_F(PracticeWorld, AMonthCardRaisesTheAttackOfEachClassWhileItRunsByEveryRoadThatStartsIt) {
    Visitor& visitor = join(JOB_MASTER);
    visitor.ask(request::roleAttr{});
    const AttrBlock plain = visitor.last<server::roleAttr>().attr;
    // Each change comes to the client at once, without its asking.
    const auto expectBonus = [&](std::int64_t bonus, const char* when) {
        // Compares with the attributes from before any card. The bonus goes to the upper bound of
        // all three attacks alike, while the lower bound stays.
        const AttrBlock now = visitor.last<server::roleAttr>().attr;
        EXPECT_EQ(now.wugongMax - plain.wugongMax, bonus) << when;
        EXPECT_EQ(now.mogongMax - plain.mogongMax, bonus) << when;
        EXPECT_EQ(now.daogongMax - plain.daogongMax, bonus) << when;
        EXPECT_EQ(now.mogongMin, plain.mogongMin) << when;
    };
    visitor.say("item item_hjka");
    visitor.use("item_hjka");
    expectBonus(excel::monthCard.at(3)->attr, "with the gold card used from the bag");
    visitor.say("gold 1000");
    visitor.ask(request::monthCardBuy{.cardId = 1});
    // Cards of different kinds run side by side and their bonuses add up.
    expectBonus(excel::monthCard.at(3)->attr + excel::monthCard.at(1)->attr, "and the bronze one bought");

    // Jumps over the bronze card's whole time at once; the ticks after it make the server end the
    // card and send the attributes anew. The gold card runs longer and must stay.
    clock.advance(static_cast<double>(excel::monthCard.at(1)->validTime) * 86'400);
    run(2);
    expectBonus(excel::monthCard.at(3)->attr, "once the bronze card has run out");
    EXPECT_THAT(visitor.last<server::monthCardQuery>().list,
                ElementsAre(Field(&server::MonthCardState::cardId, 3)));
    // A further full term is more than the gold card has left.
    clock.advance(static_cast<double>(excel::monthCard.at(3)->validTime) * 86'400);
    run(2);
    expectBonus(0, "once the gold card has run out too");
    EXPECT_THAT(visitor.last<server::monthCardQuery>().list, IsEmpty());
}

TEST_F(PracticeWorld, TheScrollsAndThePillsOfLevelsDoWhatTheirTextsSay) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 50", "exp 1000", "item item_up_1", "item item_double4"}) visitor.say(line);
    visitor.use("item_up_1");
    EXPECT_EQ(visitor.last<server::roleLvExp>().lv, 51);
    // The pill adds a level, not the experience for one, so the 1000 gathered must not be spent or
    // lost.
    EXPECT_EQ(visitor.last<server::roleLvExp>().exp, 1000) << "the experience gathered stays";

    visitor.use("item_double4");
    const auto* bonus = visitor.player().findBuff("exp");
    ASSERT_NE(bonus, nullptr);
    // The buff's first argument is the factor, 4 here, and its row lets it last an hour.
    EXPECT_EQ(bonus->argument(0), 4);
    EXPECT_EQ(bonus->row->time, 3600);
}

TEST_F(PracticeWorld, LuckOilRaisesTheLuckOfTheWornWeaponUntilItsTop) {
    Visitor& visitor = join(JOB_WARRIOR);
    const auto luck = [&] { return Equipment::at(*visitor.role, AREA_WEAPON)->equipData.xingyun; };
    visitor.say("item item_xingyunjiang 10");
    // From no luck an oil raises it or leaves it, one time in five.
    for (int oils = 0; oils < 10 && luck() == 0; ++oils) visitor.use("item_xingyunjiang");
    // The loop ends at the first success, and from no luck that can bring no more than 1.
    EXPECT_EQ(luck(), 1);
    EXPECT_EQ(visitor.last<server::noticeGain>().txt, "武器的幸运提升到1");

    EquipSlot weapon = *Equipment::at(*visitor.role, AREA_WEAPON);
    // The slot is a copy, so the luck of 9, the top, takes effect only with Equipment::set()
    // below.
    weapon.equipData.xingyun = 9;
    Equipment::set(*visitor.role, weapon);
    const std::int64_t oils = Bag::count(*visitor.role, "item_xingyunjiang");
    visitor.use("item_xingyunjiang");
    EXPECT_EQ(visitor.last<server::pfErr>().err, "武器的幸运已达上限");
    // An oil that can't raise anything must not be used up.
    EXPECT_EQ(Bag::count(*visitor.role, "item_xingyunjiang"), oils);
}

TEST_F(PracticeWorld, AWineDrunkBesideTheGuildsBonfireRaisesTheExperienceThatItGives) {
    Visitor& visitor = join(JOB_WARRIOR);
    for (const char* line : {"lv 60", "item item_jiu2 4", "guildinvite"}) visitor.say(line);
    visitor.ask(request::guildInviteAgree{.guildName = "龙城义盟"});
    visitor.use("item_jiu2");
    // This refusal must not take the wine: the count at the end relies on all four being there
    // still.
    EXPECT_EQ(visitor.last<server::pfErr>().err, "请在行会篝火旁饮用");

    visitor.ask(request::guildWineFire{});
    visitor.ask(request::guildWineGo{});
    const auto fire = [&] { return visitor.last<server::guildWineFubenInfo>(); };
    // The message about the fire comes first once the hero is there, and fire() would fail without
    // one.
    ASSERT_TRUE(runUntil(
        [&] { return std::ranges::any_of(visitor.heard, &wire::Message::is<server::guildWineFubenInfo>); },
        10));
    const std::int64_t plain = fire().exp;
    // 60 for each of the role's 60 levels makes 3600 every five seconds, so the sum so far is a
    // multiple of that.
    EXPECT_EQ(plain % (60 * 60), 0) << "each five seconds beside it, for each level";

    visitor.use("item_jiu2");
    EXPECT_EQ(visitor.last<server::guildWineQuery>().cntLeft, 2);
    const std::int64_t before = fire().exp;
    run(5);
    // One share of 3600 falls in these five seconds, and the wine makes it 5400.
    EXPECT_EQ(fire().exp - before, 60 * 60 * 3 / 2) << "half as much again";
    EXPECT_EQ(fire().wineLeft, 2);
    visitor.use("item_jiu2");
    visitor.use("item_jiu2");
    // Three a day are allowed: this is the fourth drink beside the fire and is refused, so of the
    // four wines one is left.
    visitor.use("item_jiu2");
    EXPECT_EQ(visitor.last<server::pfErr>().err, "今日饮酒次数已用完");
    EXPECT_EQ(Bag::count(*visitor.role, "item_jiu2"), 1);
}

} // namespace
} // namespace jade::practice
