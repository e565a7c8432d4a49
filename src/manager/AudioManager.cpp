/*
 * Plays sounds on nine sources that lie kind after kind in `voices_`, and mutes or sets the volume
 * of whole ranges of them. The other play methods go through `play`, which takes a source from
 * `choose`, sets it up and gives it a new number. `stop` looks for that number, so a source that
 * has since moved on to another sound is left alone.
 */
#include "manager/AudioManager.h"

#include "manager/AudioTables.h"
#include "utils/Loader.h"

#include <numeric>

namespace jade {

std::optional<AudioId> AudioManager::play(std::string_view path, bool loop, AudioKind kind) {
    AudioManager& self = instance();
    Voice* voice = self.choose(kind);
    if (!voice) return std::nullopt;

    // Muted before it starts, so that not even its first moment is heard. Only the settings unmute.
    const auto& isOn = kind == AudioKind::background ? self.isBackgroundOn : self.isSoundOn;
    if (isOn && !isOn()) voice->source.setMute(true);
    voice->source.clip = Loader::audio(path);
    voice->source.loop = loop;
    voice->source.play();
    return voice->id = ++self.lastId_;
}

void AudioManager::playUI(std::string_view path, bool loop) {
    if (instance().isAllowPlayUI_) play(path, loop, AudioKind::ui);
}

void AudioManager::playPlayer(std::string_view path, bool loop) {
    play(path, loop, AudioKind::player);
}

void AudioManager::playBackgroundMusic(std::string_view path) {
    // The new path is stored before the comparison with the old one. At first there is no old one,
    // which differs from any path.
    if (std::exchange(instance().backgroundPath_, std::string(path)) != path)
        play(path, true, AudioKind::background);
}

void AudioManager::stop(std::optional<AudioId> audioId) {
    for (Voice& voice : instance().voices_) {
        // An empty id matches every voice, the music included.
        if (!audioId || voice.id != audioId) continue;
        voice.source.stop();
        voice.id.reset();
    }
}

std::string AudioManager::systemAudio(std::string_view key) {
    return "Audio/" + excel::SystemAudios.at(key)->audio;
}

void AudioManager::muteBackground(bool isMute) {
    for (Voice& voice : instance().voicesOf(AudioKind::background)) voice.source.setMute(isMute);
}

void AudioManager::muteSound(bool isMute) {
    for (Voice& voice : instance().soundVoices()) voice.source.setMute(isMute);
}

void AudioManager::volumeBackground(float volume) {
    for (Voice& voice : instance().voicesOf(AudioKind::background)) voice.source.setVolume(volume);
}

void AudioManager::volumeSound(float volume) {
    for (Voice& voice : instance().soundVoices()) voice.source.setVolume(volume);
}

std::span<AudioManager::Voice> AudioManager::voicesOf(AudioKind kind) {
    const auto count = voicesPerKind.begin() + static_cast<int>(kind);
    // The counts of the kinds before give the start: for `scene` 1 + 1 = 2, so it gets voices 2 to
    // 6, and `ui` gets 7 and 8. `soundVoices` relies on the music being voice 0 alone.
    return std::span(voices_).subspan(std::reduce(voicesPerKind.begin(), count), *count);
}

AudioManager::Voice* AudioManager::choose(AudioKind kind) {
    const std::span<Voice> voices = voicesOf(kind);
    if (kind == AudioKind::background || kind == AudioKind::player) return &voices.front();
    for (Voice& voice : voices)
        if (!voice.source.isPlaying()) return &voice;
    return nullptr;
}

} // namespace jade
