/*
 * Checks the wing window against replies that the test itself feeds in, so feathers, gold, level
 * and blessing change only when a test says so. The usual path is to fill the bag, open the window
 * with an info reply, click a button, run frames, and read which training requests went out. The
 * requests, the toggle and the train button's label together tell whether automatic training is
 * running. Requests pile up until they are read, so a test must discard the old ones before it
 * counts new ones.
 */
#include "component/UISprite.h"
#include "component/Widgets.h"
#include "manager/CommonEvents.h"
#include "manager/EventManager.h"
#include "support/InWorld.h"

namespace jade {
namespace {

constexpr auto window = "uiLayer/Wing(Clone)";

std::string at(std::string_view below) {
    return fmt::format("uiLayer/Wing(Clone)/{}", below);
}

/// The server's side of the wing window, played by the test: a feather is 20 gold in the shop.
class Wing : public InWorld {
protected:
    // Each call describes the same grid, g1, so a later count takes the place of the earlier one
    // instead of adding a stack; a count of 0 is how a test lets the feathers run out.
    void carryFeathers(std::int64_t count) {
        receive(server::bagList{.bagEnum = 1,
                                .list = {{.grid = "g1", .id = "item_ym", .index = 1, .cnt = count}}});
    }
    // The info reply opens the window by itself, and on a window already open it acts as a new
    // opening, which turns auto-buy off again.
    void open(int level, std::int64_t blessing = 0) {
        receive(server::wingWingInfo{.wingId = level, .progress = blessing});
    }
    // The reply to a training request. Tests send it by hand, so a request without it leaves level
    // and blessing as they were.
    void trained(int level, std::int64_t blessing) {
        receive(server::wingUpgradeWing{.wingId = level, .progress = blessing});
    }
    bool autoBuyShown() { return node(at("update/autoBuy")).get<Toggle>().isOn(); }
    int levelUpEffects() {
        int effects = 0;
        // Looks at the direct children of the top layer and counts those that are active and show
        // the level-up effect, so other sprites there do not disturb the count.
        for (const Node* child : node("topLayer").children())
            if (const auto* sprite = child->getComponent<UISprite>();
                sprite && child->GetActive() && sprite->res == "UI/Effect/10018")
                ++effects;
        return effects;
    }
    /// The auto-buy flags of the trainings sent since the last call.
    std::vector<std::int64_t> trainings() {
        // Reading sent() also takes the messages away, including those of other kinds. A flag is 1
        // with auto-buy on and 0 with it off.
        std::vector<std::int64_t> flags;
        for (const wire::Message& message : sent())
            if (message.is<request::wingUpgradeWing>())
                flags.push_back(message.as<request::wingUpgradeWing>().autoBuy);
        return flags;
    }
};

TEST_F(Wing, TheInfoReplyOpensOnTheWingAndTheNextWithTheBlessingAndTheCost) {
    struct Case {
        int level;
        std::int64_t feathers, blessing;
        std::string progress, cost;
    };
    // The cost is green when the feathers just suffice, as 5 of 5, and red below that, as 2 of 5.
    const Case cases[] = {
        {1, 5, 0, "0/10", "<color=#00FF00>5/5</color>"},
        {3, 2, 100, "100/390", "<color=#FF0000>2/5</color>"},
    };
    for (const Case& each : cases) {
        carryFeathers(each.feathers);
        open(each.level, each.blessing);
        ASSERT_TRUE(shown(window));
        EXPECT_EQ(text(at("nextWing/progressValue")), each.progress);
        EXPECT_EQ(text(at("update/costValue")), each.cost);
        EXPECT_FALSE(shown(at("top")));
    }
    EXPECT_EQ(text(at("currWing/name")), "神翼三阶");
    EXPECT_EQ(image(at("currWing/icon")), "UI/roleModel/30002");
    EXPECT_EQ(text(at("nextWing/name")), "神翼四阶");
    // The bar is filled by the blessing's share of what the level needs, here 100 / 390, about
    // 0.256.
    EXPECT_FLOAT_EQ(node(at("nextWing/progressBar/Fill")).get<Image>().fillAmount(), 100.f / 390);
    // The texts come in pairs, an attribute's name followed by its range from least to most.
    EXPECT_THAT(texts(at("nextAttr/Content")), ElementsAre("物防", "37-84", "魔防", "24-24", "物攻", "78-285",
                                                           "魔攻", "78-285", "道攻", "78-285"));

    open(1);
    EXPECT_THAT(texts(at("currAttr/Content")),
                ElementsAre("物防", "0-0", "魔防", "0-0", "物攻", "0-0", "魔攻", "0-0", "道攻", "0-0"))
        << "every range shows, those of nothing too";
}

TEST_F(Wing, TheTopLevelShowsItsMarkAndALevelWithoutARowShowsNoWing) {
    open(16);
    EXPECT_TRUE(shown(at("top")));
    EXPECT_TRUE(shown(at("currWing")));
    for (const std::string_view hidden : {"nextWing", "nextAttr", "update"}) EXPECT_FALSE(shown(at(hidden)));

    // Level 0 is a valid state without an error: there is no current wing, but the next one is
    // shown. Level 17 below has no row and must be reported with its number.
    open(0);
    EXPECT_FALSE(shown(at("currWing"))) << "no wing yet";
    EXPECT_EQ(text(at("nextWing/name")), "体验神翼");
    EXPECT_THAT(errors(), IsEmpty());

    open(17);
    EXPECT_FALSE(shown(at("currWing")));
    EXPECT_THAT(errors(), Contains(HasSubstr("17")));
}

TEST_F(Wing, TheAutoBuyFlagSentIsAlwaysWhatTheToggleShows) {
    open(3);
    EXPECT_FALSE(autoBuyShown()) << "every opening starts with it off";
    click(at("update/Start"));
    EXPECT_THAT(trainings(), ElementsAre(0)) << "without feathers too: the server says what is short";

    click(at("update/autoBuy"));
    click(at("update/Start"));
    // Auto-buy is on, but there are neither feathers nor gold, so the client refuses by itself and
    // sends nothing.
    EXPECT_THAT(trainings(), IsEmpty());
    EXPECT_THAT(toasts(), Contains("羽毛或元宝不足"));
    // A training at level 3 needs 5 feathers, and 5 * 20 = 100 gold is exactly enough to buy them
    // all.
    receive(server::roleGold{.gold = 100});
    click(at("update/Start"));
    EXPECT_THAT(trainings(), ElementsAre(1)) << "five feathers at 20 gold";

    open(3);
    EXPECT_FALSE(autoBuyShown());
    click(at("update/Start"));
    EXPECT_THAT(trainings(), ElementsAre(0));
}

TEST_F(Wing, AutomaticTrainingSendsEveryTenthFrameUntilTheLevelRises) {
    carryFeathers(20);
    open(3, 380);
    sent();
    click(at("update/Train"));
    EXPECT_EQ(text(at("update/Train/txtTrian")), "取消");
    // Drops whatever the click itself sent, so that the 30 frames below account for exactly three
    // requests, one per ten frames.
    sent();
    frame(30);
    EXPECT_THAT(trainings(), ElementsAre(0, 0, 0)) << "nothing waits for the replies";

    trained(3, 385);
    EXPECT_EQ(levelUpEffects(), 0) << "the blessing alone rose";
    // A blessing of 0 is lower than the 385 before it; the higher level is what brings the effect
    // and ends the training.
    trained(4, 0);
    EXPECT_EQ(levelUpEffects(), 1);
    frame(30);
    EXPECT_THAT(trainings(), IsEmpty()) << "the level that was aimed at is reached";
    EXPECT_EQ(text(at("update/Train/txtTrian")), "自动培养");
}

TEST_F(Wing, AutomaticTrainingEnds) {
    struct Case {
        std::string_view name;
        bool autoBuy;
        std::function<void()> end;
        std::string toast;
    };
    // Each case is one way to end a running training. The toast is empty where the player or a
    // logout ends it, and only the shortages are checked for a message, whose text depends on
    // auto-buy.
    const Case cases[] = {
        {"the feathers run out", false, [this] { carryFeathers(0); }, "羽毛不足!!"},
        {"the feathers and the gold run out", true, [this] { carryFeathers(0); }, "羽毛或元宝不足"},
        {"the train button", false, [this] { click(at("update/Train")); }, ""},
        {"the close button", false, [this] { click(at("Close")); }, ""},
        {"auto-buy goes off", true, [this] { click(at("update/autoBuy")); }, ""},
        {"the role logs out", false, [] { EventManager::Notify(events::gameClearData); }, ""},
    };
    for (const Case& each : cases) {
        carryFeathers(20);
        // Opening anew resets the toggle, so the click below turns auto-buy on whatever the case
        // before left behind.
        open(5);
        if (each.autoBuy) click(at("update/autoBuy"));
        click(at("update/Train"));
        ASSERT_EQ(text(at("update/Train/txtTrian")), "取消") << each.name;
        each.end();
        // Twenty frames leave time for two sends, enough for the training to notice a shortage;
        // requests from this stretch are then discarded.
        frame(20);
        sent();
        // Feathers for another training, which must not go out.
        carryFeathers(20);
        frame(20);
        EXPECT_THAT(trainings(), IsEmpty()) << each.name;
        EXPECT_EQ(text(at("update/Train/txtTrian")), "自动培养") << each.name;
        if (!each.toast.empty()) EXPECT_THAT(toasts(), Contains(each.toast)) << each.name;
    }
}

TEST_F(Wing, TrainingLeftRunningGoesOnWhenAReplyShowsTheWindowAgainButNotAfterALogout) {
    carryFeathers(20);
    open(3);
    click(at("update/Train"));
    // Closing every window, as a scene entry does, only pauses it.
    node(window).SetActive(false);
    frame(20);
    EXPECT_THAT(trainings(), IsEmpty());
    // The level is still 3, so the aim is not reached; the reply shows the window again and the
    // paused training resumes, with one request in ten frames.
    trained(3, 5);
    sent();
    frame(10);
    EXPECT_THAT(trainings(), ElementsAre(0));

    // The window stays open here, so only the logout event can stop the training before the next
    // opening.
    EventManager::Notify(events::gameClearData);
    open(3);
    frame(30);
    EXPECT_THAT(trainings(), IsEmpty()) << "the next role's feathers are its own";
}

} // namespace
} // namespace jade
