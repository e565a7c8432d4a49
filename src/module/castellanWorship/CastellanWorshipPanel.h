#pragma once

#include "module/activityCommonShow/OtherActivityShow.h"

namespace jade {

/// The worship of the castle's lord at his statue: once free and twice for gold each day, for experience. The
/// server keeps the counts.
class CastellanWorshipPanel : public OtherActivityShow<CastellanWorshipPanel> {
public:
    static constexpr auto uiPath = "UI/Prefab/castellanWorship/CastellanWorship";

    /// Takes the counts of a worship reply.
    void worshipUpdateInfo(int freeNum, int goldNum, int worship);

private:
    void init() override;
    void onFree() const;
    void onGold();

    std::optional<int> freeNum_, goldNum_; ///< None until the first reply.
    int worship_ = 0;
};

} // namespace jade
