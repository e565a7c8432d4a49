#include "module/gm/GrowthWalk.h"

#include "engine/core/Census.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/nodes/Stage.h"
#include "utils/CarpPrint.h"

namespace jade {
namespace {

/// Sprites that are not given back are the commonest leak, so their number is always reported.
constexpr std::string_view watchedPath = "UISprite.";

std::size_t nodesIn(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.childNodes()) count += nodesIn(*child);
    return count;
}

/// A container is counted by its entries. Scripts are counted by the nodes of their trees, and those whose
/// nodes bear one name together: which of them is which cannot be told from one walk to the next.
std::vector<Census::Count> countAll() {
    std::map<std::string, std::size_t> sizes;
    for (const auto& [name, size] : Census::take()) sizes[fmt::format("_G.{}.", name)] += size;
    for (const ScriptBehaviour* script : Stage::instance().root().getComponentsInChildren<ScriptBehaviour>())
        sizes[script->node().name() + '.'] += nodesIn(*script);

    std::vector<Census::Count> counts;
    for (const auto& [path, size] : sizes)
        if (path.find("excel") == path.npos) counts.push_back({path, size});
    std::ranges::stable_sort(counts, std::greater(), &Census::Count::size);
    return counts;
}

} // namespace

void GrowthWalk::snapshotFile() {
    CarpPrint::logColor("开始记录");
    ++walkNumber_;
    Guard::instance().watcher = nullptr;
    for (const auto& [path, count] : countAll()) {
        if (const auto last = recorded_.find(path); last != recorded_.end() && count > last->second) {
            Log::info("当前数量:{}", count);
            Log::info("上次数量:{}", last->second);
            Log::info("path:{}\n新增数量:{}   最大数量:{}   (id:{})", path, count - last->second, count,
                      walkNumber_);
        }
        recorded_[path] = count;
        if (path == watchedPath) Log::info("设置最新数量:{}", count);
    }
}

} // namespace jade
