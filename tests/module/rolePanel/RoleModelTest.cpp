/*
 * A figure is dressed straight through its view, with no panel or server answer, and the pictures
 * of its parts are read back; a second test walks the equipment table for models shared between
 * classes. A woman's clothes take their look from femodelId, a man's weapon from modelId, and 0
 * means that there is no model.
 */
#include "RoleFixture.h"
#include "module/rolePanel/RoleModelView.h"
#include "store/ItemTables.h"

namespace jade {
namespace {

class RoleModelDressing : public WithRole {
protected:
    void SetUp() override {
        WithRole::SetUp();
        figure = RoleModelView::create();
        // Hanging the figure in a host under uiLayer gives its parts the paths that part() and
        // wears() read.
        build("<Node size=\"300 440\"/>", "Host").addChild(*figure);
    }
    std::string part(std::string_view name) {
        return image(fmt::format("uiLayer/Host(Clone)/RoleModel(Clone)/{}", name));
    }
    bool wears(std::string_view name) {
        return shown(fmt::format("uiLayer/Host(Clone)/RoleModel(Clone)/{}", name));
    }

    Ref<RoleModelView> figure;
};

TEST_F(RoleModelDressing, TheDefaultBodyFollowsTheSexAndAPieceWithoutAModelChangesNothing) {
    const ItemList nothing;
    figure->onInit(&nothing, SEX_WOMAN, JOB_MASTER);
    EXPECT_EQ(part("role"), "UI/roleModel/10006");
    figure->onInit(&nothing, SEX_MAN, JOB_TAOIST);
    EXPECT_EQ(part("role"), "UI/roleModel/10005");

    // A copy, so that clearing femodelId below leaves the shared table as it was.
    ItemRow robe = *excel::equipItem.at("equip_2_6_1");
    figure->updateClothesMode(&robe, SEX_WOMAN, JOB_MASTER);
    EXPECT_EQ(part("role"), "UI/roleModel/10004");
    robe.femodelId = 0;
    figure->updateClothesMode(&robe, SEX_WOMAN, JOB_MASTER);
    EXPECT_EQ(part("role"), "UI/roleModel/10004") << "the body on screen stays";

    ItemRow sword = *excel::equipItem.at("equip_0_1_1");
    figure->updteWeaponMode(&sword, SEX_MAN, JOB_WARRIOR);
    EXPECT_TRUE(wears("weapon"));
    sword.modelId = 0;
    figure->updteWeaponMode(&sword, SEX_MAN, JOB_WARRIOR);
    // Unlike the clothes, where the old body stays, a weapon without a model is taken off the
    // figure.
    EXPECT_FALSE(wears("weapon"));
}

TEST(ClassLooks, NoModelOfOneClassesClothesOrWeaponsIsWornByAnother) {
    Context context;
    std::map<int, Job> wearerOf;
    for (const auto& [id, row] : excel::equipItem) {
        if (row->jobId == JOB_ANY || (row->areaOfBody != AREA_CLOTHING && row->areaOfBody != AREA_WEAPON))
            continue;
        // The first row to use a model enters its class, and try_emplace returns that entry for
        // later rows. A model met first for class 1 and then for class 2 compares 1 with 2 and
        // names the row.
        for (const int model : {row->modelId, row->femodelId})
            if (model != 0)
                EXPECT_EQ(wearerOf.try_emplace(model, row->jobId).first->second, row->jobId) << id;
    }
    // At least 15 different models, so an empty table fails here instead of passing the loop
    // unseen.
    EXPECT_GE(wearerOf.size(), 3 * 5U) << "each class has looks of its own";
}

} // namespace
} // namespace jade
