/*
 * Gathers the frames of one atlas from the descriptions of its pages, and finds them by action,
 * way and number. The calls have an order: the constructor takes the first page and the scale,
 * addPage the others, index then builds the number keys, and appendExtAction fills two more
 * actions from the frames that index made findable. The frames live in byName_; byKey_ only points
 * at them, so one picture can serve several keys.
 */
#include "manager/AtlasInfo.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

#include <charconv>
#include <set>

namespace jade {
namespace {

constexpr int waysPerAction = 100;
constexpr int framesPerWay = 10'000;
/// A sheet with no more ways than this leaves the left-facing ones to be mirrored.
constexpr int mirroredSheetWays = 5;
/// Keeps a damaged description from sending the loader after millions of files.
constexpr int mostPages = 256;

struct FrameName {
    int action, way, number;

    bool isInRange() const { return way >= 0 && way < waysPerAction && number >= 0 && number < framesPerWay; }
    // Action 4, way 2, number 7 give (4 * 100 + 2) * 10000 + 7 = 4020007. The 64 bits leave room
    // for large action numbers.
    std::int64_t key() const { return (std::int64_t{action} * waysPerAction + way) * framesPerWay + number; }
};

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Takes the number before `separator`, and the separator, off the text.
std::optional<int> takeNumber(std::string_view& text, std::string_view separator) {
    const std::size_t end = text.find(separator);
    if (end == text.npos) return std::nullopt;
    return wholeNumber(std::exchange(text, text.substr(end + separator.size())).substr(0, end));
}

FrameName parseFrameName(std::string_view name, std::string_view res) {
    std::string_view rest = name;
    // Each call shortens rest, so the order counts: "4_2_0007.png" gives 4, then 2, then 7.
    const auto action = takeNumber(rest, "_"), way = takeNumber(rest, "_"), number = takeNumber(rest, ".png");
    if (!action && name.find('_') != name.npos) Log::error("[AtlasManager]ERROR action==nil frame:{}", name);
    const FrameName parsed{action.value_or(0), way.value_or(-1), number.value_or(-1)};
    ensure(action && parsed.isInRange(), "{}: \"{}\" is no frame name", res, name);
    return parsed;
}

Vec2 pairOf(const Json& record, std::string_view x, std::string_view y) {
    return {record[x].asNumber(), record[y].asNumber()};
}

// A rotated picture lies on the page turned clockwise, with width and height swapped, so its
// bottom-left corner is the page region's top-left. With x 10, y 20, w 30 and h 40, the region
// ends at (50, 50).
std::array<Vec2, 4> texelsOf(const Json& record) {
    const bool rotated = record["rotated"].asBool();
    const Vec2 size = rotated ? pairOf(record["frame"], "h", "w") : pairOf(record["frame"], "w", "h");
    const Vec2 topLeft = pairOf(record["frame"], "x", "y"), bottomRight = topLeft + size;
    const Vec2 bottomLeft{topLeft.x, bottomRight.y}, topRight{bottomRight.x, topLeft.y};
    if (rotated) return {topLeft, topRight, bottomRight, bottomLeft};
    return {bottomLeft, topLeft, topRight, bottomRight};
}

FrameQuad quadOf(const Json& record, float pixelsPerUnit) {
    const Json& trimmed = record["spriteSourceSize"];
    const Vec2 size = pairOf(trimmed, "w", "h");
    // A 40 by 60 picture at (10, 20) in a 100 by 100 source gives (10, 20) + (-60, -40) / 2 =
    // (-20, 0); the next line turns y upwards.
    const Vec2 center = pairOf(trimmed, "x", "y") + (size - pairOf(record["sourceSize"], "w", "h")) / 2.f;
    return {Vec2(center.x, -center.y) / pixelsPerUnit, size / pixelsPerUnit};
}

/// Sheet packers write the scale as a number or as a text.
float scaleOf(const Json& scale) {
    const std::string text = scale.asString();
    auto value = static_cast<float>(scale.asNumber(1));
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::array<Vec2, 4> FrameQuad::corners() const {
    // flip changes the sign of half.x, which swaps the left and right corners while the texels
    // keep their order.
    const Vec2 half = Vec2(size.x * flip, size.y) / 2.f;
    return {-half, Vec2(-half.x, half.y), half, Vec2(half.x, -half.y)};
}

AtlasInfo::AtlasInfo(const std::string& path, const Json& description)
    : res(path), scale_(scaleOf(description["meta"]["scale"])) {
    // Checked before addPage, as quadOf divides by the scale.
    ensure(scale_ > 0, "{}: meta.scale must be above 0", path);
    addPage(path, description);
}

int AtlasInfo::pageCount(const std::string& path, const Json& description) {
    const Json& stamp = description["meta"]["smartupdate"];
    ensure(stamp.isString(), "{}: meta.smartupdate is missing", path);
    const std::string text = stamp.asString();
    const std::size_t slash = text.find('/');
    if (slash == text.npos || slash + 2 > text.size()) return 1;
    // Reads what lies between the first slash and the last character: "1/3$" gives 3, and "1/300$"
    // is cut to 256.
    return std::clamp(wholeNumber(text.substr(slash + 1, text.size() - slash - 2)).value_or(1), 1, mostPages);
}

void AtlasInfo::addPage(const std::string& pagePath, const Json& description) {
    pages.push_back(pagePath);
    for (const auto& [name, record] : description["frames"].members())
        byName_[name] = {name, pagePath, texelsOf(record), quadOf(record, scale_)};
}

void AtlasInfo::index() {
    std::map<int, std::set<int>> waysByAction;
    for (const auto& [text, info] : byName_) {
        const FrameName name = parseFrameName(text, res);
        byKey_[name.key()] = &info;
        int& last = lastFrames_[name.action];
        last = std::max(last, name.number);
        waysByAction[name.action].insert(name.way);
    }
    if (waysByAction.empty()) return;

    // The lowest action speaks for the ways of all.
    const auto& [firstAction, ways] = *waysByAction.begin();
    if (waysByAction.size() == 1) defalutAction = firstAction;
    if (ways.size() == 1) defalutWay = *ways.begin();
    wayCount = static_cast<int>(ways.size());
    // defalutWay is tested for being set, not for its number, so a sheet with way 0 alone is not
    // flipped either. Five ways give false, eight give true.
    notFlip = wayCount > mirroredSheetWays || defalutWay;
}

void AtlasInfo::appendExtAction() {
    derive(dashAction, {0, 2, 4}, 14);
    derive(attackReadyAction, {3, 2, 1, 0}, 17);
}

/// The last of `firstSources` is held for the rest of the action.
void AtlasInfo::derive(int action, std::initializer_list<int> firstSources, int frameCount) {
    for (int way = 0; way < wayTotal; ++way) {
        for (int number = 0; number < frameCount; ++number) {
            // For the dash, numbers 0, 1, 2 and 3 take the attack's frames 0, 2, 4 and 4.
            const int source = firstSources.begin()[std::min<std::size_t>(number, firstSources.size() - 1)];
            // Where the attack lacks the source, a frame that the sheet itself had under this key
            // is removed, so that the two do not mix.
            const FrameKey key = FrameName{action, way, number}.key();
            if (const FrameInfo* found = frame(attackAction, way, source))
                byKey_[key] = found;
            else
                byKey_.erase(key);
        }
    }
    lastFrames_[action] = frameCount - 1;
}

const FrameInfo* AtlasInfo::frame(int action, int way, int number) const {
    const FrameName name{action, way, number};
    // Without the range test, way 100 of action 4 would give the key of action 5, way 0.
    const auto found = name.isInRange() ? byKey_.find(name.key()) : byKey_.end();
    return found == byKey_.end() ? nullptr : found->second;
}

std::optional<int> AtlasInfo::lastFrame(int action) const {
    const auto found = lastFrames_.find(action);
    return found == lastFrames_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace jade
