#pragma once

#include "engine/core/Log.h"
#include "engine/input/Pointer.h"

namespace jade {

/// The overlay that is shown while a voice button is held.
class ChatRecordAudioPanel : public Singleton<ChatRecordAudioPanel> {
public:
    void startRecordAction(const Pointer&, Node&) { notBuiltYet("ChatRecordAudioPanel.startRecordAction"); }

    bool recording = false;
};

} // namespace jade
