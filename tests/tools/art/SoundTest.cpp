/*
 * Follows sound from written score to encoded file: reading the notation, mastering, measuring
 * loudness, and lastly the whole chain. Score tests write text to a file and compare the notes
 * read from it, while the mastering and loudness tests make their samples in memory, with known
 * results. The rendering test performs a score with a SoundFont, masters it, saves it as Ogg and
 * measures what a decoder gives back.
 */
#include "tests/tools/art/Workspace.h"
#include "tools/art/sound/Loudness.h"
#include "tools/art/sound/Mastering.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace art {
namespace {

class ScoreTest : public Workspace {
protected:
    Score Read(const std::string& text) const {
        WriteFile(root / "tune.score", "voice harp 47\n" + text);
        return ReadScore(root / "tune.score");
    }
};

// F#4 is key 66 and, with the rest, fills beats 0 to 3, where the next section starts. There @D3
// moves the chords up two keys and ~2 doubles their lengths: D3 for two beats, B2 minor for one.
// The figure rock plays root and third in half beats, so D3 gives 50 and 54 twice, and the minor
// chord 47 and 50, its third being one key smaller.
TEST_F(ScoreTest, ExpandsPhrasesAndFiguresSectionAfterSection) {
    const Score score = Read("phrase rock C3:1/2 E3  # root and third\n"
                             "phrase chords C3\n  A2m:.5\n"
                             "harp F#4:2 -:1\n"
                             "section\n"
                             "harp chords@D3~2/rock\n");
    std::vector<std::pair<double, int>> played;
    for (const Note& note : score.voices.at(0).notes) played.emplace_back(note.start, note.key);
    const decltype(played) expected{{0, 66}, {3, 50}, {3.5, 54}, {4, 50}, {4.5, 54}, {5, 47}, {5.5, 50}};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(score.beats, 6);
}

TEST_F(ScoreTest, AMistakeNamesItsLine) {
    for (const char* text :
         {"\nharp H4", "\nharp C4:0", "\nharp C4 | D4", "\nharp missing", "\noboe C4", "\ntempo 90x"})
        EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("tune.score:3")))
            << text;
    EXPECT_THROW(Read("loop\nharp C4:4\nharp C4:3"), std::runtime_error);
}

TEST(MasteringTest, FoldsTheTailIntoTheStartAndNeverClips) {
    const Score score{.tempo = 60, .beats = 1, .loops = true};
    const size_t length = SamplesBefore(1, score);
    Samples recording(2 * length);
    // A single sample at three times full scale, ten places past the loop's end. It must return at
    // place 10, brought below full scale yet still loud.
    recording[length + 10] = 3;
    const Samples loop = Master(recording, score);
    ASSERT_EQ(loop.size(), length);
    EXPECT_THAT(loop[10], testing::AllOf(testing::Gt(.5f), testing::Lt(.9f)));
}

/// Stereo at the sound's rate, each channel given as a function of the frame.
Samples Signal(double seconds, const std::function<float(size_t)>& left, const std::function<float(size_t)>& right) {
    Samples samples;
    for (size_t frame = 0; frame < size_t(seconds * SampleRate); ++frame)
        samples.insert(samples.end(), {left(frame), right(frame)});
    return samples;
}

// The level is that of the crest, not of the mean, and the phase is in radians.
std::function<float(size_t)> Sine(double decibels, double frequency, double phase = 0) {
    return [=](size_t frame) {
        return float(Amplitude(decibels) *
                     std::sin(2 * std::numbers::pi * frequency * double(frame) / SampleRate + phase));
    };
}

TEST(LoudnessTest, ReadsTonesAsTheEarWeighsThemAndPassesOverSilence) {
    const auto silent = [](size_t) { return 0.f; };
    const auto tone = Sine(-20, 997);
    const auto toneThenSilence = [&](size_t frame) { return frame < 3 * SampleRate ? tone(frame) : 0.f; };
    // A full-scale tone in one channel reads -3.01, and the second channel adds those 3 dB back,
    // so -20 in both reads -20. Silence must give the floor of -70 and not minus infinity.
    const struct {
        const char* name;
        Samples samples;
        double lufs;
    } cases[] = {
        {"full scale in one channel", Signal(3, Sine(0, 997), silent), -3.01},
        {"-20 in both", Signal(3, tone, tone), -20},
        // Only the stretches that straddle the end of the tone count beside it.
        {"the same, then as long again of silence", Signal(6, toneThenSilence, toneThenSilence), -20.2},
        {"deep bass counts for less", Signal(3, Sine(-20, 30), Sine(-20, 30)), -29},
        {"silence", Signal(1, silent, silent), -70},
    };
    for (const auto& [name, samples, lufs] : cases) EXPECT_NEAR(IntegratedLoudness(samples), lufs, .1) << name;
    // A tone at a quarter of the rate, sampled between its crests, peaks 3 dB above its samples.
    EXPECT_NEAR(TruePeak(Signal(1, Sine(-6, SampleRate / 4., std::numbers::pi / 4), silent)), -6, .2);
}

using RenderingTest = Workspace;

TEST_F(RenderingTest, MusicAndEffectsReachTheirLoudnessWithPeaksBelowFullScale) {
    // Struck chords with silence between: loud crests over a quiet whole, which only turning the crests down lets
    // reach its loudness.
    const struct {
        std::string score;
        double loudness;
    } cases[] = {
        {"loop\ntempo 120\nvoice piano 1\npiano f C3+G3+C4+E4:1 -:3 | F2+C3+A3+F4:1 -:3 | G2+D3+B3+G4:2 -:2 |\n", -16},
        {"tempo 120\nvoice bell 15\nbell mf C6:.5 E6 G6:1\n", -13},
    };
    for (const auto& [text, loudness] : cases) {
        WriteFile(root / "sound.score", text);
        const Score score = ReadScore(root / "sound.score");
        // Measured after encoding and decoding, since lossy compression can move the peaks that
        // mastering has set.
        SaveOgg(Master(Perform(score, fs::path(FENNOW_SHARE_DIR) / "sounds/sf2/FluidR3_GM.sf2"), score),
                root / "sound.ogg");

        SF_INFO info{};
        const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open((root / "sound.ogg").c_str(), SFM_READ, &info),
                                                                 sf_close);
        // Without an open file, info would hold no frame count for the buffer below.
        ASSERT_TRUE(file);
        Samples decoded(size_t(info.frames) * Channels);
        // This call counts single samples, not frames, which is why the buffer's full size is
        // passed.
        sf_read_float(file.get(), decoded.data(), sf_count_t(decoded.size()));
        // A loop is judged as a whole, a short effect by its loudest 0.4 seconds.
        const double measured = score.loops ? IntegratedLoudness(decoded) : LoudestStretch(decoded, .4);
        EXPECT_NEAR(measured, loudness, .5) << text;
        EXPECT_LT(TruePeak(decoded), -1) << text;
    }
}

} // namespace
} // namespace art
