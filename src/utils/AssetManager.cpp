/*
 * Serves files out of bundles, which the update's manifest lists by resource path and which are
 * unpacked whole into loadedList. A request passes from Load, which picks one file, through
 * LoadAll, which picks the own or the image bundle, to srcLoad, which opens an own bundle after
 * those that it depends on. Once init has run, BundleSource puts this path behind Resources.
 * AyncLoader puts image bundles into the same list and takes them out again.
 */
#include "utils/AssetManager.h"

#include "engine/core/Log.h"
#include "engine/io/FileSource.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "loading/BundleLayout.h"
#include "loading/VersionUpgrade.h"

namespace jade {
namespace {

const std::string* entryOf(const AssetManager::Assets* assets, std::string_view file) {
    if (!assets) return nullptr;
    const auto found = assets->find(file);
    return found == assets->end() ? nullptr : &found->second;
}

/// Shows Resources the bundles in place of the package. Tables are not bundled: an update lays them over the
/// package.
class BundleSource : public FileSource {
public:
    explicit BundleSource(std::shared_ptr<FileSource> package) : package_(std::move(package)) {}

    std::optional<std::string> read(std::string_view file) override {
        if (!BundleLayout::isBundled(file)) return package_->read(file);
        const std::string* content = AssetManager::Load(file);
        return content ? std::optional(*content) : std::nullopt;
    }

    /// The manifest vouches for pictures; for the other files their bundles are opened.
    std::vector<std::string> filesBelow(std::string_view folder) override {
        std::vector<std::string> found = package_->filesBelow(folder);
        std::erase_if(found, BundleLayout::isBundled);
        // Listing a folder opens the own bundles below it, scripts aside, and keeps them open. A
        // picture is named from its row alone, since srcLoad gives null for an image bundle that
        // is not open yet.
        for (const auto& [key, row] : VersionUpgrade::instance().RemoteVersion().rows) {
            if (!isBelow(key, folder) || key.starts_with(BundleLayout::scriptFolder)) continue;
            if (row.image) found.push_back(key + ".png");
            if (const auto* assets = row.file ? AssetManager::srcLoad(row.file->path) : nullptr)
                for (const auto& asset : *assets) found.push_back(asset.first);
        }
        return found;
    }

private:
    std::shared_ptr<FileSource> package_;
};

} // namespace

void AssetManager::init() {
    AssetManager& self = instance();
    self.loadedList.clear();
    self.loadedDepends_.clear();
    self.dependencies_.clear();

    // This bundle is opened while dependencies_ is still empty, so it pulls in no others.
    const Assets* bundle = LoadAll(BundleLayout::dependencyKey(Config::instance().PLATFORM), Half::Own);
    if (const std::string* text = entryOf(bundle, BundleLayout::dependencyEntry)) {
        const Json graph = Json::parse(*text).value_or(Json());
        for (const auto& [user, needed] : graph.members())
            for (const Json& each : needed.items()) self.dependencies_[user].push_back(each.asString());
    }
    Resources& resources = Resources::instance();
    resources.setSource(std::make_shared<BundleSource>(resources.source()));
}

const std::string* AssetManager::Load(std::string_view file) {
    // Only the last extension is cut: "ui/icon.png" is sought in the manifest as "ui/icon", then
    // in the bundle under its full name.
    const std::string_view path = file.substr(0, file.rfind('.'));
    if (const std::string* picture = entryOf(LoadAll(path, Half::Image), file)) return picture;
    return entryOf(LoadAll(path, Half::Own), file);
}

const AssetManager::Assets* AssetManager::LoadAll(std::string_view path, Half half) {
    const ManifestRow* row = VersionUpgrade::instance().RemoteVersion().find(path);
    if (!row) return nullptr;
    const std::optional<FileRecord>& bundle = half == Half::Own && row->file ? row->file : row->image;
    return bundle ? srcLoad(bundle->path) : nullptr;
}

const AssetManager::Assets* AssetManager::srcLoad(const std::string& bundle) {
    StringMap<Assets>& loaded = instance().loadedList;
    // The pointer leads into loadedList and dies with its entry, which AyncLoader::unload erases
    // for pictures and init for all.
    if (const auto found = loaded.find(bundle); found != loaded.end()) return &found->second;

    const FileRecord* record = VersionUpgrade::instance().path2info(bundle);
    if (!record) Log::error("[AssetManager] verInfo==nil {}", bundle);
    if (!record || record->isImage) return nullptr;

    depend(bundle);
    // A ring of dependencies has led back here and opened it.
    if (const auto found = loaded.find(bundle); found != loaded.end()) return &found->second;
    std::optional<Assets> assets = open(FileUtils::dataFolder(), bundle);
    return assets ? &loaded.emplace(bundle, std::move(*assets)).first->second : nullptr;
}

void AssetManager::depend(const std::string& bundle) {
    AssetManager& self = instance();
    const auto needed = self.dependencies_.find(bundle);
    // Marking the bundle before the recursion ends rings. Say a needs b and b needs a: opening a
    // marks it and turns to b, which asks for a again. Being marked, a now opens at once, then b
    // does, and the first call finds a in loadedList.
    if (needed == self.dependencies_.end() || !self.loadedDepends_.insert(bundle).second) return;
    for (const std::string& each : needed->second) srcLoad(each);
}

std::optional<AssetManager::Assets> AssetManager::open(const std::filesystem::path& dataFolder,
                                                       const std::string& bundle) {
    if (!files::staysInside(bundle)) return std::nullopt;
    // The data folder comes first, so an updated bundle wins over the shipped one. The package is
    // asked only when that read fails, not when unpacking does.
    std::optional<std::string> archive = files::read(dataFolder / bundle);
    if (!archive) archive = FileSource::package()->read(bundle);
    return archive ? Zip::unpack(*archive) : std::nullopt;
}

} // namespace jade
