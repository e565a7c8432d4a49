#pragma once

#include "module/team/TeamView.h"

namespace jade {

class TeamItem;

/// The hero's team: a strip with a cell for every place in it.
class MyTeam : public TeamView {
public:
    static constexpr auto uiPath = "UI/Prefab/Team/MyTeam";
    static MyTeam& create() { return build<MyTeam>(); }

    void onShow() override;

private:
    void Awake() override;
    void updateInfo();
    void onHideHead();

    std::vector<Ref<TeamItem>> cells_;
};

} // namespace jade
