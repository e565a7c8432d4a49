/*
 * Sets up the resource loaders on made-up files, either read directly as on a desktop or packed
 * into bundles and installed as on a phone. Resources are added first, then one of the two starts
 * is called, and frames are run until loading is done. Time comes from a stepped clock, so it
 * moves only by what `frame` is given.
 */
#include "support/ResourceTest.h"

#include "Config.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "loading/VersionUpgrade.h"
#include "publish/Release.h"
#include "utils/AyncLoader.h"
#include "utils/Loader.h"

namespace jade {

ResourceTest::ResourceTest() {
    context.emplace<Resources>(package);
    Log::instance().toStandardError = false;
    // Collects error lines for `errors()`; those not taken by then fail the test in the
    // destructor.
    Log::instance().onLine.add({this, [this](LogLevel level, std::string_view line) {
                                    if (level == LogLevel::Error) errors_.emplace_back(line);
                                }});
    addPicture("defalutImage", 1);
}

ResourceTest::~ResourceTest() {
    EXPECT_THAT(errors_, testing::IsEmpty());
}

void ResourceTest::addPicture(const std::string& path, int width) {
    package->files[path + ".png"] = Bitmap(width, 8, 0xffffffff).encodePng();
}

void ResourceTest::addPage(const std::string& path, const std::vector<std::string>& names) {
    addPicture(path);
    Json sprites;
    // All sprites share one 4 by 4 rectangle, so they differ by name alone.
    for (const std::string& name : names) sprites.set(name, Json::Members{{"rect", Json::Items{0, 0, 4, 4}}});
    package->files[path + ".sprite"] = Json().set("sprites", sprites).dump();
}

void ResourceTest::addAtlas(const std::string& path, const std::vector<std::string>& frames,
                            std::string stamp) {
    addPicture(path, 64);
    // Every frame is a trimmed one: 10 by 6 pixels kept at (20, 4) of a 40 by 30 source.
    const Json record = Json::parse(R"({"frame":{"x":2,"y":1,"w":10,"h":6},"rotated":false,
        "spriteSourceSize":{"x":20,"y":4,"w":10,"h":6},"sourceSize":{"w":40,"h":30}})")
                            .value();
    Json records;
    for (const std::string& name : frames) records.set(name + ".png", record);
    const Json meta = Json::Members{{"scale", "2"}, {"smartupdate", std::move(stamp)}};
    package->files[path + ".json"] = Json(Json::Members{{"frames", records}, {"meta", meta}}).dump();
}

void ResourceTest::startDesktop() {
    Loader::init();
}

void ResourceTest::startPhone() {
    MemorySource added;
    // Copies only the files that the test added, so the real package beneath them is not bundled.
    added.files = package->files;
    Manifest manifest;
    for (const ReleaseFile& file : buildRelease(added)) {
        FileUtils::create(file.path, file.content);
        ManifestRow& row = manifest.rows[file.key];
        (file.isImage ? row.image
                      : row.file) = {.path = file.path, .name = file.key, .isImage = file.isImage};
    }
    // The manifest and the platform are in place before `Loader::init`, which starts the loaders.
    VersionUpgrade::instance().useInstalled(std::move(manifest));
    Config::instance().PLATFORM = Platform::Android;
    Loader::init();
}

void ResourceTest::frame(double seconds) {
    clock.advance(seconds);
    runFrame();
}

bool ResourceTest::framesUntil(const std::function<bool()>& done) {
    constexpr int patience = 20'000;
    // Even all 20,000 frames advance the clock by only 0.02 seconds, so waiting for the other
    // thread hardly touches anything timed by that clock.
    for (int frames = 0; frames < patience && !done(); ++frames) frame(1e-6);
    // Asks once more, so that a condition met by the very last frame still counts.
    return done();
}

void ResourceTest::await(const std::string& path) {
    ASSERT_TRUE(framesUntil([&] { return AyncLoader::isLoaded(path); })) << path;
}

} // namespace jade
