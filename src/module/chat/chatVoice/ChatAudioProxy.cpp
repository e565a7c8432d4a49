/*
 * Keeps the voice messages' state behind static methods: pending sends, known messages with
 * length, channel and file, and the queue for automatic playing. known_ and arrivals_ hold the
 * same ids, which lets the oldest be dropped once the limit is passed. A message has to be
 * registered by addAudioDurationData before its file is added, and gameClearData empties these
 * stores at the end of a login.
 */
#include "module/chat/chatVoice/ChatAudioProxy.h"

#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "store/SystemSetManager.h"

namespace jade {
namespace {

template <class T>
T takeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

ChatAudioProxy::ChatAudioProxy() {
    Census::track(this, "ChatAudioProxy.pendingSends", pendingSends_);
    Census::track(this, "ChatAudioProxy.known", known_);
    Census::track(this, "ChatAudioProxy.waiting", waiting_);
}

void ChatAudioProxy::pushReadySendData(ReadySendData recording) {
    instance().pendingSends_.push_back(std::move(recording));
}

std::optional<ReadySendData> ChatAudioProxy::popReadySendData(const std::string& id) {
    // With A, B and C pending, asking for B drops A, returns B and keeps C. An id that is not in
    // the queue empties it.
    auto& pending = instance().pendingSends_;
    while (!pending.empty())
        if (ReadySendData oldest = takeFirst(pending); oldest.id == id) return oldest;
    return std::nullopt;
}

ChatAudioProxy::Known ChatAudioProxy::known(const std::string& id) {
    const auto found = instance().known_.find(id);
    // An unknown id gives a default entry, whose channel counts as closed, so getAutoPlayData
    // skips it.
    return found == instance().known_.end() ? Known{} : found->second;
}

void ChatAudioProxy::addAudioDurationData(const std::string& id, int time, ChatChannel channel) {
    ChatAudioProxy& self = instance();
    // A repeated id updates length and channel but keeps its file and its place in arrivals_,
    // where an id must stand only once.
    const auto [entry, isNew] = self.known_.try_emplace(id);
    entry->second.time = time;
    entry->second.channel = channel;
    if (isNew) self.arrivals_.push_back(id);
    // Each call adds at most one id, so forgetting one is enough: the 1001st pushes out the first.
    if (self.arrivals_.size() > maxKnownMessages) self.forgetOldest();
}

void ChatAudioProxy::forgetOldest() {
    const std::string id = takeFirst(arrivals_);
    known_.erase(id);
    std::erase(waiting_, id);
    std::error_code ignored;
    // The check keeps getSavePath from creating a folder just to delete from it. The file may
    // never have been downloaded, so an error is ignored.
    if (cache_) std::filesystem::remove(getSavePath(id), ignored);
}

int ChatAudioProxy::getAudioDuration(const std::string& id) {
    return known(id).time;
}

std::string ChatAudioProxy::getSavePath(const std::string& id) {
    auto& cache = instance().cache_;
    // The folder is created when a path is first asked for.
    if (!cache) cache.emplace();
    return fmt::format("{}/{}.wav", cache->path().string(), id);
}

void ChatAudioProxy::addDownCompleteAudio(const std::string& id, std::string path) {
    const auto found = instance().known_.find(id);
    if (found == instance().known_.end()) return;
    if (found->second.path) return Log::info("下载音频重复");
    found->second.path = std::move(path);
}

std::optional<std::string> ChatAudioProxy::getAudioPath(const std::string& id) {
    return known(id).path;
}

bool ChatAudioProxy::isCloseChannel(ChatChannel channel) {
    switch (channel) {
    case ChatChannel::world: return SystemSetManager::getAutoWoldVoice() == 0;
    case ChatChannel::privateChat: return SystemSetManager::getAutoChat() == 0;
    case ChatChannel::guild: return SystemSetManager::getAutoGuild() == 0;
    case ChatChannel::team: return SystemSetManager::getAutoArmyVoice() == 0;
    case ChatChannel::nearby: return SystemSetManager::getAutoFriends() == 0;
    // Channels without a setting of their own do not play by themselves.
    default: return true;
    }
}

std::optional<std::string> ChatAudioProxy::getAutoPlayData() {
    auto& waiting = instance().waiting_;
    while (!waiting.empty())
        if (std::string id = takeFirst(waiting); !isCloseChannel(known(id).channel)) return id;
    return std::nullopt;
}

void ChatAudioProxy::clearAutoAudioData(std::optional<ChatChannel> channel) {
    std::erase_if(instance().waiting_,
                  [&](const std::string& id) { return !channel || known(id).channel == channel; });
}

void ChatAudioProxy::gameClearData() {
    ChatAudioProxy& self = instance();
    self.pendingSends_.clear();
    self.known_.clear();
    self.arrivals_.clear();
    self.waiting_.clear();
    // The next getSavePath call creates a new folder.
    self.cache_.reset();
}

} // namespace jade
