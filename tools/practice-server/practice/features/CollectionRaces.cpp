#include "module/RechargeFeedback/MarketActTables.h"
#include "practice/events/EventDeeds.h"
#include "practice/features/MarketEvents.h"
#include "practice/features/People.h"

namespace jade::practice {

using namespace events;

/// The events' collection races: who gathers most of an item leads for the first tier, and the others go to
/// the first who reach them, as many as each has places.
class CollectionRaces : public Feature<CollectionRaces> {
public:
    CollectionRaces() {
        on<request::collectActActInfo>([this](Role& role, const request::collectActActInfo& asked) {
            require(collectTableOf(asked.actId) != nullptr, "没有这个活动");
            collectInfo(role, asked.actId);
        });
        on<request::collectActTakeReward>([this](Role& role, const request::collectActTakeReward& get) {
            const Table<int, CollectTierRow>* table = collectTableOf(get.actId);
            require(table != nullptr, "活动未开启");
            MarketEvents::requireOpen(get.actId);
            const auto row = table->find(static_cast<int>(get.index));
            require(row && get.index > 1, "没有这一档");
            std::set<int>& taken = deedsOf(role).taken[get.actId];
            require(!taken.contains(static_cast<int>(get.index)), "已领取");
            require(gainedOf(role, get.actId) >= row->targetNum, "未达成条件");
            int& claimed = claims_[get.actId][static_cast<int>(get.index)];
            require(claimed < row->places, "名额已满");
            ++claimed;
            taken.insert(static_cast<int>(get.index));
            give(role, row->reward);
            collectInfo(role, get.actId);
        });
    }

private:
    /// The first tier of a race goes to whoever leads past its target; the others to the first who reach
    /// them.
    void collectInfo(Role& role, const std::string& race) {
        const Table<int, CollectTierRow>& table = *collectTableOf(race);
        const std::int64_t own = gainedOf(role, race);
        server::collectActActInfo info{
            .actId = race, .totalNum = own, .calculated = 1, .remainSec = MarketEvents::secondsLeft()};
        Role* leader = nullptr;
        for (Role* each : People::all())
            if (gainedOf(*each, race) >= table.at(1)->targetNum &&
                (!leader || gainedOf(*each, race) > gainedOf(*leader, race)))
                leader = each;
        if (leader) info.firstName = leader->name;
        std::map<int, int>& claimed = claims_[race];
        for (const auto& [tier, row] : table) {
            const int index = static_cast<int>(tier);
            if (index == 1) {
                info.list.push_back({.index = 1, .leftNum = leader ? 0 : 1, .taken = 0});
                continue;
            }
            const int left = std::max(0, row->places - claimed[index]);
            int taken = NotClaimable;
            if (deedsOf(role).taken[race].contains(index))
                taken = Claimed;
            else if (own >= row->targetNum && left > 0)
                taken = Claimable;
            info.list.push_back({.index = index, .leftNum = left, .taken = taken});
        }
        role.send(info);
    }

    std::map<std::string, std::map<int, int>, std::less<>> claims_; ///< Places taken of each race's tiers.
};

PRACTICE_FEATURE(CollectionRaces)

} // namespace jade::practice
