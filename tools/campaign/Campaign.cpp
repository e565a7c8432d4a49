/*
 * Drives the step loop that the campaigns share and keeps their tally of error lines. Each step
 * restarts a watchdog and gathers the errors logged so far, under a shortened form with the
 * numbers masked. After the abuse, checkRecovery goes through a logout and a fresh login to see
 * that the client still works.
 */
#include "Campaign.h"

#include "engine/core/Clock.h"
#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "engine/nodes/Stage.h"
#include "harness/LoginRoad.h"
#include "module/misc/MsgPanel.h"
#include "store/SdkManager.h"

#include <cctype>
#include <unistd.h>

namespace jade {
namespace {

constexpr unsigned secondsOfAHang = 60;
constexpr std::size_t charactersOfAKind = 110;

/// Lines that differ only in their numbers are of one kind.
std::string kindOf(std::string_view line) {
    std::string kind;
    // The line is cut to 110 characters before the masking. A run of digits adds one mark, so
    // "hero 128 at 40,7" becomes "hero # at #,#".
    for (const char character : unicode::firstCharacters(line, charactersOfAKind)) {
        const auto byte = static_cast<unsigned char>(character);
        if (!std::isdigit(byte))
            kind += std::iscntrl(byte) ? ' ' : character;
        else if (!kind.ends_with('#'))
            kind += '#';
    }
    return kind;
}

} // namespace

Campaign::Campaign(std::uint64_t seed, std::int64_t steps) : random(seed), steps_(steps) {
    client.clock().startsAt += static_cast<double>(seed); // The client seeds itself from the date.
}

bool Campaign::nextStep() {
    // Each call restarts the countdown. The last one, which returns false, does so too, so the
    // work after the loop starts with a full minute.
    alarm(secondsOfAHang);
    countErrors();
    if (step_ > 0 && step_ % std::max<std::int64_t>(steps_ / 10, 1) == 0) printProgress();
    return step_ < steps_ && ++step_;
}

void Campaign::printProgress() {
    fmt::print("step {}: {} nodes, {} MB of heap\n", step_, client.context().get<Stage>().nodeCount(),
               Device::heapInUse() >> 20);
    std::fflush(stdout);
}

void Campaign::logOut() {
    ensure(client.waitUntil([this] { return !client.shown("openDoor(Clone)"); }), "the gate stays shut");
    SdkManager::loginOut();
    client.frame();
    if (MsgPanel* question = MsgPanel::ifShown()) question->hide();
}

void Campaign::checkRecovery() {
    logOut();
    client.wait(1);
    countErrors();

    enterWorld(client, {.account = "afterwards", .watchesGate = false});
    client.wait(2);
    for (const std::string& error : client.errors()) fail("the login afterwards logged: {}", error);
}

void Campaign::countErrors() {
    for (const std::string& line : client.errors()) ++errorKinds_[kindOf(line)];
}

std::vector<std::pair<std::string, int>> Campaign::errorKinds() {
    countErrors();
    std::vector<std::pair<std::string, int>> kinds(errorKinds_.begin(), errorKinds_.end());
    // The map hands the kinds over in alphabetical order, and the stable sort keeps that order
    // among equal counts.
    std::ranges::stable_sort(kinds, std::greater(), &std::pair<std::string, int>::second);
    return kinds;
}

} // namespace jade
