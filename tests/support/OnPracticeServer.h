#pragma once

#include "harness/InProcessServer.h"
#include "harness/LoginRoad.h"
#include "support/ClientTest.h"

namespace jade {

/// A client whose new role, the warrior "甲", has entered the world of a practice server in this process. A
/// failure on the server's side is one of this client's `errors()`.
class OnPracticeServer : public ClientTest {
    std::vector<std::unique_ptr<HeadlessClient>> others_; // Before the server, which they must outlive.

protected:
    void SetUp() override;
    void TearDown() override;

    /// Another client, with a new role in the world. A frame of any client is one of them all. Without a
    /// name it takes the one that role creation offers.
    HeadlessClient& addPlayer(const std::string& name, int job = 1, int sex = 1);
    /// Runs a console line, such as "lv 60" or "item item_Back 3", and lets its messages arrive.
    void console(std::string_view line) { console(*this, line); }
    void console(HeadlessClient& client, std::string_view line);
    /// Sets every clock forward to that hour of the day, as if the player had come then, unless it has
    /// passed.
    void setClockTo(int hour, int minute);
    /// Lets the requests that have gone out be answered, and those that the answers give rise to.
    void settle() { frame(6); }

    Newcomer newcomer{.role = {.name = "甲", .sex = 1, .job = 1}, .watchesGate = false};
    InProcessServer practiceServer{*this};
};

} // namespace jade
