/*
 * Keeps a published release on disk: content files, and the signed files that tell clients what is
 * current. Publishing compares each built file with the previous manifest, raises the version
 * where something differs and writes what the disk lacks. The manifest is replaced after that, so
 * a run that breaks off leaves the former one in force. Content files and installer packages carry
 * no signature of their own; their digests stand in a signed manifest or check. Shipping goes the
 * other way, from the manifest to the files it names.
 */
#include "publish/Site.h"

#include "Config.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Signature.h"
#include "loading/BundleLayout.h"
#include "loading/Downloader.h"
#include "loading/VersionCheck.h"
#include "publish/Release.h"
#include "utils/TableLiteral.h"

namespace jade {

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, std::string_view content) {
    const auto error = files::replace(file, content, /*isPrivate=*/false);
    ensure(!error, "cannot write {}: {}", file.string(), error.message());
}

// False for a missing file as well as for different content, so publishFiles writes in both cases.
bool holds(const fs::path& file, const FileRecord& record) {
    const auto content = files::read(file);
    return content && Digest::of(*content) == record.digest;
}

} // namespace

Site::Changes Site::publishFiles(FileSource& package) const {
    Signature::sign("", privateKey_); // A bad key shows before anything is written.
    Manifest previous = manifest();
    // Starts empty, so a resource that left the package drops out of the manifest, though its file
    // stays on disk.
    Manifest next;
    Changes changes;
    for (const ReleaseFile& file : buildRelease(package)) {
        // A key's file bundle and image bundle share one manifest row; this picks the half to
        // compare and fill.
        const auto half = file.isImage ? &ManifestRow::image : &ManifestRow::file;
        // For a new key this adds an empty row to the local copy, and `before` then holds no
        // record.
        const auto& before = previous.rows[file.key].*half;
        const FileRecord record = recordOf(file, before);
        if (!holds(fileOf(record), record)) write(fileOf(record), file.content);
        next.rows[file.key].*half = record;
        ++changes.files;
        // Counts changed records, not writes: a file that vanished from the site is written again
        // without counting.
        changes.changed += before != record;
    }
    writeSigned(Config::instance().VERSION_LUA, next.text());
    return changes;
}

// The new record first takes the old version, so that it equals the previous one exactly when
// nothing else differs. With version 3 before and new content it becomes 4, or 5 if a file of
// version 4 already lies there. A new key starts from 0 and gets at least 1.
FileRecord Site::recordOf(const ReleaseFile& file, const std::optional<FileRecord>& previous) const {
    FileRecord record{.version = previous ? previous->version : 0,
                      .size = std::ssize(file.content),
                      .path = file.path,
                      .digest = Digest::of(file.content),
                      .name = file.key,
                      .isImage = file.isImage};
    if (record == previous) return record;

    // A file that was dropped and comes back must not reuse a version that some device still holds.
    const bool keepsOldVersions =
        Downloader::nameOnFileServer("", "1") != Downloader::nameOnFileServer("", "2");
    // Where server names leave the version out, fileOf gives the same path for each number, and
    // looking for a free one would never end once that file exists.
    do ++record.version;
    while (keepsOldVersions && fs::exists(fileOf(record)));
    return record;
}

void Site::publishCheck(std::string_view track, const VersionCheck& check) const {
    writeSigned(VersionCheck::pathOf(track), check.text());
}

void Site::publishInstaller(std::string_view track, std::string version, std::string_view package) const {
    const VersionCheck check{VersionCheck::Outcome::Install,
                             {std::move(version), std::ssize(package), Digest::of(package)}};
    // The version becomes part of a file name below, so one that does not survive being written
    // and parsed again is refused before anything is stored.
    ensure(VersionCheck::parse(check.text()) == check, "the package's version is unfit for a file name");
    // The package must be there before the check that sends devices to it.
    write(folder_ / (check.package.version + Config::instance().PATH_APK), package);
    publishCheck(track, check);
}

void Site::publishServerList(std::string_view table) const {
    // Parsed only to throw, so that a broken list is neither signed nor written.
    TableLiteral::parseFile(table, "the server list");
    writeSigned(Config::instance().SERVER_LIST, table);
}

void Site::publishAnnouncement(std::string_view channel, std::string_view text) const {
    writeSigned(fmt::format("gonggao/{}.txt", channel), text);
}

// The bundles are copied under their plain paths, without the version in the name, and the
// manifest follows last.
void Site::shipInto(const fs::path& package) const {
    const Manifest current = manifest();
    ensure(!current.rows.empty(), "nothing was published in {}", folder_.string());
    for (const auto& [key, row] : current.rows) {
        for (const auto& record : {row.file, row.image}) {
            // The package has the plain files already.
            if (!record || !record->path.starts_with(BundleLayout::bundleFolder)) continue;
            const auto content = files::read(fileOf(*record));
            // Compared with the manifest's digest, so a damaged site cannot pass its files on to a
            // package.
            ensure(content && Digest::of(*content) == record->digest, "{} is missing or damaged",
                   fileOf(*record).string());
            write(package / record->path, *content);
        }
    }
    write(package / BundleLayout::shippedManifest, current.text());
}

// Only a missing manifest means that nothing was published. An unreadable one throws, because
// taking it for empty would start the versions over.
Manifest Site::manifest() const {
    const fs::path file = folder_ / Config::instance().VERSION_LUA;
    if (!fs::exists(file)) return {};
    const auto text = files::read(file);
    ensure(text, "cannot read {}", file.string());
    return Manifest::parse(*text);
}

fs::path Site::fileOf(const FileRecord& record) const {
    return folder_ / Downloader::nameOnFileServer(record.path, std::to_string(record.version));
}

void Site::writeSigned(std::string_view path, std::string_view content) const {
    ensure(isUpdatePath(path), "{} is not a path inside the site", path);
    // Signing comes before both writes, so if it throws, the old content and its signature remain.
    const std::string signature = Signature::sign(content, privateKey_);
    write(folder_ / path, content);
    write(folder_ / fmt::format("{}{}", path, Signature::extension), signature + "\n");
}

} // namespace jade
