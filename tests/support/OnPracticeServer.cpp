#include "support/OnPracticeServer.h"

namespace jade {

void OnPracticeServer::SetUp() {
    start();
    enterWorld(*this, newcomer);
    settle();
    sent();
}

void OnPracticeServer::TearDown() {
    for (const auto& other : others_) EXPECT_THAT(other->errors(), IsEmpty());
    ClientTest::TearDown();
}

HeadlessClient& OnPracticeServer::addPlayer(const std::string& name, int job, int sex) {
    HeadlessClient& other = *others_.emplace_back(std::make_unique<HeadlessClient>());
    practiceServer.serve(other);
    other.start();
    const std::string account = name.empty() ? fmt::format("player{}", others_.size()) : name;
    enterWorld(other,
               {.account = account, .role = {.name = name, .sex = sex, .job = job}, .watchesGate = false});
    settle();
    other.sent();
    context();
    return other;
}

void OnPracticeServer::console(HeadlessClient& client, std::string_view line) {
    practiceServer.console(client, line);
    client.frame();
}

} // namespace jade
