/*
 * Runs a fixed set of table checks and logs what each one finds. startCheck walks the checks
 * array; each check loops over one table, gathers lines in its own Problems object and hands the
 * text to printResult with that table's header. Checks share no state, so their order affects only
 * the order of the log. Icon checks also need the UI, because they bind real pictures to an Image.
 */
#include "module/gm/CheckConfig.h"

#include "common/CreatureTables.h"
#include "engine/ui/Image.h"
#include "module/bag/RecycleTables.h"
#include "module/combination/CombinationTables.h"
#include "module/equipBaptize/BaptizeTables.h"
#include "module/forging/EquipSetTables.h"
#include "module/guild/GuildTables.h"
#include "module/systemOpen/SystemOpenTables.h"
#include "module/task/TaskTables.h"
#include "module/userGuide/UserGuideTables.h"
#include "store/ItemTables.h"
#include "utils/CarpPrint.h"
#include "utils/CoreTables.h"

#include <fmt/format.h>

namespace jade {
namespace {

// An empty id counts as known, so blank optional columns pass. Otherwise a row in either the item
// table or the equipment table is enough.
bool isKnownItem(std::string_view id) {
    return id.empty() || excel::Item.find(id) || excel::equipItem.find(id);
}

/// One table's problems, a line each.
class Problems {
public:
    // Adds a line only for an unknown id. The key and column tell the reader which cell of the
    // table to look at.
    void item(std::string_view key, std::string_view id, std::string_view column) {
        if (!isKnownItem(id)) text_ += fmt::format("道具id错误[key:{}][id:{}][字段:{}]\n", key, id, column);
    }
    // Like item(), lets an empty id pass: a row need not name a task.
    void task(std::string_view key, std::string_view id, std::string_view column) {
        if (!id.empty() && !excel::Task.find(id))
            text_ += fmt::format("任务id错误[key:{}][id:{}][字段:{}]\n", key, id, column);
    }
    // Appends the text as given, so the caller has to end the line itself.
    void add(std::string line) { text_ += std::move(line); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// The one picture that a check binds each icon to in turn. Resources load at once in the desktop build, so
/// what it shows right after the bind is the answer.
class IconProbe {
public:
    // folder_ is only a view, so the folder text must outlive the probe; the callers pass string
    // literals.
    explicit IconProbe(std::string_view folder) : folder_(folder), image_(Image::create()) {}
    // A copy would refer to the same image, and both destructors would destroy its node.
    IconProbe(const IconProbe&) = delete;
    IconProbe& operator=(const IconProbe&) = delete;
    ~IconProbe() { image_.node().destroy(); }

    // Compares the name of the bound sprite with the icon's name. A mere null test would miss the
    // case where the image still shows some other picture, such as that of the icon before.
    void test(Problems& problems, std::string_view key, std::string_view icon) {
        if (icon.empty()) return;
        // With the folder UI/Icon/Items, an icon "abc" is loaded from UI/Icon/Items/abc and must
        // come back as a sprite named "abc".
        image_.setUrl(fmt::format("{}/{}", folder_, icon));
        const SpritePtr& shown = image_.sprite();
        if (!shown || shown->name != icon)
            problems.add(
                fmt::format("图标id错误[key:{}][id:{}][字段:icon][加载路径:{}]\n", key, icon, folder_));
    }

private:
    std::string_view folder_;
    Image& image_;
};

// Unlike the task and item ids, bossId has no exemption for an empty value: each guild level must
// name a monster that exists.
void checkGuildLevels() {
    Problems problems;
    for (const auto& [level, row] : excel::guild::lv)
        if (!excel::Monster.find(row->bossId))
            problems.add(fmt::format("怪物id错误[key:{}][id:{}][字段:bossId]\n", level, row->bossId));
    CheckConfig::printResult("配置表:guild/lv.xlsx\n", problems.text());
}

void checkSystemOpen() {
    Problems problems;
    // One probe serves the whole table, and its image node goes away when the check returns.
    IconProbe icons("UI/MainUIIcon");
    for (const auto& [key, row] : excel::systemOpen) {
        problems.task(key, row->openTask, "openTask");
        icons.test(problems, key, row->icon);
    }
    CheckConfig::printResult("配置表:systemOpen.xlsx\n", problems.text());
}

void checkUserGuide() {
    Problems problems;
    for (const auto& [key, row] : excel::userGuide::userGuide) {
        // The key is a number here while task() takes text, so it is converted once per row.
        const std::string name = std::to_string(key);
        problems.task(name, row->taskId, "taskId");
        // A guide step may leave newSystemId empty; a value that is set must be a key of
        // systemOpen.
        if (!row->newSystemId.empty() && !excel::systemOpen.find(row->newSystemId))
            problems.add(
                fmt::format("系统模块id错误[key:{}][id:{}][字段:newSystemId]\n", key, row->newSystemId));
    }
    CheckConfig::printResult("配置表:userGuide/userGuide.xlsx\n", problems.text());
}

// Works for tables whose rows have an icon and whose keys convert to a string view. The icons are
// looked up in the item icon folder, for items and equipment alike.
template <class Key, class Row>
void checkIcons(const Table<Key, Row>& table, std::string_view header) {
    Problems problems;
    IconProbe icons("UI/Icon/Items");
    for (const auto& [key, row] : table) icons.test(problems, key, row->icon);
    CheckConfig::printResult(header, problems.text());
}

// Serves the two baptize attribute tables, which both name their item in itemId.
template <class Key, class Row>
void checkItemColumn(const Table<Key, Row>& table, std::string_view header) {
    Problems problems;
    for (const auto& [key, row] : table) problems.item(key, row->itemId, "itemId");
    CheckConfig::printResult(header, problems.text());
}

void checkResolve() {
    Problems problems;
    for (const auto& [key, row] : excel::equipResolve) {
        // The key of this table is itself an item id, so it is checked like a column, under the
        // name "key".
        problems.item(key, key, "key");
        problems.item(key, row->blackItem, "blackItem");
        problems.item(key, row->starItem, "starItem");
    }
    CheckConfig::printResult("配置表:equip/equipBaptize/equipResolve.xlsx\n", problems.text());
}

void checkCompound() {
    Problems problems;
    for (const auto& [key, row] : excel::equipCompund) {
        problems.item(key, key, "key");
        problems.item(key, row->equipItem, "equipItem");
    }
    CheckConfig::printResult("配置表:equip/equipCompund.xlsx\n", problems.text());
}

void checkRecycle() {
    Problems problems;
    for (const auto& [key, row] : excel::equipRecycle) {
        problems.item(key, key, "key");
        // Each entry of the reward list is checked, so one row can yield several lines with the
        // same key.
        for (const RewardItem& entry : row->recycle) problems.item(key, entry.itemId, "recycle");
    }
    CheckConfig::printResult("配置表:equip/equipRecycle.xlsx\n", problems.text());
}

// Checks each piece of each suit. A suit with two unknown pieces gives two lines under the suit's
// number.
void checkSuits() {
    Problems problems;
    for (const auto& [key, row] : excel::equipSuit)
        for (const std::string& piece : row->combination)
            problems.item(std::to_string(key), piece, "combination");
    CheckConfig::printResult("配置表:equip/equipSuit.xlsx\n", problems.text());
}

// Checks value ranges instead of references: display kinds and segment types must be 1 or 2,
// channels 1 to 6, and the message must have at least one segment.
void checkBroadcasts() {
    Problems problems;
    for (const auto& [key, row] : excel::Lang) {
        for (const LangRow::View view : row->viewType)
            if (const int kind = static_cast<int>(view); kind < 1 || kind > 2)
                problems.add(fmt::format("显示类型错误[key:{}][viewType:{}][字段:viewType]\n", key, kind));
        if (row->channel < 1 || row->channel > 6)
            problems.add(fmt::format("推送频道错误[key:{}][channel:{}][字段:channel]\n", key, row->channel));
        if (row->str.empty()) problems.add(fmt::format("推送信息未填写[key:{}][字段:str]\n", key));
        // The position is reported from 1: a bad type in the second segment has index 1 in the
        // loop and is logged as index:2.
        for (std::size_t index = 0; index < row->str.size(); ++index)
            if (const int kind = static_cast<int>(row->str[index].type); kind < 1 || kind > 2)
                problems.add(fmt::format("文本类型异常[key:{}][index:{}][字段:str]\n", key, index + 1));
    }
    CheckConfig::printResult("配置表:Lang.xlsx\n", problems.text());
}

/// The check set, by name.
constexpr std::pair<std::string_view, void (*)()> checks[] = {
    {"guild_lv", checkGuildLevels},
    {"systemOpen", checkSystemOpen},
    {"userGuide_userGuide", checkUserGuide},
    {"Item", [] { checkIcons(excel::Item, "配置表:Item.xlsx\n"); }},
    {"equip_equipBaptize_equipBaptizeAttrFirst",
     [] {
         // The lambda captures nothing, so it converts to the plain function pointer that the
         // array holds.
         checkItemColumn(excel::equipBaptizeAttrFirst,
                         "配置表:equip/equipBaptize/equipBaptizeAttrFirst.xlsx\n");
     }},
    {"equip_equipBaptize_equipBaptizeAttrNormal",
     [] {
         checkItemColumn(excel::equipBaptizeAttrNormal,
                         "配置表:equip/equipBaptize/equipBaptizeAttrNormal.xlsx\n");
     }},
    {"equip_equipBaptize_equipResolve", checkResolve},
    {"equip_equipCompund", checkCompound},
    {"equip_equipItem", [] { checkIcons(excel::equipItem, "配置表:equip/equipItem.xlsx\n"); }},
    {"equip_equipRecycle", checkRecycle},
    {"equip_equipSuit", checkSuits},
    {"Lang", checkBroadcasts},
};

} // namespace

void CheckConfig::startCheck() {
    for (const auto& [name, check] : checks) check();
}

void CheckConfig::printResult(std::string_view header, std::string_view problems) {
    // The headers end with a line break, so the first problem starts on its own line.
    if (!problems.empty()) CarpPrint::logWarning(fmt::format("{}{}", header, problems));
}

} // namespace jade
