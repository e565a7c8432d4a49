/*
 * Passes voice messages between clients through a shared folder. Requests do their file work at
 * once and queue their callbacks in answers_, which poll empties after it has looked for new
 * envelopes. A recording lives from YmReadySendAudioMsg until a send, a cancel, a logout or the
 * next recording ends it, and messages are received only while a room is entered.
 */
#include "engine/voice/LocalYmChat.h"

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace jade {
namespace {

namespace fs = std::filesystem;

constexpr int success = 0, failure = 1;
constexpr double lookPeriod = 0.25;
constexpr int longestMessage = 60;
constexpr std::chrono::hours keptFor{24};

/// Ids sort by their time, and differ between clients.
std::string newId() {
    // Padding to fifteen digits makes text order equal time order: 1.5 seconds gives
    // 000000000001500. The random part separates clients that ask within the same millisecond.
    return fmt::format("{:015.0f}-{:08x}", Clock::instance().unixTime() * 1000, std::random_device()());
}

} // namespace

void LocalYmChat::poll() {
    // Without a room there is no look at all; receive relies on this when it dereferences room_.
    if (const double now = Clock::instance().realtime(); room_ && now >= nextLook_) {
        nextLook_ = now + lookPeriod;
        // The new listing replaces seen_ before the two are compared, so an id reaches receive
        // once, and one whose file is gone is forgotten.
        const std::set<std::string> known = std::exchange(seen_, listMessages());
        for (const std::string& id : seen_)
            if (!known.contains(id)) receive(id);
    }
    // The queue is emptied before it is run, so a callback may make another request: its answer
    // joins the fresh queue and waits for the next poll.
    for (const auto& answer : std::exchange(answers_, {})) guard({"voice chat"}, answer);
}

void LocalYmChat::YmLoginChat(const std::string& account, const std::string&) {
    account_ = account;
    answers_.push_back([this, account] { loginCb(success, account); });
}

void LocalYmChat::YmEnterRoom(const std::string& roomId) {
    removeOldMessages();
    // Messages already in the folder count as seen when a room is entered. Entering the same room
    // again keeps seen_, so what arrived since the last look is still delivered.
    if (room_ != roomId) seen_ = listMessages();
    room_ = roomId;
    answers_.push_back([this, roomId] { enterRoomCb(success, roomId); });
}

void LocalYmChat::YmLogout() {
    room_.reset();
    recording_.reset();
    // Replaces the whole queue: answers still waiting there are dropped, and only the logout is
    // reported.
    answers_.assign({[this] { logoutCb(); }});
}

void LocalYmChat::YmReadySendAudioMsg(const std::string& receiver, ChatType chatType) {
    recording_.reset(); // Closes the microphone before it is opened again.
    recording_ = std::make_unique<Recording>();
    Recording& recording = *recording_;
    recording.id = newId();
    recording.receiver = receiver;
    recording.chatType = chatType;
    recording.startedAt = Clock::instance().realtime();
    answers_.push_back([this, id = recording.id] { readySendAudioCb(success, id); });
}

int LocalYmChat::YmBeginSendAudioMsg(const std::string& recordText) {
    // Taken out of the member first, so the recording is over on every path, also when sending
    // fails.
    const std::unique_ptr<Recording> recording = std::move(recording_);
    if (!recording || !room_) return failure;
    const double seconds =
        std::clamp<double>(Clock::instance().realtime() - recording->startedAt, 0, longestMessage);
    // The reported length is in whole seconds and at least 1: 0.3 gives 1, and 2.6 gives 3. The
    // sound itself is cut by the unrounded value.
    const SendResult result{.requestID = recording->id,
                            .duration = std::max(1, static_cast<int>(std::lround(seconds))),
                            .strAudioPath = soundOf(recording->id)};
    const Json envelope(Json::Members{{"from", account_},
                                      {"to", recording->receiver},
                                      {"isPrivate", recording->chatType == ChatType::Private},
                                      {"record", recordText},
                                      {"duration", result.duration}});
    // files::replace yields a true value on failure. The sound goes first because the other
    // clients look for envelopes: whoever finds one can then fetch its sound. A failure here is
    // told by the return value alone.
    if (files::replace(result.strAudioPath, recording->microphone.takeWav(seconds)) ||
        files::replace(envelopeOf(result.requestID), envelope.dump()))
        return failure;

    answers_.push_back([this, result] {
        beginSendAudioCb(result);
        sendAudioStatusCb(success, result.requestID);
    });
    return success;
}

void LocalYmChat::receive(const std::string& id) {
    // An unreadable file becomes empty text, and text that does not parse becomes a default Json,
    // so a bad envelope ends at the test below.
    const Json envelope = Json::parse(files::read(envelopeOf(id)).value_or("")).value_or(Json());
    const std::string& addressee = envelope["isPrivate"].asBool() ? account_ : *room_;
    // The sender finds its own envelope in the folder too, hence the test of "from".
    if (!envelope.isObject() || envelope["to"].asString() != addressee ||
        envelope["from"].asString() == account_)
        return;
    // The number comes from a file, so it is bounded before it is narrowed to int: 500 becomes 60,
    // and -5 becomes 0.
    const auto duration =
        static_cast<int>(std::clamp<std::int64_t>(envelope["duration"].asInteger(), 0, longestMessage));
    answers_.push_back([this, id, record = envelope["record"].asString(), duration] {
        recvMsgCb(id, "", record, duration);
    });
}

int LocalYmChat::YmDownloadAudioFile(const std::string& id, const std::string& savePath) {
    // The id becomes part of a path. A refused one gets no callback; after this point the outcome
    // is told only by downAudioCb.
    if (!isSafeId(id)) return failure;
    const std::optional<std::string> sound = files::read(soundOf(id));
    const int code = sound && !files::replace(savePath, *sound) ? success : failure;
    answers_.push_back([this, code, id, savePath] { downAudioCb(code, id, savePath); });
    return success;
}

void LocalYmChat::YmStartPlayAudio(const std::string& path) {
    speaker().clip = AudioClip::fromFile(path, files::read(path).value_or(""));
    speaker().play();
}

std::vector<fs::path> LocalYmChat::listFiles() const {
    std::vector<fs::path> paths;
    std::error_code error;
    // With error codes nothing is thrown: a missing folder gives an empty list, and a failure
    // midway ends the list there.
    for (fs::directory_iterator entry(exchange_, error), end; !error && entry != end; entry.increment(error))
        paths.push_back(entry->path());
    return paths;
}

std::set<std::string> LocalYmChat::listMessages() const {
    std::set<std::string> ids;
    for (const fs::path& file : listFiles())
        if (file.extension() == ".json") ids.insert(file.stem());
    // A sound without an envelope is not listed, so a message half written stays unseen.
    return ids;
}

void LocalYmChat::removeOldMessages() const {
    for (const fs::path& file : listFiles()) {
        std::error_code error;
        const auto written = fs::last_write_time(file, error);
        // Goes by the time of writing, for sounds and envelopes alike. A failed removal is
        // ignored, since another client may have removed the file first.
        if (!error && written < fs::file_time_type::clock::now() - keptFor) fs::remove(file, error);
    }
}

} // namespace jade
