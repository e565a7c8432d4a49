#pragma once

#include "engine/core/Context.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jade {

/// `Windows` is the desktop build, on every desktop system. The other two take the phone road: they update
/// first, and find their resources through the manifest.
enum class Platform { Windows, Android, Ios };

/// Declares a field of Config and enters it in the table that sets, lists and logs the settings.
#define JADE_SETTING(Type, name, initial, ...)                                                               \
    Type name = declare<Type>(#name, &Config::name, initial, __VA_ARGS__)

/// The client's settings. They are given at start-up, and only read from then on.
class Config : public Singleton<Config> {
    enum class Kind {
        Plain,
        Secret,    ///< Never logged, listed or quoted in an error.
        BaseUrl,   ///< Paths are appended to it, so it is empty or ends in "/".
        SubFolder, ///< Likewise, and stays inside the data folder.
        SubPath,   ///< Stays inside the data folder.
    };
    using Field = std::variant<bool Config::*, int Config::*, std::uint16_t Config::*, std::string Config::*,
                               Platform Config::*>;
    struct Setting {
        std::string_view name;
        Field field;
        std::string_view description;
        Kind kind;
    };
    std::vector<Setting> settings_; // Before the fields, which fill it.

public:
    // clang-format off
    JADE_SETTING(Platform, PLATFORM, Platform::Windows,
                 "Windows (any desktop), Android or Ios; the last two update before they play");
    JADE_SETTING(std::string, PATH_DATA, "",
                 "the folder that holds every file the client writes; empty for the user's own");
    JADE_SETTING(bool, TEST, false,
                 "run as Android against TEST_SERVER, with no file update and no version suffix");
    JADE_SETTING(std::string, TEST_SERVER, "http://127.0.0.1:8080/",
                 "the update and file server while TEST is on", Kind::BaseUrl);

    JADE_SETTING(std::uint16_t, SERVER_PORT, 16667, "the game servers' port");
    JADE_SETTING(std::string, STATISTICS_ADDRESS, "",
                 "the server that takes the install report; none is sent when it is empty");
    JADE_SETTING(bool, USE_SDK, false, "log in and pay through the channel SDK");
    JADE_SETTING(int, CHANNEL_ID, 0, "the distribution channel's number");
    JADE_SETTING(std::string, CHANNEL_NAME, "", "the distribution channel's name");
    JADE_SETTING(std::string, SDK_BRIDGE_CLASS, "com.jadegate.ChannelBridge",
                 "the Android class that takes the channel SDK's calls");
    JADE_SETTING(std::string, PUBLISHING_NOTICE, "著作权人：玉门工作室  出版单位：待填\\n批准文号：待填  出版物号：待填  备案号：待填",
                 "the two lines at the foot of the login window, on the channels that must show them");
    JADE_SETTING(std::string, DEV_TOKEN, "0123456789abcdef0123456789abcdef",
                 "the login token sent while the channel SDK is off", Kind::Secret);
    JADE_SETTING(std::string, VOICE_KEY, "", "the voice chat's application key", Kind::Secret);
    JADE_SETTING(std::string, VOICE_SECRET, "", "the voice chat's application secret", Kind::Secret);

    JADE_SETTING(std::string, PATH_WEB_VER, "",
                 "the update server: version check, manifest, installers, server list, announcements",
                 Kind::BaseUrl);
    JADE_SETTING(std::string, PATH_WEB, "", "the file server: changed files and image bundles", Kind::BaseUrl);
    JADE_SETTING(std::string, UPDATE_PUBLIC_KEY, "",
                 "the update server's Ed25519 key, in hexadecimal; without it no control file is accepted",
                 Kind::Secret);
    JADE_SETTING(bool, SUPPORT_FILE_DOWNLOAD, true,
                 "phones update their files at start; otherwise the shipped manifest is the index");
    JADE_SETTING(bool, SUPPORT_DOWNLOAD_ADDITIONAL_EXTENSIONS, true,
                 "addresses on the file server carry the version suffix");
    JADE_SETTING(std::string, DOWNLOAD_ADDITIONAL_EXTENSIONS, "_%s.txt",
                 "the version suffix; the file's version stands in place of %s");
    JADE_SETTING(std::string, PATH_SERVER_DIR, "server", "the download folder's name", Kind::SubPath);
    JADE_SETTING(std::string, PATH_SERVER_STORAGE, "script/server/",
                 "the download folder, in the data folder; follows PATH_SERVER_DIR unless set", Kind::SubFolder);
    JADE_SETTING(std::string, PATH_APK, "game.apk", "what follows the version in an installer's file name",
                 Kind::SubPath);
    JADE_SETTING(std::string, VERSION_NUM, "versionnumber", "the file that names this device's update track",
                 Kind::SubPath);
    JADE_SETTING(std::string, VERSION_CHECK, "check.table", "the version-check file's name", Kind::SubPath);
    JADE_SETTING(std::string, VERSION_LUA, "script/loading/Version.table",
                 "the manifest's path, on the update server and in the data folder", Kind::SubPath);
    JADE_SETTING(std::string, LOADED_LIST, "script/loading/LoadedList.table",
                 "the list of downloaded files, in the data folder", Kind::SubPath);
    JADE_SETTING(std::string, SERVER_LIST, "servers.table", "the server list's path on the update server",
                 Kind::SubPath);
    JADE_SETTING(std::string, TABLE_CACHE_EXTENSION, ".table",
                 "the extension of the files that keep a zone's table overrides", Kind::SubPath);
    // clang-format on

    static bool isPhone() { return instance().PLATFORM != Platform::Windows; }

    /// Takes "NAME=VALUE". Throws a Failure, worded for the user, on an unknown name or a bad value.
    void set(std::string_view assignment);
    /// Takes one "NAME=VALUE" a line. Blank lines and lines that begin with "#" are skipped.
    void readFile(const std::filesystem::path& file);
    /// Applies the test switch, then writes the settings to the log.
    void finishLoading();
    /// Every setting with its value and description, in the form that `readFile` takes.
    std::string listing() const;

private:
    template <class T>
    T declare(std::string_view name, T Config::*field, T initial, std::string_view description,
              Kind kind = Kind::Plain) {
        settings_.push_back({name, field, description, kind});
        return initial;
    }
    static std::string checkedText(const Setting& setting, std::string_view text);
    std::string valueText(const Setting& setting) const;
    /// The value with whatever may be secret in it hidden.
    std::string shownValue(const Setting& setting) const;
};

#undef JADE_SETTING

} // namespace jade
