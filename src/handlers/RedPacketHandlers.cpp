// Red-packet war and experience refining.

#include "Handle.h"

#include "engine/core/Log.h"
#include "manager/EventManager.h"
#include "module/mainUI/MainUIEvents.h"
#include "module/noticeWindow/windows/TaskHint.h"
#include "module/recharge/ChargeModel.h"
#include "module/redEnvelope/GloryPanel.h"
#include "module/redEnvelope/RedWarPanel.h"
#include "module/refine/Refine.h"

namespace jade::Handle {

// Routes the experience-refining and red-packet messages to their windows. The refining button is
// driven by the serverControlBtn event, which carries 0 when refining closes and 1 when it opens.
void exprefineClose(const server::exprefineClose&) {
    EventManager::Notify(events::serverControlBtn, "expRefining", 0);
}

void exprefineOpen(const server::exprefineOpen&) {
    // Set before the event, so that a listener that reads ChargeModel already finds 1.
    ChargeModel::setExpRefineStat(1);
    EventManager::Notify(events::serverControlBtn, "expRefining", 1);
}

// The count goes to the refining window and to the task hint, so that both work from the same
// number.
void exprefineRefineExp(const server::exprefineRefineExp& message) {
    Refine::exprefineRefineExp(message.times);
    TaskHint::instance().exprefineRefineExp(message.times);
}

void exprefineRefineInfo(const server::exprefineRefineInfo& message) {
    Refine& window = Refine::instance();
    // Filled before it is shown, so that the window does not appear with the figures of an earlier
    // answer.
    window.exprefineRefineInfo(message.remainSec, message.times);
    window.show();
}

void redpacketFirstSnatch(const server::redpacketFirstSnatch& message) {
    RedWarPanel::instance().redpacketFirstSnatch(message.firstSnatch, message.giveNum);
}

// One answer feeds two windows, each filled before it is shown.
void redpacketReqInfo(const server::redpacketReqInfo& message) {
    RedWarPanel& pool = RedWarPanel::instance();
    pool.redpacketReqInfo(message);
    pool.show();
    GloryPanel& donation = GloryPanel::instance();
    donation.redpacketReqInfo(message);
    donation.show();
}

// The client has no use for this one.
void redpacketTitleUpdate(const server::redpacketTitleUpdate&) {}

} // namespace jade::Handle
