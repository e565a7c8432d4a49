#pragma once

#include "engine/core/Context.h"
#include "engine/core/Signal.h"

#include <filesystem>
#include <string>

namespace jade {

/// The machine that the client runs on.
class Device : public Singleton<Device> {
public:
    /// Where this user's data is kept unless the command line says otherwise. It may not exist yet.
    static std::filesystem::path userDataFolder();

    /// Tells installations apart. It is drawn at random and kept with the preferences, so it says nothing
    /// about the hardware or its owner.
    static std::string deviceId();

    static void keepAwake();
    static bool isKeptAwake() { return instance().isKeptAwake_; }

    /// Asks the frame loop to end after this frame.
    static void quit() { instance().isQuitting_ = true; }
    static bool isQuitting() { return instance().isQuitting_; }

    /// Bytes that the process has allocated and not yet freed.
    static std::size_t heapInUse();
    /// Gives memory that was freed back to the system.
    static void trimHeap();
    /// Has blocks of a megabyte or more (a picture's pixels, mostly) mapped on their own, so that they go
    /// back to the system when they are freed, whichever thread allocated them. Called once the renderer is
    /// made.
    static void keepLargeBlocksApart();

    /// The frame loop raises it when the system warns that memory is short.
    Signal<> onLowMemory;

private:
    bool isKeptAwake_ = false;
    bool isQuitting_ = false;
};

} // namespace jade
