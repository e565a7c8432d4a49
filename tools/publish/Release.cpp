/*
 * Turns a package's resources into the list of files that make up a release, all in memory. One
 * pass over the sorted names sends plain files straight to the list and gathers the others in
 * groups that share a name up to the extension. Each group then gives up to two bundles, one of
 * images and one of the rest. The dependency graph comes last, because a template's references can
 * only be resolved once all groups are known.
 */
#include "publish/Release.h"

#include "engine/io/Digest.h"
#include "engine/io/FileSource.h"
#include "engine/io/Json.h"
#include "engine/io/Zip.h"
#include "loading/BundleLayout.h"
#include "loading/Manifest.h"
#include "utils/TableLiteral.h"

#include <algorithm>
#include <set>

namespace jade {

namespace {

constexpr std::size_t bundleNameLength = 32;

// The files whose paths agree up to the last dot: ui/bag.xml and ui/bag.png share the key ui/bag,
// the first in `own` and the second in `images`. Either part may be empty, and an empty part gives
// no bundle.
struct Resource {
    Zip::Entries own;
    Zip::Entries images;
};
using ResourceMap = std::map<std::string, Resource, std::less<>>;

using BundleLayout::isBundled;
using BundleLayout::isPlainFile;

/// The package also holds what the build makes resources from, such as the recipes of the art.
bool isPublished(std::string_view file) {
    // The shipped manifest is what Site::shipInto writes to describe a release, so it cannot be a
    // part of one.
    return (isPlainFile(file) || isBundled(file)) && !file.starts_with("art/") &&
           file != BundleLayout::shippedManifest;
}

/// A sheet's description is no part of its image: a phone must know which page holds a sprite to fetch it.
bool isImage(std::string_view file, std::string_view content) {
    // A .sprite file counts as a description only when it parses as JSON with a "sprites" member;
    // otherwise it goes with the images.
    if (!file.ends_with(".sprite")) return file.ends_with(".png");
    return !Json::parse(content).value_or(Json()).find("sprites");
}

/// A bundle keeps its path from release to release, so a newer one takes the older one's place on the device.
std::string bundlePath(std::string_view key, bool isImage) {
    // Only the folder is lowered, while the digest takes the key as written. UI/Bag/Sword lies in
    // ui/bag/, and a key that differs from it only in case gets another name there. A key without
    // a slash has no folder, since npos + 1 is 0.
    std::string folder(key.substr(0, key.rfind('/') + 1));
    for (char& c : folder)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    // The prefix keeps the two bundles of one key apart.
    const std::string name = Digest::of(fmt::format("{}:{}", isImage ? "image" : "file", key));
    return fmt::format("{}{}{}", BundleLayout::bundleFolder, folder, name.substr(0, bundleNameLength));
}

ReleaseFile bundle(std::string_view key, bool isImage, const Zip::Entries& entries) {
    return {std::string(key), isImage, bundlePath(key, isImage), Zip::pack(entries)};
}

/// A template needs every resource that it names between double quotes, such as another that it includes.
std::set<std::string> bundlesNamedIn(std::string_view xml, const ResourceMap& resources) {
    std::set<std::string> paths;
    for (auto opening = xml.find('"'); opening != xml.npos;) {
        // Each closing quote serves as the next opening one, so the gaps between values are tried
        // too: a="x" b="y" looks up x, then the text between, then y. Without a closing quote the
        // rest of the text is tried once and the loop ends.
        const auto closing = xml.find('"', opening + 1);
        const auto named = resources.find(xml.substr(opening + 1, closing - opening - 1));
        // A resource that has only images is left out, as the graph links file bundles alone.
        if (named != resources.end() && !named->second.own.empty())
            paths.insert(bundlePath(named->first, false));
        opening = closing;
    }
    return paths;
}

// Maps the bundle of each template to the bundles it names; a template that names none gets no
// entry.
std::string dependencyGraph(const ResourceMap& resources) {
    Json::Members graph;
    for (const auto& [key, resource] : resources) {
        const auto xml = resource.own.find(key + ".xml");
        if (xml == resource.own.end()) continue;
        const auto needed = bundlesNamedIn(xml->second, resources);
        if (!needed.empty())
            graph.emplace_back(bundlePath(key, false), Json::Items(needed.begin(), needed.end()));
    }
    return Json(std::move(graph)).dump();
}

} // namespace

std::vector<ReleaseFile> buildRelease(FileSource& package) {
    std::vector<ReleaseFile> release;
    ResourceMap resources;
    const auto files = package.filesBelow("");
    // The set sorts the names and drops duplicates, so the release's order does not hang on how
    // the source lists its files.
    for (const std::string& file : std::set(files.begin(), files.end())) {
        if (!isPublished(file)) continue;
        ensure(isUpdatePath(file), "a manifest cannot hold the name {}", file);
        auto content = package.read(file);
        ensure(content, "cannot read {}", file);

        if (isPlainFile(file)) {
            // The parsed table is dropped; the call is there to throw before a broken table gets
            // into a release.
            if (file.ends_with(".table")) TableLiteral::parseFile(*content, file);
            const std::string path = fmt::format("{}{}", BundleLayout::scriptFolder, file);
            release.push_back({.key = path, .path = path, .content = std::move(*content)});
        } else {
            Resource& resource = resources[file.substr(0, file.rfind('.'))];
            Zip::Entries& entries = isImage(file, *content) ? resource.images : resource.own;
            entries.emplace(file, std::move(*content));
        }
    }
    ensure(!release.empty() || !resources.empty(), "there are no resources to publish");

    for (const auto& [key, resource] : resources) {
        if (!resource.own.empty()) release.push_back(bundle(key, false, resource.own));
        if (!resource.images.empty()) release.push_back(bundle(key, true, resource.images));
    }
    // Both platforms get the same graph, each under its own key.
    const Zip::Entries graph{{std::string(BundleLayout::dependencyEntry), dependencyGraph(resources)}};
    for (const Platform platform : {Platform::Android, Platform::Ios})
        release.push_back(bundle(BundleLayout::dependencyKey(platform), false, graph));
    return release;
}

} // namespace jade
