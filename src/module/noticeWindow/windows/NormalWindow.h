#pragma once

#include "module/noticeWindow/windows/WindowBase.h"
#include "utils/Text.h"

namespace jade {

/// A notice with a title, a text and one button.
class NormalWindow : public WindowBase<NormalWindow> {
public:
    static constexpr auto uiPath = "UI/Prefab/hintPanel/HintPanel";

    void viewWindow(const NoticeWindowData& data, std::optional<std::int64_t> num) {
        find<Text>("title").setText(data.title);
        find<Text>("content").setText(num ? fillFormat(data.content, *num) : fillFormat(data.content));
        setAction(find<Button>("openModule"), find<Text>("openModule/Text"), data);
    }
};

} // namespace jade
