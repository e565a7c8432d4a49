// The boss NPCs whose dialog lists floors: the temple's by level, the rebirth floors by rebirths.

#include "common/CreatureTables.h"
#include "component/Widgets.h"
#include "module/mission/BossTables.h"
#include "module/mission/ReincarnationMission.h"
#include "module/mission/UnknownMission.h"
#include "store/BagManager.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

namespace jade {
namespace {

/// The least level of each temple floor.
constexpr std::array templeLevels{60, 75, 85, 95};
constexpr Color gradeColour = Color::rgb(0x00ff00);
constexpr Color otherColour = Color::rgb(0x606060);

/// The row of the boss map that the NPC leads to, and its key.
std::pair<std::string, RowPtr<BossRow>> bossRowOf(std::string_view npcId) {
    const auto npc = excel::Npc.find(npcId);
    // An unknown NPC gives an empty key and a null row. A known one whose key has no row still
    // gives the key, which is all that `enter` uses.
    if (!npc) return {};
    return {npc->cmd.argument, excel::Boss.findOrLog(npc->cmd.argument)};
}

void enter(Panel& dialog, std::string_view npcId, int floor) {
    Msg::bossEnter(bossRowOf(npcId).first, floor);
    dialog.hide();
}

// Floors count from 1 and cells from 0: floor 3 checks cell 2 and unchecks the others.
void mark(const RowList& cells, int floor) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells.at(i).find<Node>("check").SetActive(static_cast<int>(i) + 1 == floor);
}

} // namespace

void UnknownMission::onInit() {
    find<Button>("close").setClick(this, &UnknownMission::hide);
    find<Button>("enter").setClick([this] { enter(*this, npcId, floor); });
    cells_ = RowList(find<Node>("list/Viewport/Content/cell"));
}

void UnknownMission::onShow() {
    cells_.clear();
    floor = 1;
    const auto row = bossRowOf(npcId).second;
    if (!row) return;
    const int level = PlayerManager::player().level;
    // Bounded by both lists, so a row that names fewer floors than there are levels is not read
    // past its end.
    for (std::size_t i = 0; i < templeLevels.size() && i < row->desc.size(); ++i) {
        // The levels ascend, so the first floor out of reach ends the list. At level 80 floors 1
        // and 2 are listed and 2 is chosen; below 60 no cell is made and `floor` stays 1.
        if (level < templeLevels[i]) break;
        Node& cell = cells_.add();
        cell.find<Text>("name").setText(row->desc[i]);
        cell.find<Button>("bg").setClick(this, &UnknownMission::choose, static_cast<int>(i) + 1);
        floor = static_cast<int>(i) + 1;
    }
    mark(cells_, floor);
}

void UnknownMission::choose(int chosen) {
    floor = chosen;
    mark(cells_, floor);
}

// Rebirths decide first; the level counts only for a hero without any.
int ReincarnationMission::gradeFloor(std::int64_t zhuan, int level) {
    if (zhuan >= 11) return 8;
    // Two rebirths share a floor, as the division rounds down: 1 and 2 give floor 3, 3 and 4 give
    // floor 4, and 9 and 10 give floor 7.
    if (zhuan >= 1) return static_cast<int>((zhuan + 1) / 2) + 2;
    return level >= 70 ? 2 : 1;
}

void ReincarnationMission::onInit() {
    find<Button>("close").setClick(this, &ReincarnationMission::hide);
    find<Button>("enter").setClick([this] { enter(*this, npcId, floor); });
    cells_ = RowList(find<Node>("list/Viewport/Content/cell"));
}

void ReincarnationMission::onShow() {
    cells_.clear();
    const PlayerRecord& hero = PlayerManager::player();
    // Graded before the row is looked up, so the enter button has its floor even when no list can
    // be drawn. The cells get no click handler, unlike the temple's, so the list cannot change it.
    floor = gradeFloor(hero.zhuan, hero.level);
    if (const auto row = bossRowOf(npcId).second) {
        for (std::size_t i = 0; i < row->desc.size(); ++i) {
            Text& name = cells_.add().find<Text>("name");
            name.setText(row->desc[i]);
            name.setColor(static_cast<int>(i) + 1 == floor ? gradeColour : otherColour);
        }
    }
    mark(cells_, floor);
    find<Text>("cost").setText(fmt::format("1、1个转生卷轴，第8层2个转生卷轴(拥有{}个)",
                                           BagManager::getPropExistTotal("item_zssd")));
}

} // namespace jade
