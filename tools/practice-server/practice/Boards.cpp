/*
 * Makes up ranking amounts from a regular's VIP level and level, without chance, so the same role
 * gets the same amount each time, and shares out a board's places among scored roles.
 */
#include "practice/Boards.h"

#include "module/vip/VipTables.h"

#include <algorithm>

namespace jade::practice {

std::int64_t Boards::madeUpToppedUp(const Role& regular) {
    const auto row = excel::Vip.find(regular.vipLv);
    if (regular.vipLv < 1 || !row) return 0;
    const auto next = excel::Vip.find(regular.vipLv + 1);
    // Past the last VIP row the band is as wide as the amount reached. With 100 reached, 300 next
    // and level 40, the share is 65%, giving 230.
    const std::int64_t reached = row->charge_cnt, band = (next ? next->charge_cnt : 2 * reached) - reached;
    return reached + band * (60 + regular.level % 35) / 100;
}

std::int64_t Boards::madeUpAmount(const Role& regular, int ranking) {
    return madeUpToppedUp(regular) * (50 + (regular.level * 13 + ranking * 29) % 50) / 100;
}

std::vector<RankEntry> Boards::place(std::vector<std::pair<std::int64_t, Role*>> scored, int places,
                                     const std::function<std::int64_t(int place)>& asked, const Role& self,
                                     std::int64_t& selfRank) {
    std::erase_if(scored, [](const auto& each) { return each.first <= 0; });
    std::ranges::stable_sort(scored, std::greater{}, [](const auto& each) { return each.first; });
    std::vector<RankEntry> list;
    selfRank = 0;
    int place = 1;
    // Amounts fall, so a place refused to one is out of reach for those after it. If places ask
    // 100, 50 and 10, amounts 60 and 55 take places 2 and 3.
    for (const auto& [amount, role] : scored) {
        while (place <= places && amount < asked(place)) ++place;
        if (place > places) break;
        list.push_back({.index = place, .name = role->name, .uid = role->id, .num = amount});
        if (role == &self) selfRank = place;
        ++place;
    }
    return list;
}

} // namespace jade::practice
