#pragma once

#include "support/OnPracticeServer.h"

namespace jade {

/// What shows for a moment and goes away by itself: the toasts and attribute lines, the banner that crosses
/// the top, a new feature's celebration and the icons that fly to their buttons, the experience that floats
/// up, a sparkle that plays once. Those that are `visited`, lie below it or hold it are not counted, but for
/// the sparkles.
std::vector<Node*> passing(HeadlessClient& client, const Node* visited = nullptr);

/// Whether the map that is being entered is still without its hero, who brings the other figures with him:
/// until he comes, only the ground is drawn.
bool isArriving(HeadlessClient& client);

/// Runs the clock until nothing is `passing` beside the node at `path` (anywhere, without one) and the hero
/// has arrived on the map, if there is one, or until it is clear that something will not go.
void letPass(HeadlessClient& client, std::string_view path = {});

/// Saves the screen as NAME.png, if JADEGATE_SHOTS names a folder for it. Whatever is still `passing` beside
/// `visited` is left out of the picture, and shown again after it.
void keepPicture(HeadlessClient& client, const std::string& name, const Node* visited = nullptr);

/// Looks a window over at each shape of screen: no text that overflows its box, no picture that is missing,
/// no control that cannot be hit. With JADEGATE_SHOTS naming a folder, it also saves NAME-WIDTH.png there.
/// It first lets what is `passing` go by, unless the window is one that goes by itself (`settles` false):
/// that one is looked at as it stands.
void inspect(HeadlessClient& client, std::string_view name, std::string_view path, bool settles = true);

/// The tour reaches every window by its real road, filled with data, and visits it:
///
///     TEST_F(Tour, Bag) {
///         console("item item_Back 3");
///         click("**/MainUI(Clone)/**/btnBag");
///         visit("bag", "uiLayer/BackpackPanel1(Clone)");
///     }
class Tour : public OnPracticeServer {
protected:
    /// A name such as a player would choose, which the pictures show in lists, chats and banners.
    Tour() { newcomer.role.name = "云中鹤"; }

    /// The hero starts on a quiet bank of the village's river, where no figure stands whose name a window's
    /// frame would cut through in the pictures.
    void SetUp() override;
    /// Back to the spot where every hero arrives, for a picture of the village's first screen.
    void standOnTheSquare();
    /// To the river bank again.
    void standAside();
    /// Another player, who comes to stand beside the hero on the river bank.
    HeadlessClient& meet(const std::string& name, int job = 1, int sex = 1);

    /// Sets the clock to the opening of the activity's session, as if the player had come for it, and waits
    /// for the main screen's clock, which is read once a minute, to tell it.
    void comeAtTheHourOf(const std::string& activity);

    void visit(std::string_view name, std::string_view path) { inspect(*this, name, path); }
    /// Lets the toasts and banners of the moment go by, before something that must be seen as it comes.
    void calm() { letPass(*this); }
    /// For a window that goes away by itself within seconds, such as a banner or a countdown.
    void visitNow(std::string_view name, std::string_view path) { inspect(*this, name, path, false); }

private:
    Vec2 arrival_; ///< Where the hero arrived, on the ground: x and z.
};

} // namespace jade
