#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace jade {

enum class AudioKind {
    background, ///< One source: new music replaces the old.
    player,     ///< One source: each of the hero's sounds cuts off the one before.
    scene,      ///< Five sources; a sound that finds them all busy is dropped.
    ui,         ///< Two sources, likewise.
};

/// Names one playing of a sound. They count from 1 and are never used twice.
using AudioId = std::int64_t;

/// Plays music and sounds on a fixed set of sources. A sound that is missing plays as silence.
class AudioManager : public Singleton<AudioManager> {
public:
    /// Gives nothing when no source of the kind is free.
    static std::optional<AudioId> play(std::string_view path, bool loop = false,
                                       AudioKind kind = AudioKind::scene);
    static void playUI(std::string_view path, bool loop = false);
    static void playPlayer(std::string_view path, bool loop = false);
    /// Asking for the music that was last asked for does not restart it.
    static void playBackgroundMusic(std::string_view path);
    /// Does nothing for a sound that was stopped before, or whose source has gone on to another.
    static void stop(std::optional<AudioId> audioId);

    /// The path of the sound that the table SystemAudios holds under a key, such as "click".
    static std::string systemAudio(std::string_view key);
    /// Plays that sound as one of the interface.
    static void playSystem(std::string_view key) { playUI(systemAudio(key)); }

    static void setAllowPlayUI(bool value) { instance().isAllowPlayUI_ = value; }
    static void muteBackground(bool isMute);
    /// "Sound" is everything but the music.
    static void muteSound(bool isMute);
    /// From 0 to 1.
    static void volumeBackground(float volume);
    static void volumeSound(float volume);

    /// The player's switches, which start-up connects to the settings. Without them both count as on.
    std::function<bool()> isBackgroundOn;
    std::function<bool()> isSoundOn;

private:
    struct Voice {
        AudioSource source;
        std::optional<AudioId> id; ///< Of the sound that was last started on it.
    };

    std::span<Voice> voicesOf(AudioKind kind);
    std::span<Voice> soundVoices() { return std::span(voices_).subspan(1); }
    Voice* choose(AudioKind kind);

    static constexpr std::array<std::size_t, 4> voicesPerKind{1, 1, 5, 2};
    std::array<Voice, 9> voices_; ///< Kind after kind.
    AudioId lastId_ = 0;
    bool isAllowPlayUI_ = true;
    std::optional<std::string> backgroundPath_;
};

} // namespace jade
