#pragma once

#include "engine/render/DrawList.h"

#include <chrono>
#include <memory>
#include <string>

union SDL_Event;

namespace jade {

class Renderer;

/// The real window. It reports the mouse, the fingers and the keyboard to the current context, and shows
/// that context's frames.
class Display {
public:
    /// Throws a Failure, worded for the user, when there is no screen to open it on.
    explicit Display(const std::string& title);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    void pollEvents();
    /// Draws the frame, then waits out the rest of its sixtieth of a second.
    void present();

private:
    struct Handles;

    void handle(const SDL_Event& event);
    Vec2 pointToCanvas(float x, float y) const;
    void followFocus();

    std::unique_ptr<Handles> handles_;
    std::unique_ptr<Renderer> renderer_;
    DrawList list_;
    std::chrono::steady_clock::time_point nextFrame_;
};

} // namespace jade
