#include "common/Drop.h"

#include "common/RewardTables.h"
#include "engine/core/Failure.h"
#include "engine/core/Random.h"
#include "engine/core/StringMap.h"
#include "store/ItemTables.h"

#include <algorithm>

namespace jade::drop {
namespace {

constexpr std::size_t mostEntries = 512;
/// Far above any real row. The sheets can be overridden, and a roll must end.
constexpr std::int64_t mostTries = 10'000;

struct Sheet {
    Sheet(const Table<int, DropMainRow>& main, const Table<int, DropGroupRow>& group,
          bool isEquipment = false)
        : hasBands(isEquipment) {
        for (const auto& [key, row] : main)
            if (key >= 1) monsterId2lists[row->monsterId].push_back(row);
        for (auto& [id, rows] : monsterId2lists) std::ranges::reverse(rows);
        for (const auto& [key, row] : group) group2lists[row->dropGroup].push_back(row);
    }

    bool hasBands;
    StringMap<std::vector<RowPtr<DropMainRow>>> monsterId2lists; ///< In descending order of their keys.
    StringMap<std::vector<RowPtr<DropGroupRow>>> group2lists;
};

/// The sheets as they were at the first roll; later overrides do not reach them.
struct Sheets : Singleton<Sheets> {
    Sheets() {
        while (auto band = excel::monsterDropEquipLevel.find(std::ssize(bands) + 1)) bands.push_back(band);
        for (const auto& [key, row] : excel::monsterDropEquipNum)
            monsterIdLv2cnts[row->monsterId].push_back(row);
    }

    std::array<Sheet, 4> sheet{{{excel::collectDropMain, excel::collectDropGroup},
                                {excel::libaoMain, excel::libaoGroup},
                                {excel::monsterDropItemMain, excel::monsterDropItemGroup},
                                {excel::monsterDropEquipMain, excel::monsterDropEquipGroup, true}}};
    std::vector<RowPtr<DropBandRow>> bands; ///< Band 1 first.
    StringMap<std::vector<RowPtr<DropBandCountRow>>> monsterIdLv2cnts;
};

bool liesIn(const DropBandRow& band, const EquipItemRow& piece) {
    return piece.equipLevel >= band.lvMin && piece.equipLevel <= band.lvMax &&
           piece.rebirth >= band.zhuanMin && piece.rebirth <= band.zhuanMax;
}

/// The rolls of one id for one class.
class Resolution {
public:
    Resolution(Job job, std::string_view monsterId) : job_(job), monsterId_(monsterId) {}

    RewardList roll() && {
        for (const Sheet& sheet : sheets_.sheet) getDropSub(sheet);
        return std::move(list_);
    }

private:
    /// The picks that a band still allows, and those that it still forces.
    struct Quota {
        std::int64_t lvCntMax = std::numeric_limits<std::int32_t>::max();
        std::int64_t lvCntMin = 0;
    };

    void getDropSub(const Sheet& sheet) {
        const auto rows = sheet.monsterId2lists.find(monsterId_);
        if (rows == sheet.monsterId2lists.end()) return;
        if (sheet.hasBands) setQuotas();
        for (const auto& row : rows->second) {
            const std::int64_t count = random_.between(row->dropMin, row->dropMax);
            switch (row->dropType) {
            case DropType::Group: tryGroup(sheet, *row, count); break;
            case DropType::Fixed:
            case DropType::FixedBound:
                if (random_.fraction() < row->dropRate)
                    append(row->dropGroup, count, row->dropType == DropType::FixedBound);
                break;
            default: fail("{}", static_cast<int>(row->dropType));
            }
        }
    }

    void setQuotas() {
        quotas_.resize(sheets_.bands.size() + 1);
        const auto counts = sheets_.monsterIdLv2cnts.find(monsterId_);
        if (counts == sheets_.monsterIdLv2cnts.end()) return;
        for (const auto& row : counts->second)
            if (isBand(row->levelId)) quotaOf(row->levelId) = {row->dropMax, row->dropMin};
    }

    bool isBand(int levelId) const { return levelId >= 0 && levelId < std::ssize(quotas_); }
    Quota& quotaOf(int levelId) {
        ensure(isBand(levelId), "{} drops from the unknown band {}", monsterId_, levelId);
        return quotas_[static_cast<std::size_t>(levelId)];
    }

    void tryGroup(const Sheet& sheet, const DropMainRow& row, std::int64_t tries) {
        ensure(tries <= mostTries, "{} makes {} tries", monsterId_, tries);
        for (; tries > 0; --tries) {
            const Quota quota = sheet.hasBands ? quotaOf(row.levelId) : Quota{};
            if (quota.lvCntMax < 1) return;
            const bool succeeds = quota.lvCntMin > 0 || random_.fraction() < row.dropRate;
            const DropGroupRow* picked = succeeds ? pick(sheet, row) : nullptr;
            if (!picked) continue;
            appendStacks(*picked);
            if (sheet.hasBands) countDown(*excel::equipItem.at(picked->itemId));
        }
    }

    /// Null when the group has no candidate.
    const DropGroupRow* pick(const Sheet& sheet, const DropMainRow& row) {
        const auto group = sheet.group2lists.find(row.dropGroup);
        ensure(group != sheet.group2lists.end(), "{},{},", monsterId_, row.dropGroup);
        const RowPtr<DropBandRow>* band = sheet.hasBands ? atPosition(sheets_.bands, row.levelId) : nullptr;
        candidates_.clear();
        std::int64_t weights = 0;
        for (const auto& candidate : group->second) {
            if (candidate->job != JOB_ANY && candidate->job != job_) continue;
            if (band && !liesIn(**band, *excel::equipItem.at(candidate->itemId))) continue;
            candidates_.push_back(candidate.get());
            weights += candidate->weight;
        }
        if (weights <= 0) return nullptr;
        std::int64_t draw = random_.between(1, weights);
        for (const DropGroupRow* candidate : candidates_) {
            draw -= candidate->weight;
            if (draw <= 0) return candidate;
        }
        return nullptr;
    }

    void appendStacks(const DropGroupRow& picked) {
        ensure(picked.heap >= 1, "{} has stacks of {}", picked.itemId, picked.heap);
        for (std::int64_t left = random_.between(picked.cntMin, picked.cntMax); left > 0; left -= picked.heap)
            append(picked.itemId, std::min(left, picked.heap), picked.bind);
    }

    /// One pick counts against every band that holds it.
    void countDown(const EquipItemRow& piece) {
        for (std::size_t index = 0; index < sheets_.bands.size(); ++index) {
            if (!liesIn(*sheets_.bands[index], piece)) continue;
            Quota& quota = quotas_.at(index + 1);
            --quota.lvCntMax;
            --quota.lvCntMin;
        }
    }

    void append(const std::string& itemId, std::int64_t cnt, bool bind) {
        ensure(!itemId.empty(), "{} drops an item without an id", monsterId_);
        ensure(list_.size() < mostEntries, "{} drops more than {} entries", monsterId_, mostEntries);
        list_.push_back({itemId, cnt, bind});
    }

    const Sheets& sheets_ = Sheets::instance();
    Random& random_ = Random::instance();
    Job job_;
    std::string_view monsterId_;
    std::vector<Quota> quotas_; ///< By band, from 0, which is no band.
    std::vector<const DropGroupRow*> candidates_;
    RewardList list_;
};

/// Not an even shuffle, but the one that the server makes.
void shuffle(RewardList& list) {
    for (RewardItem& entry : list) {
        RewardItem& other =
            list[static_cast<std::size_t>(Random::instance().between(1, std::ssize(list)) - 1)];
        if (&other != &entry) std::swap(entry, other);
    }
}

} // namespace

std::optional<RewardList> getDrop(Job job, std::string_view monsterId, bool needRand) {
    if (auto gift = getRewardList(monsterId)) return gift;
    if (auto gift = getCndRewardList(monsterId, job)) return gift;
    RewardList list = Resolution(job, monsterId).roll();
    if (list.empty()) return std::nullopt;
    if (needRand) shuffle(list);
    return list;
}

std::optional<RewardList> getRewardList(std::string_view giftId) {
    if (const auto row = excel::Reward.find(giftId)) return row->list;
    return std::nullopt;
}

std::optional<RewardList> getCndRewardList(std::string_view gift_id, Job job) {
    const auto row = excel::CndReward.find(gift_id);
    if (!row || !row->reward || job == JOB_ANY) return std::nullopt;
    RewardList list = rewardsFor(job, *row->reward);
    for (RewardItem& entry : list) entry.job.reset();
    return list;
}

} // namespace jade::drop
