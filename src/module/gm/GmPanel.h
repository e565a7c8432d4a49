#pragma once

#include "component/Window.h"

namespace jade {

/// The developer's console. It carries out a line that starts with "debug" itself, and sends any other to the
/// server as world chat.
class GmPanel : public Window<GmPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/gmPanel";

    /// Puts a line into the input, and sends it.
    void enter(std::string_view line);

private:
    /// The third and the fourth word of a line.
    struct Arguments {
        std::optional<std::string> first, second;
    };

    void onInit() override;
    void onSendBut();
    /// False for a line that is the server's.
    bool checkClientGm(std::string_view line);
    bool steerFeature(std::string_view command, const Arguments& arguments);
    bool flipSwitch(std::string_view command, const Arguments& arguments);
    bool startTool(std::string_view command, const Arguments& arguments);
    void testChatAction();

    std::size_t testBroadcasts_ = 0;
};

} // namespace jade
