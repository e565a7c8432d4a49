/*
 * Turns the server's parallel lists into the entries that the window draws, and picks the caption,
 * bonus table and attack fields that go with a state or a class. The entries are built anew on
 * each call from the data stored last, so nothing here has to be refreshed when a reply comes in.
 */
#include "module/BossIllustrated/IllustratedModel.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace jade {

std::vector<IllustratedModel::Entry> IllustratedModel::entries() {
    const TujianData& data = instance().tujianData_;
    if (data.tujianstateList.size() < data.tujianIdList.size())
        Log::error("boss handbook: {} states for {} entries", data.tujianstateList.size(),
                   data.tujianIdList.size());
    std::vector<Entry> entries;
    for (std::size_t index = 0; index < data.tujianIdList.size(); ++index) {
        const std::string& key = data.tujianIdList[index];
        const auto row = excel::handbook.findOrLog(key);
        if (!row) continue;
        // With three keys and two states, the third entry takes CHALLENGE and is still shown.
        const int state = index < data.tujianstateList.size() ? data.tujianstateList[index] : CHALLENGE;
        if (state < CHALLENGE || state > ACTIVATE) {
            Log::error("boss handbook: {} has the unknown state {}", key, state);
            continue;
        }
        entries.push_back({key, state, row});
    }
    // Stable, so entries with an equal index keep the server's order. The window numbers its cells
    // by the order that results here.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.row->index; });
    return entries;
}

std::string_view IllustratedModel::getType(int state) {
    switch (state) {
    case CHALLENGE: return "挑 战";
    case UPGRADE: return "升 级";
    case ACTIVATE: return "激 活";
    default: return "获 取";
    }
}

const Table<int, HandBookAttrAddRow>& IllustratedModel::getAttrTab(Job job) {
    switch (job) {
    case JOB_WARRIOR: return excel::handBookAttrAddZS;
    case JOB_MASTER: return excel::handBookAttrAddFS;
    default: return excel::handBookAttrAddDS;
    }
}

IllustratedModel::Attack IllustratedModel::getAtkType(Job job) {
    switch (job) {
    case JOB_WARRIOR: return {"物    攻：", &AttrBlock::wugongMin, &AttrBlock::wugongMax};
    case JOB_MASTER: return {"魔    攻：", &AttrBlock::mogongMin, &AttrBlock::mogongMax};
    default: return {"道    攻：", &AttrBlock::daogongMin, &AttrBlock::daogongMax};
    }
}

} // namespace jade
