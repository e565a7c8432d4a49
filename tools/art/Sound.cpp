/*
 * Renders notes and melodies into one buffer of samples and packs it as a WAV file. Each child of
 * the sound is played by adding its waveform to what the buffer already holds, so notes may
 * overlap and come in any order. Writes go through one mixing step, which wraps them round in a
 * loop and drops them past the end otherwise. The echo copies the finished buffer, so it must
 * follow the last note; loudness is limited only when the bytes are written.
 */
#include "art/Sound.h"

#include "art/Expression.h"
#include "art/Functions.h"
#include "art/Noise.h"
#include "art/Recipe.h"

#include <algorithm>
#include <cmath>

namespace jade::art {
namespace {

// Samples per second. Half of it, 11025 Hz, is the highest frequency the buffer can hold.
constexpr int sampleRate = 22050;
constexpr double turn = radians(360);

/// A sine above the pitch. `damping` makes it die sooner than the note does.
struct Partial {
    // `ratio` multiplies the note's pitch. `damping` is a rate per second: a value of 14 leaves
    // e^-1.4, about a quarter, after 0.1 seconds.
    double ratio, level, damping = 0;
};

/// No partials means noise.
std::vector<Partial> partialsOf(const std::string& wave) {
    // `add` takes the empty list as its sign to use filtered noise.
    if (wave == "noise") return {};
    if (wave == "sine") return {{1, 1}};
    if (wave == "flute") return {{1, 0.8}, {2, 0.2}, {3, 0.1}};
    if (wave == "reed") return {{1, 0.5}, {2, 0.35}, {3, 0.3}, {4, 0.15}, {5, 0.12}, {6, 0.06}};
    if (wave == "pluck")
        return {{1, 0.6}, {2, 0.35, 2}, {3.003, 0.25, 4}, {4.01, 0.14, 7}, {5.02, 0.1, 12}, {7.04, 0.06, 24}};
    if (wave == "bell") return {{1, 0.6}, {2.01, 0.25, 1}, {2.76, 0.25, 3}, {5.4, 0.12, 7}};
    if (wave == "drum") return {{1, 0.9}, {1.59, 0.3, 14}, {2.3, 0.2, 28}};
    throw Error("unknown wave '" + wave + "'");
}

/// How the notes of an element sound.
struct Voice {
    explicit Voice(Element& element)
        : partials(partialsOf(element.text("wave", "pluck"))), volume(element.number("volume", 0.5)),
          attack(std::max(1e-3, element.number("attack", 0.004))), decay(element.number("decay", 5)),
          vibrato(element.number("vibrato", 0)) {}

    /// Rises over `attack` seconds, falls by e^-decay over the note, and is faded out so as not to click.
    double envelope(double time, double length) const {
        // A note of 1 second fades over its last 0.15 seconds, one of 0.2 seconds over its last
        // 0.05.
        const double release = std::min(length / 4, 0.15);
        // The decay is relative to the length, so a decay of 5 ends near 0.7% for short and long
        // notes alike. `attack` is a divisor, which is why the constructor keeps it at a
        // millisecond or more.
        return volume * std::min(1.0, time / attack) * std::min(1.0, (length - time) / release) *
               std::exp(-decay * time / length);
    }

    std::vector<Partial> partials;
    double volume, attack, decay, vibrato;
};

// Times are in seconds and pitches in hertz. The pitch glides from `pitch` to `endPitch` over the
// length.
struct Note {
    double start, length, pitch, endPitch;
};

class Track {
public:
    // Starts silent. `synthesise` refuses lengths under 0.01 seconds, so there are at least 220
    // samples and the modulo in `mixIn` has a divisor.
    Track(double seconds, bool loops) : samples_(size_t(seconds * sampleRate)), loops_(loops) {}

    void play(Element& element) {
        if (element.isSymbolCall()) return element.expand([this](Element& child) { play(child); });
        if (element.name() == "melody") return playMelody(element);
        if (element.name() != "note") element.rejectAsUnknown();
        const double pitch = element.number("pitch");
        // Without `to` both pitches are equal and the glide factor is 1.
        add(Voice(element),
            {element.number("at", 0), element.number("length"), pitch, element.number("to", pitch)});
    }

    /// A handful of ever fainter repeats at uneven delays, which the ear takes for a hall.
    void addEcho(double level) {
        // A copy, so that the repeats are made from the plain sound and not from earlier repeats.
        const std::vector<float> dry = samples_;
        for (const double delay : {0.043, 0.097, 0.163, 0.251, 0.367, 0.499, 0.661}) {
            const auto offset = size_t(delay * sampleRate);
            for (size_t index = 0; index < dry.size(); ++index) mixIn(index + offset, dry[index] * level);
            // The sign alternates as the level falls: 0.5, then -0.36, then about 0.26.
            level *= -0.72;
        }
    }

    std::string toWav() const {
        std::string bytes;
        // Writes the lowest byte first, as WAV requires: 22050, or 0x5622, becomes 0x22, 0x56.
        const auto put = [&](size_t value, int size) {
            for (int index = 0; index < size; ++index) bytes += char(value >> (8 * index));
        };
        constexpr int headerRest = 36, formatSize = 16, pcm = 1, channels = 1, sampleSize = 2;
        // The size counts everything after its own field: 36 more header bytes and two per sample,
        // so one second gives 44136.
        bytes += "RIFF", put(headerRest + samples_.size() * sampleSize, 4);
        bytes += "WAVEfmt ", put(formatSize, 4), put(pcm, 2), put(channels, 2);
        put(sampleRate, 4), put(sampleRate * sampleSize, 4), put(sampleSize, 2), put(8 * sampleSize, 2);
        bytes += "data", put(samples_.size() * sampleSize, 4);
        // Loud passages are rounded off rather than clipped.
        for (const float sample : samples_) put(uint16_t(std::lround(std::tanh(sample) * 32000)), sampleSize);
        return bytes;
    }

private:
    /// Numbered notation: 1 to 7 are the scale, 0 rests, "-" holds; after a digit, "+" and "," move it an
    /// octave up and down, and "_" halves it. Bar lines are only for the reader.
    void playMelody(Element& element) {
        // Steps of the major scale above the root, indexed by the digit less one.
        constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11};
        const Voice voice(element);
        const double beat = element.number("beat"), root = element.number("root"),
                     ring = element.number("ring", 0);
        const std::string written = element.text("notes");
        double time = element.number("at", 0);
        std::vector<Note> notes;
        for (std::string_view token : split(written, " |")) {
            // Each underscore halves the length: with a beat of 0.4, "5__" lasts 0.1 seconds.
            const double length = beat / std::exp2(std::ranges::count(token, '_'));
            const double octave = double(std::ranges::count(token, '+') - std::ranges::count(token, ','));
            if (token.front() >= '1' && token.front() <= '7') {
                // With a root of 440, "3+" is 440 * 2^(1 + 4/12), about 1109 Hz.
                const double pitch = root * std::exp2(octave + semitones[token.front() - '1'] / 12.0);
                // `ring` lengthens the sound but not the step to the next note, so neighbours
                // overlap.
                notes.push_back({time, length + ring, pitch, pitch});
            } else if (token.front() == '-' && !notes.empty()) {
                // A hold with no note before it falls through to the error below.
                notes.back().length += length;
            } else if (token.front() != '0') {
                throw Error("bad note '" + std::string(token) + "'");
            }
            time += length;
        }
        // Played only once the whole text is read, since a later "-" can still lengthen a note.
        for (const Note& note : notes) add(voice, note);
    }

    void add(const Voice& voice, const Note& note) {
        constexpr double vibratoRate = 5.2;
        // Checked before use: a negative start has no place as an unsigned index, and the glide
        // needs a ratio of positive pitches.
        if (note.start < 0 || note.pitch <= 0 || note.endPitch <= 0)
            throw Error("a time or pitch is out of range");
        const auto first = size_t(note.start * sampleRate);
        // The factor per sample that compounds to the whole interval: from 220 to 440 Hz in a
        // second, the pitch is about 311 Hz halfway.
        const double glide = std::pow(note.endPitch / note.pitch, 1 / (note.length * sampleRate));
        std::vector<Partial> partials = voice.partials;
        // Turns the rate per second into a factor per sample. The list is a copy because its
        // levels shrink as the note runs, while the voice serves further notes.
        for (Partial& partial : partials) partial.damping = std::exp(-partial.damping / sampleRate);
        double pitch = note.pitch, phase = 0, low = 0, band = 0;
        for (size_t index = 0; double(index) < note.length * sampleRate; ++index, pitch *= glide) {
            const double time = double(index) / sampleRate;
            // The vibrato swells to full depth over the first half second.
            const double bend =
                voice.vibrato ? voice.vibrato * std::min(1.0, time * 2) * std::sin(turn * vibratoRate * time)
                              : 0;
            // Summing the phase keeps the wave continuous while the pitch changes.
            phase += turn * pitch * (1 + bend) / sampleRate;
            double value = 0;
            for (Partial& partial : partials) {
                // A partial at or above half the sample rate would fold back as a false lower
                // tone: ratio 3 of a 4000 Hz note is left out. Its level still decays, so it is
                // right if a glide brings it back into range.
                if (pitch * partial.ratio < sampleRate / 2.0)
                    value += partial.level * std::sin(phase * partial.ratio);
                partial.level *= partial.damping;
            }
            if (partials.empty()) {
                // White noise through a band-pass filter centred on the pitch.
                const double tuning = std::min(1.0, turn * pitch / sampleRate);
                low += tuning * band;
                band += tuning * (2 * unitRandom(uint32_t(first + index)) - 1 - low - band);
                // A lower pitch means a narrower band and less energy, which this makes up for: at
                // 220 Hz the tuning is 0.063 and the gain about 4.
                value = band / std::sqrt(tuning);
            }
            mixIn(first + index, value * voice.envelope(time, note.length));
        }
    }

    /// In a loop, what rings on past the end is heard at the start, so the seam is silent.
    void mixIn(size_t index, double value) {
        // In a loop of 22050 samples, index 22100 lands on 50.
        if (loops_ || index < samples_.size()) samples_[index % samples_.size()] += float(value);
    }

    std::vector<float> samples_;
    bool loops_;
};

} // namespace

std::string synthesise(Element& sound) {
    const double length = sound.number("length");
    if (length < 0.01 || length > 600) throw Error("the length is out of range");
    Track track(length, sound.number("loop", 0) != 0);
    sound.expand([&](Element& child) { track.play(child); });
    if (const double echo = sound.number("echo", 0); echo > 0) track.addEcho(echo);
    return track.toWav();
}

} // namespace jade::art
