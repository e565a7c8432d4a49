/*
 * Checks the shipped art against the shipped tables, both by the files that rows name and by the
 * frames inside the sheets. Ids are gathered from raw table rows into a set of paths, so that a
 * file named many times is read once, while sheets are found by listing a folder and loading what
 * it holds through AtlasManager. The fixture's constructor starts the desktop setup before a test
 * body runs.
 */
#include "common/CreatureTables.h"
#include "engine/io/Resources.h"
#include "manager/AtlasManager.h"
#include "manager/AtlasTables.h"
#include "support/ResourceTest.h"
#include "utils/TableStore.h"

#include <map>
#include <set>

namespace jade {
namespace {

/// The ids in a cell, which holds one or a list. 0 and "" stand for none.
std::vector<std::string> idsIn(const Literal& cell) {
    // Lists are walked to any depth, so {10, {"20", 0}, ""} gives 10 and 20, both as text.
    std::vector<std::string> ids;
    if (cell.isTable())
        for (const auto& [position, element] : cell.entries())
            std::ranges::copy(idsIn(element), std::back_inserter(ids));
    if (cell.isText() && !cell.text().empty()) ids.push_back(cell.text());
    if (cell.isInteger() && cell.integer() > 0) ids.push_back(std::to_string(cell.integer()));
    return ids;
}

/// The files that a row names, whichever table it belongs to.
void addFilesNamedBy(const Literal& row, std::set<std::string>& files) {
    // A column that a row lacks gives no ids, so rows of any table can be put through the same
    // calls.
    const auto add = [&](const char* folder, const char* extension,
                         std::initializer_list<const char*> columns) {
        for (const char* column : columns)
            for (const std::string& id : idsIn(row[column])) files.insert(folder + id + extension);
    };
    add("Effect/", ".json", {"attackID", "flyID", "bombID", "hitID", "effectID", "dieEffect", "dropEffect"});
    add("Audio/", ".wav", {"attackAudio", "bombAudio", "audios"});
    // One column name can mean different folders in different tables, so the presence of a second
    // column tells which kind of row this is.
    if (!row["femodeId"].isNil()) add("Model/Wing/", ".json", {"modeId", "femodeId"});
    if (!row["effectPos"].isNil()) add("Effect/", ".json", {"effectId"});
    // With areaOfBody present, modelId is not taken for an effect. The looks of equipment are
    // checked apart, against two folders.
    if (row["areaOfBody"].isNil()) add("Effect/", ".json", {"modelId"});
    if (!row["cloth"].isNil() || !row["body"].isNil()) {
        add("Model/Hero/", ".json", {"cloth"});
        add("Model/Weapon/", ".json", {"weapon"});
        add("Model/Wing/", ".json", {"wing"});
    }
}

class ShippedSheets : public ResourceTest {
protected:
    ShippedSheets() { startDesktop(); }

    static bool exists(const std::string& file) { return Resources::instance().read(file).has_value(); }

    /// The sheets below a folder, without their further pages.
    static std::vector<Ref<AtlasInfo>> sheetsIn(std::string_view folder) {
        std::vector<Ref<AtlasInfo>> sheets;
        std::set<std::string> pages;
        for (const std::string& path : Resources::instance().list(folder, ".json")) {
            // A further page is skipped only once its sheet has been loaded, so this relies on the
            // list giving a sheet's first page before the others.
            if (pages.contains(path)) continue;
            sheets.push_back(AtlasManager::load(path));
            pages.insert(sheets.back()->pages.begin(), sheets.back()->pages.end());
        }
        // An empty folder would let the callers' loops pass without checking a thing.
        EXPECT_FALSE(sheets.empty()) << folder;
        return sheets;
    }
};

TEST_F(ShippedSheets, WhateverATableOrTheSceneNamesIsThere) {
    // These are put in by hand, so they are checked whether or not a row names them.
    std::set<std::string> files{"Model/Shadow/shadow.png", "Model/Shadow/10000_0.json",
                                "Model/Npc/2044.json"};
    for (const int effect : {10002, 10003, 10029, 10030, 10038, 10041, 50009})
        files.insert(fmt::format("Effect/{}.json", effect));
    for (const std::string& table : TableStore::shippedNames()) {
        const Literal rows = TableStore::literal(table);
        for (const auto& [key, row] : rows.entries())
            if (row.isTable()) addFilesNamedBy(row, files);
    }
    for (const auto& [id, row] : excel::Monster)
        files.insert({row->bodyPath() + ".json", row->headPath() + ".png"});
    for (const auto& [id, row] : excel::Npc) files.insert(row->bodyPath() + ".json");
    for (const auto& [id, row] : excel::Collect) files.insert(row->bodyPath() + ".png");
    for (const std::string& file : files) EXPECT_TRUE(exists(file)) << file;

    const Literal equipment = TableStore::literal("equip/equipItem");
    std::set<std::string> looks;
    for (const auto& [key, row] : equipment.entries())
        for (const char* column : {"modelId", "femodelId"})
            for (const std::string& id : idsIn(row[column])) looks.insert(id);
    // The id alone does not tell whether a look is worn or held, so either folder will do.
    for (const std::string& id : looks)
        EXPECT_TRUE(exists("Model/Hero/" + id + ".json") || exists("Model/Weapon/" + id + ".json")) << id;
}

TEST_F(ShippedSheets, WeaponsAndWingsKeepStepWithEveryBody) {
    const Ref<AtlasInfo> body = AtlasManager::load("Model/Hero/10001");
    const Literal offsets = TableStore::literal("WeaponOffset");
    for (const char* folder : {"Model/Hero", "Model/Weapon", "Model/Wing"})
        for (const Ref<AtlasInfo>& sheet : sheetsIn(folder))
            for (const int action : {1, 3, 4, 5, 6, 9}) {
                SCOPED_TRACE(fmt::format("{}, action {}", sheet->res, action));
                // A layer with more or fewer frames than the body would fall out of step with it,
                // and body 10001 is the measure for all. ASSERT ends the test here, before the
                // frame lookup that rests on the same number.
                ASSERT_EQ(sheet->lastFrame(action), body->lastFrame(action));
                const FrameInfo* last = sheet->frame(action, 4, sheet->lastFrame(action).value());
                ASSERT_TRUE(last);
                // Offsets are keyed by frame name, so a frame whose name has no row could not be
                // placed.
                EXPECT_TRUE(offsets[last->name].isTable());
                // Gathering is the one action whose pace depends on what is worn.
                if (action == 9) continue;
                EXPECT_EQ(AtlasManager::getTotalTime(sheet->res, action),
                          AtlasManager::getTotalTime(body->res, action));
            }
}

TEST_F(ShippedSheets, EveryNamedNpcHasALookOfItsOwn) {
    // Those who bear one name are one person, or one post, and may share a figure; no one else does, no two
    // figures are drawn alike, and none is a hero's or a war god's.
    std::map<std::string, std::string> nameOfBody;
    std::map<std::string, std::string> bodyOfPicture;
    for (const auto& [id, row] : excel::Npc) {
        EXPECT_FALSE(row->npcBodyType) << id << " wears the body of a hero or a war god";
        // emplace keeps the first name given to a body. A second row with that body is compared
        // with it: the same name passes, another fails.
        const auto [named, isNew] = nameOfBody.emplace(row->bodyPath(), row->name);
        EXPECT_EQ(named->second, row->name) << id << " shares " << row->bodyPath();
        // A body seen before would find its own picture in the map and be reported as a copy of
        // itself.
        if (!isNew || row->npcBodyType) continue;
        const std::optional<std::string> picture = Resources::instance().read(row->bodyPath() + ".png");
        ASSERT_TRUE(picture) << row->bodyPath();
        // The key is the whole content of the file, so pictures count as alike when they are the
        // same byte for byte.
        const auto [drawn, isNewPicture] = bodyOfPicture.emplace(*picture, row->bodyPath());
        EXPECT_TRUE(isNewPicture) << row->bodyPath() << " is drawn as " << drawn->second;
    }
}

TEST_F(ShippedSheets, AMonsterHasFramesAndATimeForEveryActionThatTheServerCanAskFor) {
    for (const Ref<AtlasInfo>& sheet : sheetsIn("Model/Monster")) {
        EXPECT_TRUE(excel::ActionTime.find(sheet->res)) << sheet->res;
        // One way, 4, and its first frame stand for the whole action.
        for (const int action : {1, 3, 4, 5, 6, 9, AtlasInfo::attackReadyAction})
            EXPECT_TRUE(sheet->frame(action, 4, 0)) << sheet->res << ", action " << action;
    }
}

} // namespace
} // namespace jade
