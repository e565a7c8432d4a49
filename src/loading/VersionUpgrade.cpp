/*
 * Runs the update as a chain of callbacks: the version check chooses between installing a package,
 * fetching the manifest and starting with what is there. compareWith holds the new manifest
 * against the local one and the loaded-files list, and the files that differ are downloaded one at
 * a time, in passes that repeat until none has failed. finish then folds the downloads into the
 * local manifest and completes. The index in remote_ has to be set before loadImageFile or a path
 * lookup can find anything; image bundles share the list and the comparison, but come on request.
 */
#include "loading/VersionUpgrade.h"

#include "Config.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/io/FileSource.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Resources.h"
#include "loading/BundleLayout.h"
#include "loading/Downloader.h"
#include "loading/VersionCheck.h"

#include <algorithm>

namespace jade {

namespace {

/// Stands in for the version-check file's size while the server has not told it.
constexpr std::int64_t assumedCheckSize = 10240;

// Turns a Failure into a logged warning and nullopt, so a damaged manifest on the device counts
// the same as an absent one. Other exceptions pass through.
template <class File>
std::optional<File> parsed(std::string_view text) {
    try {
        return File::parse(text);
    } catch (const Failure& failure) {
        Log::warning("[VersionUpgrade] {}", failure.what());
        return std::nullopt;
    }
}

std::optional<Manifest> storedManifest(std::string_view file) {
    const auto text = FileUtils::read(file);
    return text ? parsed<Manifest>(*text) : std::nullopt;
}

std::optional<Manifest> shippedManifest() {
    // Not through the overlay, where the local manifest has the same name.
    const auto text = Resources::instance().source()->read(BundleLayout::shippedManifest);
    return text ? parsed<Manifest>(*text) : std::nullopt;
}

/// The file may have been written by hand, with a line break at its end.
std::string updateTrack() {
    std::string track = FileUtils::read(Config::instance().VERSION_NUM).value_or(VersionCheck::defaultTrack);
    // For "test\r\n" the last kept character is at 3 and the erase starts at 4. For blanks alone,
    // npos + 1 wraps to 0 and nothing remains.
    track.erase(track.find_last_not_of(" \r\n") + 1);
    return track;
}

const FileRecord* recordOf(const Manifest& manifest, std::string_view key,
                           std::optional<FileRecord> ManifestRow::*half) {
    const ManifestRow* row = manifest.find(key);
    return row && row->*half ? &*(row->*half) : nullptr;
}

void download(const FileRecord& record, Callback<> callback, Callback<const std::string&> errcall) {
    Downloader::load({.path = record.path,
                      .callback = std::move(callback),
                      .errcall = std::move(errcall),
                      .versoin = std::to_string(record.version),
                      .size = record.size,
                      .digest = record.digest});
}

} // namespace

std::string megabytes(double bytes) {
    return fmt::format("{:.2f} MB", bytes / (1 << 20));
}

void VersionUpgrade::init(Callbacks callbacks) {
    if (running_) return;
    callbacks_ = std::move(callbacks);
    if (!Config::instance().SUPPORT_FILE_DOWNLOAD) return startFromPackage();
    running_ = true;
    local_ = {};
    // The index stays empty until a manifest arrives, so lookups made meanwhile find nothing from
    // an earlier run.
    setIndex({});
    fetchVersionCheck();
}

void VersionUpgrade::startFromPackage() {
    auto manifest = shippedManifest();
    if (!manifest)
        return onControlFileError(&VersionUpgrade::startFromPackage,
                                  fmt::format("the package has no {}", BundleLayout::shippedManifest));
    useInstalled(std::move(*manifest));
    complete();
}

void VersionUpgrade::useInstalled(Manifest manifest) {
    local_ = manifest;
    loadedList_ = LoadedList::open(Config::instance().LOADED_LIST);
    setIndex(std::move(manifest));
}

void VersionUpgrade::fetchVersionCheck() {
    Downloader::loadControlFile(
        VersionCheck::pathOf(updateTrack()), {this, &VersionUpgrade::onVersionCheck},
        {this, &VersionUpgrade::onControlFileError, &VersionUpgrade::fetchVersionCheck},
        {this, &VersionUpgrade::onCheckProgress});
}

void VersionUpgrade::onCheckProgress(std::int64_t loaded, std::int64_t total) {
    // An unknown total counts as 10240 bytes, so 5120 loaded give 0.5 and "50"; the cap holds the
    // rate at 1 when the file turns out larger.
    const double rate = std::min(1.0, static_cast<double>(loaded) / (total > 0 ? total : assumedCheckSize));
    callbacks_.progressCall(rate, std::to_string(static_cast<int>(rate * 100)), "100", "版本检查");
}

// A text that cannot be parsed is reported like a failed fetch, with the same way to retry.
// Install ends the chain here: it calls apkCall and not completeCall.
void VersionUpgrade::onVersionCheck(const std::string& text) {
    const auto check = parsed<VersionCheck>(text);
    if (!check)
        return onControlFileError(&VersionUpgrade::fetchVersionCheck, std::string(Downloader::proofError));
    switch (check->outcome) {
    case VersionCheck::Outcome::Install: return callbacks_.apkCall(check->package);
    case VersionCheck::Outcome::Update: return fetchManifest();
    case VersionCheck::Outcome::Start: return startAtOnce();
    }
}

// The index is then the manifest of the last update: the local one lacks the images that were never fetched.
// A device that holds no whole set of files has nothing to start with, and updates after all.
void VersionUpgrade::startAtOnce() {
    const Config& config = Config::instance();
    if (auto last = storedManifest(config.PATH_SERVER_STORAGE + config.VERSION_LUA))
        return compareWith(std::move(*last)).empty() ? complete() : fetchManifest();
    auto shipped = shippedManifest();
    if (!shipped) return fetchManifest();
    useInstalled(std::move(*shipped));
    complete();
}

void VersionUpgrade::fetchManifest() {
    Downloader::loadControlFile(Config::instance().VERSION_LUA, {this, &VersionUpgrade::onManifest},
                                {this, &VersionUpgrade::onControlFileError, &VersionUpgrade::fetchManifest});
}

void VersionUpgrade::onManifest(const std::string& text) {
    auto manifest = parsed<Manifest>(text);
    if (!manifest)
        return onControlFileError(&VersionUpgrade::fetchManifest, std::string(Downloader::proofError));
    beginPass(compareWith(std::move(*manifest)));
}

// Nothing is retried from here: the fetch goes along as a callback, and the update rests until the
// receiver calls it.
void VersionUpgrade::onControlFileError(void (VersionUpgrade::*fetch)(), const std::string& error) {
    callbacks_.errcall(error, {this, fetch});
}

// Rows without a file half are left out of the answer, so missing image bundles do not hold up the
// start.
std::vector<FileRecord> VersionUpgrade::compareWith(Manifest manifest) {
    const Config& config = Config::instance();
    local_ = storedManifest(config.VERSION_LUA).value_or(Manifest());
    loadedList_ = LoadedList::open(config.LOADED_LIST);
    setIndex(std::move(manifest));

    std::vector<FileRecord> changed;
    // Both are in the order of their keys, so each local row is found by walking along.
    auto localRow = local_.rows.begin();
    // With local keys a and c and remote keys b and c, b skips a, stops at c and counts as absent;
    // c then matches. The iterator never goes back, which is why both maps need the same order.
    for (const auto& [key, row] : remote_.rows) {
        while (localRow != local_.rows.end() && localRow->first < key) ++localRow;
        // A local row may hold an image alone, which says nothing of the file.
        const bool isLocal = localRow != local_.rows.end() && localRow->first == key && localRow->second.file;
        const FileRecord* info = isLocal ? &*localRow->second.file : nullptr;
        if (row.file && isVersionChange(*row.file, info, loadedList_)) changed.push_back(*row.file);
    }
    return changed;
}

// The newer of the two sources decides, and the list wins a tie. With local 5 and listed 7, a
// remote 7 is present by the list; with local 5 and nothing listed, version and size must both
// match. When neither knows the file, the empty optional differs from every version, so the file
// is due.
bool VersionUpgrade::isVersionChange(const FileRecord& remoteInfo, const FileRecord* info,
                                     const LoadedList& loadedList) {
    const auto listed = loadedList.versionOf(remoteInfo.path);
    if (info && (!listed || *listed < info->version))
        return info->version != remoteInfo.version || info->size != remoteInfo.size;
    return listed != remoteInfo.version;
}

// The totals are those of this pass alone, so a pass over failed files starts its progress at 0
// again.
void VersionUpgrade::beginPass(std::vector<FileRecord> records) {
    pass_ = {.waiting = std::move(records)};
    for (const FileRecord& record : pass_.waiting) pass_.totalBytes += static_cast<double>(record.size);
    downloadNext();
}

void VersionUpgrade::downloadNext() {
    // beginPass takes its records by value, so the failed ones have left pass_ before it is
    // assigned anew.
    if (pass_.waiting.empty()) return pass_.failed.empty() ? finish() : beginPass(std::move(pass_.failed));
    const FileRecord record = std::move(pass_.waiting.back());
    pass_.waiting.pop_back();
    download(record, {this, &VersionUpgrade::onFileLoaded, record},
             {this, &VersionUpgrade::onFileError, record});
}

void VersionUpgrade::onFileLoaded(const FileRecord& record) {
    loadedList_.add(record);
    pass_.loadedBytes += static_cast<double>(record.size);
    showPass({});
    downloadNext();
}

void VersionUpgrade::onFileError(const FileRecord& record, const std::string& error) {
    // The passes go on for as long as it takes, so each failure is logged only once.
    const std::string line = fmt::format("[VersionUpgrade] {}: {}", record.path, error);
    if (loggedFailures_.insert(line).second) Log::write(LogLevel::Warning, line);
    pass_.failed.push_back(record);
    showPass(fmt::format("ErrorCount:{}", pass_.failed.size()));
    downloadNext();
}

void VersionUpgrade::showPass(std::string_view caption) {
    // A pass of empty files has no bytes to divide by and shows as done.
    const double rate = pass_.totalBytes > 0 ? pass_.loadedBytes / pass_.totalBytes : 1;
    callbacks_.progressCall(rate, megabytes(pass_.loadedBytes), megabytes(pass_.totalBytes), caption);
}

// fold stands first in the condition, so it runs whether or not the file exists; the second test
// covers a device with nothing new but no local manifest yet.
void VersionUpgrade::finish() {
    const std::string& file = Config::instance().VERSION_LUA;
    // If the write fails, the loaded-files list still knows all, and the next finish tries again.
    if (fold() || !FileUtils::fileExists(file)) FileUtils::create(file, local_.text());
    complete();
}

bool VersionUpgrade::fold() {
    bool changed = false;
    for (const auto& [key, row] : remote_.rows) {
        for (const auto half : {&ManifestRow::file, &ManifestRow::image}) {
            if (!(row.*half) || !loadedList_.holds(*(row.*half))) continue;
            auto& held = local_.rows[key].*half;
            if (held == row.*half) continue;
            held = row.*half;
            changed = true;
        }
    }
    return changed;
}

void VersionUpgrade::complete() {
    running_ = false;
    callbacks_.completeCall();
}

// byPath_ holds views and pointers into remote_, so it is emptied before the old manifest goes and
// filled only after the new one is in place. Map nodes keep their address, so the pointers last
// until the next call. The bundle states go too, as they were judged by the old records.
void VersionUpgrade::setIndex(Manifest manifest) {
    byPath_.clear();
    imageStates_.clear();
    remote_ = std::move(manifest);
    byPath_.reserve(2 * remote_.rows.size());
    for (const auto& [key, row] : remote_.rows) {
        if (row.file) byPath_[row.file->path] = &*row.file;
        if (row.image) byPath_[row.image->path] = &*row.image;
    }
}

const FileRecord* VersionUpgrade::path2info(std::string_view path) const {
    const auto found = byPath_.find(path);
    return found == byPath_.end() ? nullptr : found->second;
}

// The path is looked up as a row's key, not through byPath_. The comparison is made while the
// state is NotStarted; after that the state alone answers.
void VersionUpgrade::loadImageFile(std::string_view path, KeyCallback callback, KeyCallback errcall) {
    const std::string key(path);
    const FileRecord* image = recordOf(remote_, key, &ManifestRow::image);
    if (!image) return errcall(key);

    ImageState& state = imageStates_[key];
    if (state == ImageState::NotStarted) {
        const bool changed = isVersionChange(*image, recordOf(local_, key, &ManifestRow::image), loadedList_);
        state = changed ? ImageState::Downloading : ImageState::Ready;
        if (changed)
            download(*image, {this, &VersionUpgrade::onLoadImageFile, key, *image, callback},
                     {this, &VersionUpgrade::onLoadImageFileError, key, errcall});
    }
    if (state == ImageState::Ready) callback(key);
}

void VersionUpgrade::onLoadImageFile(const std::string& key, const FileRecord& record,
                                     const KeyCallback& callback) {
    imageStates_[key] = ImageState::Ready;
    loadedList_.add(record);
    callback(key);
}

void VersionUpgrade::onLoadImageFileError(const std::string& key, const KeyCallback& errcall,
                                          const std::string& error) {
    // Back to the start, so that the next request downloads again instead of waiting for an
    // answer.
    imageStates_[key] = ImageState::NotStarted;
    Log::error("[VersionUpgrade] onLoadImageFileError:{} ({})", error, key);
    errcall(key);
}

} // namespace jade
