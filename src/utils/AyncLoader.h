#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Context.h"
#include "engine/core/Signal.h"
#include "engine/core/StringMap.h"
#include "utils/Pool.h"

#include <deque>
#include <functional>
#include <memory>

namespace jade {

/// Makes pictures available to Loader without stalling the game. On phones their bundles are fetched on first
/// need and opened in the background, one at a time; on the desktop every picture is there at once.
class AyncLoader : public Singleton<AyncLoader> {
public:
    /// Gets the path as it was asked for.
    using PathCallback = Callback<const std::string&>;
    /// Gets a source path.
    using Hook = std::function<bool(std::string_view)>;

    AyncLoader();
    ~AyncLoader() override;

    /// Either callback may run before this returns. A picture that has failed once is not tried again.
    static void load(std::string_view path, PathCallback callback, PathCallback errcall = {});
    /// Always true on the desktop.
    static bool isLoaded(std::string_view path);
    /// Frees the picture, or the whole page that it is on. Whatever still shows it shows nothing.
    static void unload(std::string_view path);

    /// Goes ahead of the queue.
    Hook isTopPriority;
    /// The time that it takes to decode counts against the stutter budget.
    Hook isLowPriority;
    /// Asked when its turn comes. A refused picture leaves the queue; its waiters stay for a later request.
    Hook canLoadSceneRes;
    /// Gets the source path of a picture that was unloaded.
    Signal<const std::string&> onUnload;

private:
    struct Waiter {
        PathCallback callback;
        PathCallback errcall;
        std::string userData;
    };
    struct Job;

    void onLoadBundle(const std::string& source);
    void startNext();
    void awaitBundle();
    bool spendBudget(double seconds);
    void finish();
    void complete(const std::string& source);
    void onError(const std::string& source);
    void answer(const std::string& source, PathCallback Waiter::*which);

    StringMap<Pool<Waiter>> dicList_; ///< Like all that follows, by source path.
    StringSet errList_;
    StringSet loadingList_; ///< Queued or under way.
    std::deque<std::string> ayncTopLoadList_;
    std::deque<std::string> ayncLoadList_;
    std::unique_ptr<Job> ayncLoad_; ///< The one load that is under way.
    double overheadTime_ = 0;
    int catonCount_ = 0; ///< Stutters since the last rest.
};

} // namespace jade
