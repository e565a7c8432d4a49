#pragma once

#include "common/PkMode.h"
#include "common/obj/Obj.h"
#include "manager/PoolManager.h"
#include "scene/obj/LoopingSound.h"
#include "store/Enums.h"

namespace jade {

/// A player: the hero or another.
class ObjHuman final : public Obj {
public:
    static constexpr ObjType type = ObjType::Human;
    static ObjHuman& popInstance();

    ObjType getType() const override { return type; }
    void onEnterScene() override;
    void onExitScene() override;
    void onActionChange(Action action) override;
    void onInteraction() override;
    double getHeight() const override { return 130; }
    void refreshNameBar() override;

    bool isHero() const;
    /// Shows `bodyId`, `weaponId` and `wingId`.
    void dress();
    /// Takes the effect that it leaves as footprints; 0 for none.
    void setTrack(std::int64_t effectId);

    // The hero's values also go to the main screen, and its death brings up the revive window.
    void setHp(std::int64_t value) override;
    std::int64_t mp() const { return mp_; }
    void setMp(std::int64_t value);
    std::int64_t neigong() const { return neigong_; }
    void setNeigong(std::int64_t value);
    std::string_view deathSound() const { return isFemale() ? "Audio/110" : "Audio/109"; }

    /// By the PK mode. A summoned monster is judged as its owner is.
    bool isEnemy(const Base& target) const;
    bool isTeam(const ObjHuman& target) const { return !teamId.empty() && teamId == target.teamId; }
    bool isGuild(const ObjHuman& target) const { return !guildName.empty() && guildName == target.guildName; }
    bool isShelterZone() const;

    int job = JOB_WARRIOR, sex = SEX_MAN;
    // An empty text is "none".
    std::string bodyId, weaponId, wingId;
    std::string title, chenghaoID, taozhuangId, guildName, teamId;
    std::int64_t maxMp = 0, maxNeigong = 0;
    std::int64_t jymodelId = 0;
    std::optional<bool> isShelter; ///< What the player was last told about the safe zone.

private:
    void pushInstance() override;
    void onAppear() override;
    void onDisappear() override;
    bool isFemale() const override { return sex == SEX_WOMAN; }
    void showGathering(Action action) const;
    void showLifeOrDeath() const;
    void armTrack();
    void onPlayTrack();

    std::int64_t mp_ = 0, neigong_ = 0;
    std::optional<GroundPoint> lastTrack_;
    LoopingSound runAudio_, collectAuido_;
};

inline constexpr PoolType<ObjHuman> TYPE_OBJ_HUMAN{"TYPE_OBJ_HUMAN", keptObjects};

} // namespace jade
