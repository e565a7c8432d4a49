#pragma once

#include "engine/core/Context.h"
#include "utils/Table.h"

namespace jade {

struct StrengthenRow;

/// Where a link leads: to a feature, or to an NPC.
struct OpenData {
    std::string openKey;
    std::optional<int> tab; ///< Absent or 0 leaves the choice to the window.
    std::string tabKey;
    int mapId = 0;
    std::string npcRefId;
    ROW_FIELDS(openKey, tab, tabKey, mapId, npcRefId)
};

/// The ways to reach one goal.
struct StrengthenGroup {
    int tab = 0;
    std::string name;
    std::map<int, RowPtr<StrengthenRow>> list;
};

/// The guidance on growing stronger, and the links by which one feature sends the player to another.
class StrengthenManager : public Singleton<StrengthenManager> {
public:
    enum OpenType : int { TYPE_DELIVERY = 1, TYPE_OPEN };

    /// A feature that is still closed is refused with a toast. An unknown type or key does nothing.
    static void gotoFun(OpenType openType, const OpenData& openData);

    /// By tab. It is read from the table once in a login.
    static const std::map<int, StrengthenGroup>& getStrengthenList();
    static void cleanUp();

private:
    std::map<int, StrengthenGroup> groups_;
};

} // namespace jade
