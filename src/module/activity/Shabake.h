#pragma once

#include "module/activity/ActivityParts.h"
#include "module/activity/ActivityView.h"

namespace jade {

class UISprite;

/// The first siege of the castle after the server opened or merged, and what its owner earns.
class Shabake : public ActivityViewOf<Shabake>, public viewOps::RequestsData, public viewOps::ClearsData {
public:
    static constexpr auto uiPath = "UI/Prefab/NewServerActivity/Shabake";

    void onInit(int id) override;
    void requestServerData(int id) override;
    void clearData() override;

private:
    void countDownStart();

    RewardStrip gridList_;
    bool rewardsShown_ = false;
    ViewCountdown countDown_;
    Ref<UISprite> effect_;
};

} // namespace jade
