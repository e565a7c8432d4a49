/*
 * Gathers the objects offered in a frame, keeps the strongest claim among those hit, and then
 * hands the tap to that one or to the ground.
 */
#include "scene/TapPicker.h"

#include "module/mainUI/MainUI.h"
#include "scene/GameInput.h"
#include "scene/obj/ObjMonster.h"

namespace jade {
namespace {

// The order is the priority: a later rank beats an earlier one.
enum class Rank { Other, Monster, Player, Boss, Npc };

Rank rankOf(const Base& object) {
    if (const auto* monster = object.as<ObjMonster>())
        return monster->row->isBoss() ? Rank::Boss : Rank::Monster;
    if (object.getType() == ObjType::Human) return Rank::Player;
    return object.getType() == ObjType::Npc ? Rank::Npc : Rank::Other;
}

/// Of two equals the one further up wins, because the other can still be tapped lower down.
std::pair<Rank, double> claimOf(const Base& object) {
    return {rankOf(object), object.z};
}

} // namespace

void TapPicker::consider(Base& object) {
    // Rank is compared before z, so a player at z 100 beats a monster at z 300. On an exact tie
    // the first one offered stays.
    if (object.checkHit(*tap_) && (!chosen_ || claimOf(object) > claimOf(*chosen_))) chosen_ = &object;
}

void TapPicker::resolve() const {
    if (!tap_) return;
    if (!chosen_) return GameInput::instance().onGroundTap(*tap_);
    MainUI& mainUI = MainUI::instance();
    if (chosen_->id != 0 && mainUI.isOldPlayerHead(chosen_->id)) mainUI.showOldOtherHead();
    chosen_->onInteraction();
}

} // namespace jade
