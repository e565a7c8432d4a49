/*
 * Runs CheckConfig::startCheck over the configuration tables, first as shipped and then with
 * faulty rows added, and compares the warnings it logs. A listener on the log gathers the
 * warnings, and add() lays extra rows over a table. The second test relies on the first: as the
 * shipped tables give no warning, the ones it sees must come from the added rows.
 */
#include "module/gm/CheckConfig.h"
#include "engine/core/Log.h"
#include "support/ClientTest.h"
#include "utils/TableLiteral.h"
#include "utils/TableStore.h"

namespace jade {
namespace {

using testing::UnorderedElementsAre;

class CheckConfigs : public Started {
protected:
    void SetUp() override {
        // The base start-up runs first, so warnings logged during it are not collected.
        Started::SetUp();
        Log::instance().onLine.add([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    static void add(std::string_view table, std::string_view rows) {
        TableStore::applyOverride(table, TableLiteral::parse(rows));
    }

    // Holds warnings only; errors are read separately through errors().
    std::vector<std::string> warnings_;
};

TEST_F(CheckConfigs, TheShippedTablesPass) {
    CheckConfig::startCheck();
    EXPECT_THAT(warnings_, IsEmpty());
}

TEST_F(CheckConfigs, EachTableWithProblemsIsOneWarningWithALinePerFailedTest) {
    // An empty boss id is a fault in this table, while the row "plain" below leaves its task and
    // icon empty and is not reported.
    add("guild/lv", "[99] = { bossId = \"\" }");
    add("systemOpen", R"(plain = { openTask = "", icon = "" },
                        broken = { openTask = "task_none", icon = "icon_none" })");
    add("userGuide/userGuide", R"([999] = { taskId = "task_none", newSystemId = "none" })");
    add("equip/equipBaptize/equipBaptizeAttrFirst", R"(bad = { itemId = "item_none" })");
    // In this table the key is itself an item id, so one row can fail twice, by its key and by
    // starItem. The empty blackItem passes.
    add("equip/equipBaptize/equipResolve", R"(piece_none = { blackItem = "", starItem = "item_none" })");
    add("equip/equipCompund", R"(recipe_none = { equipItem = "" })");
    add("equip/equipRecycle",
        R"(item_ym = { recycle = { { itemId = "item_none1", cnt = 1 }, { itemId = "item_none2", cnt = 1 } } })");
    add("equip/equipSuit", R"([999] = { combination = { "equip_1_1_20", "equip_none" } })");
    // badView fails three tests: channel 7, view type 3 (its 1 passes) and the empty str.
    // badSegment fails only by type 3 in its second segment, reported as index 2 because counting
    // starts at 1.
    add("Lang", R"(badView = { channel = 7, viewType = { 1, 3 }, str = {} },
                  badSegment = { channel = 1, viewType = { 1 }, str = { { type = 1, text = "a" }, { type = 3, text = "b" } } })");

    CheckConfig::startCheck();
    // The order of the tables is left open, but the lines within one warning are compared exactly,
    // order included.
    EXPECT_THAT(
        warnings_,
        UnorderedElementsAre(
            "配置表:guild/lv.xlsx\n怪物id错误[key:99][id:][字段:bossId]\n",
            "配置表:systemOpen.xlsx\n任务id错误[key:broken][id:task_none][字段:openTask]\n"
            "图标id错误[key:broken][id:icon_none][字段:icon][加载路径:UI/MainUIIcon]\n",
            "配置表:userGuide/userGuide.xlsx\n任务id错误[key:999][id:task_none][字段:taskId]\n"
            "系统模块id错误[key:999][id:none][字段:newSystemId]\n",
            "配置表:equip/equipBaptize/equipBaptizeAttrFirst.xlsx\n道具id错误[key:bad][id:item_none][字段:itemId]\n",
            "配置表:equip/equipBaptize/equipResolve.xlsx\n道具id错误[key:piece_none][id:piece_none][字段:key]\n"
            "道具id错误[key:piece_none][id:item_none][字段:starItem]\n",
            "配置表:equip/equipCompund.xlsx\n道具id错误[key:recipe_none][id:recipe_none][字段:key]\n",
            "配置表:equip/equipRecycle.xlsx\n道具id错误[key:item_ym][id:item_none1][字段:recycle]\n"
            "道具id错误[key:item_ym][id:item_none2][字段:recycle]\n",
            "配置表:equip/equipSuit.xlsx\n道具id错误[key:999][id:equip_none][字段:combination]\n",
            "配置表:Lang.xlsx\n文本类型异常[key:badSegment][index:2][字段:str]\n"
            "显示类型错误[key:badView][viewType:3][字段:viewType]\n"
            "推送频道错误[key:badView][channel:7][字段:channel]\n推送信息未填写[key:badView][字段:str]\n"));
    // Testing an icon means trying to load it, so the missing picture also leaves an error with
    // its full path.
    EXPECT_THAT(errors(), Contains(HasSubstr("UI/MainUIIcon/icon_none")));
}

} // namespace
} // namespace jade
