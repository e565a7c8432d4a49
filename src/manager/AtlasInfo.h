#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace jade {

class Json;
class Material;

/// Where a frame is drawn, seen from the middle of the untrimmed frame, with y running up.
struct FrameQuad {
    Vec2 center{0};
    Vec2 size{0};
    float flip = 1; ///< -1 when the picture is mirrored left to right.

    float top() const { return center.y + size.y / 2; }
    /// In the order of a frame's texels, around `center`.
    std::array<Vec2, 4> corners() const;
};

/// One picture of an animation.
struct FrameInfo {
    std::string name;        ///< "ACTION_WAY_NUMBER.png"
    std::string texturePath; ///< The page that holds it.
    /// The page's pixels at the quad's bottom-left, top-left, top-right and bottom-right corner.
    std::array<Vec2, 4> texels{};
    FrameQuad quad; ///< At scale 1, unmirrored.
};

/// The frames of one animated model or effect, which may be spread over several pages.
class AtlasInfo : public Object {
public:
    static constexpr int wayTotal = 8;

    /// Numbers of the sheets' actions that the atlas itself has to know.
    static constexpr int attackAction = 4;
    static constexpr int dashAction = 10;
    static constexpr int attackReadyAction = 12;

    /// Takes the description of the first page, which sets the scale of all. A broken one throws.
    AtlasInfo(const std::string& path, const Json& description);

    /// The number of pages that a first page's description announces.
    static int pageCount(const std::string& path, const Json& description);
    /// A frame replaces the one of the same name from an earlier page.
    void addPage(const std::string& pagePath, const Json& description);
    /// Ends the loading: makes the frames findable, and works out what the sheet holds.
    void index();
    /// Adds the dash and the attack-ready pose, which are made of the attack's frames.
    void appendExtAction();

    const FrameInfo* frame(int action, int way, int number) const;
    /// The highest frame number of an action, over all ways.
    std::optional<int> lastFrame(int action) const;
    bool hasAction(int action) const { return lastFrames_.contains(action); }

    std::string res;
    std::vector<std::string> pages;   ///< The paths of those that could be read.
    std::optional<int> defalutAction; ///< The sheet's only action, drawn whichever is asked for.
    std::optional<int> defalutWay;    ///< Likewise its only way.
    int wayCount = 0;
    bool notFlip = false; ///< No way is drawn as the mirror image of another.

    /// By page path. AtlasManager::getMaterial hands them out.
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials, alphaMaterials;

private:
    using FrameKey = std::int64_t;

    void derive(int action, std::initializer_list<int> firstSources, int frameCount);

    float scale_;
    std::map<std::string, FrameInfo, std::less<>> byName_;
    std::unordered_map<FrameKey, const FrameInfo*> byKey_;
    std::map<int, int> lastFrames_;
};

} // namespace jade
