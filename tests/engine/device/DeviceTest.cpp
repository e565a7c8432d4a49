/*
 * Simulates successive runs of the program by building a fresh context over the same folder, so
 * that what reached the disk is all that carries over from one run to the next.
 */
#include "engine/device/Device.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Preferences.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

TEST(Device, KeepsItsIdAndThePreferencesFromRunToRunAndSurvivesADamagedFile) {
    const files::TemporaryFolder folder;
    const auto run = [&](const auto& body) {
        Context context;
        context.emplace<FileUtils>(folder.path());
        body();
    };
    std::string id;
    run([&] {
        id = Device::deviceId();
        Preferences::setString("odd\xff name", "0");
    });
    EXPECT_EQ(id.size(), 32u);
    run([&] {
        EXPECT_EQ(Device::deviceId(), id);
        EXPECT_EQ(Preferences::getString("odd\xff name", "1"), "0");
        // Truncated JSON now stands in place of the preferences, so the third run gets the
        // fallback "1" and a new id instead of failing.
        FileUtils::create("preferences.json", "{\"cut");
    });
    run([&] {
        EXPECT_EQ(Preferences::getString("odd\xff name", "1"), "1");
        EXPECT_NE(Device::deviceId(), id);
    });
}

} // namespace
} // namespace jade
