#include "Config.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

#include <fstream>

namespace jade {
namespace {

using namespace testing;

class Settings : public Test {
protected:
    Settings() {
        Log::instance().toStandardError = false;
        Log::instance().onLine.add([this](LogLevel, std::string_view line) { (log += line) += '\n'; });
    }
    ~Settings() override { std::filesystem::remove(file); }

    Context context;
    Config& config = Config::instance();
    std::string log;
    const std::filesystem::path file = TempDir() + fmt::format("jadegate-settings-{}", getpid());
};

TEST_F(Settings, AFileSetsEachKindOfValueAndNamesItsBadLine) {
    std::ofstream(file) << "# Phones\n\nPLATFORM = Ios\r\nSERVER_PORT=4000\nUSE_SDK=true\n"
                           "PATH_WEB=http://files/a=b\nPATH_SERVER_DIR=got\nCHANNEL_ID=many\n";
    EXPECT_THAT([&] { config.readFile(file); }, ThrowsMessage<Failure>(HasSubstr(":8: CHANNEL_ID")));
    config.finishLoading();
    EXPECT_EQ(config.PLATFORM, Platform::Ios);
    EXPECT_EQ(config.SERVER_PORT, 4000);
    EXPECT_TRUE(config.USE_SDK);
    EXPECT_EQ(config.PATH_WEB, "http://files/a=b/");
    EXPECT_EQ(config.PATH_SERVER_STORAGE, "script/got/");
}

TEST_F(Settings, WhatIsRefusedChangesNothing) {
    const auto before = config.listing();
    for (const auto* bad :
         {"PLATFORM", "PLATFROM=Ios", "PLATFORM=Linux", "TEST=yes", "SERVER_PORT=65536", "SERVER_PORT=80x",
          "SERVER_PORT=", "VERSION_NUM=../track", "LOADED_LIST=/etc/list"})
        EXPECT_THROW(config.set(bad), Failure) << bad;
    EXPECT_THROW(config.readFile(file), Failure);
    EXPECT_EQ(config.listing(), before);
}

TEST_F(Settings, SecretsReachNeitherTheLogNorTheListing) {
    for (const auto* name : {"DEV_TOKEN", "VOICE_KEY", "VOICE_SECRET", "UPDATE_PUBLIC_KEY"})
        config.set(fmt::format("{}=sesame", name));
    config.set("PATH_WEB=http://me:sesame@files/");
    config.set("STATISTICS_ADDRESS=https://stats/report?id=7&key=sesame");
    config.finishLoading();
    EXPECT_THAT(log, AllOf(HasSubstr("SERVER_PORT=16667"), HasSubstr("@files/"), HasSubstr("report?id="),
                           Not(HasSubstr("sesame"))));
    EXPECT_THAT(config.listing(), Not(HasSubstr("sesame")));

    std::ofstream(file) << config.listing();
    config.readFile(file);
    EXPECT_THAT((std::array{config.DEV_TOKEN, config.PATH_WEB, config.STATISTICS_ADDRESS}),
                ElementsAre("sesame", "http://me:sesame@files/", "https://stats/report?id=7&key=sesame"));
}

TEST_F(Settings, TheTestSwitchOverridesThePlatformAndTheServers) {
    config.set("TEST=true");
    config.set("TEST_SERVER=http://lab:81");
    config.finishLoading();
    EXPECT_EQ(config.PLATFORM, Platform::Android);
    EXPECT_THAT((std::array{config.PATH_WEB, config.PATH_WEB_VER}), Each("http://lab:81/"));
    EXPECT_FALSE(config.SUPPORT_FILE_DOWNLOAD || config.SUPPORT_DOWNLOAD_ADDITIONAL_EXTENSIONS);
}

} // namespace
} // namespace jade
