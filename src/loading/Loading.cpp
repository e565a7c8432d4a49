/*
 * Runs the update at start-up and shows its course on the loading screen. init() stores the
 * caller's callback and starts VersionUpgrade, which reports through onComplete(), onError() or
 * onApkUpgrade(). Completion puts the downloaded files over the package's and hands control back.
 * A new application goes through Downloader to install() instead, and that path ends in an alert.
 */
#include "loading/Loading.h"

#include "Config.h"
#include "engine/device/Installer.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Resources.h"
#include "loading/BundleLayout.h"
#include "loading/Downloader.h"
#include "loading/LoadingPanel.h"
#include "loading/VersionUpgrade.h"

namespace jade {

void Loading::init(Callback<> completeCall) {
    Loading* self = &instance();
    // Stored before the upgrade starts, so it is in place however soon onComplete() runs.
    self->completeCall_ = std::move(completeCall);
    LoadingPanel::init();
    LoadingPanel::show();
    LoadingPanel::update(0, 0, 1, "正在检查版本信息");

    const auto showProgress = [](double rate, std::string_view current, std::string_view total,
                                 std::string_view text) { LoadingPanel::update(rate, current, total, text); };
    VersionUpgrade::instance().init({.completeCall = {self, &Loading::onComplete},
                                     .progressCall = showProgress,
                                     .apkCall = {self, &Loading::onApkUpgrade},
                                     .errcall = {self, &Loading::onError}});
}

void Loading::onComplete() {
    LoadingPanel::hide();
    // Only now, so that no downloaded file can keep the update that would mend it from running.
    Resources::instance().overlay(FileUtils::dataFolder() / BundleLayout::scriptFolder);
    completeCall_();
}

void Loading::onError(const std::string& error, const Callback<>& retry) {
    LoadingPanel::update(0, 0, 0, "网络故障" + error);
    LoadingPanel::alert("版本文件更新失败，请检查网络,是否重试！错误信息:" + error, retry);
}

void Loading::onApkUpgrade(const InstallerPackage& package) {
    // Kept as a member, because a retry, the progress display and install() all need it later.
    package_ = package;
    downloadPackage();
}

// Also serves as the retry. A download that broke off goes on from its partial file, while one
// with a wrong size or digest begins again.
void Loading::downloadPackage() {
    const Config& config = Config::instance();
    Downloader::load(
        {.path = packageName(),
         .callback = {this, &Loading::install},
         .errcall = {this, &Loading::onPackageError},
         .saveDir = config.PATH_SERVER_STORAGE,
         .size = package_.size,
         .digest = package_.digest,
         .webHost = config.PATH_WEB_VER,
         .progressCallback = {this, [this](std::int64_t loaded, std::int64_t) { onPackageProgress(loaded); }},
         .resumeBroken = true});
}

void Loading::onPackageProgress(std::int64_t loadedBytes) {
    const auto loaded = static_cast<double>(loadedBytes);
    const auto total = static_cast<double>(package_.size);
    // Takes the total from the package, as the downloader's may be 0 while unknown. A size of 0
    // shows a full bar and avoids a division by zero.
    LoadingPanel::update(total > 0 ? loaded / total : 1, megabytes(loaded), megabytes(total),
                         "下载新版本安装包");
}

void Loading::onPackageError(const std::string& error) {
    LoadingPanel::alert("下载游戏安装包失败，是否重试！错误信息:" + error, {this, &Loading::downloadPackage});
}

void Loading::install() {
    const auto file = FileUtils::locate(Config::instance().PATH_SERVER_STORAGE + packageName()).value();
    std::string error = Installer::instance().install(file, Installer::Mode::Normal);
    // An empty error means success, so the second mode is tried only after the first failed, and
    // its result replaces the first error.
    if (!error.empty()) error = Installer::instance().install(file, Installer::Mode::Alternative);

    const std::string outcome =
        error.empty()
            ? "如遇错误,请手动安装,APK目录:" + file.string()
            : "安装游戏失败，请检查手机内存或联系客服！APK目录:" + file.string() + "错误信息:" + error;
    LoadingPanel::alert(outcome, {}, "确 定");
}

// Download and install must agree on this name. Version "1.2" and PATH_APK "_x.apk" give
// "1.2_x.apk", so partial files of different versions stay apart.
std::string Loading::packageName() const {
    return package_.version + Config::instance().PATH_APK;
}

} // namespace jade
