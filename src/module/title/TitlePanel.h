#pragma once

#include "component/Window.h"

#include <cstdint>
#include <optional>
#include <string>

namespace jade {

/// The ladder of exploit titles: the held title and the next, with their attributes, and the exploit points
/// against what the next step takes. The server decides every step; the window only shows what it last said.
class TitlePanel : public Window<TitlePanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/TitlePanel";

    /// The held title and the points; opens the window. The only way it opens.
    static void titleTitleInfo(const std::string& titleId, std::int64_t exploit);
    /// The points alone; redraws, shown or not.
    static void titleUpdateExploit(std::int64_t num);

    /// The five attribute lines of a step, each ending in a line break.
    static std::string attributeLines(const struct TitleRow& row);

private:
    void onInit() override;
    void refresh();
    void onUpgrade();

    std::optional<std::string> titleId_;
    std::int64_t num_ = 0;
};

} // namespace jade
