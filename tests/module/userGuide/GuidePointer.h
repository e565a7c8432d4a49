#pragma once

#include "harness/HeadlessClient.h"
#include "manager/UIManager.h"
#include "module/userGuide/UserGuideFacade.h"
#include "module/userGuide/UserGuideRootPanel.h"

namespace jade {

/// The control that the tutorial is seen to point at; null when there is none.
inline Node* pointedAt(HeadlessClient& client) {
    client.context();
    const auto roots = UIManager::canvas().getComponentsInChildren<UserGuideRootPanel>();
    return roots.empty() ? nullptr : roots.front()->node().parent();
}

/// The id of the node that is seen; 0 for none.
inline int shownGuide(HeadlessClient& client) {
    return pointedAt(client) ? UserGuideFacade::instance().guideId().value_or(-1) : 0;
}

} // namespace jade
