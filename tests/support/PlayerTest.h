#pragma once

#include "manager/EventManager.h"
#include "store/PlayerManager.h"
#include "support/ClientTest.h"

namespace jade {

/// A connected client that has a player record, a warrior of level 10, and has entered no map.
class PlayerTest : public Started {
protected:
    void SetUp() override;

    /// Counts the notifications of an event from now on.
    template <class... Args>
    std::shared_ptr<const int> countOf(const Event<Args...>& event) {
        auto count = std::make_shared<int>(0);
        EventManager::AddListener(event, [count](const Args&...) { ++*count; });
        return count;
    }

    /// Merges rows into a shipped table, as a server's override does.
    static void overrideTable(std::string_view table, std::string_view rows);

    /// A stack whose key is "g" and its slot.
    static BagGrid stack(std::int64_t index, std::string id, std::int64_t cnt = 1, EquipData upgrades = {});
    /// Pieces as they would be worn, a second one of an area in position 2.
    static std::vector<EquipSlot> worn(const std::vector<std::string>& ids);
};

} // namespace jade
