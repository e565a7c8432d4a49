#pragma once

#include "engine/core/Context.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/render/Bitmap.h"
#include "peer/Message.h"

#include <filesystem>
#include <functional>

namespace jade {

class DrawList;
class MemoryTransport;
class Renderer;
class SteppedClock;
class Text;

/// A label's text as it is drawn: without its markup, if it reads markup.
std::string asDrawn(const Text& label);

/// The real client without a screen, on a stepped clock, met as its player and its server meet it: pointer
/// and key events and server bytes in; requests, log lines and pictures out.
///
/// Every call makes this client's context the current one and leaves it so, which lets two clients take
/// turns. What cannot be done, such as a click on something that is covered, throws a Failure that says why.
/// Paths start below the canvas, or with a leading "/" below the scene's root, and are those of
/// `resolvePath`. Points are on the canvas.
class HeadlessClient {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    /// Not yet started, so that settings and services can still be handed in. Without a folder, the player's
    /// files go to a temporary one.
    explicit HeadlessClient(const std::optional<std::filesystem::path>& dataFolder = {});
    HeadlessClient(const HeadlessClient&) = delete;
    HeadlessClient& operator=(const HeadlessClient&) = delete;
    virtual ~HeadlessClient();

    Context& context();
    SteppedClock& clock() { return *clock_; }
    MemoryTransport& transport() { return *transport_; }
    /// Takes "NAME=VALUE".
    void set(std::string_view setting);
    void setScreen(int width, int height);
    /// Lays the files below `folder` over the client's own below `under` ("excel", "map"), as an update lays
    /// what it downloaded. Throws, naming the file and the line, when one of its tables does not parse.
    void layFiles(const std::filesystem::path& folder, std::string_view under);
    /// Runs start-up, and one frame.
    void start();

    void frame(int count = 1);
    /// How many frames have run.
    int frames() const { return frames_; }
    void wait(double seconds);
    /// Runs frames until the condition holds; false when the time ran out first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Runs before each frame, after the clock has moved: where a server in this process takes its turn.
    std::function<void()> beforeFrame;
    /// Runs after each frame: where a real window shows it.
    std::function<void()> afterFrame;

    Node* find(std::string_view path);
    Node& node(std::string_view path);
    /// False also for a node that does not exist.
    bool shown(std::string_view path);
    /// Of the node's input field or text, or else of the first text shown below it; with its markup.
    std::string text(std::string_view path);
    /// Every text that is shown on and below the node, as it is drawn: a text that reads markup without it.
    std::vector<std::string> texts(std::string_view path);
    /// The labels of `texts`.
    std::vector<const Text*> labels(std::string_view path);
    /// The messages of `Tip::show` that are on screen, oldest first, without markup.
    std::vector<std::string> toasts();
    /// The resource path that the node's picture is bound to.
    std::string image(std::string_view path);

    // Each of these ends with one frame.

    /// Presses and releases the pointer at the node's centre.
    void click(std::string_view path);
    void click(Node& target);
    /// Replaces a field's text, and ends the edit.
    void type(std::string_view path, std::string_view text);
    void tap(Vec2 point);
    /// Takes a fifth of a second.
    void drag(Vec2 from, Vec2 to);
    void press(Vec2 point, int id = Pointer::mouse);
    void move(Vec2 point, int id = Pointer::mouse);
    void release(Vec2 point, int id = Pointer::mouse);
    void key(Key key, bool down) { keys({&key, 1}, down); }
    /// All in the same frame.
    void keys(std::span<const Key> keys, bool down);
    /// Also works while the client is not connected.
    void receive(const wire::Message& message) { receiveBytes(message.bytes()); }
    void receiveBytes(ByteView message);
    /// Loses the connection.
    void drop();

    Vec2 centerOf(std::string_view path);
    /// Scrolls every list around the node until it is in view, as a player would before clicking it.
    void reveal(std::string_view path);
    /// The requests since the last call.
    std::vector<wire::Message> sent();
    /// The error lines since the last call; a missing resource is one.
    std::vector<std::string> errors();
    /// Every log line since the last call, while the log is kept. Keeping it costs an allocation a line,
    /// which a measurement would count, so it is off until `keepLog`.
    std::vector<std::string> logLines();
    void keepLog() { keepsLog_ = true; }

    /// All that a frame does to draw the screen, short of rasterising it.
    void buildDrawList();
    /// Draws the screen with the software renderer.
    void draw();
    Bitmap picture();
    void shot(const std::filesystem::path& file);

private:
    Context context_;
    Ref<SteppedClock> clock_;
    Ref<MemoryTransport> transport_;
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
    bool keepsLog_ = false;
    int frames_ = 0;
    std::unique_ptr<DrawList> list_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace jade
