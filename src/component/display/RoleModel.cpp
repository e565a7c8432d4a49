#include "component/display/RoleModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"

namespace jade {
namespace {

constexpr int female = 2;
constexpr Vec2 femaleHand{76.8f, -5.5f};
constexpr Vec2 maleHand{69.57593f, -6.751555f};

void showPart(Node& part, std::string_view path) {
    part.SetActive(!path.empty());
    if (!path.empty()) part.find<Image>("Image").setUrl(path);
}

} // namespace

void RoleModel::updateWing(std::string_view path) {
    showPart(find<Node>("wing"), path);
}

void RoleModel::updateWeapon(std::string_view path, int sex) {
    showPart(find<Node>("weapon"), path);
    find<Node>("weapon/Image").setPos(sex == female ? femaleHand : maleHand);
}

void RoleModel::updateBody(std::string_view path) {
    auto& body = find<SkeletonGraphic>("role");
    if (!path.empty()) body.setUrl(path);
    body.SetActive(!path.empty());
}

} // namespace jade
