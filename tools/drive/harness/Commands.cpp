/*
 * Carries out drive's commands on a HeadlessClient and answers in JSON; prepare sets up the
 * client's clock, log and files from a Launch. runCommand reads the first word of a line through a
 * Words cursor, finds its row in the commands table and lets that handler read the remaining
 * arguments in order. Much of what the handlers report, such as the stage, the scene and the
 * canvas, comes from static accessors and not from the client object. Handlers throw on bad input,
 * and runCommand makes the exception an answer.
 */
#include "harness/Commands.h"

#include "common/obj/Obj.h"
#include "engine/core/Clock.h"
#include "engine/core/Utf8.h"
#include "engine/net/MemoryTransport.h"
#include "engine/nodes/Stage.h"
#include "engine/text/Markup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "harness/HeadlessClient.h"
#include "harness/LoginRoad.h"
#include "harness/NodePath.h"
#include "manager/UIManager.h"
#include "module/nameBar/NameBarBase.h"
#include "peer/Hex.h"
#include "scene/GameScene.h"
#include "store/PlayerManager.h"
#include "wire/Msg.h"

#include <charconv>

namespace jade {
namespace {

constexpr double longestWait = 24 * 3600;
// A day's worth at 60 frames a second: 86,400 x 60 = 5,184,000, which fits an int.
constexpr int mostFrames = static_cast<int>(longestWait * 60);
/// Time zones run from twelve hours behind UTC to fourteen ahead.
constexpr double westmostZone = -12, eastmostZone = 14;

/// What is left of a command line.
class Words {
public:
    // The views handed out point into the caller's line, which must therefore stay alive while a
    // command runs.
    explicit Words(std::string_view line) : rest_(line) {}

    // Skips blanks before the word and takes exactly one after it. What follows is left as typed,
    // so a text argument keeps any further leading blanks. An empty rest throws, with `what`
    // naming the missing argument.
    std::string_view word(std::string_view what) {
        skipBlanks();
        const std::string_view first = rest_.substr(0, rest_.find(' '));
        ensure(!first.empty(), "missing {}", what);
        rest_.remove_prefix(std::min(first.size() + 1, rest_.size()));
        return first;
    }

    // Accepts the word only if the parser used it up: "3" and "-2.5" pass, "3s" doesn't. Infinity
    // and NaN fail the comparison with 1e15, which also keeps the value small enough to cast to a
    // 64-bit integer.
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
        // X is taken from the line before Y. The stage converts to canvas units, so the same
        // pixels may give another point once the screen's size has changed.
        const double x = number("X");
        return Stage::instance().toCanvas({x, number("Y")});
    }

    /// A path that runs to the end of the line, so that it may hold spaces.
    std::string_view path() {
        skipBlanks();
        ensure(!rest_.empty(), "missing PATH");
        // The rest isn't empty and starts with a non-blank here, so find_last_not_of does find a
        // character. The cursor stays where it is; nothing may be read after the path.
        return checked(rest_.substr(0, rest_.find_last_not_of(' ') + 1));
    }

    /// A path without spaces, followed by more.
    std::string_view pathWord() { return checked(word("PATH")); }

    /// A whole number from `least` to `most`.
    int count(std::string_view what, int least, int most) {
        // The range is tested on the double, before the cast, because casting a double that
        // doesn't fit an int is undefined. 2.5 is refused, not rounded.
        const double value = number(what);
        ensure(value == std::floor(value) && value >= least && value <= most,
               "{} must be a whole number from {} to {}", what, least, most);
        return static_cast<int>(value);
    }

    // Skips blanks first, so that blanks at the end of a line don't count as one more word.
    bool atEnd() {
        skipBlanks();
        return rest_.empty();
    }

    std::string_view rest() const { return rest_; }

private:
    // A leading slash means that the path starts from the root. It is taken off for the check
    // alone and stays in the result: "/Root/Chat" is checked as "Root/Chat". A lone "/" leaves
    // nothing below it and passes without a check.
    static std::string_view checked(std::string_view path) {
        const std::string_view below = path.starts_with('/') ? path.substr(1) : path;
        if (!below.empty() || path.empty()) checkPath(below);
        return path;
    }

    // The min covers a rest made up of blanks alone, where the search gives npos.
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
    // Both sides are tested before anything changes, so a refused size leaves the screen as it
    // was. Fractions within the range are dropped by the casts.
    ensure(width >= 320 && width <= 4096 && height >= 240 && height <= 4096,
           "cannot have a screen of {} x {}", width, height);
    client.setScreen(int(width), int(height));
    client.frame();
}

void type(HeadlessClient& client, Words& words, Json&) {
    // The text comes after the path, so the path must end at the first blank; everything beyond
    // that blank is typed, and may be empty.
    const std::string_view path = words.pathWord();
    client.type(path, words.rest());
}

void drag(HeadlessClient& client, Words& words, Json&) {
    // Kept apart from the second point because the order in which function arguments are evaluated
    // isn't fixed, and both reads move the same cursor.
    const Vec2 from = words.point();
    client.drag(from, words.point());
}

Key keyOf(std::string_view name) {
    const std::optional<Key> named = keyNamed(name);
    ensure(named, "unknown key {}", name);
    return *named;
}

// Any word but the two throws, so a misspelt "down" can't pass for a release.
bool isDown(std::string_view way) {
    ensure(way == "down" || way == "up", "a key goes down or up");
    return way == "down";
}

void key(HeadlessClient& client, Words& words, Json&) {
    const Key named = keyOf(words.word("NAME"));
    client.key(named, isDown(words.word("down or up")));
}

/// The last word is the way; the names of keys, which may be "up" or "down" too, come before it.
void keys(HeadlessClient& client, Words& words, Json&) {
    // Which word is the way is known only at the end of the line, so all are gathered first. "keys
    // up down" gives {up, down}: the last is the way, and the key named "up" goes down.
    std::vector<std::string_view> said{words.word("NAME")};
    while (!words.atEnd()) said.push_back(words.word("down or up"));
    ensure(said.size() >= 2, "missing down or up");
    const bool down = isDown(said.back());
    said.pop_back();
    std::vector<Key> named;
    // Every name is looked up before the client is told anything, so one unknown name means that
    // none of the keys moves.
    for (const std::string_view name : said) named.push_back(keyOf(name));
    client.keys(named, down);
}

void frames(HeadlessClient& client, Words& words, Json&) {
    client.frame(words.count("N", 0, mostFrames));
}

// Eight hex digits in the order red, green, blue, alpha. The clamp keeps each channel to two
// digits, since 1.2 would otherwise give 306, or 132 in hex. A colour of 1, 0.5, 0, 1 becomes
// "ff8000ff", as 127.5 rounds up to 128.
std::string hexOf(Color color) {
    const auto channel = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

/// The path by which drive finds the node: below the canvas, or else from the root.
std::string pathOf(const Node& node) {
    const Node& canvas = UIManager::canvas();
    if (&node == &canvas) return "";
    // Must be asked before the cut below, which relies on the node's path beginning with the
    // canvas's.
    if (!node.isInside(canvas)) return "/" + node.path();
    // The 1 more takes off the slash. With a canvas at "Root/Canvas", 11 characters,
    // "Root/Canvas/Chat/Send" is cut at 12 and leaves "Chat/Send".
    return node.path().substr(canvas.path().size() + 1);
}

/// The alpha that reaches the screen: the node's own picture's or text's, times that of every canvas group
/// on and above it.
float alphaOnScreen(const Node& node) {
    // A node that draws nothing itself starts from 1, so its result is that of the groups alone. A
    // text of alpha 0.5 in groups of 0.8 and 0.5 comes to 0.2; a group that is switched off
    // doesn't count.
    const auto* graphic = node.getComponent<Graphic>();
    float alpha = graphic ? graphic->getColor().a : 1;
    for (const Node* level = &node; level; level = level->parent())
        for (const auto& component : level->components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group && group->enabled())
                alpha *= group->alpha;
    return alpha;
}

/// Runs of letters of one colour, as they are drawn; a letter outside every span has the label's colour.
Json::Items spansOf(const Text& label) {
    const Color base = label.getColor();
    // Without markup the text isn't parsed, and the label is a single span, even when its text is
    // empty.
    if (!label.style().markup) return {Json::Members{{"text", label.text()}, {"color", hexOf(base)}}};
    std::vector<Letter> letters;
    parseMarkup(label.text(), letters);
    Json::Items spans;
    std::u32string run;
    std::optional<Color> runColor;
    // Ends the current run, if it holds letters. The test for an empty run keeps a blank span from
    // appearing before the first letter, and makes a marked-up label without letters give no
    // spans.
    const auto close = [&] {
        if (!run.empty())
            spans.emplace_back(
                Json::Members{{"text", unicode::encode(run)}, {"color", hexOf(runColor.value_or(base))}});
        run.clear();
    };
    for (const Letter& letter : letters) {
        // Compares the colours as drawn, so a letter explicitly given the label's own colour joins
        // its plain neighbours. In a white label with a, b plain, c red and d plain, the spans are
        // "ab", "c" and "d". The run must be closed before runColor changes, because close reads
        // the old colour.
        if (letter.color.value_or(base) != runColor.value_or(base)) close();
        runColor = letter.color;
        run.push_back(letter.character);
    }
    // The loop closes a run only when the colour changes, so the last one is still open here.
    close();
    return spans;
}

void texts(HeadlessClient& client, Words& words, Json& answer) {
    Json::Items labels;
    for (const Text* each : client.labels(words.path()))
        labels.emplace_back(Json::Members{
            {"path", pathOf(each->node())}, {"text", asDrawn(*each)}, {"spans", spansOf(*each)}});
    answer.set("texts", std::move(labels));
}

// Reports one node: its state, its place on the screen and what its components show. The path must
// be the line's last argument.
void node(HeadlessClient& client, Words& words, Json& answer) {
    const std::string_view path = words.path();
    const Node& found = client.node(path);
    const Stage& stage = Stage::instance();
    const Rect rect = found.worldRect();
    // The top left corner in pixels takes the largest world y, as y grows upwards. Results can be
    // used with tap: for a rect of 10, 20, 60, 40 the centre is 40 40.
    const Vec2 corner = stage.toPixels({rect.min.x, rect.max.y}), size = rect.size() * stage.pixelsPerUnit();
    const auto* image = found.getComponent<Image>();
    const auto* toggle = found.getComponent<Toggle>();
    Json::Items children;
    for (const Node* child : found.namedChildren()) children.emplace_back(child->name());

    answer.set("shown", found.isShown());
    answer.set("text", client.text(path));
    answer.set("image", client.image(path));
    // Null where the node has no such component, so the key is present either way.
    answer.set("fill", image ? Json(double{image->fillAmount()}) : Json());
    answer.set("on", toggle ? Json(toggle->isOn()) : Json());
    answer.set("rect", Json::Items{double{corner.x}, double{corner.y}, double{size.x}, double{size.y}});
    answer.set("children", std::move(children));

    const auto* graphic = found.getComponent<Graphic>();
    const auto* selectable = found.getComponent<Selectable>();
    const auto* label = found.getComponent<Text>();
    // From here on, a value that needs a component or a parent is left out where there is none,
    // unlike fill and on above, which are then null. A reader must test for the key.
    if (graphic) answer.set("color", hexOf(graphic->getColor()));
    answer.set("alpha", double{alphaOnScreen(found)});
    answer.set("scale", Json::Items{double{found.getScale().x}, double{found.getScale().y}});
    if (label) answer.set("fontSize", double{label->fontSize()});
    answer.set("active", found.GetActive());
    // A node without a parent has no place among siblings to report.
    if (found.parent()) answer.set("sibling", found.siblingIndex());
    if (selectable) answer.set("interactable", selectable->interactable);
    if (graphic) answer.set("grey", graphic->grey);
    if (graphic) answer.set("raycast", graphic->takesHits);
}

void object(HeadlessClient& client, Words& words, Json& answer) {
    const double number = words.number("ID");
    // Without this test the cast below would cut 12.7 to 12 and answer for another object.
    ensure(number == std::floor(number), "ID must be a whole number");
    const auto id = static_cast<ObjId>(number);
    client.context();
    const GameScene* scene = GameScene::current();
    // Without a scene there is nothing to search, and the answer is the same error as for an
    // unknown ID.
    const Base* found = scene ? scene->find(id) : nullptr;
    ensure(found, "there is no object {}", id);
    // The cast gives null for objects that aren't an Obj; those still answer, with null for action
    // and hp.
    const auto* actor = dynamic_cast<const Obj*>(found);

    answer.set("x", found->x);
    answer.set("z", found->z);
    answer.set("way", static_cast<int>(found->way));
    answer.set("action", actor ? Json(static_cast<int>(actor->actionState.action)) : Json());
    answer.set("hp", actor ? Json(actor->hp()) : Json());
    answer.set("name", found->name);
    // Three separate conditions, all of which must hold: the node is shown, the object is marked
    // visible and it isn't culled.
    answer.set("shown", found->node().isShown() && found->visible && !found->isCull);
    // The name bar, its "Text" node and the label on that may each be absent. In any of these
    // cases barText and barColor are left out and the rest of the answer stands.
    const Node* bar = found->nameBar ? found->nameBar->node().find("Text") : nullptr;
    if (const auto* label = bar ? bar->getComponent<Text>() : nullptr) {
        answer.set("barText", label->text());
        answer.set("barColor", hexOf(label->getColor()));
    }
}

void receive(HeadlessClient& client, Words& words, Json&) {
    const std::string_view name = words.word("NAME");
    // The rest of the line is the message's JSON, blanks included, so nothing can follow it. A
    // name or JSON that makes fromJsonText throw becomes an ordinary error answer.
    client.receive(wire::Message::fromJsonText(MessageDirection::Server, name, words.rest()));
}

void sent(HeadlessClient& client, Words&, Json& answer) {
    Json::Items requests;
    // Each request is written out as JSON and parsed back, to get an object to which the hex of
    // the encoded bytes can be added.
    for (const wire::Message& request : client.sent())
        requests.push_back(Json::parse(request.json()).value().set("hex", wire::toHex(request.bytes())));
    answer.set("requests", std::move(requests));
}

void errors(HeadlessClient& client, Words&, Json& answer) {
    const std::vector<std::string> lines = client.errors();
    answer.set("errors", Json::Items(lines.begin(), lines.end()));
}

void log(HeadlessClient& client, Words&, Json& answer) {
    const std::vector<std::string> lines = client.logLines();
    answer.set("lines", Json::Items(lines.begin(), lines.end()));
}

void clock(HeadlessClient& client, Words&, Json& answer) {
    // Comes before getServerTime, which is a static call and isn't told which client is meant.
    client.context();
    answer.set("time", client.clock().unixTime());
    answer.set("serverTime", PlayerManager::getServerTime());
    answer.set("frames", client.frames());
}

// To steer an attempt by hand, first "hold", then let the client try to connect, then "accept" or
// "fail". "refuse" and "normal" instead set a flag on the transport, and they run no frame.
void connect(HeadlessClient& client, Words& words, Json&) {
    MemoryTransport& transport = client.transport();
    const std::string_view how = words.word("hold, accept, fail, refuse or normal");
    if (how == "hold") return transport.holdNextAttempt();
    if (how == "refuse" || how == "normal") {
        transport.reachable = how == "normal";
        return;
    }
    ensure(how == "accept" || how == "fail", "connect takes hold, accept, fail, refuse or normal, not {}",
           how);
    // accept and fail decide an attempt that is already waiting; without one there is nothing to
    // settle, so the command is an error.
    ensure(transport.isHolding(), "no attempt to connect is being held");
    transport.settle(how == "accept");
    // Runs a frame after the attempt is settled, before the answer goes back.
    client.frame();
}

void say(HeadlessClient& client, Words& words, Json&) {
    constexpr int worldChannel = 1;
    client.context();
    Msg::chatChannel(worldChannel, "", words.rest(), "");
    client.frame();
}

// The words that drive understands, each with its handler. Names are compared whole, so "key" and
// "keys" don't clash, whatever their order. Handlers that need no arguments don't look at the
// words left over.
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
    {"keys", keys},
    {"frames", frames},
    {"node", node},
    {"texts", texts},
    {"object", object},
    {"recv", receive},
    {"recv-hex",
     [](HeadlessClient& client, Words& words, Json&) { client.receiveBytes(wire::fromHex(words.rest())); }},
    {"sent", sent},
    {"errors", errors},
    {"log", log},
    {"clock", clock},
    {"connect", connect},
};

} // namespace

// Throws on a bad zone, and does so before it touches the client. It isn't run through runCommand,
// so the caller has to catch that itself.
void prepare(HeadlessClient& client, const Launch& launch) {
    ensure(launch.zone >= westmostZone && launch.zone <= eastmostZone, "there is no time zone UTC{:+}",
           launch.zone);
    // Hours become whole seconds, so zones with part hours work: 5.75 gives 20,700. Rounding, not
    // cutting, keeps a zone such as -3.3333 at -12,000 instead of -11,999.
    client.clock().zoneOffset = static_cast<int>(std::lround(launch.zone * 3600));
    client.keepLog();
    // Tables and maps are each optional; the client's files are left alone for one that isn't
    // given.
    if (launch.tables) client.layFiles(*launch.tables, "excel");
    if (launch.maps) client.layFiles(*launch.maps, "map");
}

// Reading the command's name happens inside the try as well, so an empty line is answered with
// "missing command".
Json runCommand(HeadlessClient& client, std::string_view line) {
    try {
        Words words(line);
        const std::string_view name = words.word("command");
        const auto* command = std::ranges::find(commands, name, [](const auto& row) { return row.first; });
        ensure(command != std::end(commands), "unknown command {}", name);
        // Starts as a success to which the handler adds its data. After an exception this answer
        // is discarded, so a failure never carries half of the data, though what the handler had
        // already done to the client remains.
        Json answer(Json::Members{{"ok", true}});
        command->second(client, words, answer);
        return answer;
    } catch (const std::exception& failure) {
        return Json::Members{{"ok", false}, {"error", failure.what()}};
    }
}

} // namespace jade
