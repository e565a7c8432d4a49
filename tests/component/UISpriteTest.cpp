/*
 * Plays sprite animations on a bare holder node and checks their pace, their change of atlas page
 * and their way through the pool.
 */
#include "component/UISprite.h"

#include "engine/ui/RawImage.h"
#include "support/ResourceTest.h"
#include "utils/Timer.h"

namespace jade {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WindowSprite : public ResourceTest {
protected:
    WindowSprite() {
        // The two pages form one run of four frames, two on each.
        addAtlas("UI/Effect/1", {"0_0_0", "0_0_1"}, "$x/2$");
        addAtlas("UI/Effect/1_1", {"0_0_2", "0_0_3"});
        startDesktop();
    }
    Node& holder = Node::create("holder");
};

TEST_F(WindowSprite, ALoopHoldsEachFrameForWholeEmulatedFramesAndFollowsItsPages) {
    const UISprite& sprite = UISprite::playOn(holder, "UI/Effect/1", 0.4);
    EXPECT_EQ(sprite.graphic().getPos(), Vec2(2.5, 4));
    while (Timer::frameCount() < 60) {
        frame();
        // Each picture lasts six frames, so 0.4 seconds cover 24. At frame 30 it is 30 / 6 % 4 =
        // 1.
        EXPECT_EQ(sprite.lastFrame, Timer::frameCount() / 6 % 4);
        EXPECT_EQ(sprite.graphic().url(), sprite.lastFrame < 2 ? "UI/Effect/1" : "UI/Effect/1_1");
    }
    EXPECT_EQ(sprite.node().parent(), &holder);
}

TEST_F(WindowSprite, ASinglePassReturnsToThePoolAndLeavesNothingToItsNextOwner) {
    UISprite& sprite = UISprite::playOn(holder, "UI/Effect/1", {}, true);
    sprite.node().setAlpha(0.2f);
    frame(0.49);
    EXPECT_EQ(sprite.lastFrame, 3);
    EXPECT_EQ(holder.childCount(), 1);
    frame(0.02);
    EXPECT_EQ(holder.childCount(), 0);

    // The pool hands out the same object. Neither the old picture nor the alpha of 0.2 may remain,
    // even when the new atlas is missing.
    EXPECT_EQ(&UISprite::playOn(holder, "UI/Effect/absent"), &sprite);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("UI/Effect/absent")));
    EXPECT_FALSE(sprite.graphic().texture());
    EXPECT_EQ(sprite.graphic().getColor().a, 1);
}

} // namespace
} // namespace jade
