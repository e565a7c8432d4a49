#include "practice/Boards.h"

#include <algorithm>

namespace jade::practice {

std::int64_t Boards::madeUpAmount(const Role& regular, int ranking) {
    return (regular.level * 23110 + ranking * 9770) % 400000 + 30000;
}

std::vector<RankEntry> Boards::place(std::vector<std::pair<std::int64_t, Role*>> scored, int places,
                                     const std::function<std::int64_t(int place)>& asked, const Role& self,
                                     std::int64_t& selfRank) {
    std::erase_if(scored, [](const auto& each) { return each.first <= 0; });
    std::ranges::stable_sort(scored, std::greater{}, [](const auto& each) { return each.first; });
    std::vector<RankEntry> list;
    selfRank = 0;
    int place = 1;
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
