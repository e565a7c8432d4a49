/*
 * Connects an SDL window to the engine. `pollEvents` turns SDL's events into calls on `Input` and
 * `Keyboard`, with positions converted to canvas units, and then passes the drawable size to the
 * stage. `present` moves the input method to the focused field, draws unless the window is
 * minimized, and sleeps to hold the frame rate. Three units meet here: window points from SDL,
 * pixels from the renderer, and the stage's canvas units.
 */
#include "engine/platform/Display.h"

#include "engine/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Guard.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/nodes/Stage.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <thread>

namespace jade {
namespace {

constexpr std::chrono::nanoseconds framePeriod{1'000'000'000 / 60};

/// Without a display to talk to, SDL would still try each of its drivers, and some of them write their own
/// complaints to the terminal before giving up.
bool mayHaveScreen() {
#ifdef __linux__
    const auto isSet = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && *value;
    };
    return isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

/// SDL falls back on drivers that show nothing. Those count only when they were asked for.
bool hasRealScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Setting the variable is the way to ask, so any driver is then accepted.
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

int fingerId(const SDL_TouchFingerEvent& finger) {
    // SDL's finger ids have 64 bits; the low 31 make a non-negative int, so 0x80000005 becomes 5.
    return static_cast<int>(finger.fingerId & 0x7fffffff);
}

} // namespace

// Declared before the renderer in `Display`, so it is destroyed after it: the window outlives what
// draws on it. It also cleans up when the constructor throws.
struct Display::Handles {
    ~Handles() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Vec2 points() const {
        int width = 1, height = 1;
        SDL_GetWindowSize(window, &width, &height);
        // At least 1 each way, because `pointToCanvas` divides by it.
        return {std::max(width, 1), std::max(height, 1)};
    }

    SDL_Window* window = nullptr;
};

Display::Display(const std::string& title) : handles_(std::make_unique<Handles>()) {
    // Otherwise SDL would report a touch a second time as a mouse event, and one tap would press
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"); // Until the game asks to keep the screen awake.
    const auto noScreen = [] {
        fail("there is no display to open a window on; build/release/bin/drive runs the client without one");
    };
    // Has to come before SDL's video starts, since it is there to keep the drivers from being
    // tried.
    if (!mayHaveScreen()) noScreen();
    const RendererChoice choice = chooseRenderer();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasRealScreen()) noScreen();

    const glm::ivec2 size(Stage::designSize);
    handles_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!handles_->window) fail("cannot open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(handles_->window, size.x / 2, size.y / 2);
    renderer_ = std::make_unique<Renderer>(handles_->window, choice);
    // Pixels, not the size asked for above: on a high-density screen the drawable is larger than
    // the window's size in points.
    Stage::instance().setScreenPixels(renderer_->width(), renderer_->height());
    // SDL may start with text input on; `followFocus` switches it on when a field wants it.
    SDL_StopTextInput();

    Keyboard& keyboard = Keyboard::instance();
    keyboard.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    keyboard.readClipboard = [] {
        // SDL allocates this text, and it must go back through `SDL_free`.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
}

Display::~Display() = default;

void Display::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Read on each poll, so a resize needs no event case of its own.
    Stage::instance().setScreenPixels(renderer_->width(), renderer_->height());
}

void Display::handle(const SDL_Event& event) {
    Input& input = Input::instance();
    Keyboard& keyboard = Keyboard::instance();
    const auto mouseAt = [this](int x, int y) {
        return pointToCanvas(static_cast<float>(x), static_cast<float>(y));
    };
    const auto fingerAt = [&] {
        // SDL gives finger positions as fractions of the window, so they are first scaled to
        // points like the mouse's.
        return pointToCanvas(event.tfinger.x * handles_->points().x, event.tfinger.y * handles_->points().y);
    };

    switch (event.type) {
    case SDL_QUIT: return Device::quit();
    case SDL_APP_LOWMEMORY: guard({"low memory"}, [] { Device::instance().onLowMemory(); }); return;
    case SDL_MOUSEMOTION: return input.pointerMove(mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.pointerDown(mouseAt(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.pointerUp(mouseAt(event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL:
        return input.wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY),
                           {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN: return input.pointerDown(fingerAt(), fingerId(event.tfinger));
    case SDL_FINGERMOTION: return input.pointerMove(fingerAt(), fingerId(event.tfinger));
    case SDL_FINGERUP: return input.pointerUp(fingerAt(), fingerId(event.tfinger));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Keys that `keyNamed` does not know are dropped here; typed characters arrive separately
        // as text events.
        if (const std::optional<Key> key = keyNamed(SDL_GetKeyName(event.key.keysym.sym)))
            event.type == SDL_KEYDOWN ? keyboard.keyDown(*key) : keyboard.keyUp(*key);
        return;
    case SDL_TEXTINPUT: return keyboard.type(event.text.text);
    case SDL_TEXTEDITING: return keyboard.compose(event.edit.text, event.edit.start);
    default: return;
    }
}

Vec2 Display::pointToCanvas(float x, float y) const {
    const Stage& stage = Stage::instance();
    // With a window of 1280 by 720 points and 2560 by 1440 pixels, the point (320, 180) is pixel
    // (640, 360) and lands at (-320, 180) on the canvas.
    return stage.toCanvas(Vec2(x, y) * stage.screenPixels() / handles_->points());
}

// The input method is on only while a field has the focus, so that it does not swallow the movement keys.
void Display::followFocus() {
    const TypingHandler* typing = Keyboard::instance().typingHandler();
    if (!typing) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    const Stage& stage = Stage::instance();
    const Rect caret = typing->caretRect();
    const Vec2 pointsPerPixel = handles_->points() / stage.screenPixels();
    // The canvas's y grows upwards and SDL's downwards, so the caret's top left is its smallest x
    // with its largest y.
    const glm::ivec2 corner(stage.toPixels({caret.min.x, caret.max.y}) * pointsPerPixel);
    const glm::ivec2 size(caret.size() * stage.pixelsPerUnit() * pointsPerPixel);
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Display::present() {
    followFocus();
    if (Device::isKeptAwake() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
    // Only the drawing is skipped; the wait below still applies, so a minimized game does not
    // spin.
    if (!(SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_MINIMIZED)) {
        guard({"drawing"}, [this] { drawFrame(list_); });
        renderer_->draw(list_);
        renderer_->present();
    }
    // Stepping from the last deadline rather than from now keeps small oversleeps from adding up.
    // After a stall the past is written off: with a deadline of 117 ms and the clock at 130, the
    // new one is 130, and no burst of short frames follows.
    nextFrame_ = std::max(nextFrame_ + framePeriod, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

} // namespace jade
