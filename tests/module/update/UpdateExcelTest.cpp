/*
 * Checks how rows sent by the server override a shipped table and how they are cached on disk. The
 * server first lists tables with stamps; the client takes a table from its cache when the stamp
 * matches, or else asks for the record, whose rows it merges over the shipped ones and stores with
 * the stamp. restart() replaces the whole context but keeps the data folder, which separates what
 * is remembered in memory from what is on disk. Messages are handed straight to the handler, and
 * requests are read from an in-memory transport.
 */
#include "Handle.h"
#include "engine/core/Log.h"
#include "engine/io/FileSource.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Resources.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/SocketManager.h"
#include "peer/Message.h"
#include "store/SdkManager.h"
#include "utils/Table.h"

namespace jade {
namespace {

using namespace testing;

struct OfferRow {
    int price = 0;
    int limit = 0;
    ROW_FIELDS(price, limit);
};
constexpr Table<int, OfferRow> offers{"marketAct/Offers"};
// These paths must match what the client writes: the tests read the index and damage both files
// through them.
constexpr auto cacheFile = "script/server/excel/1/marketAct/Offers.table";
constexpr auto indexFile = "script/server/excel/1/ExcelList.table";

class TableOverrides : public Test {
protected:
    TableOverrides() { restart(); }

    /// A new run of the client on the same data folder.
    void restart() {
        // The old context goes before the new one is built, so that only files carry over. The
        // error count belongs to the fixture and is not reset.
        context.reset();
        context.emplace().emplace<FileUtils>(device.path());
        auto package = std::make_shared<MemorySource>();
        package->files["excel/marketAct/Offers.table"] =
            "[1] = {price = 5, limit = 9}, [2] = {price = 5, limit = 9}";
        context->emplace<Resources>(package);
        Log::instance().toStandardError = false;
        Log::instance().onLine.add(
            [this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
        transport = context->emplace<Transport, MemoryTransport>();
        SocketManager::instance().connect("game", 1);
        SocketManager::instance().poll();
    }

    static void receive(const wire::Message& message) { Handle::onRecv(message.bytes()); }
    static void reply(std::int64_t stamp, std::string rows, std::string_view name = offers.name()) {
        receive(
            server::marketActMgrCnfRecord{.name = std::string(name), .stamp = stamp, .cnf = std::move(rows)});
    }

    std::vector<ByteBuffer> takeSent() {
        SocketManager::instance().poll();
        return transport->takeSent();
    }

    /// Lists the table at a stamp, behind one that must be passed over. True when the client asks for it.
    bool asksAt(std::int64_t stamp) {
        // Discards earlier traffic, so that only the answer to this list is judged.
        takeSent();
        receive(
            server::marketActMgrCnfList{.list = {{"../../info", 1}, {std::string(offers.name()), stamp}}});
        const auto sent = takeSent();
        const wire::Message request = request::marketActMgrCnfRecord{.name = std::string(offers.name())};
        // The menu query follows a list in either case. A record request may come before it, so
        // more than one message means that the table was asked for.
        EXPECT_THAT(sent,
                    AnyOf(ElementsAre(menuQuery.bytes()), ElementsAre(request.bytes(), menuQuery.bytes())));
        return sent.size() > 1;
    }

    const wire::Message menuQuery = request::marketActMgrOpenList{};
    // Declared before the context, and so destroyed after it: the folder outlives the services
    // that work in it.
    const files::TemporaryFolder device;
    std::optional<Context> context;
    Ref<MemoryTransport> transport;
    int errors = 0;
};

TEST_F(TableOverrides, AreAskedForOnceAndThenComeFromTheCache) {
    // A row taken before the override must stay readable and keep its old price of 5 afterwards.
    const auto heldBefore = offers.at(1);
    EXPECT_TRUE(asksAt(4'000'000'000));
    reply(4'000'000'000, "[1] = {price = 6}, [3] = {price = 7}");
    EXPECT_THAT(takeSent(), ElementsAre(menuQuery.bytes()));
    // Rows merge field by field: the price of 6 is the server's, while the limit of 9, which it
    // did not send, is the shipped one.
    EXPECT_THAT(*offers.at(1), FieldsAre(6, 9));
    EXPECT_EQ(offers.at(2)->price, 5);
    EXPECT_EQ(heldBefore->price, 5);
    EXPECT_EQ(FileUtils::read(indexFile), "{\n['marketAct/Offers']=4000000000,\n}\n");

    restart();
    // The cache is not applied on start. It takes effect once the server lists the table at the
    // stamp that the cache holds.
    EXPECT_FALSE(offers.contains(3));
    EXPECT_FALSE(asksAt(4'000'000'000));
    EXPECT_EQ(offers.at(3)->price, 7);

    // Stamps are compared for equality, not for age: 2 is lower than 4000000000 and still makes
    // the client ask.
    EXPECT_TRUE(asksAt(2));
    reply(2, "[2] = {limit = 1}");
    // A new override starts from the shipped rows, not from the last override: row 1 is back at 5
    // and row 3 is gone.
    EXPECT_EQ(offers.at(1)->price, 5);
    EXPECT_FALSE(offers.contains(3));
}

TEST_F(TableOverrides, OnlyAShippedTablesNameReachesTheDisk) {
    // Paths out of the folder, the index's own name and a roundabout spelling of a real table are
    // all refused, with one error for each name.
    for (const auto* name : {"../../../info", "/tmp/x", "ExcelList", "marketAct/../marketAct/Offers", ""})
        reply(1, "[1] = {price = 6}", name);
    EXPECT_EQ(errors, 5);
    EXPECT_TRUE(std::filesystem::is_empty(device.path()));
}

TEST_F(TableOverrides, BadRowsLeaveTheTableAndItsCacheAsTheyWere) {
    reply(1, "[1] = {price = 6}");
    // A text cut short, one that closes its braces early and one with the wrong type. Each turn
    // begins by checking that the previous bad reply changed nothing.
    for (const auto* rows : {"[1] = {price = ", "[1] = {}}, {", "[1] = {price = 'free'}"}) {
        ASSERT_EQ(offers.at(1)->price, 6);
        reply(2, rows);
    }
    EXPECT_EQ(errors, 3);
    restart();
    // The cache still answers for stamp 1, and stamp 2 was never recorded, so the rejected rows
    // will be asked for again.
    EXPECT_FALSE(asksAt(1));
    EXPECT_EQ(offers.at(1)->price, 6);
    EXPECT_TRUE(asksAt(2));
}

TEST_F(TableOverrides, ACacheFileThatIsMissingOrDamagedIsAskedForAgain) {
    for (const auto* file : {cacheFile, indexFile}) {
        for (const std::string_view damage : {"", "{\n[1] = {pri", "7"}) {
            // Makes both files whole again before each kind of damage, so that every turn tests
            // one fault alone.
            reply(1, "[1] = {price = 6}");
            // An empty entry deletes the file; the others overwrite it with broken or unfitting
            // text.
            damage.empty() ? FileUtils::remove(file) : FileUtils::create(file, damage);
            EXPECT_TRUE(asksAt(1)) << file << ": " << damage;
        }
    }
}

TEST_F(TableOverrides, DoNotFollowThePlayerToAnotherZone) {
    reply(1, "[1] = {price = 6}");
    SdkManager::instance().zoneid = 2;
    // Even an empty list makes the client drop the rows of the former zone.
    receive(server::marketActMgrCnfList{});
    EXPECT_EQ(offers.at(1)->price, 5);
    EXPECT_TRUE(asksAt(1));

    SdkManager::instance().zoneid = 1;
    // The first zone's cache was left in place, so going back needs no new request.
    EXPECT_FALSE(asksAt(1));
    EXPECT_EQ(offers.at(1)->price, 6);
}

} // namespace
} // namespace jade
