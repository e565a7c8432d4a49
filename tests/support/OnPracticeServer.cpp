/*
 * Runs one or more clients against a practice server in the same process. Each client enters the
 * world, has its outstanding requests settled and then drops its record of them, so a test begins
 * with an empty list. The first client is the fixture itself, and the others live until the
 * fixture goes.
 */
#include "support/OnPracticeServer.h"

#include "engine/core/Clock.h"

namespace jade {

void OnPracticeServer::SetUp() {
    start();
    enterWorld(*this, newcomer);
    settle();
    sent();
}

void OnPracticeServer::TearDown() {
    // The other clients are no fixtures and have no teardown of their own, so their errors are
    // checked here.
    for (const auto& other : others_) EXPECT_THAT(other->errors(), IsEmpty());
    ClientTest::TearDown();
}

HeadlessClient& OnPracticeServer::addPlayer(const std::string& name, int job, int sex) {
    HeadlessClient& other = *others_.emplace_back(std::make_unique<HeadlessClient>());
    practiceServer.serve(other);
    other.start();
    // The account needs a name even where the role's is left to role creation. The client is
    // already in the list, so the first is "player1".
    const std::string account = name.empty() ? fmt::format("player{}", others_.size()) : name;
    enterWorld(other,
               {.account = account, .role = {.name = name, .sex = sex, .job = job}, .watchesGate = false});
    settle();
    other.sent();
    // Entering the world worked in the other client's context; the test goes on in its own.
    context();
    return other;
}

void OnPracticeServer::setClockTo(int hour, int minute) {
    constexpr std::int64_t day = 24 * 3600;
    const auto local = static_cast<std::int64_t>(clock().unixTime()) + clock().zoneOffset;
    // Seconds from the local time of day to the wanted one. At 10:00, asking for 12:30 gives 45000
    // - 36000 = 9000; asking for 9:00 gives -3600, and the clock is left alone.
    const std::int64_t forward = hour * 3600 + minute * 60 - local % day;
    if (forward > 0) practiceServer.setForward(static_cast<double>(forward));
}

void OnPracticeServer::console(HeadlessClient& client, std::string_view line) {
    practiceServer.console(client, line);
    client.frame();
}

} // namespace jade
