/*
 * Loads sprite atlases from descriptions built in memory and checks how AtlasManager joins pages,
 * names frames, shares materials and caches results. Frame names read action_way_frame, so 4_3_2
 * is frame 2 of action 4 in way 3. A loaded atlas is kept, while a broken description raises a
 * Failure and is read again on the next load.
 */
#include "manager/AtlasManager.h"

#include "engine/core/Failure.h"
#include "engine/render/Material.h"
#include "support/ResourceTest.h"

namespace jade {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Atlas = ResourceTest;

TEST_F(Atlas, JoinsItsPagesAndGoesOnWithoutAMissingOne) {
    // The 4 at the end of the stamp is the number of pages: the atlas itself and _1 to _3.
    // Model/a_4 exists but is not joined.
    addAtlas("Model/a", {"1_0_0", "1_0_1"}, "$Packer:abc/4$");
    addAtlas("Model/a_1", {"1_0_1", "1_1_11"});
    addAtlas("Model/a_3", {"3_0_0"});
    addAtlas("Model/a_4", {"5_0_0"});
    startDesktop();
    AtlasInfo& info = *AtlasManager::load("Model/a");
    EXPECT_THAT(errors(), ElementsAre("AtlasManager: pageRes plist==nil Model/a_2"));
    EXPECT_THAT(info.pages, ElementsAre("Model/a", "Model/a_1", "Model/a_3"));
    EXPECT_EQ(info.lastFrame(1), 11);
    EXPECT_EQ(AtlasManager::load("Model/a"), &info);

    const auto half = AtlasManager::getMaterial(info, *info.frame(1, 0, 1), true);
    const auto whole = AtlasManager::getMaterial(info, *info.frame(1, 1, 11));
    // Frame 1_0_1 is on two pages, and the later page wins.
    EXPECT_EQ(half->url(), "Model/a_1");
    EXPECT_EQ(half->texture, whole->texture);
    EXPECT_EQ(half->color.a, 0.5f);
    EXPECT_EQ(whole->color.a, 1);

    // A stamp without a usable number counts as a single page, just like one that says 1.
    for (const char* stamp : {"no slash", "$x/1$", "$x/many$", "$x/", "$x/-2$"}) {
        addAtlas(stamp, {"0_0_0"}, stamp);
        EXPECT_EQ(AtlasManager::load(stamp)->pages.size(), 1u) << stamp;
    }
}

TEST_F(Atlas, KnowsItsWaysAndDerivesTheDashAndTheReadyPoseFromTheAttack) {
    addAtlas("still", {"0_2_0", "0_2_1"});
    addAtlas("five",
             {"1_0_0", "1_1_0", "1_2_0", "1_3_0", "1_4_0", "4_3_0", "4_3_2", "4_3_3", "4_3_4", "10_0_0"});
    addAtlas("six", {"1_0_0", "1_1_0", "1_2_0", "1_3_0", "1_4_0", "1_5_0"});
    const AtlasInfo &still = *AtlasManager::load("still"), &five = *AtlasManager::load("five");
    EXPECT_EQ(still.defalutAction, 0);
    EXPECT_EQ(still.defalutWay, 2);
    EXPECT_TRUE(still.notFlip);
    // These ends are fixed and hold even for a sheet without an attack.
    EXPECT_EQ(still.lastFrame(10), 13);
    EXPECT_EQ(still.lastFrame(12), 16);
    // Six ways are drawn as they are, while the five of the next sheet are completed by flipping.
    EXPECT_TRUE(AtlasManager::load("six")->notFlip);

    EXPECT_EQ(five.wayCount, 5);
    EXPECT_FALSE(five.notFlip || five.defalutAction || five.defalutWay);
    // Actions 10 and 12 borrow frames of the attack, action 4, under numbers of their own: frame
    // 13 of the dash is 4_3_4. Numbers in between, such as frame 2 of action 12, stay empty.
    EXPECT_EQ(five.frame(10, 3, 1)->name, "4_3_2.png");
    EXPECT_EQ(five.frame(10, 3, 13)->name, "4_3_4.png");
    EXPECT_EQ(five.frame(12, 3, 0)->name, "4_3_3.png");
    EXPECT_EQ(five.frame(12, 3, 16)->name, "4_3_0.png");
    EXPECT_FALSE(five.frame(12, 3, 2));
    EXPECT_FALSE(five.frame(10, 0, 0)) << "the sheet's own dash gives way";
}

TEST_F(Atlas, AMissingDescriptionIsLoggedOnceAndABrokenOneIsTriedAgain) {
    // An empty name gives null too, but without a line in the log.
    EXPECT_FALSE(AtlasManager::load("absent") || AtlasManager::load("absent") || AtlasManager::load(""));
    EXPECT_THAT(errors(), ElementsAre("AtlasManager: plist==nil absent"));

    // The names fail for different reasons: no numbers, too few parts, a negative frame, a way of
    // 100 and a number too large for 32 bits. Reusing one atlas name shows that a failure is not
    // cached.
    for (const char* name : {"plain", "x_0_0", "0_0", "0_0_-1", "0_100_0", "0_0_99999999999"}) {
        addAtlas("broken", {name});
        EXPECT_THROW(AtlasManager::load("broken"), Failure) << name;
    }
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("action==nil frame:x_0_0.png")));
    for (const char* text : {"{", R"({"meta":{}})", R"({"meta":{"smartupdate":"","scale":0}})"}) {
        package->files["broken.json"] = text;
        EXPECT_THROW(AtlasManager::load("broken"), Failure) << text;
    }
    addAtlas("broken", {"0_0_0"});
    EXPECT_TRUE(AtlasManager::load("broken"));
}

TEST_F(Atlas, ActionsTakeHalfASecondUnlessTheTableSaysOtherwise) {
    EXPECT_EQ(AtlasManager::getTotalTime("Model/Hero/10001", 1), 0.7);
    // A time of 0 in the table is a real answer and does not fall back to 0.5.
    EXPECT_EQ(AtlasManager::getTotalTime("Model/Monster/bq1", 5), 0);
    EXPECT_EQ(AtlasManager::getTotalTime("Model/Hero/10001", 12), 0.5);
    EXPECT_EQ(AtlasManager::getTotalTime("absent", 1), 0.5);
}

} // namespace
} // namespace jade
