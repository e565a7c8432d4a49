/*
 * Turns model numbers and names into picture paths and puts them on the child nodes of a figure.
 * dress() goes through the same three update methods that can be called singly. An empty path is
 * the one signal that hides a part, from numbered() down to SetActive().
 */
#include "component/display/RoleModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"

#include <fmt/format.h>

namespace jade {
namespace {

constexpr std::string_view modelRoot = "UI/roleModel/";
constexpr int female = 2;
constexpr Vec2 femaleHand{76.8f, -5.5f};
constexpr Vec2 maleHand{69.57593f, -6.751555f};

void showPart(Node& part, std::string_view path) {
    part.SetActive(!path.empty());
    if (!path.empty()) part.find<Image>("Image").setUrl(path);
}

std::string numbered(std::int64_t model) {
    // 12 gives "UI/roleModel/12", while 0 gives the empty path.
    return model > 0 ? RoleModel::pictureOf(fmt::to_string(model)) : std::string();
}

} // namespace

void RoleModel::updateWing(std::string_view path) {
    showPart(find<Node>("wing"), path);
}

void RoleModel::updateWeapon(std::string_view path, int sex) {
    showPart(find<Node>("weapon"), path);
    // Set again on each call, so that a figure that changes sex doesn't keep the other hand's
    // position. Any sex but 2 gets the man's.
    find<Node>("weapon/Image").setPos(sex == female ? femaleHand : maleHand);
}

void RoleModel::updateBody(std::string_view path) {
    auto& body = find<SkeletonGraphic>("role");
    if (!path.empty()) body.setUrl(path);
    body.SetActive(!path.empty());
}

void RoleModel::dress(std::int64_t body, std::int64_t weapon, std::string_view wing, int sex) {
    updateBody(numbered(body));
    updateWeapon(numbered(weapon), sex);
    // pictureOf() of an empty name would be the bare folder, which is not empty and would show the
    // wing.
    updateWing(wing.empty() ? std::string() : pictureOf(wing));
}

std::string RoleModel::pictureOf(std::string_view model) {
    return fmt::format("{}{}", modelRoot, model);
}

} // namespace jade
