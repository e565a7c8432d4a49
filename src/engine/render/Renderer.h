#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace jade {

class DrawList;

/// What is known of the renderer that SDL picks for a window by itself.
struct PickedRenderer {
    std::string name; ///< SDL's name for it, such as "opengl".
    /// As SDL reports it. An OpenGL that rasterises on the processor counts as accelerated too.
    bool isAccelerated = false;
    std::string openGl; ///< What its OpenGL calls itself; empty when it does not draw through OpenGL.
};

/// Why a window is better drawn with SDL's software renderer than with the one that SDL picked, or empty when
/// it is not. An OpenGL that rasterises on the processor, as on a machine without a graphics card, costs
/// several times what the software path costs, in time and in memory.
std::string reasonForSoftware(const PickedRenderer& picked);

/// How a window is to be drawn: with SDL's own pick of a renderer, or with its software renderer.
struct RendererChoice {
    bool isSoftware = false;
    std::string why; ///< For the log.
};

/// Chooses for the window to come, and must be called before SDL's video starts: what OpenGL calls itself is
/// asked by a child process, so that a rasteriser on the processor, which keeps a compiler in memory, is
/// never loaded into this one. SDL_RENDER_DRIVER, when it is given, decides.
RendererChoice chooseRenderer();

/// Draws a list through SDL, on a GPU or with its software renderer.
class Renderer {
public:
    /// Draws into memory, in software.
    Renderer(int width, int height);
    /// Draws into a window, as chosen.
    Renderer(SDL_Window* window, const RendererChoice& choice);
    ~Renderer();

    /// The size of the picture, which for a window on a dense screen is more than its size in points.
    int width() const;
    int height() const;

    void draw(const DrawList& list);
    /// Draws a list that is drawn only this once, such as a whole map made small: each picture is let go as
    /// soon as its last quad is drawn, so that only a few of many large ones are in memory at a time.
    void drawOnce(const DrawList& list);
    void present();
    /// What was last drawn and not yet presented.
    Bitmap picture() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace jade
