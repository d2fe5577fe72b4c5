#include "tests/tools/art/Workspace.h"
#include "tools/art/sound/Mastering.h"

#include <gmock/gmock.h>

namespace art {
namespace {

class ScoreTest : public Workspace {
protected:
    Score Read(const std::string& text) const {
        WriteFile(root / "tune.score", "voice harp 47\n" + text);
        return ReadScore(root / "tune.score");
    }
};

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
    recording[length + 10] = 3;
    const Samples loop = Master(recording, score);
    ASSERT_EQ(loop.size(), length);
    EXPECT_THAT(loop[10], testing::AllOf(testing::Gt(.5f), testing::Lt(.9f)));
}

} // namespace
} // namespace art
