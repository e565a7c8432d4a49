#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "manager/AtlasInfo.h"

#include <set>
#include <span>

namespace jade {

/// Keeps the sheets of animated models and effects (AtlasManager.cpp), and decides how long the pictures of
/// the scene stay in memory (AtlasManagerLifetime.cpp). Pictures reach their targets through ImageBinding.
class AtlasManager : public Singleton<AtlasManager> {
public:
    AtlasManager();

    // Atlases

    /// Reads a sheet's description the first time, and keeps it for the whole run. A missing one is null, and
    /// is logged once; a broken one throws.
    static Ref<AtlasInfo> load(std::string_view res);
    /// The shared material of a frame's page, or its half-transparent twin, with the page bound to it.
    static const std::shared_ptr<Material>& getMaterial(AtlasInfo& info, const FrameInfo& frameInfo,
                                                        bool hasAlpha = false);
    /// The seconds that one play of a sheet's action takes.
    static double getTotalTime(std::string_view res, int action);

    // Scene resources: the pictures of effects, models and maps. Any other path is never freed here.

    /// Notes that the current map uses a picture.
    static void addSceneUsedRes(std::string_view path);
    /// Notes that a picture has just been bound; one that was not for five minutes may be freed.
    static void noteBound(std::string_view path);
    /// Marks every page of a sheet as used, and starts loading them.
    static void loadAllModelAtlas(const AtlasInfo& info);
    /// Where every load of a picture that fails is reported.
    static void onAyncLoadError(const std::string& path);
    static bool isLoadedAllModelAtlas(const AtlasInfo& info);
    /// True when the current map has not asked for some page of the sheet, which may thus have been freed.
    static bool checkIsUnload(const AtlasInfo& info);
    /// The first time, adds the pages of the stand-in models to a map's preload list. Gives `total` plus
    /// their number.
    static int initDefalutModel(std::set<std::string>& needLoadList, int total);

    /// Keeps the sheets of an object's parts from being freed: in place of what was kept before, unless
    /// `add`.
    static void setRetain(std::span<const std::string> partSheets, bool add = false);
    /// Keeps the sheets of the hero's parts through the next map entry.
    static void setRetainHero(std::span<const std::string> partSheets);

    /// A map has been built: keeps its pictures, and frees all that are idle.
    static void enterScene();
    /// The map has been torn down.
    static void destroy();
    /// Frees idle pictures that are not retained, up to `max` of them. With `notFreeMap` it spares those of
    /// the current map, and of the objects in view.
    static void free(bool notFreeMap, std::optional<int> max = {});
    /// A small freeing pass from the timer (`notGc`), or a full one when memory is short.
    static void OnLowMemory(bool notGc = false);

    /// A map's picture, or a page of a stand-in model.
    static bool isMap(std::string_view path);
    /// These three are AyncLoader's hooks.
    static bool canLoadSceneRes(std::string_view path);
    static bool isLowPriority(std::string_view path);
    static bool isTopPriority(std::string_view path);

    /// The live map's hook, called before a freeing pass that spares it: `setRetain` for the hero, and then
    /// with `add` for every NPC, adornment and object that is visible.
    Callback<> retainLiveObjects;

private:
    std::optional<Json> describe(const std::string& path, std::string_view label);
    /// The pages of those of the sheets that are loaded.
    std::vector<std::string> pagesOf(std::span<const std::string> sheets) const;

    StringMap<std::unique_ptr<AtlasInfo>> list_;
    StringSet errorList_;

    StringMap<double> sceneLoadedUsedRes_; ///< When each source path was last bound.
    // Each of these holds a picture's source path beside its own.
    StringSet sceneRes_; ///< Asked for since the current map began.
    StringSet retain_;
    StringSet heroBodyRes_;
    StringSet defalutModelList_;
    bool isEnterScene_ = false;
};

} // namespace jade
