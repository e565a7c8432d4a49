/*
 * Opens and closes the ring window and its two sub-views in answer to events. `init` has to run
 * first, as it sets up the controller and registers the handlers. Opening one sub-view closes the
 * other if it is shown, then places the new one in the window and shows it. Closing goes through
 * `ifBuilt`, so a view that was never made is not built just to be closed.
 */
#include "module/SpecialRing/SpecialRingFacade.h"

#include "manager/EventManager.h"
#include "module/SpecialRing/SpecialRingAttr.h"
#include "module/SpecialRing/SpecialRingEvents.h"
#include "module/SpecialRing/SpecialRingList.h"
#include "module/SpecialRing/SpecialRingModel.h"
#include "module/SpecialRing/SpecialRingPanel.h"

namespace jade {
namespace {

/// A sub-view lies inside the window, built or not.
template <class View>
View& placeInWindow() {
    View& view = View::instance();
    Node& window = SpecialRingPanel::instance().node();
    // The view outlives one opening, so it is added only when it does not hang in this window
    // already.
    if (view.node().parent() != &window) window.addChild(view);
    return view;
}

} // namespace

void SpecialRingFacade::init() {
    SpecialRingController::init();
    // Nothing here removes these listeners, since the open events must be heard while the window
    // is closed.
    EventManager::AddListener(events::openSpecialRingPanel, &SpecialRingFacade::openSpecialRingPanel);
    EventManager::AddListener(events::closeSpecialRingPanel, &SpecialRingFacade::closeSpecialRingPanel);
    EventManager::AddListener(events::openSpecialRingAttr, &SpecialRingFacade::openSpecialRingAttr);
    EventManager::AddListener(events::closeSpecialRingAttr, &SpecialRingFacade::closeSpecialRingAttr);
    EventManager::AddListener(events::openSpecialRingList, &SpecialRingFacade::openSpecialRingList);
    EventManager::AddListener(events::closeSpecialRingList, &SpecialRingFacade::closeSpecialRingList);
}

void SpecialRingFacade::openSpecialRingPanel() {
    SpecialRingPanel::instance().show();
}

void SpecialRingFacade::closeSpecialRingPanel() {
    // The model is emptied first, then the sub-views stop listening, and the window is hidden
    // last. The sub-views are not hidden one by one; as children they go out of sight with the
    // window.
    SpecialRingModel::clearData();
    if (SpecialRingList* list = SpecialRingList::ifBuilt()) list->clearData();
    if (SpecialRingAttr* view = SpecialRingAttr::ifBuilt()) view->clearData();
    SpecialRingPanel::hideIfShown();
}

void SpecialRingFacade::openSpecialRingAttr() {
    if (SpecialRingList::ifShown()) closeSpecialRingList();
    placeInWindow<SpecialRingAttr>().show();
}

void SpecialRingFacade::closeSpecialRingAttr() {
    if (SpecialRingAttr* view = SpecialRingAttr::ifBuilt()) {
        // Listening ends before the view is hidden, so no event redraws it once it is out of
        // sight.
        view->clearData();
        view->hide();
    }
}

void SpecialRingFacade::openSpecialRingList() {
    if (SpecialRingAttr::ifShown()) closeSpecialRingAttr();
    placeInWindow<SpecialRingList>().show();
}

void SpecialRingFacade::closeSpecialRingList() {
    if (SpecialRingList* list = SpecialRingList::ifBuilt()) {
        list->clearData();
        list->hide();
    }
}

} // namespace jade
