#pragma once

#include "support/OnPracticeServer.h"

namespace jade {

/// Saves the screen as NAME.png, if JADEGATE_SHOTS names a folder for it.
void keepPicture(HeadlessClient& client, const std::string& name);

/// Looks a window over at each shape of screen: no text that overflows its box, no picture that is missing,
/// no control that cannot be hit. With JADEGATE_SHOTS naming a folder, it also saves NAME-WIDTH.png there.
void inspect(HeadlessClient& client, std::string_view name, std::string_view path);

/// The tour reaches every window by its real road, filled with data, and visits it:
///
///     TEST_F(Tour, Bag) {
///         console("item item_Back 3");
///         click("**/MainUI(Clone)/**/btnBag");
///         visit("bag", "uiLayer/BackpackPanel1(Clone)");
///     }
class Tour : public OnPracticeServer {
protected:
    void visit(std::string_view name, std::string_view path) { inspect(*this, name, path); }
};

} // namespace jade
