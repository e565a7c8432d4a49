#pragma once

#include "module/team/TeamModel.h"
#include "module/team/TeamView.h"

namespace jade {

class LoopLayoutGroup;

/// One of the model's two nearby lists. Its rows are recycled, as a list may hold a thousand.
class TeamNearbyBase : public TeamView {
public:
    void onShow() override;

private:
    void Awake() override;
    void rebuild();

    /// Puts the list of this view's kind of row on the scroll view.
    virtual LoopLayoutGroup& createList(Node& scrollView) = 0;
    virtual const TeamModel::List& records() const = 0;
    virtual void onUpdateList() const = 0;

    Ref<LoopLayoutGroup> list_;
};

/// The teams nearby, which a hero without one may ask to join.
class NearbyTeam : public TeamNearbyBase {
public:
    static constexpr auto uiPath = "UI/Prefab/Team/NearbyTeam";
    static NearbyTeam& create() { return build<NearbyTeam>(); }

private:
    LoopLayoutGroup& createList(Node& scrollView) override;
    const TeamModel::List& records() const override { return TeamModel::getNearTeamList(); }
    void onUpdateList() const override;
};

/// The players nearby, whom a hero with a team may invite.
class NearbyPlayer : public TeamNearbyBase {
public:
    static constexpr auto uiPath = "UI/Prefab/Team/NearbyPlayer";
    static NearbyPlayer& create() { return build<NearbyPlayer>(); }

private:
    LoopLayoutGroup& createList(Node& scrollView) override;
    const TeamModel::List& records() const override { return TeamModel::getNearPlayer(); }
    void onUpdateList() const override;
};

} // namespace jade
