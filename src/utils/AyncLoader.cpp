/*
 * Brings image bundles into AssetManager's loadedList and tells those who asked. A request is
 * filed in dicList_ under its source path, VersionUpgrade gets the bundle's file, and onLoadBundle
 * queues the source. startNext hands one bundle at a time to a worker thread, awaitBundle polls
 * for the result from a timer, and finish answers the waiters and starts the next. Only the
 * unpacking leaves the calling thread; the lists, the decoding and the callbacks stay on it.
 */
#include "utils/AyncLoader.h"

#include "Config.h"
#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Resources.h"
#include "loading/VersionUpgrade.h"
#include "utils/AssetManager.h"
#include "utils/Loader.h"
#include "utils/Timer.h"

#include <future>

namespace jade {
namespace {

/// Seconds of decoding that add up to one stutter.
constexpr double stutterTime = 0.4;
constexpr int stuttersBeforeRest = 2;
constexpr double restTime = 5;
/// How long a frame waits for a bundle that is nearly open, rather than leave it to the next.
constexpr std::chrono::milliseconds patience{1};

const FileRecord* imageRecord(std::string_view source) {
    const ManifestRow* row = VersionUpgrade::instance().RemoteVersion().find(source);
    return row && row->image ? &*row->image : nullptr;
}

bool isOpen(const FileRecord* bundle) {
    return bundle && AssetManager::instance().loadedList.contains(bundle->path);
}

/// Does now what the first drawing would otherwise have to.
bool decode(const std::string& source) {
    const TexturePtr texture = Resources::instance().texture(source);
    if (texture) texture->pixels();
    return texture != nullptr;
}

} // namespace

struct AyncLoader::Job {
    std::string source;
    std::string bundle;
    std::future<std::optional<AssetManager::Assets>> opening;
};

// Both are defined here because unique_ptr needs the complete Job to delete it. Destroying a job
// that is still opening blocks until its thread is done, as futures from std::async do.
AyncLoader::AyncLoader() = default;
AyncLoader::~AyncLoader() = default;

void AyncLoader::load(std::string_view path, PathCallback callback, PathCallback errcall) {
    std::string asked(path);
    if (!Loader::usesBundles()) return Loader::texture(path) ? callback(asked) : errcall(asked);

    AyncLoader& self = instance();
    const std::string source = Loader::getSourcePath(path);
    // Failures are kept by source, so one failed page fails every path that maps to it.
    if (self.errList_.contains(source)) return errcall(asked);
    if (isLoaded(path)) return callback(asked);

    // The waiter is filed before the request, which may call back at once. A preload without
    // callbacks files none and is still loaded.
    if (callback || errcall)
        self.dicList_[source].push({std::move(callback), std::move(errcall), std::move(asked)});
    VersionUpgrade::instance().loadImageFile(source, {&self, &AyncLoader::onLoadBundle},
                                             {&self, &AyncLoader::onError});
}

bool AyncLoader::isLoaded(std::string_view path) {
    return !Loader::usesBundles() || Loader::isLoadedSprite(path) ||
           isOpen(imageRecord(Loader::getSourcePath(path)));
}

void AyncLoader::unload(std::string_view path) {
    if (!Loader::usesBundles()) return;
    Loader::unloadSprites(path);
    const std::string& source = Loader::getSourcePath(path);
    const FileRecord* bundle = imageRecord(source);
    if (!isOpen(bundle)) return;
    Resources::instance().unload(source);
    AssetManager::instance().loadedList.erase(bundle->path);
    // Listeners are told last, when isOpen is already false for the bundle.
    instance().onUnload(source);
}

/// The bundle's file is on the device.
void AyncLoader::onLoadBundle(const std::string& source) {
    const FileRecord* bundle = imageRecord(source);
    if (!bundle) return onError(source);
    if (isOpen(bundle)) return complete(source);
    // A source that is queued or under way is not queued twice; the new waiter in dicList_ is
    // answered along with the earlier ones.
    if (!loadingList_.insert(source).second) return;
    (isTopPriority && isTopPriority(source) ? ayncTopLoadList_ : ayncLoadList_).push_back(source);
    startNext();
}

void AyncLoader::startNext() {
    for (std::deque<std::string>* queue : {&ayncTopLoadList_, &ayncLoadList_}) {
        // The loop goes round again only past refused sources, as a started job ends it for both
        // queues.
        while (!ayncLoad_ && !queue->empty()) {
            const std::string source = std::move(queue->front());
            queue->pop_front();
            if (canLoadSceneRes && !canLoadSceneRes(source)) {
                loadingList_.erase(source);
                continue;
            }
            // A bundle that has no record has no file either, and fails like one that does not open.
            const FileRecord* record = imageRecord(source);
            const std::string bundle = record ? record->path : "";
            ayncLoad_ = std::make_unique<Job>(
                Job{source, bundle,
                    std::async(std::launch::async, AssetManager::open, FileUtils::dataFolder(), bundle)});
            Timer::add({this, &AyncLoader::awaitBundle}, 0);
        }
    }
}

void AyncLoader::awaitBundle() {
    Job& job = *ayncLoad_;
    if (job.opening.wait_for(patience) != std::future_status::ready) return;
    Timer::remove({this, &AyncLoader::awaitBundle});

    const double start = Clock::instance().realtime();
    auto& open = AssetManager::instance().loadedList;
    bool isUsable = false;
    guard({"picture", job.source}, [&] {
        // The bundle has to be in loadedList before the decoding, because AssetManager finds image
        // bundles nowhere else. isUsable is set last, so it stays false if anything before it
        // throws.
        if (auto assets = job.opening.get()) open.insert_or_assign(job.bundle, std::move(*assets));
        isUsable = decode(job.source);
    });

    if (!isUsable) {
        open.erase(job.bundle);
        onError(job.source);
    } else if (isLowPriority && isLowPriority(job.source) &&
               !spendBudget(Clock::instance().realtime() - start)) {
        // During the rest ayncLoad_ stays set, which holds back the queues and also this picture's
        // own waiters.
        return Timer::once({this, &AyncLoader::finish}, restTime);
    }
    finish();
}

/// False when the game has stuttered enough for the loader to rest.
bool AyncLoader::spendBudget(double seconds) {
    // With decodes of 0.25 s, the second brings the sum to 0.5, over 0.4: that is one stutter, and
    // the sum restarts at 0. The fourth makes the second stutter, the count wraps to 0, and the
    // loader rests.
    overheadTime_ += seconds;
    if (overheadTime_ <= stutterTime) return true;
    overheadTime_ = 0;
    catonCount_ = (catonCount_ + 1) % stuttersBeforeRest;
    return catonCount_ != 0;
}

void AyncLoader::finish() {
    const std::string source = ayncLoad_->source;
    // The mark has to go first, or onLoadBundle would refuse to queue the source again. The job is
    // dropped only after the callbacks, so a load that they ask for waits in the queue until
    // startNext.
    loadingList_.erase(source);
    // This completes the picture, or queues it again if it was unloaded during a rest.
    if (dicList_.contains(source)) onLoadBundle(source);
    ayncLoad_.reset();
    startNext();
}

void AyncLoader::complete(const std::string& source) {
    answer(source, &Waiter::callback);
}

void AyncLoader::onError(const std::string& source) {
    errList_.insert(source);
    Log::warning("[AyncLoader] error:{}", source);
    answer(source, &Waiter::errcall);
}

void AyncLoader::answer(const std::string& source, PathCallback Waiter::*which) {
    // The waiters are taken out of the map before any is called, so a callback that asks for the
    // same source again files into a fresh pool.
    auto waiters = dicList_.extract(source);
    if (waiters.empty()) return;
    while (const std::optional<Waiter> waiter = waiters.mapped().pop())
        guard({"picture", waiter->userData}, [&] { (*waiter.*which)(waiter->userData); });
}

} // namespace jade
