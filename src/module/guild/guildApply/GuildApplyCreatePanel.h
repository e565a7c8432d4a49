#pragma once

#include "component/UIBase.h"

namespace jade {

/// The dialog in which a guild is founded. It stays open until the server answers.
class GuildApplyCreatePanel : public Cell<GuildApplyCreatePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Guild/GuildApplyCreatePanel";

    void onInit();

private:
    void onClose();
    void onCreate();
};

} // namespace jade
