#pragma once

#include "component/UIBase.h"
#include "store/FriendManager.h"

#include <cstdint>

namespace jade {

/// The head and the health of the player whom the hero has selected. It goes when that player is out of
/// range.
class OtherPlayerHend : public Cell<OtherPlayerHend> {
public:
    static constexpr auto uiPath = "UI/Prefab/OtherPlayer/OtherPlayer";

    void setData(const OtherHead& data);
    std::int64_t id() const { return data_.id; }
    void show();
    void hide();
    /// Whether the player is still near the hero. If so, the health is drawn afresh.
    bool isAreaCoverage();

private:
    void Awake() override;
    void checkRange();
    void showHealth(std::int64_t hp, std::int64_t maxHp);
    void onPortrait();

    OtherHead data_;
};

} // namespace jade
