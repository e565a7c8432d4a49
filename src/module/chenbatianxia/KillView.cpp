/*
 * Shows one kill announcement at a time: play copies the message into the fields, fills the banner
 * from them, starts the light's sweep and sets the timer that hides it all. The sweep ends at the
 * position that Awake recorded.
 */
#include "module/chenbatianxia/KillView.h"

#include "component/Widgets.h"
#include "engine/text/Markup.h"
#include "engine/ui/SkeletonGraphic.h"
#include "module/mainUI/HeroStatus.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"
#include "wire/ServerMessages.h"

namespace jade {
namespace {

constexpr int fewestPictured = 1, mostPictured = 6;
constexpr Vec2 lightOffset{-50, 50};
constexpr double sweepSeconds = 0.2;
constexpr double shownSeconds = 3;

} // namespace

void KillView::Awake() {
    // Read before the first sweep moves the light; read later, it could be a point halfway along
    // the path.
    lightRest_ = find<Node>("light").getPos();
}

void KillView::play(const server::cbtxKillBroad& kill) {
    killNum = static_cast<int>(kill.killNum);
    killHuman = kill.killHuman;
    killHumanJob = static_cast<int>(kill.killHumanJob);
    killHumanSex = static_cast<int>(kill.killHumanSex);
    dieHuman = kill.dieHuman;
    dieHumanJob = static_cast<int>(kill.dieHumanJob);
    dieHumanSex = static_cast<int>(kill.dieHumanSex);

    // The picture number is held within 1 to 6, so a run of 9 kills shows picture 6.
    find<Image>("killImg").setUrl(
        fmt::format("UI/chenbatianxia/{}", std::clamp(killNum, fewestPictured, mostPictured)), true);
    find<Text>("killName").setText(literal(killHuman));
    showHeadPortrait(find<SkeletonGraphic>("killHead"), killHumanJob, killHumanSex);
    showHeadPortrait(find<SkeletonGraphic>("dieHead"), dieHumanJob, dieHumanSex);

    lightStart_ = lightRest_ + lightOffset;
    // Puts the light at its start, fully transparent, before the banner appears.
    sweep(0);
    Tweener::add(sweepSeconds, {this, &KillView::sweep}, nullptr, Tweener::QUAD_EASE_IN_OUT);

    SetActive(true);
    Timer::once({this, &KillView::hideBanner}, shownSeconds);
}

void KillView::sweep(float r) {
    Node& light = find<Node>("light");
    // At r = 0.5 the light is 25 left of its rest and 25 off it vertically, at half its opacity.
    light.setPos(lightStart_ + (lightRest_ - lightStart_) * r);
    light.setAlpha(r);
}

void KillView::hideBanner() {
    SetActive(false);
}

} // namespace jade
