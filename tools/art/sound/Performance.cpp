/*
 * Turns a score into interleaved stereo samples by driving FluidSynth offline. The notes of all
 * voices are flattened into one time-sorted list of starts and ends, then the synthesiser
 * alternates between rendering up to an event's position and applying that event. The length of
 * the sample buffer is the only clock, so events must arrive in ascending order. Positions count
 * single samples of both channels, not frames.
 */
#include "tools/art/sound/Performance.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <random>

namespace art {

namespace {

constexpr double TailSeconds = 8;
constexpr int DefaultVelocity = 76;
constexpr int DrumChannel = 9;
constexpr int VolumeControl = 7, PanControl = 10, ReverbControl = 91, PanCentre = 64;
constexpr int ReverbSend = 90;

/// No player is exact: each note comes up to this much late, and this much softer or louder.
constexpr double LatestSeconds = .012;
constexpr int VelocitySpread = 5;

// Field order is sorting order: on the same sample, velocity 0 comes first, so an ending note
// cannot cut off a new one on its key.
struct Event {
    size_t sample;
    int velocity; ///< 0 ends the note
    int channel, key;

    auto operator<=>(const Event&) const = default;
};

// Voices without a program share channel 9, and the others skip it: voice 8 gets channel 8, voice
// 9 gets channel 10.
int ChannelOf(const Score& score, size_t voice) {
    if (!score.voices[voice].program) return DrumChannel;
    return int(voice) + (voice >= DrumChannel);
}

std::vector<Event> EventsOf(const Score& score) {
    // In beats, as note starts are: at tempo 120, .012 s is .024 beats. Without a loop, notes
    // start exactly on time.
    const double lateness = score.loops ? LatestSeconds * score.tempo / 60 : 0;
    std::minstd_rand random; // unseeded, so that every build plays alike
    std::vector<Event> events;
    for (size_t index = 0; index < score.voices.size(); ++index) {
        const Voice& voice = score.voices[index];
        const int channel = ChannelOf(score, index);
        for (const Note& note : voice.notes) {
            // A note that rang past the next one on its key would silence that one when it ended.
            double end = note.start + note.length + voice.ring;
            // With length 1 and ring 2, a note at beat 0 ends at beat 2 if its key starts again
            // there, not at 3.
            for (const Note& other : voice.notes)
                if (other.key == note.key && other.start > note.start) end = std::min(end, other.start);
            const double start = note.start + lateness * double(random()) / std::minstd_rand::max();
            const int touch = int(random() % (2 * VelocitySpread + 1)) - VelocitySpread;
            const int velocity = (note.velocity != 0 ? note.velocity : DefaultVelocity) + touch;
            events.push_back({SamplesBefore(start, score), velocity, channel, note.key});
            events.push_back({SamplesBefore(end, score), 0, channel, note.key});
        }
    }
    std::ranges::sort(events);
    return events;
}

class Synthesiser final {
public:
    Synthesiser(const fs::path& soundFont, int reverb) {
        // Settings go in before the synthesiser is created, since it reads them then.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        // A panelled hall.
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", .72);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", .4);
        fluid_settings_setnum(settings.get(), "synth.reverb.width", .9);
        fluid_settings_setnum(settings.get(), "synth.reverb.level", reverb / 127.);
        synth.reset(new_fluid_synth(settings.get()));
        if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
            throw std::runtime_error("cannot load " + soundFont.string());
    }

    void Seat(const Voice& voice, int channel) {
        // Scores number programs from 1, FluidSynth from 0.
        if (voice.program) fluid_synth_program_change(synth.get(), channel, *voice.program - 1);
        fluid_synth_cc(synth.get(), channel, VolumeControl, voice.volume);
        fluid_synth_cc(synth.get(), channel, PanControl, PanCentre + voice.pan);
        fluid_synth_cc(synth.get(), channel, ReverbControl, ReverbSend);
    }

    // A note-on with velocity 0 acts as a note-off, so both kinds of event pass through here.
    void Play(const Event& event) { fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity); }

    void RecordUntil(size_t end, Samples& samples) {
        const size_t done = samples.size();
        // Events that fall on the same sample need no rendering between them.
        if (end <= done) return;
        samples.resize(end);
        float* out = samples.data() + done;
        fluid_synth_write_float(synth.get(), int((end - done) / Channels), out, 0, Channels, out, 1, Channels);
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as it still uses them.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

} // namespace

size_t SamplesBefore(double beat, const Score& score) {
    // Rounds to a whole frame before multiplying, so the result always falls on a left sample:
    // beat 1 at tempo 120 gives 22050 frames, 44100 samples.
    return size_t(beat * 60 / score.tempo * SampleRate + .5) * Channels;
}

Samples Perform(const Score& score, const fs::path& soundFont) {
    const std::vector<Event> events = EventsOf(score);
    if (events.empty()) throw std::runtime_error("there are no notes");

    // Synthesisers share their tables and loaded samples, so they take turns.
    static std::mutex turn;
    // Taken before the synthesiser is built, and so held until after it is destroyed.
    const std::scoped_lock lock(turn);
    Synthesiser synthesiser(soundFont, score.reverb);
    for (size_t index = 0; index < score.voices.size(); ++index)
        synthesiser.Seat(score.voices[index], ChannelOf(score, index));
    Samples samples;
    for (const Event& event : events) {
        synthesiser.RecordUntil(event.sample, samples);
        synthesiser.Play(event);
    }
    // Counted from the last event, which is where the buffer ends by now.
    synthesiser.RecordUntil(samples.size() + size_t(TailSeconds * SampleRate) * Channels, samples);
    return samples;
}

} // namespace art
