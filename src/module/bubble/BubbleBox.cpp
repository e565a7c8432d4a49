#include "module/bubble/BubbleBox.h"

#include "component/Widgets.h"
#include "engine/core/Random.h"
#include "manager/UIManager.h"
#include "scene/CameraCtrl.h"
#include "scene/obj/ObjMonster.h"
#include "scene/obj/ObjNpc.h"
#include "utils/Timer.h"
#include "utils/Tweener.h"

namespace jade {
namespace {

// In seconds.
constexpr double pauseOfOneSpeaker = 30;
constexpr double pauseOfAll = 10;
constexpr double shownFor = 10;
constexpr double fadeTime = 0.5;

/// On the canvas, from the top of the speaker to the tip of the bubble's tail.
constexpr float aboveSpeaker = 67;
constexpr Vec2 outOfView{10000, 10000};

int bubbleGroupOf(const Obj& speaker) {
    if (const auto* npc = speaker.as<ObjNpc>()) return npc->row ? npc->row->bubbleGroupId : 0;
    if (const auto* monster = speaker.as<ObjMonster>()) return monster->row ? monster->row->bubbleGroupId : 0;
    return 0;
}

bool isWithin(double seconds, std::optional<double> since) {
    return since && Timer::now() - *since < seconds;
}

} // namespace

struct BubbleBox::Bubbles : Singleton<Bubbles> {
    /// The lines of one group, which are said in turn from a random one on.
    struct Group {
        const std::string& next() {
            last = last ? (*last + 1) % lines.size() : Random::instance().next() % lines.size();
            return lines[*last];
        }

        std::vector<std::string> lines;
        std::optional<std::size_t> last;
    };

    Bubbles() {
        for (const auto& [id, row] : excel::BubbleMsg) groups[row->groupID].lines.push_back(row->msg);
    }

    std::map<int, Group> groups;
    std::array<Ref<BubbleBox>, 3> boxes;
    std::size_t turn = 0;
    std::optional<double> lastBubbleTime;
};

BubbleBox* BubbleBox::checkTip(Obj& speaker) {
    Bubbles& bubbles = Bubbles::instance();
    if (isWithin(pauseOfOneSpeaker, speaker.lastBubbleTime) || isWithin(pauseOfAll, bubbles.lastBubbleTime))
        return nullptr;
    const auto group = bubbles.groups.find(bubbleGroupOf(speaker));
    if (group == bubbles.groups.end()) return nullptr;

    speaker.lastBubbleTime = bubbles.lastBubbleTime = Timer::now();
    Ref<BubbleBox>& box = bubbles.boxes[bubbles.turn++ % bubbles.boxes.size()];
    if (!box) box = create();
    box->say(speaker, group->second.next());
    return box.get();
}

void BubbleBox::say(Obj& speaker, std::string_view message) {
    pushInstance();
    speaker_ = speaker;
    UIManager::layer(UILayer::barLayer).addChild(*this);
    find<Text>("Text").setText(message);
    fadeIn(0);
    Tweener::add(fadeTime, {this, &BubbleBox::fadeIn});
    Timer::once({this, &BubbleBox::startFadeOut}, shownFor);
}

void BubbleBox::startFadeOut() {
    Tweener::add(fadeTime, {this, &BubbleBox::fadeOut}, {this, &BubbleBox::pushInstance});
}

void BubbleBox::update(const Obj& speaker) {
    // The speaker's height is of the world, and grows on the screen as the camera comes closer, as does the
    // name bar under the bubble; only the room left above the head is counted on the canvas.
    const Vec2 head =
        CameraCtrl::worldToScreenPoint(speaker.displayX, speaker.displayZ + speaker.getHeight());
    setPos(head.x, head.y + aboveSpeaker);
}

void BubbleBox::pushInstance() {
    Tweener::remove({this, &BubbleBox::fadeIn});
    Tweener::remove({this, &BubbleBox::fadeOut});
    Timer::remove({this, &BubbleBox::startFadeOut});
    if (const Ref<Obj> speaker = std::exchange(speaker_, {}); speaker && speaker->bubble == this)
        speaker->bubble = nullptr;
    setPos(outOfView);
}

} // namespace jade
