#pragma once

#include "module/noticeWindow/windows/WindowBase.h"

namespace jade {

/// The guilds that the server recommends, to apply to one by one or all at once.
class GuildWindow : public WindowBase<GuildWindow> {
public:
    static constexpr auto uiPath = "UI/Prefab/hintPanel/GuildRecommend";

    /// For a window that has just been built.
    void viewWindow(const std::vector<std::string>& names);

private:
    struct Offer {
        std::string name;
        Ref<Button> apply;
    };

    void onApply(std::size_t index);
    void onAllApply();
    static void applyTo(const Offer& guild);

    std::vector<Offer> guilds_;
    std::size_t applied_ = 0;
};

} // namespace jade
