#include "scene/CrosshairArea.h"

#include "engine/render/WorldRenderer.h"
#include "scene/GameScene.h"
#include "scene/obj/ObjHuman.h"
#include "utils/Loader.h"

namespace jade {
namespace {

// In the area's own units.
constexpr float areaRadius = 256;
constexpr float reach = 240;
/// The map is seen at a slant, so a circle on the ground is this much flatter.
constexpr float slant = 0.7f;

/// The nearest of the eight ways, in degrees anticlockwise from the right.
float snappedAngle(Vec2 offset) {
    const float clockwiseFromUp = std::atan2(offset.x, offset.y) / radiansPerDegree;
    return 90 - 45 * std::round(clockwiseFromUp / 45);
}

} // namespace

bool CrosshairArea::init(std::int64_t skillId) {
    CrosshairArea& self = instance();
    self.targetPoint_.reset();
    ObjHuman* const hero = GameScene::hero();
    const auto skill = hero ? excel::skill::Skill.findOrLog(skillId) : nullptr;
    if (!skill || skill->optype.size <= 0) return false;

    const SkillAim& aim = skill->optype;
    if (!self.area_) self.area_ = Loader::load("UI/Prefab/misc/CrosshairArea");
    hero->addChild(*self.area_);
    self.area_->SetActive(true);
    const float scale = aim.size / areaRadius;
    self.area_->setScale(scale, slant * scale);

    auto& cross = self.area_->find<SpriteRenderer>("cross");
    cross.setUrl(fmt::format("UI/CrosshairArea/{}", aim.sprite));
    cross.SetActive(false);
    cross.setPos(0, 0);
    cross.setRotate(0);
    cross.setScale(aim.mode == SkillAim::Mode::Point ? 1 / scale : 1); // A point's marker keeps its own size.
    self.mode_ = aim.mode;
    return true;
}

void CrosshairArea::refresh(Vec2 offset, bool visible) {
    const CrosshairArea& self = instance();
    if (!self.mode_ || !self.area_) return;
    Node& cross = self.area_->find<Node>("cross");
    Node& point = self.area_->find<Node>("point");
    cross.SetActive(visible);
    if (self.mode_ == SkillAim::Mode::Direction) {
        const float angle = snappedAngle(offset);
        cross.setRotate(angle);
        point.setPos(reach * Vec2(std::cos(angle * radiansPerDegree), std::sin(angle * radiansPerDegree)));
    } else {
        cross.setPos(reach * offset);
        point.setPos(reach * offset);
    }
}

void CrosshairArea::finish(Vec2 offset) {
    CrosshairArea& self = instance();
    self.targetPoint_.reset();
    if (self.mode_ && self.area_) {
        // The hero may have left the map meanwhile, and taken the area along.
        const bool wasShown = self.area_->find<Node>("cross").isShown();
        refresh(offset, false);
        if (wasShown) self.targetPoint_ = self.area_->find<Node>("point").worldPosition();
        self.area_->SetActive(false);
    }
    self.mode_.reset();
}

} // namespace jade
