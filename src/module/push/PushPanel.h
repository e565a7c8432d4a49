#pragma once

#include "component/Window.h"

#include <set>

namespace jade {

/// The server's reminders: each a bubble that follows the button which deals with it, until the player uses
/// that button or closes the bubble.
class PushPanel : public Window<PushPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/PushPanel";
    static constexpr auto shownOn = UILayer::mainUILayer;

    /// A key without a bubble is ignored.
    void addPush(std::string_view key);
    static void removePush(std::string_view key);

private:
    void onInit() override;
    void onShow() override;
    void onHide() override { setEnabled(false); }
    void Update() override;
    void clearPush();

    StringMap<Ref<Node>> bubbles_;
    std::set<std::string, std::less<>> showList_;
};

} // namespace jade
