/*
 * Runs the client through its loading phase, from the version check to the entered game, and
 * checks the panel, the alerts and the files left on the device. Phone applies its settings in the
 * constructor but does not start the client, so a test can first prepare the server and the data
 * folder and then call start(). NewApplication adds a published installer package and an Installer
 * that records what it is offered. One test runs the client as a separate process instead, because
 * it has to be killed in the middle of its work.
 */
#include "loading/Loading.h"

#include "engine/device/Installer.h"
#include "engine/io/Digest.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "loading/Downloader.h"
#include "loading/LoadedList.h"
#include "loading/LoadingPanel.h"
#include "manager/UIManager.h"
#include "support/ClientTest.h"
#include "support/UpdateServer.h"
#include "utils/Loader.h"
#include "utils/TableStore.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace jade {
namespace {

using namespace testing;
using Fault = UpdateServer::Fault;
namespace fs = std::filesystem;

constexpr auto alertText = "Loading/Alert/Text";
constexpr auto alertButton = "Loading/Alert/Button";
constexpr auto statusLine = "Loading/Bg/Text";

// On a phone the same file is written at the start, as AFailedVersionCheckOffersARetry shows.
TEST_F(Started, TheDesktopKeepsNoUpdateTrack) {
    EXPECT_FALSE(FileUtils::fileExists("versionnumber"));
    EXPECT_FALSE(shown("Loading"));
}

TEST_F(Started, TheLoadingScreenShowsProgressAndAlerts) {
    // An update does not open a hidden panel, but its numbers are kept: the show() below displays
    // 3/4.
    LoadingPanel::update(-1, 3, 4);
    EXPECT_FALSE(shown("Loading"));
    LoadingPanel::show();
    EXPECT_EQ(text(statusLine), "加载进度:3/4");
    LoadingPanel::update(7, "a", "b", "读取");
    EXPECT_EQ(text(statusLine), "读取:a/b");
    // The progress of 7 given above is clamped to a full bar.
    EXPECT_EQ(node("Loading/Bg/Bar").get<Image>().fillAmount(), 1);

    LoadingPanel::alert("无事");
    click(alertButton);
    EXPECT_FALSE(shown("Loading/Alert"));
    EXPECT_TRUE(shown("Loading"));
}

TEST_F(Started, TheLoadingScreenGetsItsBackdropBackEvenFromAWindowThatIsGone) {
    // In the first round the effect still hangs under a living borrower. In the second it was a
    // child of a node that has been destroyed, and show() must still come up with one.
    for (const bool destroyed : {false, true}) {
        Node& borrower = build("<Node/>");
        borrower.addChild(LoadingPanel::getEffect());
        if (destroyed) borrower.destroy();
        LoadingPanel::show("进入");
        EXPECT_EQ(node("Loading").getChild(0).name(), "Effect");
        EXPECT_EQ(node("Loading").siblingIndex(), UIManager::canvas().childCount() - 1);
    }
}

/// A phone that has not started yet, and its update server.
class Phone : public ClientTest {
protected:
    Phone() {
        for (const auto& setting : settings()) set(setting);
    }

    // Kept as text because spawnClient passes the same list to another process as --set arguments.
    std::vector<std::string> settings() const {
        auto all = server.settings();
        all.push_back("PLATFORM=Android");
        return all;
    }

    // A failed ASSERT returns from this helper only, so the calling test goes on after a timeout.
    void awaitAlert() {
        ASSERT_TRUE(waitUntil([this] { return shown("Loading/Alert"); }, 60));
    }

    UpdateServer server;
};

TEST_F(Phone, AFailedVersionCheckOffersARetry) {
    start();
    // Without a versionnumber file the client writes the default track, whose name then appears in
    // the path ver/test/check.table.
    EXPECT_EQ(FileUtils::read("versionnumber"), "test");
    EXPECT_EQ(text(statusLine), "正在检查版本信息:0/1");
    awaitAlert();
    EXPECT_EQ(text(statusLine), "网络故障HTTP 404:0/0");
    EXPECT_EQ(text(alertText), "版本文件更新失败，请检查网络,是否重试！错误信息:HTTP 404");
    EXPECT_EQ(text(alertButton), "重 试");

    // The signature is valid but the text breaks off, so this time the content is at fault and not
    // the network.
    server.site.writeSigned("ver/test/check.table", "outcome = ");
    click(alertButton);
    awaitAlert();
    EXPECT_THAT(text(alertText), EndsWith("错误信息:更新版本文件失败"));
}

struct RefusingInstaller : Installer {
    std::string install(const fs::path& package, Mode mode) override {
        offers.emplace_back(files::read(package).value(), mode);
        // An empty answer means accepted. With refusals at 1 the first call is refused and the
        // second accepted; the counter then runs on below zero, which changes nothing.
        return refusals-- > 0 ? "no room" : "";
    }
    int refusals = 0;
    std::vector<std::pair<std::string, Mode>> offers;
};

class NewApplication : public Phone {
protected:
    NewApplication() {
        // Has to exist before start(), or the client would follow the track "test" and not find
        // this installer.
        FileUtils::create("versionnumber", "beta");
        server.site.publishInstaller("beta", "1.2", package);
    }

    // One MiB in two different halves, so a download resumed at the wrong offset would not compare
    // equal.
    const std::string package = std::string(1 << 19, 'a') + std::string(1 << 19, 'b');
    RefusingInstaller& installer = context().emplace<Installer, RefusingInstaller>();
    const std::string savedAs = FileUtils::dataFolder() / "script/server/1.2game.apk";
};

TEST_F(NewApplication, ReachesTheInstallerOnlyWholeAndVerified) {
    // An altered package arrives in full but fails its digest. It must not serve as the base of
    // the next attempt, which starts from nothing and is cut at half.
    server.inject(".apk", Fault::Altered);
    start();
    awaitAlert();
    EXPECT_EQ(text(alertText), "下载游戏安装包失败，是否重试！错误信息:digest error");

    server.inject(".apk", Fault::Cut);
    click(alertButton);
    awaitAlert();
    EXPECT_EQ(text(statusLine), "下载新版本安装包:0.50 MB/1.00 MB");
    EXPECT_THAT(installer.offers, IsEmpty());

    server.heal();
    installer.refusals = 1;
    click(alertButton);
    awaitAlert();
    // 524288 is 1 << 19, the half that the cut attempt left behind; only the rest is requested.
    EXPECT_EQ(server.takeRequests().back().range, "bytes=524288-");
    // The refusal in normal mode leads to a second offer of the same bytes in the alternative
    // mode.
    EXPECT_TRUE(installer.offers == (decltype(installer.offers){{package, Installer::Mode::Normal},
                                                                {package, Installer::Mode::Alternative}}));
    EXPECT_EQ(text(alertText), "如遇错误,请手动安装,APK目录:" + savedAs);

    EXPECT_EQ(text(alertButton), "确 定");
    click(alertButton);
    // Gives the client time to enter the game by mistake before the checks below.
    wait(1);
    EXPECT_TRUE(shown("Loading"));
    EXPECT_FALSE(find("uiLayer")) << "the game is not entered";
    EXPECT_EQ(FileUtils::read("versionnumber"), "beta");
}

TEST_F(NewApplication, ThatIsRefusedTwiceIsLeftToThePlayer) {
    installer.refusals = 2;
    start();
    awaitAlert();
    EXPECT_EQ(text(alertText),
              "安装游戏失败，请检查手机内存或联系客服！APK目录:" + savedAs + "错误信息:no room");
}

/// The real client in a process of its own, with nothing to do but to wait for its update.
pid_t spawnClient(const fs::path& dataFolder, const std::vector<std::string>& settings,
                  const fs::path& commands) {
    std::vector<std::string> words{packageFolder().parent_path() / "bin/drive", "--data-dir", dataFolder};
    for (const auto& setting : settings) words.insert(words.end(), {"--set", setting});
    // Filled only once words is complete, since a growing vector would move its strings and leave
    // these pointers dangling.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    // posix_spawn finds the end of the argument list by this null pointer.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, commands.c_str(), O_RDONLY, 0);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&streams, output, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // Checked after the file actions are destroyed, so they are released on failure too.
    // posix_spawn returns its error and does not report it through errno.
    ensure(error == 0, "cannot run {}", words[0]);
    return child;
}

TEST_F(Phone, KilledAgainAndAgainItNeverHoldsACorruptFile) {
    constexpr int fileCount = 40;
    const auto content = [](int file) {
        // The length differs from file to file, so a file that holds another one's content is
        // noticed.
        return fmt::format("value = '{}'", std::string(50'000 + file, 'x'));
    };
    const auto onDevice = [](int file) { return fmt::format("script/excel/{}.table", file); };
    for (int file = 0; file < fileCount; ++file) {
        server.package.files[fmt::format("excel/{}.table", file)] = content(file);
        FileUtils::create(onDevice(file), "old");
    }
    server.publish();
    // One file stays out of reach, so that no run can end by itself.
    server.inject("/0.table_1.txt", Fault::Cut);
    FileUtils::create("commands", "wait 600\n");

    for (int round = 0; round < 10; ++round) {
        // Drops what the previous round's client requested, so the count below starts at zero.
        server.takeRequests();
        const pid_t child =
            spawnClient(FileUtils::dataFolder(), settings(), FileUtils::dataFolder() / "commands");
        // After ever more requests, and ever further into the one that follows.
        for (std::size_t seen = 0; std::cmp_less_equal(seen, round); seen += server.takeRequests().size()) {
            // With WNOHANG, waitpid answers 0 as long as the child is running.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the client ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // Round 0 kills right after the first request is seen; round 9 waits for ten requests and
        // another 1350 microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(150 * round));
        kill(child, SIGKILL);
        // Reaps the child and makes sure that it is gone before its files are read.
        waitpid(child, nullptr, 0);

        const LoadedList list =
            LoadedList::parse(FileUtils::read("script/loading/LoadedList.table").value_or(""));
        for (int file = 0; file < fileCount; ++file) {
            const auto held = FileUtils::read(onDevice(file));
            // New content may be missing from the list, which costs another look at most. Old
            // content that is listed would be wrong, because the next run would take the file for
            // up to date.
            EXPECT_TRUE(held == content(file) || (held == "old" && !list.versionOf(onDevice(file)))) << file;
        }
    }

    server.heal();
    bool completed = false;
    // The last run happens in this process, on the folder that the killed clients left behind.
    Downloader::init();
    Loading::init([&] { completed = true; });
    ASSERT_TRUE(waitUntil([&] { return completed; }, 60));
    for (int file = 0; file < fileCount; ++file)
        EXPECT_TRUE(FileUtils::read(onDevice(file)) == content(file)) << file;
}

TEST_F(Phone, TheWholePackageInstallsAndWhatChangedIsUsedInTheSameRun) {
    const auto shipped = FileSource::package();
    MemorySource release(shipped);
    // The added value and the new files tell the release from the shipped package. The lock
    // picture has the bytes of glow, so its sprite can be compared with the built-in one further
    // down.
    release.files = {
        {"excel/Define.table", "added = {val = 7},\n" + shipped->read("excel/Define.table").value()},
        {"map/new.table", "width = 3"},
        {"Audio/new.wav", shipped->read("Audio/Equip.wav").value()},
        {"UI/Prefab/New.xml", R"(<Node><Image name="mark" image="UI/Skin/lock"/></Node>)"},
        {"UI/Skin/lock.png", shipped->read("UI/Skin/glow.png").value()},
    };
    server.site.publishFiles(release);
    server.site.publishCheck("test", {VersionCheck::Outcome::Update});

    start();
    EXPECT_TRUE(node("Loading/Effect/RawImage").get<RawImage>().texture());
    ASSERT_TRUE(waitUntil([this] { return find("uiLayer") && !shown("Loading"); }, 3600));

    EXPECT_EQ(TableStore::literal("Define")["added"]["val"], Literal(7));
    EXPECT_EQ(Resources::instance().read("map/new.table"), "width = 3");
    EXPECT_TRUE(Loader::audio("Audio/new"));

    const FileRecord picture = *server.site.manifest().rows.at("UI/Skin/lock").image;
    // The prefab is usable at once; its picture is fetched on first need and bound later.
    Image& mark = Loader::load("UI/Prefab/New").find<Image>("mark");
    ASSERT_TRUE(waitUntil([&] { return mark.isBound(); }, 3600));
    EXPECT_EQ(Digest::of(FileUtils::read(picture.path).value()), picture.digest);
    EXPECT_EQ(mark.sprite()->area.size(), Loader::builtIn().sprite("UI/Skin/glow")->area.size());

    LoadingPanel::show();
    EXPECT_TRUE(node("Loading/Effect/RawImage").get<RawImage>().texture())
        << "the art comes back after a hide";
}

} // namespace
} // namespace jade
