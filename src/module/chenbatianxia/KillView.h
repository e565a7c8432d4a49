#pragma once

#include "component/UIBase.h"
#include "wire/Forward.h"

namespace jade {

/// The banner of a run of kills that the server announces: the run's picture, the killer's name, both heads,
/// and a sweep of light. It stays up for three seconds after the latest.
class KillView : public Cell<KillView> {
public:
    static constexpr auto uiPath = "UI/Prefab/chenbatianxia/KillView";

    void play(const server::cbtxKillBroad& kill);

    int killNum = 0;
    std::string killHuman, dieHuman;
    int killHumanJob = 0, killHumanSex = 0, dieHumanJob = 0, dieHumanSex = 0;

protected:
    void Awake() override;

private:
    void sweep(float r);
    void hideBanner();

    Vec2 lightRest_{0}, lightStart_{0};
};

} // namespace jade
