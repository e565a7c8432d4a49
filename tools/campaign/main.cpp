// Runs one campaign. See docs/campaigns.md.

#include "Campaign.h"
#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/nodes/Stage.h"

#include <CLI/CLI.hpp>

// Exit codes tell the outcomes apart: 1 when the campaign itself throws, 2 when something around
// it does, such as creating the folder or building the Campaign, and 0 when the report is printed
// to its end.
int main(int argc, char** argv) try {
    using namespace jade;
    // The keys also serve as the list of allowed names for the option below, so the later at(name)
    // finds an entry for whatever the parser let through.
    const std::map<std::string, void (*)(Campaign&)> campaigns{
        {"soak", runSoak}, {"hostile", runHostileServer}, {"network", runBadNetwork}};
    std::string name;
    std::uint64_t seed = 1;
    std::int64_t steps = 1000;
    bool verbose = false;
    CLI::App app("Runs the client under abuse.", "campaign");
    app.add_option("campaign", name)->required()->check(CLI::IsMember(campaigns));
    app.add_option("--seed", seed);
    app.add_option("--steps", steps, "Clicks, messages or reconnects");
    app.add_flag("--log", verbose, "Print the client's whole log");
    CLI11_PARSE(app, argc, argv);

    // First, because a crash or a hang leaves no chance to say it.
    fmt::print(stderr, "To repeat this run: {} {} --seed {} --steps {} --log\n", argv[0], name, seed, steps);
    // What the clicks write into the current folder, such as the profiler's lists, goes to one of the run's
    // own.
    const files::TemporaryFolder folder;
    std::filesystem::current_path(folder.path());
    // Built outside the inner try so that its handler can still read campaign.step().
    Campaign campaign(seed, steps);
    Log::instance().toStandardError = verbose;
    try {
        campaigns.at(name)(campaign);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED at step {}: {}\n", campaign.step(), failure.what());
        return 1;
    }

    const auto kinds = campaign.errorKinds();
    for (const auto& [kind, count] : kinds | std::views::take(verbose ? kinds.size() : 15))
        fmt::print("{:>7} x {}\n", count, kind);
    for (const std::string& line : campaign.coverage) fmt::print("{}\n", line);
    // The containers that grow in play, the largest first.
    std::vector<Census::Count> containers = Census::take();
    // The sort has to come before the cut to 12 below, or the lines printed would not be the
    // largest.
    std::ranges::sort(containers, std::greater(), &Census::Count::size);
    for (const auto& [container, size] : containers | std::views::take(verbose ? containers.size() : 12))
        fmt::print("{:>7} in {}\n", size, container);
    // These totals run over all the containers, including those that the cut above left unprinted.
    // Two pools holding 30 and 12 objects give "42 objects parked in 2 pools".
    std::size_t parked = 0, pools = 0;
    for (const auto& [container, size] : containers)
        if (container.starts_with("PoolManager.")) {
            parked += size;
            ++pools;
        }
    fmt::print("{} objects parked in {} pools\n", parked, pools);
    // The shift by 20 divides by 1,048,576 and rounds down, so 157,286,400 bytes print as 150 MB.
    fmt::print("{} steps; {} kinds of error line; at the end {} nodes and {} MB of heap\n", steps,
               kinds.size(), campaign.client.context().get<Stage>().nodeCount(), Device::heapInUse() >> 20);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "campaign: %s\n", failure.what());
    return 2;
}
