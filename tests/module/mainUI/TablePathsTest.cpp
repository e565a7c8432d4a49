// The tables name controls by their paths, and the client passes over a path that leads nowhere in silence.

#include "common/NpcPlacement.h"
#include "component/Widgets.h"
#include "manager/RemindTables.h"
#include "manager/UIManager.h"
#include "module/mainUI/HomeProxy.h"
#include "module/noticeWindow/NoticeWindowTables.h"
#include "module/push/PushTables.h"
#include "module/strengthen/StrengthenTables.h"
#include "support/InWorld.h"

namespace jade {
namespace {

const std::string hud = "mainUILayer/MainUI(Clone)/";

class TablePaths : public InWorld {
protected:
    // With Node it is enough that the path exists; with another kind, the component must sit on
    // that very node, not on a parent or child.
    template <class Kind>
    static bool leadsTo(const std::string& path) {
        const Node* found = UIManager::canvas().find(path);
        if constexpr (std::is_same_v<Kind, Node>)
            return found != nullptr;
        else
            return found && found->getComponent<Kind>();
    }
};

TEST_F(TablePaths, LocksAndFlightsFindTheirControlsOnTheMainScreen) {
    // A control outside the main screen is passed over in the check for a Button. A row that shows
    // its opening, or names a target, needs an Image to fly to: the target, or the row's own
    // control if that is empty.
    for (const auto& [id, row] : excel::systemOpen) {
        SCOPED_TRACE(id);
        if (row->selfCom.starts_with(hud)) EXPECT_TRUE(leadsTo<Button>(row->selfCom));
        if (row->isShowOpen || !row->targetCom.empty())
            EXPECT_TRUE(leadsTo<Image>(row->targetCom.empty() ? row->selfCom : row->targetCom));
    }
    const std::string menu = hud + "MainUIFunc(Clone)/";
    // A menu entry may stand in either half of the menu, so finding it on one side is enough.
    for (const std::string& id : HomeProxy::menuSystems())
        EXPECT_TRUE(leadsTo<Node>(menu + "left/" + id) || leadsTo<Node>(menu + "right/" + id)) << id;
}

TEST_F(TablePaths, RedDotsAndRemindersFindTheirPlacesOnTheMainScreen) {
    for (const auto& [id, row] : excel::redPoint) {
        SCOPED_TRACE(row->name);
        for (const std::string& path : row->paths())
            if (path.starts_with(hud)) EXPECT_TRUE(leadsTo<Node>(path)) << path;
        // A row without a prefabId names no button, so there is nothing to look up in the menus.
        if (row->prefabId.empty()) continue;
        // Only for such a button does the lowered menu, or the collapsed bar, glow.
        const auto button = HomeProxy::getSystemOpenConfig(row->prefabId);
        EXPECT_TRUE(button && (button->menuModule == MenuModule::FunctionMenu ||
                               button->menuModule == MenuModule::ActivityBar));
    }
    // Either path of a row may be empty. The others are looked up wherever they lead, not just on
    // the main screen.
    for (const auto& [key, row] : excel::Privatepush)
        for (const std::string& path : {row->path, row->path2})
            if (!path.empty()) EXPECT_TRUE(leadsTo<Node>(path)) << path;
}

// Collects the links of both tables first and then follows them one by one.
TEST_F(TablePaths, EveryLinkFindsItsNpcOrOpensWithoutFailing) {
    std::vector<OpenData> links;
    for (const auto& [key, row] : excel::strengthen) links.push_back(row->openData);
    for (const auto& [key, row] : excel::TaskHint) links.push_back(row->openData);

    // Opens all features beforehand, so that a locked one does not stop its link from being tried.
    openAllFeatures();
    for (const OpenData& link : links) {
        SCOPED_TRACE(link.openKey + link.npcRefId);
        // An empty openKey marks a link to an NPC. It opens no window, so the NPC just has to
        // stand on the map the link names.
        if (link.openKey.empty()) {
            EXPECT_TRUE(npc::getMapNpcs(link.mapId).contains(link.npcRefId));
            continue;
        }
        StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, link);
        frame();
        EXPECT_THAT(errors(), IsEmpty());
        // Clears the screen, so that the next link does not open on top of this one's window.
        UIManager::closeAllUI();
    }
}

} // namespace
} // namespace jade
