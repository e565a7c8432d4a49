/*
 * Turns one line of text into calls on a HeadlessClient and a JSON answer. runCommand puts a Words
 * cursor over the line, takes the first word, finds it in the commands table and passes the cursor
 * on to that row's handler. Handlers read their arguments from left to right, so the order of the
 * reads is the command's syntax. Bad input is reported by throwing, and runCommand turns the
 * exception into an answer with ok false.
 */
#include "Commands.h"

#include "common/obj/Obj.h"
#include "engine/nodes/Stage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "harness/HeadlessClient.h"
#include "harness/LoginRoad.h"
#include "peer/Hex.h"
#include "scene/GameScene.h"
#include "wire/Msg.h"

#include <charconv>

namespace jade {
namespace {

constexpr double longestWait = 24 * 3600;

/// What is left of a command line.
class Words {
public:
    // Keeps a view and copies nothing, so the line's buffer must outlive this object and the views
    // that it hands out.
    explicit Words(std::string_view line) : rest_(line) {}

    // Without a further blank, find gives npos and the word is all that is left. The blank after
    // the word goes too, but just that one: after the path in "type a/b  hi", rest() is " hi", so
    // text may begin with a blank.
    std::string_view word(std::string_view what) {
        skipBlanks();
        const std::string_view first = rest_.substr(0, rest_.find(' '));
        ensure(!first.empty(), "missing {}", what);
        rest_.remove_prefix(std::min(first.size() + 1, rest_.size()));
        return first;
    }

    // The whole word must be a number: "12px" stops the parser at the p and is refused. The
    // comparison with 1e15 also turns away infinity and NaN, so callers needn't test for them.
    double number(std::string_view what) {
        const std::string_view digits = word(what);
        double value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        ensure(error == std::errc() && end == digits.end() && std::abs(value) < 1e15, "{} is not a number",
               digits);
        return value;
    }

    /// Two numbers: pixels from the top left, as in a screenshot.
    Vec2 point() {
        const double x = number("X");
        return Stage::instance().toCanvas({x, number("Y")});
    }

    /// A path that runs to the end of the line, so that it may hold spaces.
    std::string_view path() {
        skipBlanks();
        ensure(!rest_.empty(), "missing PATH");
        // Blanks at the end of the line are cut off. The cursor doesn't move past the path, so
        // this must be a command's last read.
        return rest_.substr(0, rest_.find_last_not_of(' ') + 1);
    }

    std::string_view rest() const { return rest_; }

private:
    // On a line of nothing but blanks find_first_not_of gives npos; the min turns that into the
    // whole length, and the rest becomes empty.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    std::string_view rest_;
};

void wait(HeadlessClient& client, Words& words, Json&) {
    const double seconds = words.number("SECONDS");
    ensure(seconds >= 0 && seconds <= longestWait, "cannot wait {} seconds", seconds);
    client.wait(seconds);
}

void screen(HeadlessClient& client, Words& words, Json&) {
    const double width = words.number("WIDTH"), height = words.number("HEIGHT");
    // Checked before the casts below, which drop any fraction: a width of 800.9 becomes 800.
    ensure(width >= 320 && width <= 4096 && height >= 240 && height <= 4096,
           "cannot have a screen of {} x {}", width, height);
    client.setScreen(int(width), int(height));
    client.frame();
}

void type(HeadlessClient& client, Words& words, Json&) {
    // Read as one word because the text follows it, so this path can't hold spaces. The text
    // itself may, and it may be empty.
    const std::string_view path = words.word("PATH");
    client.type(path, words.rest());
}

void drag(HeadlessClient& client, Words& words, Json&) {
    // Read in a statement of its own, because C++ leaves open which of two function arguments is
    // evaluated first, and the start and the end could change places.
    const Vec2 from = words.point();
    client.drag(from, words.point());
}

void key(HeadlessClient& client, Words& words, Json&) {
    const std::string_view name = words.word("NAME");
    const std::string_view way = words.word("down or up");
    const std::optional<Key> named = keyNamed(name);
    ensure(named, "unknown key {}", name);
    ensure(way == "down" || way == "up", "a key goes down or up");
    client.key(*named, way == "down");
}

void node(HeadlessClient& client, Words& words, Json& answer) {
    const std::string_view path = words.path();
    const Node& found = client.node(path);
    const Stage& stage = Stage::instance();
    const Rect rect = found.worldRect();
    // World y grows upwards, so the top left corner is the smallest x with the largest y. The
    // result is in the pixels that tap and drag take: a rect of 100, 50, 40, 20 has its centre at
    // 120 60.
    const Vec2 corner = stage.toPixels({rect.min.x, rect.max.y}), size = rect.size() * stage.pixelsPerUnit();
    const auto* image = found.getComponent<Image>();
    const auto* toggle = found.getComponent<Toggle>();
    Json::Items children;
    for (const Node* child : found.namedChildren()) children.emplace_back(child->name());

    answer.set("shown", found.isShown());
    answer.set("text", client.text(path));
    answer.set("image", client.image(path));
    // A node without the component gets null here and not a missing key, so that "not an image"
    // differs from a fill of 0.
    answer.set("fill", image ? Json(double{image->fillAmount()}) : Json());
    answer.set("on", toggle ? Json(toggle->isOn()) : Json());
    answer.set("rect", Json::Items{double{corner.x}, double{corner.y}, double{size.x}, double{size.y}});
    answer.set("children", std::move(children));
}

void object(HeadlessClient& client, Words& words, Json& answer) {
    const auto id = static_cast<ObjId>(words.number("ID"));
    // Called for its effect alone, ahead of the static look-up of the scene.
    client.context();
    const GameScene* scene = GameScene::current();
    // Having no scene ends in the same error as an unknown ID.
    const Base* found = scene ? scene->find(id) : nullptr;
    ensure(found, "there is no object {}", id);
    // Null for an object that isn't an Obj; its action and hp are then answered as null, while the
    // place and the way are still given.
    const auto* actor = dynamic_cast<const Obj*>(found);

    answer.set("x", found->x);
    answer.set("z", found->z);
    answer.set("way", static_cast<int>(found->way));
    answer.set("action", actor ? Json(static_cast<int>(actor->actionState.action)) : Json());
    answer.set("hp", actor ? Json(actor->hp()) : Json());
}

void receive(HeadlessClient& client, Words& words, Json&) {
    const std::string_view name = words.word("NAME");
    client.receive(wire::Message::fromJsonText(MessageDirection::Server, name, words.rest()));
}

void sent(HeadlessClient& client, Words&, Json& answer) {
    Json::Items requests;
    // The request's own JSON is parsed again so that the hex of its bytes can be added as one more
    // member beside its fields.
    for (const wire::Message& request : client.sent())
        requests.push_back(Json::parse(request.json()).value().set("hex", wire::toHex(request.bytes())));
    answer.set("requests", std::move(requests));
}

void errors(HeadlessClient& client, Words&, Json& answer) {
    const std::vector<std::string> lines = client.errors();
    answer.set("errors", Json::Items(lines.begin(), lines.end()));
}

void say(HeadlessClient& client, Words& words, Json&) {
    constexpr int worldChannel = 1;
    client.context();
    Msg::chatChannel(worldChannel, "", words.rest(), "");
    client.frame();
}

// To add a command, add a row. Every handler has the same signature, hence the unnamed parameters
// in those that need no words or give no data. The search goes from the top, so of two rows with
// the same name the first would win.
constexpr std::pair<std::string_view, void (*)(HeadlessClient&, Words&, Json&)> commands[] = {
    {"enter", [](HeadlessClient& client, Words&, Json&) { enterWorld(client); }},
    {"enter-guided",
     [](HeadlessClient& client, Words&, Json&) { enterWorld(client, {.takesTutorial = true}); }},
    {"say", say},
    {"wait", wait},
    {"screen", screen},
    {"shot", [](HeadlessClient& client, Words& words, Json&) { client.shot(words.path()); }},
    {"drop", [](HeadlessClient& client, Words&, Json&) { client.drop(); }},
    {"click", [](HeadlessClient& client, Words& words, Json&) { client.click(words.path()); }},
    {"type", type},
    {"tap", [](HeadlessClient& client, Words& words, Json&) { client.tap(words.point()); }},
    {"drag", drag},
    {"key", key},
    {"node", node},
    {"object", object},
    {"recv", receive},
    {"recv-hex",
     [](HeadlessClient& client, Words& words, Json&) { client.receiveBytes(wire::fromHex(words.rest())); }},
    {"sent", sent},
    {"errors", errors},
};

} // namespace

Json runCommand(HeadlessClient& client, std::string_view line) {
    try {
        Words words(line);
        const std::string_view name = words.word("command");
        const auto* command = std::ranges::find(commands, name, [](const auto& row) { return row.first; });
        ensure(command != std::end(commands), "unknown command {}", name);
        // Handlers add to an answer that already says ok. If one throws halfway, this object is
        // dropped with whatever it had gathered, and the caller gets just the error.
        Json answer(Json::Members{{"ok", true}});
        command->second(client, words, answer);
        return answer;
    } catch (const std::exception& failure) {
        return Json::Members{{"ok", false}, {"error", failure.what()}};
    }
}

} // namespace jade
