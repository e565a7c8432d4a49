#pragma once

#include "engine/core/Context.h"

#include <optional>

namespace jade {

class Image;
class Text;

/// Judges the connection by how late the server's ticks come, shows that on the main screen, and decides
/// whether the hero's movement is predicted. It never ends the connection.
class NetDelay : public Singleton<NetDelay> {
public:
    /// In milliseconds. Beyond this the hero no longer waits for the server before moving.
    static constexpr double MAX_NET_DELAY_CLIENT_AHEAD_GO = 130;

    static void init(Text& txtWifiDelay, Image& imgWifi, Text& txtSync);
    static void enterScene();
    static void exitScene();
    static void onFrame();
    /// `totalTime` is how long the last twenty ticks took to arrive.
    static void updateLastRecvMsgTime(double time, std::optional<double> totalTime);

    /// In seconds. A pause of the client itself does not count.
    static double getNetDelay();
    /// The worst reading of the last few seconds, in milliseconds.
    static double getMaxDelay() { return instance().maxNetDelay_.value_or(0); }
    static bool isAheadGo();

private:
    enum class Level { Good, Fair, Bad };

    void read();
    void takeMaximum(double delay);
    void showLevel(Level level);
    void showDelay();

    // Times are those of the frame clock.
    std::optional<double> lastRecvTime_;
    std::optional<double> previousRecvTime_;
    std::optional<double> lastRecvTotalTime_;
    std::optional<double> maxNetDelay_;
    std::optional<double> windowEnd_;
    std::optional<double> lastAheadGoTime_;
    std::optional<double> lastWarningTime_;
    std::optional<double> lastFrameTime_;
    std::optional<Level> level_;
    double frameHitch_ = 0; ///< The longest recent frame, in seconds.
    double hitchRaisedAt_ = 0;

    Ref<Text> txtWifiDelay_;
    Ref<Image> imgWifi_;
    Ref<Text> txtSync_;
};

} // namespace jade
