/*
 * Drives the update without a screen: VersionUpgrade fetches the version check, then the manifest,
 * then the files that differ, all through Downloader from a local UpdateServer. A test publishes a
 * release, calls boot() and start(), and runs frames until the run completes or reports an error.
 * The device folder outlives boot() while the context does not, which is how one test plays
 * several runs of the client. Requests are recorded by the server and cleared by takePaths(), so a
 * test that counts them empties the record first.
 */
#include "Config.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Digest.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "loading/Downloader.h"
#include "loading/VersionCheck.h"
#include "loading/VersionUpgrade.h"
#include "support/Network.h"
#include "support/Sounds.h"
#include "support/UpdateServer.h"
#include "utils/Loader.h"

namespace jade {
namespace {

using namespace testing;
using Fault = UpdateServer::Fault;
namespace fs = std::filesystem;

constexpr auto checkFile = "ver/test/check.table";
// On the device this path holds the local manifest, which records what is installed. The copy of
// the server's manifest lies under script/server/.
constexpr auto manifestFile = "script/loading/Version.table";
constexpr auto itemTable = "script/excel/Item.table";

/// The update's machinery on one device, without a screen. Each `boot` is a new run of the client.
class Update : public Test {
protected:
    Update() {
        boot();
        server.package.files = {{"excel/Item.table", "sword = {price = 1}"},
                                {"UI/Bag.xml", "<Node/>"},
                                {"UI/门/Gate.png", "first picture"},
                                {"Audio/dig.wav", "first sound"}};
        server.publish();
    }

    void boot() {
        // Nothing held in memory may pass from one run to the next, so the settings are applied
        // again below.
        context.reset();
        context.emplace().emplace<FileUtils>(device.path());
        context->emplace<Clock, SteppedClock>();
        Log::instance().toStandardError = false;
        for (const auto& setting : server.settings()) Config::instance().set(setting);
        Downloader::init();
        // Results of the last run would otherwise end runToEnd() at once.
        completed = false;
        error = progress = "";
    }

    void start() {
        upgrade().init(
            {.completeCall = [this] { completed = true; },
             .progressCall =
                 [this](double, std::string_view current, std::string_view total, std::string_view text) {
                     // One line per report, such as "版本检查:100/100"; tests search this text to see
                     // how far a run has come.
                     progress += fmt::format("{}:{}/{}\n", text, current, total);
                 },
             .errcall =
                 [this](const std::string& text, const Callback<>& again) {
                     error = text;
                     retry = again;
                 }});
    }

    static void runUntil(const std::function<bool()>& done) { ASSERT_TRUE(runOnlineUntil(runFrame, done)); }
    void runToEnd() {
        // Ends on an error as well, so the caller has to check which of the two it was.
        runUntil([this] { return completed || !error.empty(); });
    }

    /// A whole run. Answers the files that it fetched from the file server.
    std::vector<std::string> update() {
        boot();
        server.takePaths();
        start();
        runToEnd();
        EXPECT_TRUE(completed) << error;
        auto paths = server.takePaths();
        // Content files are requested with the ending .txt; this drops the control files and their
        // signatures.
        std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".txt"); });
        return paths;
    }

    // Leaves UI/Bag.xml alone, so a test that has erased it keeps it erased.
    void publishSecondRelease() {
        server.package.files["excel/Item.table"] = "sword = {price = 2}";
        server.package.files["Audio/dig.wav"] = "second sound";
        server.package.files["UI/门/Gate.png"] = "second picture";
        server.publish();
    }

    static std::string digestOnDevice(const FileRecord& record) {
        // A missing file counts as empty, so it does not match the digest of a file with content.
        return Digest::of(FileUtils::read(record.path).value_or(""));
    }
    void expectUpToDate() const {
        // Rows without a file part are skipped: images are fetched on demand and may rightly be
        // absent.
        for (const auto& [key, row] : server.site.manifest().rows)
            if (row.file) EXPECT_EQ(digestOnDevice(*row.file), row.file->digest) << key;
        for (const auto& entry : fs::recursive_directory_iterator(device.path()))
            EXPECT_NE(entry.path().extension(), ".part");
    }

    /// "ready" or "failed".
    static std::string loadImage(std::string_view key) {
        std::string answer;
        upgrade().loadImageFile(
            key, [&] { answer = "ready"; }, [&] { answer = "failed"; });
        // The callbacks write to the local answer, so this function has to wait for one of them
        // before it returns.
        runUntil([&] { return !answer.empty(); });
        return answer;
    }

    static VersionUpgrade& upgrade() { return VersionUpgrade::instance(); }

    UpdateServer server;
    const files::TemporaryFolder device;
    // Declared after the server and the folder, so it is destroyed before them.
    std::optional<Context> context;
    bool completed = false;
    std::string error;
    std::string progress;
    Callback<> retry;
};

TEST_F(Update, AFirstInstallFetchesAllButImagesAndLaterRunsOnlyWhatChanged) {
    EXPECT_THAT(update(), SizeIs(5));
    expectUpToDate();
    EXPECT_THAT(progress, StartsWith("版本检查:100/100\n:0.00 MB/0.00 MB\n"));
    const FileRecord image = *upgrade().RemoteVersion().find("UI/门/Gate")->image;
    EXPECT_FALSE(FileUtils::fileExists(image.path));
    EXPECT_THAT(upgrade().path2info(image.path),
                Pointee(AllOf(Field(&FileRecord::name, "UI/门/Gate"), Field(&FileRecord::isImage, true))));

    EXPECT_THAT(update(), IsEmpty());

    server.package.files.erase("UI/Bag.xml");
    publishSecondRelease();
    // A request is the path, an underscore, the version and .txt. The changed picture is not among
    // them, since images wait until they are needed.
    EXPECT_THAT(update(), UnorderedElementsAre("script/excel/Item.table_2.txt",
                                               MatchesRegex("assets/_resources/audio/.*_2.txt")));
    expectUpToDate();
    const Manifest local = Manifest::parse(FileUtils::read(manifestFile).value());
    EXPECT_EQ(local.rows.at(itemTable).file->version, 2);
    EXPECT_TRUE(local.find("UI/Bag")) << "a row that the server dropped stays";
}

TEST_F(Update, ABadDownloadLeavesTheOldFileAndComesAgainInTheNextPass) {
    update();
    int version = 1;
    // The content changes in every round, so there is again one file to fetch and the injected
    // fault meets that one alone.
    for (const Fault fault :
         {Fault::Shorter, Fault::Longer, Fault::Altered, Fault::Cut, Fault::NotFound, Fault::ServerError}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const auto before = FileUtils::read(itemTable);
        server.package.files["excel/Item.table"] = fmt::format("sword = {{price = {}}}", ++version);
        server.publish();
        server.inject(".txt", fault);
        boot();
        start();
        // The two searches differ once the text has appeared twice, so the run has gone on after
        // its first failed pass.
        runUntil([this] { return progress.find("ErrorCount:1") != progress.rfind("ErrorCount:1"); });
        EXPECT_FALSE(completed);
        EXPECT_EQ(FileUtils::read(itemTable), before);

        server.heal();
        // No new boot: the run that met the fault must recover by itself.
        runToEnd();
        expectUpToDate();
    }
}

TEST_F(Update, AFileThatCannotBeWrittenIsNotTakenForDownloaded) {
    // A folder stands where the partial file or the finished file should go. The entry inside
    // keeps it from being replaced like an empty folder.
    for (const std::string& obstacle :
         {std::string(itemTable) + ".part/full", std::string(itemTable) + "/full"}) {
        fs::create_directories(device.path() / obstacle);
        boot();
        start();
        runUntil([this] { return progress.find("ErrorCount:1") != progress.rfind("ErrorCount:1"); });
        EXPECT_FALSE(completed);
        fs::remove_all((device.path() / obstacle).parent_path());
    }
    // The blocked runs installed everything else, so this one file is all that is left.
    EXPECT_THAT(update(), ElementsAre("script/excel/Item.table_1.txt"));
    expectUpToDate();
}

TEST_F(Update, AControlFileWithoutItsProofIsNeverUsedAndARetryFetchesItAgain) {
    // Puts a good copy of both control files on the device, which the failures below must not
    // overwrite.
    update();
    const std::string unproven(Downloader::proofError);
    // A bad or absent signature and altered content all give the proof error. If the control file
    // itself cannot be fetched, the network's error is reported.
    const std::tuple<std::string, Fault, Matcher<std::string>> cases[] = {
        {"", Fault::Altered, unproven},       {".sig", Fault::Altered, unproven},
        {".sig", Fault::NotFound, unproven},  {"", Fault::NotFound, "HTTP 404"},
        {"", Fault::ServerError, "HTTP 500"}, {"", Fault::Cut, Not("")}};
    for (const std::string file : {checkFile, manifestFile}) {
        for (const auto& [extension, fault, expected] : cases) {
            SCOPED_TRACE(fmt::format("{}{} {}", file, extension, static_cast<int>(fault)));
            server.inject(file + extension, fault);
            boot();
            start();
            runToEnd();
            // Clearing the error matters: with the old text in place, runToEnd() would return
            // before the retry had done anything.
            EXPECT_THAT(std::exchange(error, ""), expected);
            EXPECT_EQ(FileUtils::read("script/server/" + file), files::read(server.folder() / file));

            server.heal();
            server.takePaths();
            retry();
            runToEnd();
            EXPECT_TRUE(completed);
            // A retry takes up the step that failed: after a bad manifest the version check is not
            // requested again.
            EXPECT_EQ(server.takePaths().at(0), file);
        }
    }
}

TEST_F(Update, NothingIsAcceptedWithoutTheKeyOrFromAnotherSigner) {
    for (const std::string& key : {std::string(), Signature::makeKeyPair().publicKey}) {
        boot();
        // Set after boot(), which applies the server's own key.
        Config::instance().UPDATE_PUBLIC_KEY = key;
        start();
        runToEnd();
        EXPECT_EQ(error, Downloader::proofError);
        EXPECT_FALSE(FileUtils::fileExists(std::string("script/server/") + checkFile));
    }
}

TEST_F(Update, EvenASignedControlFileCannotLeadOutOfTheDataFolder) {
    Manifest hostile = server.site.manifest();
    // The signature will be valid, so it is the check of the path that has to refuse this
    // manifest.
    hostile.rows.at(itemTable).file->path = "../escaped";
    server.site.writeSigned(manifestFile, hostile.text());
    for (int round = 0; round < 2; ++round) {
        boot();
        start();
        runToEnd();
        EXPECT_EQ(error, Downloader::proofError);
        // Prepares the second round, where the path leads out through the version of an installer.
        server.site.publishCheck("test", {VersionCheck::Outcome::Install, {"../../../1", 1, Digest::of("")}});
    }
    EXPECT_THAT(server.takePaths(), Each(Not(EndsWith(".txt"))));
}

TEST_F(Update, ARunThatEndsAfterAnyRequestIsCompletedByTheNext) {
    update();
    const Manifest first = server.site.manifest();
    publishSecondRelease();
    const files::TemporaryFolder backup;
    // The state after the first release, restored for each round so that every interruption starts
    // from the same device.
    fs::copy(device.path(), backup.path(), fs::copy_options::recursive);

    // Six requests make up the whole run: the check file and the manifest, each with its
    // signature, and the two changed files.
    for (std::size_t requests = 1; requests <= 6; ++requests) {
        SCOPED_TRACE(requests);
        fs::remove_all(device.path());
        fs::copy(backup.path(), device.path(), fs::copy_options::recursive);
        boot();
        start();
        std::size_t seen = 0;
        runUntil([&] { return (seen += server.takePaths().size()) >= requests; });

        std::size_t missing = 0;
        for (const auto& [key, row] : server.site.manifest().rows) {
            // Whatever is not yet the new file must be the complete first one, never something in
            // between.
            if (!row.file || digestOnDevice(*row.file) == row.file->digest) continue;
            EXPECT_EQ(digestOnDevice(*row.file), first.rows.at(key).file->digest) << key;
            ++missing;
        }
        const auto fetched = update();
        // The next run fetches the files that were still old and no others, so finished work is
        // not repeated.
        EXPECT_EQ(std::set(fetched.begin(), fetched.end()).size(), missing);
        expectUpToDate();
    }
}

TEST_F(Update, AnImageBundleComesOnFirstNeedAndIsTriedAgainAfterAFailure) {
    update();
    // The row of this key has no image part, which is answered as a failure.
    EXPECT_EQ(loadImage("UI/Bag"), "failed");
    server.inject(".txt", Fault::Altered);
    EXPECT_EQ(loadImage("UI/门/Gate"), "failed");
    server.heal();
    server.takePaths();

    int ready = 0;
    // The second request comes while the first is under way: there is one download, and one
    // callback has run when it is done.
    for (int request = 0; request < 2; ++request) upgrade().loadImageFile("UI/门/Gate", [&] { ++ready; }, {});
    runUntil([&] { return ready > 0; });
    EXPECT_EQ(ready, 1);
    EXPECT_THAT(server.takePaths(), SizeIs(1));

    update();
    // The next run finds the image recorded in the local manifest, so the load below needs no
    // request.
    EXPECT_TRUE(upgrade().Version().rows.at("UI/门/Gate").image);
    EXPECT_EQ(loadImage("UI/门/Gate"), "ready");
    EXPECT_THAT(server.takePaths(), IsEmpty());

    publishSecondRelease();
    update();
    EXPECT_EQ(loadImage("UI/门/Gate"), "ready");
    EXPECT_THAT(server.takePaths(), ElementsAre(EndsWith("_2.txt")));
}

TEST_F(Update, TheLoaderServesTheNewestTemplatesSoundsAndPicturesInTheSameRun) {
    // The release number serves as node name, picture width and sound length, so each check shows
    // which release was used.
    for (const int release : {1, 2}) {
        server.package.files["UI/Bag.xml"] =
            fmt::format(R"(<Node><Image name="gate{}" image="UI/门/Gate"/></Node>)", release);
        server.package.files["UI/门/Gate.png"] = Bitmap(release, 1).encodePng();
        server.package.files["Audio/dig.wav"] = silentWav(release);
        server.publish();
        update();
        Config::instance().PLATFORM = Platform::Android;
        Loader::init();

        EXPECT_EQ(Loader::audio("Audio/dig")->length, release);
        const auto& gate = Loader::load("UI/Bag").find<Image>(fmt::format("gate{}", release));
        // Loading the template requests nothing yet; the picture follows while the frames run.
        EXPECT_THAT(server.takePaths(), IsEmpty());
        runUntil([&] {
            // This clock stands still unless it is moved by hand.
            static_cast<SteppedClock&>(Clock::instance()).advance(0.001);
            return gate.isBound();
        });
        EXPECT_EQ(gate.sprite()->texture->width(), release);
        EXPECT_THAT(server.takePaths(), SizeIs(1));
    }
}

TEST_F(Update, TheStartOutcomeOfTheDevicesTrackFetchesNoManifestOnceThereAreFiles) {
    FileUtils::create("versionnumber", "stable\n");
    server.site.publishCheck("stable", {VersionCheck::Outcome::Start});
    // With nothing installed, the start outcome still leads to a full first install.
    EXPECT_THAT(update(), SizeIs(5));

    publishSecondRelease();
    boot();
    start();
    runToEnd();
    EXPECT_THAT(server.takePaths(), Each(StartsWith("ver/stable/")));
    EXPECT_EQ(loadImage("UI/门/Gate"), "ready");
    // The manifest on the device is still the first one, so version 1 of the picture is requested
    // although version 2 is published.
    EXPECT_THAT(server.takePaths(), ElementsAre(EndsWith("_1.txt")));
}

TEST_F(Update, WithoutFileDownloadTheShippedManifestIsTheIndex) {
    const files::TemporaryFolder package;
    // An empty package in place of the real one, so the shipped manifest is missing at first.
    context->emplace<Resources>(std::make_shared<FolderSource>(std::vector{package.path()}));
    Config::instance().SUPPORT_FILE_DOWNLOAD = false;
    start();
    EXPECT_THAT(error, HasSubstr("loading/Version.table"));

    server.site.shipInto(package.path());
    retry();
    // No frame is run after the retry: with everything at hand it completes within the call.
    EXPECT_TRUE(completed);
    EXPECT_EQ(loadImage("UI/门/Gate"), "ready");
    EXPECT_THAT(server.takePaths(), IsEmpty());
}

TEST_F(Update, RequestsForOnePathShareADownloadAndEachHearsOfIt) {
    std::string heard;
    const auto request = [&](std::string who, DownloadRequest wanted) {
        wanted.callback = [&heard, who] { heard += who + " ok, "; };
        wanted.errcall = [&heard, who](const std::string& text) { heard += who + " " + text + ", "; };
        Downloader::load(std::move(wanted));
    };
    // An exception from this callback must not keep the next requester of the same path from being
    // answered.
    Downloader::load({.path = checkFile,
                      .callback = [] { throw std::runtime_error("a careless caller"); },
                      .webHost = server.address()});
    request("a", {.path = checkFile});
    request("b", {.path = "x"});
    request("c", {.path = "x"});
    // The size differs from that of the real file, so the download arrives and is then refused.
    request("d", {.path = itemTable, .versoin = "1", .size = 99});
    request("e", {.path = "../x"});
    runUntil([&] { return heard.find("e path") != heard.npos; });
    EXPECT_EQ(heard, "a ok, b HTTP 404, c HTTP 404, d size error, e path error, ");
    // Six loads make three requests: the shared paths are fetched once and "../x" is refused
    // before it reaches the server.
    EXPECT_THAT(server.takePaths(), ElementsAre(checkFile, "x_.txt", "script/excel/Item.table_1.txt"));
}

} // namespace
} // namespace jade
