/*
 * Decides which pictures of effects, models and maps stay in memory. Each binding stamps the time
 * on the picture's source path in `sceneLoadedUsedRes_`, and `free` unloads those whose stamp is
 * too old, unless something retains them. It runs from the timer, on a low-memory signal and on
 * entering a map. `sceneRes_` notes what the current map asked for, which also settles whether the
 * loader may load a scene picture. `enterScene` switches the timer and memory passes on and
 * `destroy` switches them off; `setRetainHero` has to come before `enterScene`, which takes its
 * set over.
 */
#include "manager/AtlasManager.h"

#include "engine/core/Census.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "utils/AyncLoader.h"
#include "utils/Loader.h"
#include "utils/Timer.h"

#include <algorithm>

namespace jade {
namespace {

constexpr double idleTime = 300;
constexpr double passInterval = 10;
/// Unloading takes time too, so the timer does a little of it at once.
constexpr int freedPerPass = 2;

/// Shown in place of a model whose own pages are still on their way.
constexpr std::array defaultModels{"Model/Npc/2026", "Model/Monster/bq1", "Model/Hero/10001",
                                   "Model/Hero/10002"};
constexpr std::string_view shadowAtlas = "Model/Shadow/shadow";

/// "Effect/", "Model/" and "Map/".
bool isSceneRes(std::string_view path) {
    // One letter decides, so a new top folder beginning with E or M would come under this
    // management too.
    return path.starts_with('E') || path.starts_with('M');
}

void insertWithSource(StringSet& set, std::string_view path) {
    // Binding repeats the same paths often; one already noted skips the source lookup.
    if (set.contains(path)) return;
    set.emplace(path);
    set.insert(Loader::getSourcePath(path));
}

// A sprite that was never asked for by its own path still counts when its page is in the set.
bool containsOrSource(const StringSet& set, std::string_view path) {
    return set.contains(path) || set.contains(Loader::getSourcePath(path));
}

void stamp(StringMap<double>& times, std::string_view path) {
    auto found = times.find(path);
    if (found == times.end()) found = times.emplace(path, 0).first;
    found->second = Timer::now();
}

} // namespace

AtlasManager::AtlasManager() {
    Census::track(this, "AtlasManager.list", list_);
    Census::track(this, "AtlasManager.errorList", errorList_);
    Census::track(this, "AtlasManager.sceneLoadedUsedRes", sceneLoadedUsedRes_);
    AyncLoader& loader = AyncLoader::instance();
    loader.canLoadSceneRes = canLoadSceneRes;
    loader.isLowPriority = isLowPriority;
    loader.isTopPriority = isTopPriority;
    Timer::add({this, [] { OnLowMemory(true); }}, passInterval);
    Device::instance().onLowMemory.add({this, [] { OnLowMemory(); }});
}

void AtlasManager::addSceneUsedRes(std::string_view path) {
    if (isSceneRes(path)) insertWithSource(instance().sceneRes_, path);
}

void AtlasManager::noteBound(std::string_view path) {
    // A page is idle only when all of its sprites are, so the time is kept for the page.
    if (isSceneRes(path)) stamp(instance().sceneLoadedUsedRes_, Loader::getSourcePath(path));
}

void AtlasManager::loadAllModelAtlas(const AtlasInfo& info) {
    for (const std::string& page : info.pages) {
        // Noted before the load, because `canLoadSceneRes` turns down a scene page that nobody has
        // asked for.
        addSceneUsedRes(page);
        AyncLoader::load(page, {}, onAyncLoadError);
    }
}

void AtlasManager::onAyncLoadError(const std::string& path) {
    Log::error("onAyncLoadError: missing picture {}", path);
}

bool AtlasManager::isLoadedAllModelAtlas(const AtlasInfo& info) {
    return std::all_of(info.pages.begin(), info.pages.end(), AyncLoader::isLoaded);
}

bool AtlasManager::checkIsUnload(const AtlasInfo& info) {
    return std::any_of(info.pages.begin(), info.pages.end(),
                       [](const std::string& page) { return !containsOrSource(instance().sceneRes_, page); });
}

int AtlasManager::initDefalutModel(std::set<std::string>& needLoadList, int total) {
    AtlasManager& self = instance();
    // A filled list marks that this has run. Given 40 and five pages new to the list, the first
    // call returns 45; a later call given 40 returns 40.
    if (!self.defalutModelList_.empty()) return total;
    // All four are checked before the list is touched. A failure halfway through filling it would
    // make the next call take the list for complete.
    for (const char* model : defaultModels)
        ensure(load(model), "the default model {} is not installed", model);
    for (const char* model : defaultModels) {
        for (const std::string& page : load(model)->pages) {
            insertWithSource(self.defalutModelList_, page);
            // A page that the list already holds is answered once, so it must not be counted twice.
            if (needLoadList.insert(Loader::getSourcePath(page)).second) ++total;
        }
    }
    return total;
}

std::vector<std::string> AtlasManager::pagesOf(std::span<const std::string> sheets) const {
    std::vector<std::string> pages;
    for (const std::string& sheet : sheets)
        if (const auto found = list_.find(sheet); found != list_.end())
            pages.insert(pages.end(), found->second->pages.begin(), found->second->pages.end());
    return pages;
}

void AtlasManager::setRetain(std::span<const std::string> partSheets, bool add) {
    AtlasManager& self = instance();
    if (!add) self.retain_.clear();
    for (const std::string& page : self.pagesOf(partSheets)) insertWithSource(self.retain_, page);
}

// Kept apart from `retain_` because `destroy` empties that one, while this set has to outlast the
// change of maps.
void AtlasManager::setRetainHero(std::span<const std::string> partSheets) {
    AtlasManager& self = instance();
    self.heroBodyRes_.clear();
    for (const std::string& page : self.pagesOf(partSheets)) insertWithSource(self.heroBodyRes_, page);
}

void AtlasManager::enterScene() {
    AtlasManager& self = instance();
    self.isEnterScene_ = true;
    for (const std::string& path : self.sceneRes_)
        if (isMap(path)) insertWithSource(self.retain_, path);
    // The exchange leaves the hero's set empty, so it serves one map entry only.
    self.retain_.merge(std::exchange(self.heroBodyRes_, {}));
    self.retain_.insert(self.defalutModelList_.begin(), self.defalutModelList_.end());
    // Has to come last: with `false` neither the map test nor `retainLiveObjects` is used, so an
    // idle picture is spared only by `retain_`, apart from the shadow.
    free(false);
}

// The bind times stay, so pictures of the old map go on ageing and can be freed at the next
// `enterScene`.
void AtlasManager::destroy() {
    AtlasManager& self = instance();
    self.sceneRes_.clear();
    self.retain_.clear();
    self.isEnterScene_ = false;
}

void AtlasManager::free(bool notFreeMap, std::optional<int> max) {
    AtlasManager& self = instance();
    // Holds copies of the paths, since the last loop erases from the map they come from.
    std::vector<std::string> idle;
    for (const auto& [source, boundAt] : self.sceneLoadedUsedRes_) {
        // A picture bound at second 1000 is spared at 1300 and counts as idle just after. The
        // shadow's picture never does.
        if (Timer::now() - boundAt <= idleTime || source == shadowAtlas) continue;
        // A map picture is spared while the current map has asked for it; one left over from an
        // earlier map may go.
        if (!(notFreeMap && isMap(source) && canLoadSceneRes(source))) idle.push_back(source);
    }
    // Nearly every pass ends here, before the dear walk over all that is on the map.
    if (idle.empty()) return;
    // The hook starts with a `setRetain` that replaces the whole set, including what `enterScene`
    // put there. Map pictures survive that because the loop above has already passed over them.
    if (notFreeMap) self.retainLiveObjects();
    std::erase_if(idle, [&](const std::string& source) { return self.retain_.contains(source); });

    int freed = 0;
    for (const std::string& source : idle) {
        self.sceneLoadedUsedRes_.erase(source);
        std::erase_if(self.sceneRes_,
                      [&](const std::string& path) { return Loader::getSourcePath(path) == source; });
        // A picture that is not loaded loses its records but does not use up the limit.
        if (!AyncLoader::isLoaded(source)) continue;
        AyncLoader::unload(source);
        // Without a limit `max` is empty and equals no number, so the loop runs to the end.
        if (++freed == max) break;
    }
}

void AtlasManager::OnLowMemory(bool notGc) {
    if (!instance().isEnterScene_) return;
    if (notGc) return free(true, freedPerPass);
    Log::info("OnLowMemory");
    free(true);
    Loader::unloadUnused();
    Device::trimHeap();
}

bool AtlasManager::isMap(std::string_view path) {
    // The second letter tells "Map/" from "Model/".
    return path.starts_with("Ma") || instance().defalutModelList_.contains(path);
}

bool AtlasManager::canLoadSceneRes(std::string_view path) {
    const AtlasManager& self = instance();
    return !isSceneRes(path) || self.defalutModelList_.contains(path) ||
           containsOrSource(self.sceneRes_, path);
}

bool AtlasManager::isLowPriority(std::string_view path) {
    return (path.starts_with('E') || path.starts_with("Mo")) && !instance().defalutModelList_.contains(path);
}

bool AtlasManager::isTopPriority(std::string_view path) {
    constexpr std::size_t afterModel = std::string_view("Model/").size();
    // "Model/Hero/10001" leaves "Hero/10001" and matches. The length is tested first because
    // `substr` throws when it starts beyond the end.
    return path.size() > afterModel && path.substr(afterModel).starts_with("He");
}

} // namespace jade
