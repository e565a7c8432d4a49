#pragma once

#include "component/Widgets.h"
#include "component/Window.h"
#include "manager/EventManager.h"
#include "module/noticeWindow/NoticeWindowEvents.h"
#include "module/noticeWindow/NoticeWindowTables.h"

namespace jade {

/// What the notice windows share: they lie over the ordinary ones, and are destroyed when they close.
template <class T>
class WindowBase : public Window<T> {
public:
    static constexpr auto shownOn = UILayer::topLayer;

protected:
    /// Labels the action button, and has it close the window and then follow the row's link.
    static void setAction(Button& button, Text& label, const NoticeWindowData& data) {
        label.setText(data.buttonContent);
        button.setClick([link = OpenData{.openKey = data.openModule, .tab = data.tab}] {
            close();
            StrengthenManager::gotoFun(StrengthenManager::TYPE_OPEN, link);
        });
    }

private:
    static void close() { EventManager::Notify(events::closeNoticeWindow); }

    void onInit() final { this->template find<Button>("Close").setClick(&close); }
};

} // namespace jade
