#pragma once

#include "component/Window.h"

#include <deque>
#include <optional>

namespace jade {

/// On the maps of online hunting: the experience gained in the last minute.
class ExpPerMin : public Window<ExpPerMin> {
public:
    static constexpr auto uiPath = "UI/Prefab/ExpPerMin/ExpPerMin";
    static constexpr std::optional<UILayer> shownOn = UILayer::mainUILayer;

    ExpPerMin();

    static constexpr bool isShownOn(int mapId) { return mapId >= 360 && mapId <= 362; }
    /// Notes a gain at the present time.
    static void addGain(std::int64_t exp);
    /// Shows or hides the meter, building it the first time.
    static void setShown(bool isShown);

private:
    struct Gain {
        double time = 0; ///< Seconds since the client started.
        std::int64_t exp = 0;
    };

    void onInit() override;
    void tick();
    void draw(std::int64_t sum);

    std::deque<Gain> expList_;

    std::optional<std::int64_t> drawnSum_;
};

} // namespace jade
