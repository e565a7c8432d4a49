#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "module/gm/ProfilerMemory.h"
#include "support/ClientTest.h"

#include <fstream>
#include <regex>

namespace jade {
namespace {

using testing::StartsWith;

class Profiler : public Started {
protected:
    void SetUp() override {
        Started::SetUp();
        Log::instance().onLine.add([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
    }
    /// The lines of the lists since the last look.
    std::vector<std::string> listed() {
        std::vector<std::string> lines;
        for (const std::string& line : std::exchange(log_, {}))
            if (line.starts_with("call ")) lines.push_back(line);
        return lines;
    }
    static std::vector<std::string> masked(std::vector<std::string> lines) {
        for (std::string& line : lines)
            line = std::regex_replace(line, std::regex("mem:\t[0-9.e-]+"), "mem:\tM");
        return lines;
    }
    static void call(
        std::string_view name, int times = 1, const std::function<void()>& work = [] {}) {
        for (int i = 0; i < times; ++i) guard({"test", name}, work);
    }
    /// Enters `depth` calls of one place, one inside another, and runs `innermost` in the last.
    static void nest(int depth, const std::function<void()>& innermost) {
        guard({"test", "deep"}, [&] { depth > 1 ? nest(depth - 1, innermost) : innermost(); });
    }

    std::vector<std::string> log_;
};

TEST_F(Profiler, RecordsFromTheFirstDiffAndListsWhatPassesAThreshold) {
    call("before", 40);
    ProfilerMemory::diff();
    EXPECT_THAT(listed(), IsEmpty());

    call("often", 31);  // 62 events
    call("seldom", 30); // 60 events
    call("slow", 1, [this] { clock().advance(0.5); });
    nest(61, [] { ProfilerMemory::diff(); });
    // Each list has the three that pass, in its order: the open one has no time or memory yet. What the heap
    // did meanwhile is the allocator's business, so memory figures read as M and the memory list's order is
    // checked only for the open call, which comes last.
    const std::vector<std::string> lines = masked(listed());
    ASSERT_EQ(lines.size(), 12U);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 2),
                testing::UnorderedElementsAre(
                    "call mem:\tM\ttime:\t0 ms\tcount:\t62\ttime:\t0\t[T]:\t0.5\ttest often",
                    "call mem:\tM\ttime:\t250 ms\tcount:\t2\ttime:\t0.5\t[T]:\t0.5\ttest slow"));
    EXPECT_THAT(std::vector(lines.begin() + 2, lines.end()),
                ElementsAre("call mem:\tnil\ttime:\tnil\tcount:\t61\ttime:\tnil\t[T]:\t0\ttest deep",
                            "call time:\t0.5\tone:\t250 ms\tcount:\t2\tmem:\tM\t[T]:\t0.5\ttest slow",
                            "call time:\t0\tone:\t0 ms\tcount:\t62\tmem:\tM\t[T]:\t0.5\ttest often",
                            "call time:\tnil\tone:\tnil\tcount:\t61\tmem:\tnil\t[T]:\t0\ttest deep",
                            "call count:\t62\tone:\t0 ms\ttime:\t0\tmem:\tM\t[T]:\t0.5\ttest often",
                            "call count:\t61\tone:\tnil\ttime:\tnil\tmem:\tnil\t[T]:\t0\ttest deep",
                            "call count:\t2\tone:\t250 ms\ttime:\t0.5\tmem:\tM\t[T]:\t0.5\ttest slow",
                            "call one:\t250 ms\tcount:\t2\ttime:\t0.5\tmem:\tM\t[T]:\t0.5\ttest slow",
                            "call one:\t0 ms\tcount:\t62\ttime:\t0\tmem:\tM\t[T]:\t0.5\ttest often",
                            "call one:\tnil\tcount:\t61\ttime:\tnil\tmem:\tnil\t[T]:\t0\ttest deep"));

    // The recursion's exits timed only its innermost call; the statistics carry on to the next listing.
    call("seldom", 1);
    ProfilerMemory::diff();
    const std::vector<std::string> again = listed();
    EXPECT_THAT(again, Contains(StartsWith("call count:\t122\tone:\t0 ms\ttime:\t0\t")));
    EXPECT_THAT(masked(again),
                Contains("call count:\t62\tone:\t0 ms\ttime:\t0\tmem:\tM\t[T]:\t0.5\ttest seldom"));

    // Forgotten at a reset: recording starts afresh.
    ProfilerMemory::reset();
    call("often", 31);
    ProfilerMemory::diff();
    ProfilerMemory::diff();
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_FALSE(Guard::instance().watcher.get() == nullptr);
    ProfilerMemory::reset();
    EXPECT_EQ(Guard::instance().watcher.get(), nullptr);
}

TEST_F(Profiler, TheSnapshotWritesTheListsToItsFileThenForgetsThem) {
    const files::TemporaryFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    ProfilerMemory::diff();
    call("often", 31);
    ProfilerMemory::snapshotFile();
    const std::string name = fmt::format("snapshot{}.txt", static_cast<std::int64_t>(clock().unixTime()));
    std::ifstream file(folder.path() / name);
    std::vector<std::string> written;
    for (std::string line; std::getline(file, line);) written.push_back(line);
    std::filesystem::current_path(before);

    EXPECT_THAT(written, ElementsAre(StartsWith("call mem:"), StartsWith("call time:"),
                                     StartsWith("call count:\t62"), StartsWith("call one:")));
    EXPECT_THAT(log_, Contains("已经生成结果完成:" + name));
    EXPECT_EQ(Guard::instance().watcher.get(), nullptr);
    ProfilerMemory::diff();
    call("often", 31);
    ProfilerMemory::diff();
    EXPECT_THAT(listed(), Contains(StartsWith("call count:\t62")));
}

} // namespace
} // namespace jade
