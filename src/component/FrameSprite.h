#pragma once

#include "manager/AtlasInfo.h"

namespace jade {

/// What sprites in windows and on the map have in common: which frame of a sheet is due, and where it goes.
/// The derived class puts it on the screen.
class FrameSprite {
public:
    struct NextFrame {
        int frame = 0;
        bool isFinished = false; ///< A single pass has run out; never set for a loop.
    };

    virtual ~FrameSprite() = default;

    /// Sheets count their ways clockwise from up, and objects anticlockwise from right. Serves both ways
    /// round.
    static constexpr int wayToResWay(int way) { return (10 - way % 8) % 8; }

    /// The frame that is due at a fraction of a pass.
    static int frameAt(double fraction, int frameCount);

    /// Draws a frame of the current action and way. Where the sheet lacks it, the last one stays. The three
    /// left-facing ways are the mirror images of their opposites, unless `notFlip` is set.
    void showFrame(int frame, bool notFlip);

    /// The frame of an action to show now, one pass taking `totalTime` seconds. A single pass counts real
    /// time from `lastTime`, and a loop counts the timer's emulated frames.
    NextFrame getNextFrame(bool isLoop, int sheetAction, double totalTime) const;
    /// The same by the scene's display clock, on which a single pass began at `startTime`.
    NextFrame getNextFrame(bool isLoop, int sheetAction, double totalTime, double realtime,
                           double startTime) const;

    /// The seconds that an action of `res` takes, or that the sheet's only action does.
    double getTotalTime(int sheetAction) const;

    std::string res;
    Ref<AtlasInfo> info; ///< The sheet that is drawn, which may be a stand-in for that of `res`.
    int action = 1;
    int way = 1; ///< As the sheet counts them.
    bool isPlay = true;
    float scale = 1;
    double lastTime = 0;

    /// The size of the frame as it was drawn.
    float sourceWidth = 50;
    float sourceHeight = 90;
    /// The highest that a frame has reached above the origin since this was last cleared.
    std::optional<float> viewHeight;
    /// What was drawn last. Clearing it has the next frame drawn even if it is the same.
    const FrameInfo* frameInfo = nullptr;
    int lastFrame = 0;

protected:
    /// Called only when there is something new to draw.
    virtual void onUpdateTexture(const FrameInfo& frame, const FrameQuad& quad) = 0;

private:
    bool isStillDue(int sheetAction);
    int frameCountOf(int sheetAction) const;

    float drawnWidthScale_ = 0; ///< Negative when mirrored.
    std::optional<double> stillSince_;
};

} // namespace jade
