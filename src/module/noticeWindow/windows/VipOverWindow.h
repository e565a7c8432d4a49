#pragma once

#include "module/noticeWindow/windows/WindowBase.h"

namespace jade {

/// The letter that comes when the VIP trial has ended.
class VipOverWindow : public WindowBase<VipOverWindow> {
public:
    static constexpr auto uiPath = "UI/Prefab/hintPanel/VipOver";

    void viewWindow(const NoticeWindowData& data) {
        find<Text>("txtDescribe").setText(data.content);
        setAction(find<Button>("Check"), find<Text>("Check/txtCheck"), data);
    }
};

} // namespace jade
