#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

struct SDL_Window;

namespace jade {

class DrawList;

/// Draws a list through SDL, on a GPU or with its software renderer.
class Renderer {
public:
    /// Draws into memory, in software.
    Renderer(int width, int height);
    /// Draws into a window, on a GPU when there is one.
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    /// The size of the picture, which for a window on a dense screen is more than its size in points.
    int width() const;
    int height() const;

    void draw(const DrawList& list);
    void present();
    /// What was last drawn and not yet presented.
    Bitmap picture() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace jade
