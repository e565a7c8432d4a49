/*
 * Reads sheet descriptions on demand, and hands out the materials and play times of sheets. `load`
 * is a cache in front of `describe`, which reads and parses one description: first the sheet's
 * own, then that of each further page. `list_` keeps the finished sheets and `errorList_` the
 * paths without text; both are consulted before anything is read.
 */
#include "manager/AtlasManager.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/render/Material.h"
#include "manager/AtlasTables.h"
#include "utils/Loader.h"

namespace jade {
namespace {

constexpr double defaultActionTime = 0.5;
constexpr float halfAlpha = 0.5f;

} // namespace

Ref<AtlasInfo> AtlasManager::load(std::string_view res) {
    AtlasManager& self = instance();
    if (const auto found = self.list_.find(res); found != self.list_.end()) return found->second.get();
    if (res.empty() || self.errorList_.contains(res)) return nullptr;

    const std::string path(res);
    const std::optional<Json> first = self.describe(path, "plist");
    if (!first) return nullptr;
    auto info = std::make_unique<AtlasInfo>(path, *first);
    // The sheet itself is page 0, so a count of 3 reads "X_1" and "X_2". A page without text is
    // logged and left out, and the sheet is kept without it.
    for (int page = 1, count = AtlasInfo::pageCount(path, *first); page < count; ++page) {
        const std::string pagePath = fmt::format("{}_{}", path, page);
        if (const auto description = self.describe(pagePath, "pageRes plist"))
            info->addPage(pagePath, *description);
    }
    info->index();
    info->appendExtAction();
    // Stored only when complete: if a page's description throws, the list holds nothing for this
    // path and the next call starts over.
    return self.list_.emplace(path, std::move(info)).first->second.get();
}

std::optional<Json> AtlasManager::describe(const std::string& path, std::string_view label) {
    const std::optional<std::string> text = Loader::text(path);
    if (!text) {
        Log::error("AtlasManager: {}==nil {}", label, path);
        errorList_.insert(path);
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> description = Json::parse(*text, &error);
    ensure(description, "{}: {}", path, error);
    return description;
}

const std::shared_ptr<Material>& AtlasManager::getMaterial(AtlasInfo& info, const FrameInfo& frameInfo,
                                                           bool hasAlpha) {
    // A page met for the first time gets an empty slot here, which the next step fills. Frames
    // with the same texture path share it.
    std::shared_ptr<Material>& material =
        (hasAlpha ? info.alphaMaterials : info.materials)[frameInfo.texturePath];
    if (!material) {
        material = std::make_shared<Material>();
        if (hasAlpha) material->color.a = halfAlpha;
    }
    material->setUrl(frameInfo.texturePath);
    return material;
}

double AtlasManager::getTotalTime(std::string_view res, int action) {
    const RowPtr<ActionTimeRow> row = excel::ActionTime.find(res);
    if (!row) return defaultActionTime;
    const auto entry = row->seconds.find(action);
    return entry == row->seconds.end() ? defaultActionTime : entry->second;
}

} // namespace jade
