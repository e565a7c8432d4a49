#pragma once

#include "component/UIBase.h"
#include "manager/Event.h"
#include "module/RechargeFeedback/MarketActTables.h"
#include "utils/Countdown.h"
#include "wire/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace jade {

class UISprite;

/// What the server says of a wheel as its page opens or after a draw.
struct WheelInfo {
    std::int64_t chargeNum = 0;
    std::int64_t consumeNum = 0;
    std::int64_t XScore = 0, YScore = 0; ///< Lucky wheel: the two tokens.
    std::int64_t score = 0;              ///< Mystery wheel: the points.
    std::int64_t dayRemain = 0;
    std::vector<server::WheelWin> turnRecord;
};

namespace events {
inline constexpr Event<WheelInfo> luckyWheelActInfo{"[LuckyWheel]luckyTurnTableActInfo"};
inline constexpr Event<std::vector<server::WheelDraw>> luckyWheelTurn{"[LuckyWheel]luckyTurnTableTurn"};
inline constexpr Event<WheelInfo> mseteryWheelActInfo{"[MseteryWheel]mysteryTurnTableActInfo"};
inline constexpr Event<std::vector<server::WheelDraw>> mseteryWheelTurn{"[MseteryWheel]mysteryTurnTableTurn"};
} // namespace events

/// A page of the events window with a wheel of eight prizes. The server draws; the page checks what the
/// player can see before asking, spins, and stops on the sector that the server names.
class TurnTable : public UIBase {
public:
    static constexpr auto uiPath = "UI/Prefab/RechargeFeedback/Tunetable";

    /// Binds the controls, fills the prize slots and listens to the page's events.
    void onInit();

    void actInfo(const WheelInfo& info);
    void turn(const std::vector<server::WheelDraw>& posTbl);
    void clearData();
    void closStop();

    bool isAnimation() const { return isAnimation_; }
    bool isTenLettory() const { return isTenLettory_; }
    std::optional<float> endZ() const { return endZ_; }
    std::int64_t dayRemain() const { return info_ ? info_->dayRemain : 0; }

    /// The rotation that brings a sector, 1 to 8, under the pointer.
    static float stopAngle(int sector);

protected:
    /// What tells the two wheels apart.
    struct Family {
        const Event<WheelInfo>& actInfo;
        const Event<std::vector<server::WheelDraw>>& turn;
        const Event<>& clearData;
        const Event<>& closStop;
        const Table<int, TurnIconRow>& icons;
        std::string_view help;
        void (*send)(int num);
    };
    explicit TurnTable(const Family& family) : family_(family) {}

    /// Whether the player may draw `times` times.
    virtual bool canDraw(const WheelInfo& info, int times) const = 0;
    virtual std::string line1(const WheelInfo& info) const = 0;
    virtual std::string line3() const = 0;

private:
    void creatGiftIcon();
    void refresh();
    void refreshReawrdScorll();
    void placeRecords();
    void refreshTimes(std::int64_t left);
    void onStartLottery();
    void ActionRotate();
    void spin(float from, float progress);
    void stop(float from, float progress);
    void sendMsg();
    void timeTigger();
    void addEffect();
    void removeEffect();
    void onCancleAnimation();
    void onTenLottery();
    void showTip();
    void onAnyClick();
    void setStartTouchable(bool touchable);

    Family family_;
    std::optional<WheelInfo> info_;
    /// Until the day's tokens are cleared; first heard a second after the info.
    Countdown clearCountdown_{Countdown::FirstTick::afterStep};
    std::vector<server::WheelDraw> posInfo_;
    int targetIdx_ = 0;
    std::optional<float> endZ_;
    bool isAnimation_ = true;
    bool isTenLettory_ = false;
    int times_ = 1; ///< 1 until the first info after a clear has been drawn.
    Ref<UISprite> effect_;
};

class LuckyWheel final : public TurnTable {
public:
    static constexpr std::string_view pageName = "LuckyWheel";
    LuckyWheel();
    static LuckyWheel& create() { return build<LuckyWheel>(); }

private:
    bool canDraw(const WheelInfo& info, int times) const override;
    std::string line1(const WheelInfo& info) const override;
    std::string line3() const override;
};

class MseteryWheel final : public TurnTable {
public:
    static constexpr std::string_view pageName = "MseteryWheel";
    MseteryWheel();
    static MseteryWheel& create() { return build<MseteryWheel>(); }

private:
    bool canDraw(const WheelInfo& info, int times) const override;
    std::string line1(const WheelInfo& info) const override;
    std::string line3() const override;
};

} // namespace jade
