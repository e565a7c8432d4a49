#include "Budget.h"
#include "Config.h"
#include "engine/core/Failure.h"
#include "engine/io/Digest.h"
#include "engine/io/FileUtils.h"
#include "loading/VersionUpgrade.h"

namespace jade {
namespace {

/// Leaves the data folder as an update of this many files does, and answers the manifest's text. As in a real
/// release, a third of the rows have an image bundle too.
std::string updatedDevice(int rows) {
    Manifest manifest;
    LoadedList loaded = LoadedList::open(Config::instance().LOADED_LIST);
    for (int number = 0; number < rows; ++number) {
        const std::string key = fmt::format("Model/Monster/xy{}_{}", number / 8, number % 8);
        const auto record = [&](std::string_view kind) {
            const std::string digest = Digest::of(key + std::string(kind));
            return FileRecord{1 + number % 40, 1000 + number,
                              "assets/_resources/model/monster/" + digest.substr(0, 32), digest};
        };
        ManifestRow& row = manifest.rows[key] = {record("file")};
        if (number % 3 == 0) row.image = record("image");
        loaded.add(*row.file);
    }
    FileUtils::create(Config::instance().VERSION_LUA, manifest.text());
    return manifest.text();
}

/// Parses the server's manifest, reads the local one and the loaded-files list, and compares them.
void unchangedManifest(benchmark::State& state) {
    const Context context;
    const std::string remote = updatedDevice(10'000);
    std::optional<VersionUpgrade> upgrade;
    for (auto _ : state) {
        state.PauseTiming();
        upgrade.emplace();
        state.ResumeTiming();
        ensure(upgrade->compareWith(Manifest::parse(remote)).empty(), "a file counts as changed");
    }
    bench::timeBudget("10,000 manifest rows, none changed", 50);
}
BENCHMARK(unchangedManifest)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jade
