#pragma once

#include "component/Window.h"
#include "engine/input/Pointer.h"
#include "utils/Countdown.h"

#include <optional>

namespace jade {

class UISprite;

/// Hold to talk: the overlay that is shown while a voice button is held. Releasing sends, unless the finger
/// has been dragged up or the hold was too short.
class ChatRecordAudioPanel : public Window<ChatRecordAudioPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/Chat/RecordAudioPanel";
    static constexpr auto shownOn = UILayer::topLayer;

    /// Follows this touch from now on. Nothing is shown until the component has begun to record.
    void startRecordAction(const Pointer& touch, Node& button);
    void beginRecordAction();
    /// Gives the touch up, so that its release does nothing.
    void stopRecordAudio();
    bool recording() const { return pointerId_.has_value(); }

private:
    void onInit() override;

    void onDrag(const Pointer& touch);
    void onPointerUp(const Pointer& touch);
    void finish();
    void updateTime(std::int64_t secondsLeft);
    void updateState();

    std::optional<int> pointerId_;
    float baseY_ = 0;
    bool isSend_ = true;
    std::optional<double> beginTime_; ///< None until the recording has begun.
    Countdown timeTotal_;
    std::vector<Ref<Node>> monitors_; ///< The buttons whose drags and releases are heard.
};

} // namespace jade
