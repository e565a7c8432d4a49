/*
 * Drives the client from code: input methods feed pointer and key events or server bytes into its
 * context, then run frames on a stepped clock, and the query methods read the node tree, the sent
 * requests or the log. The constructor installs the clock, transport and installer in the context
 * first, so start() already runs on them. Nearly every action ends in frame(), the one place where
 * time moves. Lookups go through find(), which lays out the canvas first, and failures surface
 * through ensure(). Drawing is separate and happens on request.
 */
#include "harness/HeadlessClient.h"

#include "Config.h"
#include "Handle.h"
#include "Main.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/Installer.h"
#include "engine/input/Input.h"
#include "engine/io/FileSource.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/net/SocketManager.h"
#include "engine/nodes/Stage.h"
#include "engine/render/ImageTarget.h"
#include "engine/render/Renderer.h"
#include "engine/text/Markup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "harness/Flaws.h"
#include "harness/NodePath.h"
#include "manager/UIManager.h"
#include "utils/TableLiteral.h"

#include <fstream>

namespace jade {
namespace {

// Twelve moves at 1/60 s each make 0.2 s; the press and the release add one frame apiece, so a
// drag runs 14 frames.
constexpr int framesOfADrag = 12;
/// Of the log lines that nobody has asked for, only the latest are kept.
constexpr std::size_t keptLogLines = 10'000;
/// A web server keeps real time, so while one is being asked the stepped clock must not run away from it.
constexpr std::chrono::milliseconds webPatience{16};

} // namespace

std::string asDrawn(const Text& label) {
    return label.style().markup ? plainText(label.text()) : label.text();
}

// context_ is declared before clock_ and transport_, so it exists when they are emplaced into it.
// The log hook captures this, so the object has to stay at the address where it was built.
HeadlessClient::HeadlessClient(const std::optional<std::filesystem::path>& dataFolder)
    : clock_(context_.emplace<Clock, SteppedClock>()),
      transport_(context_.emplace<Transport, MemoryTransport>()) {
    if (dataFolder) context_.emplace<FileUtils>(*dataFolder);
    context_.emplace<Installer, LocalInstaller>();
    Log::instance().toStandardError = false;
    Log::instance().onLine.add([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
        if (!keepsLog_) return;
        // Drops the oldest 5,000 lines at once when 10,000 are held, so that the shifting cost
        // isn't paid on each new line. Errors are gathered above this, whether or not the log is
        // kept.
        if (lines_.size() == keptLogLines) lines_.erase(lines_.begin(), lines_.begin() + keptLogLines / 2);
        lines_.emplace_back(line);
    });
}

// Defined here because the header only forward-declares DrawList and Renderer, and unique_ptr
// needs the complete types to delete them.
HeadlessClient::~HeadlessClient() = default;

Context& HeadlessClient::context() {
    context_.makeCurrent();
    return context_;
}

void HeadlessClient::set(std::string_view setting) {
    context().get<Config>().set(setting);
}

void HeadlessClient::setScreen(int width, int height) {
    context().get<Stage>().setScreenPixels(width, height);
    // A renderer is built for one pixel size, so the old one is dropped and draw() makes another
    // at the new size.
    renderer_.reset();
}

void HeadlessClient::layFiles(const std::filesystem::path& folder, std::string_view under) {
    namespace fs = std::filesystem;
    ensure(fs::is_directory(folder), "there is no folder {}", folder.string());
    Resources& resources = context().get<Resources>();
    auto laid = std::make_shared<MemorySource>(resources.source());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::optional<std::string> content = files::read(entry.path());
        ensure(content.has_value(), "cannot read {}", entry.path().string());
        // Parsed only for the exception that a bad table throws; the result is not used.
        if (entry.path().extension() == ".table") TableLiteral::parseFile(*content, entry.path().string());
        // With `under` as "excel", the file a/b.table below the folder is laid as
        // "excel/a/b.table".
        const std::string file = (fs::path(under) / entry.path().lexically_relative(folder)).generic_string();
        laid->files.insert_or_assign(file, std::move(*content));
    }
    // The source is swapped only after every file has been read and parsed, so a throw leaves the
    // resources as they were. Since the new source wraps the current one, a later call stacks on
    // top of an earlier one.
    resources.setSource(std::move(laid));
}

void HeadlessClient::start() {
    context();
    Main::main();
    frame();
}

void HeadlessClient::frame(int count) {
    for (; count > 0; --count) {
        clock_->advance(frameSeconds);
        if (beforeFrame) beforeFrame();
        // Calling context() here also makes this client's context current again, in case
        // beforeFrame switched to another one; Main::frame() depends on that.
        context().get<Http>().wait(webPatience);
        Main::frame();
        if (afterFrame) afterFrame();
        ++frames_;
    }
}

void HeadlessClient::wait(double seconds) {
    // Rounds up to whole frames: 0.11 s is 6.6 frames and runs 7. The small subtraction keeps a
    // quotient that lands a hair above 6 from costing a seventh frame.
    frame(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6)));
}

bool HeadlessClient::waitUntil(const std::function<bool()>& condition, double seconds) {
    context();
    // The condition is tested before the first frame and again before each look at the deadline,
    // so one that comes true on the last frame still counts. The deadline is on the client's own
    // clock.
    for (const double end = clock_->realtime() + seconds; !condition(); frame())
        if (clock_->realtime() >= end) return false;
    return true;
}

Node* HeadlessClient::find(std::string_view path) {
    context();
    Canvas::layOutAll();
    if (path.starts_with('/')) return resolvePath(Stage::instance().root(), path.substr(1));
    return resolvePath(UIManager::canvas(), path);
}

Node& HeadlessClient::node(std::string_view path) {
    Node* found = find(path);
    ensure(found, "no node {}", path);
    return *found;
}

bool HeadlessClient::shown(std::string_view path) {
    const Node* found = find(path);
    return found && found->isShown();
}

std::string HeadlessClient::text(std::string_view path) {
    const Node& found = node(path);
    if (const auto* field = found.getComponent<InputField>()) return std::string(field->text());
    const std::vector<Text*> below = found.getComponentsInChildren<Text>();
    return below.empty() ? "" : below.front()->text();
}

std::vector<std::string> HeadlessClient::texts(std::string_view path) {
    std::vector<std::string> all;
    for (const Text* each : labels(path)) all.push_back(asDrawn(*each));
    return all;
}

std::vector<const Text*> HeadlessClient::labels(std::string_view path) {
    std::vector<const Text*> shown;
    // A node scaled to nothing has a zero determinant and shows no text, though it still counts as
    // shown. The pointers are into the live scene, so they must not outlive the nodes.
    for (const Text* each : node(path).getComponentsInChildren<Text>())
        if (each->node().isShown() && each->node().toWorld().determinant() != 0 && !each->text().empty())
            shown.push_back(each);
    return shown;
}

std::vector<std::string> HeadlessClient::toasts() {
    constexpr std::string_view column = "topLayer/Tip(Clone)/systemTip";
    // texts() would throw on a missing node, so the column is looked up first and its absence
    // gives an empty list.
    return find(column) ? texts(column) : std::vector<std::string>();
}

std::string HeadlessClient::image(std::string_view path) {
    const auto* target = node(path).getComponent<ImageTarget>();
    return target ? target->url() : "";
}

Vec2 HeadlessClient::centerOf(std::string_view path) {
    return node(path).worldRect().center();
}

void HeadlessClient::reveal(std::string_view path) {
    const Node& item = node(path);
    // Works outwards from the innermost list, starting at the parent, so an item that is itself a
    // scroll view is not scrolled.
    for (const Node* above = item.parent(); above; above = above->parent())
        if (auto* view = above->getComponent<ScrollView>()) view->reveal(item);
    frame();
}

void HeadlessClient::click(std::string_view path) {
    click(node(path));
}

void HeadlessClient::click(Node& target) {
    context();
    ensure(target.isShown(), "{} is hidden", target.path());
    // obstacleTo() also lays out the canvas, so the centre tapped below is up to date.
    const std::string obstacle = obstacleTo(target);
    ensure(obstacle.empty(), "{}", obstacle);
    tap(target.worldRect().center());
}

void HeadlessClient::type(std::string_view path, std::string_view text) {
    Node& target = node(path);
    ensure(target.isShown(), "{} is hidden", target.path());
    InputField& field = target.get<InputField>();
    field.focus();
    Keyboard& keyboard = Keyboard::instance();
    keyboard.keyDown(Key::Control);
    keyboard.keyDown(Key('a'));
    keyboard.keyUp(Key::Control);
    // Control+A has selected the old text, so typing replaces it; an empty text has nothing to
    // type, and Backspace deletes the selection instead.
    text.empty() ? keyboard.keyDown(Key::Backspace) : keyboard.type(text);
    keyboard.setFocus(nullptr);
    frame();
}

void HeadlessClient::tap(Vec2 point) {
    // Sends the press directly rather than through press(), which would run a frame; both events
    // thus fall in the same one.
    context().get<Input>().pointerDown(point);
    release(point);
}

void HeadlessClient::drag(Vec2 from, Vec2 to) {
    press(from);
    for (int step = 1; step <= framesOfADrag; ++step)
        move(from + (to - from) * (static_cast<float>(step) / framesOfADrag));
    release(to);
}

void HeadlessClient::press(Vec2 point, int id) {
    context().get<Input>().pointerDown(point, id);
    frame();
}

void HeadlessClient::move(Vec2 point, int id) {
    context().get<Input>().pointerMove(point, id);
    frame();
}

void HeadlessClient::release(Vec2 point, int id) {
    context().get<Input>().pointerUp(point, id);
    frame();
}

void HeadlessClient::keys(std::span<const Key> keys, bool down) {
    Keyboard& keyboard = context().get<Keyboard>();
    for (const Key key : keys) down ? keyboard.keyDown(key) : keyboard.keyUp(key);
    frame();
}

void HeadlessClient::receiveBytes(ByteView message) {
    // Without a connection the message skips the transport and goes straight to the handler.
    if (context().get<SocketManager>().isConnected())
        transport_->deliver(message);
    else
        Handle::onRecv(message);
    frame();
}

void HeadlessClient::drop() {
    context();
    transport_->drop();
    frame();
}

std::vector<wire::Message> HeadlessClient::sent() {
    context();
    std::vector<wire::Message> requests;
    // Taking the messages empties the transport's queue, so each request is returned once.
    for (const ByteBuffer& bytes : transport_->takeSent())
        requests.push_back(wire::Message::decode(MessageDirection::Request, bytes));
    return requests;
}

std::vector<std::string> HeadlessClient::errors() {
    return std::exchange(errors_, {});
}

std::vector<std::string> HeadlessClient::logLines() {
    return std::exchange(lines_, {});
}

void HeadlessClient::buildDrawList() {
    context();
    if (!list_) list_ = std::make_unique<DrawList>();
    drawFrame(*list_);
}

void HeadlessClient::draw() {
    const glm::ivec2 pixels(context().get<Stage>().screenPixels());
    if (!renderer_) renderer_ = std::make_unique<Renderer>(pixels.x, pixels.y);
    buildDrawList();
    renderer_->draw(*list_);
}

Bitmap HeadlessClient::picture() {
    draw();
    return renderer_->picture();
}

void HeadlessClient::shot(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // Flushing first brings write errors into the stream's state before the check below, which
    // also catches a file that failed to open.
    out << picture().encodePng() << std::flush;
    ensure(out, "cannot write {}", file.string());
}

} // namespace jade
