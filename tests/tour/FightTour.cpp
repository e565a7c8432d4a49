/*
 * Stages moments of a fight and inspects what is drawn: buff icons with their tip, blows landing,
 * and a skill being aimed. The buffs come from console lines, while the fights are fed to the
 * client as records through receive and play. In a fight stage must run first, since it places the
 * hero and the objects whose ids the later records name.
 */
#include "module/mainUI/OnHud.h"
#include "tour/Tour.h"

namespace jade {
namespace {

TEST_F(Tour, Buffs) {
    for (const char* line : {"buff 302", "buff 304", "buff 305 4000"}) console(line);
    wait(1);
    click(hud + "heroHead/icons/icon");
    visit("buffs", "topLayer/BuffTip(Clone)/background");
}

/// A fight is staged record by record, which brings together what the practice server shows only in turn.
class FightTour : public OnHud {
protected:
    // These ids must differ from one another and from the 11, 12 and 13 that stage gives to the
    // drop, the collectable and the tomb, since later records name an object by its id.
    static constexpr ObjId lord = 8, boss = 9, beast = 10;
    /// Where the hero stands, and the others around him.
    static constexpr int x = 288, z = -160;

    FightTour() { newcomer.role.name = "云中鹤"; }

    void stage(int mapId) {
        moveToMap(mapId, x, z);
        // What a warrior of level 60 has, with the pieces he wears.
        receive(server::roleAttr{.attr = {.maxHp = 21400,
                                          .maxMp = 5900,
                                          .maxNeigong = 210,
                                          .wufangMin = 190,
                                          .wufangMax = 236,
                                          .mofangMin = 14,
                                          .mofangMax = 19,
                                          .wugongMin = 112,
                                          .wugongMax = 146}});
        fillQuickBar();
        changeBag({stack(1, "item_dhd", 12)}); // What the quick slot offers.
        // Everything is placed relative to the hero at 288, -160: the lord lands at 98, -130, the
        // boss at 498, -140 and the beast at 348, -270.
        aoi::AddHuman player = humanAt(lord, x - 190, z + 30, "云中君");
        player.attr.title = "title_7";
        player.attr.guildName = "[皇族]玉门关";
        player.attr.taozhuangId = "ZS_3";
        player.attr.maxNeigong = player.attr.neigong = 40;
        play(player, monsterAt(boss, x + 210, z + 20, "monster_gj2_1"), monsterAt(beast, x + 60, z - 110),
             aoi::AddDrop{.id = 11, .itemId = "item_Back", .x = x - 90, .z = z - 110},
             aoi::AddCollect{12, "collect_2", aoi::StateBlock::at(x + 250, z - 120)},
             aoi::AddTomb{13, "monster_10003", 0, x + 60, z + 100, 65});
        receive(server::skillSelectedTarget{.id = beast});
        wait(2);
    }
};

TEST_F(FightTour, BlowsInDaylight) {
    stage(51);
    // hp is a signed change: the boss loses 86 and the beast 37, while the lord gives himself 25.
    // The dodge carries no hp.
    play(aoi::SkillHit{.senderId = heroId(), .targetId = boss, .hp = -86, .isCritical = true},
         aoi::SkillHit{.senderId = heroId(), .targetId = beast, .hp = -37},
         aoi::SkillHit{.senderId = lord, .targetId = lord, .hp = 25},
         aoi::SkillHit{.senderId = lord, .targetId = heroId(), .isDodge = true});
    wait(0.22);
    inspect(*this, "fight", "promptLayer/beHitWarn(Clone)");
}

TEST_F(FightTour, AimingInTheDark) {
    stage(55);
    const Vec2 slot = centerOf(hud + "skill/icons/skill2");
    press(slot);
    // Both offsets are measured from the slot's centre, so the pointer ends at -70, 50 from it and
    // not at -110, 80. It is not released, which keeps the aiming in progress for the inspection.
    move(slot + Vec2(-40, 30));
    wait(0.2);
    move(slot + Vec2(-70, 50));
    inspect(*this, "aiming", hud + "skill/armbg");
}

} // namespace
} // namespace jade
