/*
 * Plays one side of a trade: clicks and typed amounts leave as requests, and receive() feeds in
 * the server's answers, which are what fill the window. In the messages for adding, removing,
 * money and locking, the last number names the side, 0 for the player and 1 for the partner.
 * Reading the sent requests also empties their log, so each check covers what was sent since the
 * one before.
 */
#include "module/mainUI/OnHud.h"
#include "module/shop/TradePaths.h"

namespace jade {
namespace {

using paths::bag;
using paths::question;
using paths::trade;

const std::string own = trade + "/container", theirs = trade + "/containerTarget";
// Looks like an opening colour tag, yet labels and requests must carry the name unchanged.
const std::string partner = "<color=#f00>乙";
constexpr ObjId partnerId = 8;

class Trading : public OnHud {
protected:
    void beginWithPartnerAt(int x) {
        aoi::AddHuman human = humanAt(partnerId, x, 0);
        human.name = partner;
        // The partner has to stand in the scene before the trade begins, since a trade whose
        // partner cannot be found is cancelled.
        play(human);
        receive(server::dealBegin{partner});
        frame();
    }
    std::vector<wire::Message> dealRequests() {
        std::vector<wire::Message> requests = sent();
        std::erase_if(requests, [](const wire::Message& each) { return !each.name().starts_with("deal"); });
        return requests;
    }
    std::vector<std::string> statuses() {
        std::vector<std::string> lines;
        // Own side first, so two statuses come out in that order whichever arrived first.
        for (const std::string& side : {own, theirs})
            if (shown(side + "/txt19") && shown(side + "/img18")) lines.push_back(text(side + "/txt19"));
        return lines;
    }
};

TEST_F(Trading, AnInvitationIsAcceptedRefusedOrIgnored) {
    // Three answers but two requests: closing the question tells the server nothing.
    for (const char* answer : {"/confirm", "/cancel", "/close"}) {
        receive(server::dealInvite{partner});
        frame();
        click(paths::tradeNotice);
        EXPECT_THAT(texts(question),
                    testing::IsSupersetOf({partner + "，邀请你进行交易", std::string("接受")}));
        click(question + answer);
    }
    EXPECT_THAT(dealRequests(), ElementsAre(request::dealAgree{partner}, request::dealRefuse{partner}));
}

TEST_F(Trading, NothingChangesUntilTheServerEchoesIt) {
    changeBag({stack(3, "item_ym", 7)});
    beginWithPartnerAt(100);
    EXPECT_THAT(texts(theirs + "/txt14"), ElementsAre(partner + " 的交易栏"));
    click(paths::slotOf(bag, 3));
    click(own + "/grids/#2");
    // Amounts are forced into the range of a signed 32-bit number without its negative half:
    // 4000000000 becomes 2147483647, and both -3 and x become 0.
    for (const char* amount : {"4000000000", "-3", "x"}) type(own + "/input", amount);
    click(trade + "/btnLock");
    EXPECT_THAT(dealRequests(),
                ElementsAre(request::dealAdd{"g3", 7}, request::dealMoney{2147483647}, request::dealMoney{0},
                            request::dealMoney{0}, request::dealLock{1}));
    EXPECT_THAT(texts(own + "/grids"), IsEmpty());
    EXPECT_THAT(statuses(), IsEmpty());

    receive(server::dealAdd{{.grid = "g3", .id = "item_ym", .index = 2, .cnt = 7}, 0});
    // Of these only index 1 is still drawn at the check: 0 and 9 have no slot, and 5 is removed
    // again below.
    for (const int index : {0, 1, 5, 9}) receive(server::dealAdd{stack(index, "item_dhd", 4), 1});
    receive(server::dealAdd{stack(3, "item_unheardOf", 9), 1});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("item_unheardOf")));
    receive(server::dealRemove{5, 1});
    receive(server::dealMoney{250, 1});
    EXPECT_THAT(texts(theirs + "/grids"), ElementsAre("4"));
    EXPECT_EQ(text(theirs + "/input"), "250");
    click(own + "/grids/#2");
    // The partner's item opens its tips and asks nothing of the server.
    click(theirs + "/grids/#1");
    click(paths::tips + "/close");

    receive(server::dealLock{1, 1});
    EXPECT_THAT(statuses(), ElementsAre("对方已锁定"));
    receive(server::dealLock{1, 0});
    receive(server::dealSeal{1});
    EXPECT_THAT(statuses(), ElementsAre("我方已锁定", "对方已确定交易"));
    click(trade + "/btnDeal");
    click(trade + "/btnLock");
    // The partner's unlock undoes both sides' locks and the seal, so no status remains and the own
    // button offers locking again.
    receive(server::dealLock{0, 1});
    EXPECT_THAT(statuses(), IsEmpty());
    EXPECT_EQ(text(trade + "/btnLock"), "锁  定");

    receive(server::dealBegin{partner});
    EXPECT_THAT(texts(theirs + "/grids"), IsEmpty());
    EXPECT_EQ(text(theirs + "/input"), "0");
    receive(server::dealFinish{});
    // An add that comes after the finish must not revive the trade: the next click on a bag slot
    // opens tips instead of offering the item.
    receive(server::dealAdd{stack(1, "item_dhd"), 0});
    EXPECT_EQ(node(bag).getPos().x, 0);
    click(paths::slotOf(bag, 3));
    EXPECT_TRUE(shown(paths::tips) && !shown(trade));
    EXPECT_THAT(dealRequests(),
                ElementsAre(request::dealRemove{2, "g3"}, request::dealDeal{}, request::dealLock{0}));
}

TEST_F(Trading, AnOfferIsCutToWhatTheRequestCanCarry) {
    changeBag({stack(1, "item_ym", 1024)});
    beginWithPartnerAt(100);
    click(paths::slotOf(bag, 1));
    EXPECT_THAT(dealRequests(), ElementsAre(request::dealAdd{"g1", 1023}));
}

TEST_F(Trading, ClosingOrLosingThePartnerCancels) {
    beginWithPartnerAt(500);
    wait(2.5);
    EXPECT_TRUE(shown(trade));
    // Moves the partner out of reach; the check that notices it runs within the next 1.1 seconds.
    object<ObjHuman>(partnerId).z = 30;
    wait(1.1);
    EXPECT_FALSE(shown(trade));

    receive(server::dealBegin{"无名"});
    wait(1.1);
    receive(server::dealBegin{partner});
    click(bag + "/Close");
    // Leaves time for the distance check to run again; it must not add a fourth cancel after the
    // bag's close button has sent the third.
    wait(1.1);
    EXPECT_THAT(dealRequests(),
                ElementsAre(request::dealCancel{}, request::dealCancel{}, request::dealCancel{}));
}

} // namespace
} // namespace jade
