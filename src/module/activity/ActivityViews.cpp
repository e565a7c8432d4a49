/*
 * Picks the class of a tab's view from its number, with one table for the merged mode and one for
 * the other mode. Whoever calls it places the view and runs its onInit, which is not done here.
 */
#include "module/activity/ActivityViews.h"

#include "module/activity/ActivityRank.h"
#include "module/activity/AllPeopleBoss.h"
#include "module/activity/Athletics.h"
#include "module/activity/CzlcView.h"
#include "module/activity/EstablishGang.h"
#include "module/activity/GiftBag.h"
#include "module/activity/ServerCharge.h"
#include "module/activity/Shabake.h"

namespace jade {

ActivityView* buildActivityView(int tab, bool merged) {
    // Each case here returns, so a merged tab never reaches the second table: tab 3 gives
    // ServerCharge when merged and AthleticsLv otherwise.
    if (merged) {
        switch (tab) {
        case 1: return &GiftBag::create();
        case 2: return &Shabake::create();
        case 3: return &ServerCharge::create();
        case 4:
        case 5: return &ActivityRank::create();
        default: return nullptr;
        }
    }
    switch (tab) {
    case 1: return &CzlcView::create();
    case 2: return &GiftBag::create();
    case 3: return &AthleticsLv::create();
    case 4: return &AthleticsGodWing::create();
    case 5: return &AthleticsGem::create();
    case 6: return &AthleticsSoulBead::create();
    case 7: return &AllPeopleBoss::create();
    case 8: return &Shabake::create();
    case 9: return &EstablishGang::create();
    case 10: return &ServerCharge::create();
    case 11:
    case 12: return &ActivityRank::create();
    default: return nullptr;
    }
}

} // namespace jade
