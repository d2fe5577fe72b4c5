/*
 * Checks when preferences are written and what survives damage, a blocked folder, a second game
 * and a kill. The first test replaces the storage with one that records each write; the others use
 * real files through the SavedGame fixture. Only one Preferences may hold a save folder at a time,
 * so the tests let one go out of scope before they open the next.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/desktop/PreferenceFile.h"
#include "engine/platform/desktop/SaveFolder.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps each write as a separate entry in a vector that belongs to the test, because the storage
// itself is owned by the Preferences. The vector has to outlive both.
struct RecordingStorage final : PreferenceStorage {
    explicit RecordingStorage(std::vector<PreferenceValues>& writes) : writes(writes) {}
    PreferenceValues Load() override { return {}; }
    void Write(PreferenceValues values) override { writes.push_back(std::move(values)); }
    bool NeedsRewrite() override { return false; }
    void Wait() override {}

    std::vector<PreferenceValues>& writes;
};

TEST(Preferences, SavesWholeFramesWhenToldOrSoonAfterAChange) {
    std::vector<PreferenceValues> writes;
    Preferences preferences(std::make_unique<RecordingStorage>(writes));
    preferences.SetInt("coins", 5);
    // Save only asks for a write, which happens at the end of the frame. The stars set after it
    // are therefore in the same write, and no half-finished frame is stored.
    preferences.Save();
    preferences.SetInt("stars", 1);
    preferences.EndFrame(0);
    EXPECT_THAT(writes, ElementsAre(PreferenceValues{{"coins", 5}, {"stars", 1}}));

    // Setting the value that is already there is no change, so even ten seconds later nothing is
    // written.
    preferences.SetInt("coins", 5);
    preferences.EndFrame(10);
    EXPECT_EQ(writes.size(), 1u) << "nothing has changed";

    // Fifteen frames of 0.1 s make 1.5 s with a change in each. Exactly one write must come out of
    // it.
    for (int frame = 0; frame < 15; ++frame) {
        preferences.SetInt("frame", frame);
        preferences.EndFrame(0.1f);
    }
    EXPECT_EQ(writes.size(), 2u) << "constant changes neither put saving off nor save every frame";
}

class SavedGame : public testing::Test {
protected:
    Preferences Open() const { return Preferences(OpenSaveFolder(folder.Path())); }

    // The preferences are destroyed on return, which frees the folder for the next Open.
    void SaveStars(int stars) const {
        Preferences preferences = Open();
        preferences.SetInt("stars", stars);
        preferences.Flush();
    }

    TemporaryFolder folder;
    CapturedLog log;
};

TEST_F(SavedGame, KeepsValuesWithTheirTypes) {
    // The awkward cases are digits that must stay text, an empty text, a quote in a key and a zero
    // byte in a value. The star takes three bytes in UTF-8, so with the zero and the x the length
    // is 5.
    const PreferenceValues expected = {{"int", -7},       {"float", 2.f}, {"zero", 0.f},
                                       {"digits", "007"}, {"empty", ""},  {"odd ' key", std::string("★\0x", 5)}};
    SaveStars(1);
    {
        Preferences preferences = Open();
        preferences.DeleteKey("stars");
        preferences.SetInt("int", -7);
        preferences.SetFloat("float", 2);
        preferences.SetFloat("nan", -NAN);
        preferences.SetFloat("zero", -0.f);
        for (const char* key : {"digits", "empty", "odd ' key"}) {
            preferences.SetString(key, std::get<std::string>(expected.at(key)));
        }
        // No frame ends after this, so the requested write has to happen by the time the block
        // closes.
        preferences.Save();
    }
    Preferences preferences = Open();
    EXPECT_TRUE(std::isnan(preferences.GetFloat("nan")));
    // NaN is not equal to itself, so it is checked alone and removed before the whole tables are
    // compared. The negative zero may stay, as it equals 0.
    preferences.DeleteKey("nan");
    EXPECT_EQ(preferences.All(), expected);
    // A text is not converted to a number, even if it consists of digits; the default is returned.
    EXPECT_EQ(preferences.GetInt("digits", 3), 3);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SavedGame, AStartThatFailsLeavesTheFileUntouched) {
    SaveStars(4);
    const auto before = folder.Read("preferences.db");
    // Neither Save, Flush nor the end of a frame follows, so the deletion is dropped together with
    // the temporary object.
    Open().DeleteAll();
    EXPECT_EQ(folder.Read("preferences.db"), before);
}

TEST_F(SavedGame, DamageIsSetAsideAndTheSpareRestored) {
    SaveStars(4);
    const std::string good = *folder.Read("preferences.db");
    // From plain to subtle: other content, an empty file, half a file, 64 bytes overwritten near
    // the end, and one changed value. For the last, the byte right after the five letters of stars
    // goes from 4 to 1, which would otherwise read as a believable number.
    const std::string damages[] = {"rubbish", "", good.substr(0, good.size() / 2),
                                   std::string(good).replace(good.size() - 4096, 64, 64, '\x7F'),
                                   std::string(good).replace(good.find("stars\4") + 5, 1, "\1")};
    int number = 0;
    for (const std::string& damage : damages) {
        folder.Write("preferences.db", damage);
        log.lines.clear();
        EXPECT_EQ(Open().GetInt("stars"), 4);
        EXPECT_THAT(log.lines, Contains(HasSubstr("restored")));
        // Each round damages the file that the round before restored, and the numbers count up
        // from 1, so an earlier damaged copy is not overwritten.
        EXPECT_EQ(folder.Read("preferences.db.damaged-" + std::to_string(++number)), damage);
        // Restoring also repairs the file on disk, not just the values in memory.
        EXPECT_EQ(ReadPreferenceFile(folder / "preferences.db").size(), 1u);
    }
}

TEST_F(SavedGame, WithBothCopiesDamagedTheGameStartsAfresh) {
    folder.Write("preferences.db", "rubbish");
    folder.Write("preferences.spare.db", "more rubbish");
    // Opening finds neither copy usable and begins with no values, yet saving works and both
    // damaged files are kept.
    SaveStars(1);
    EXPECT_EQ(Open().GetInt("stars"), 1);
    EXPECT_EQ(folder.Read("preferences.spare.db.damaged-1"), "more rubbish");
}

TEST_F(SavedGame, AFolderThatCannotBeWrittenGivesOneMessageAndIsTriedAgain) {
    folder.Write("blocked", "a file where the folder should be");
    Preferences preferences(OpenSaveFolder(folder / "blocked"));
    preferences.SetInt("stars", 2);
    preferences.Flush();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot be saved")));

    std::filesystem::remove(folder / "blocked");
    std::filesystem::create_directory(folder / "blocked");
    // Nothing has been set since the failed write, so the stars must still be waiting to be saved.
    preferences.Flush();
    EXPECT_EQ(ReadPreferenceFile(folder / "blocked/preferences.db"), (PreferenceValues{{"stars", 2}}));
}

TEST_F(SavedGame, ASecondGameIsRefused) {
    const Preferences first = Open();
    EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(folder.Path())));
}

TEST_F(SavedGame, AKillAtAnyMomentLeavesOneWholeFrame) {
    constexpr int keyCount = 300;
    int lastFrame = 0;
    // At least 25 rounds; on a slow machine up to 200, until one child has lived long enough to
    // save a frame.
    for (int round = 0; round < 25 || (lastFrame == 0 && round < 200); ++round) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // The child writes the same number under all 300 keys, frame after frame, until it is
        // killed. It does not leave the loop and so never returns into the test runner.
        if (game == 0) {
            Preferences preferences = Open();
            for (int frame = lastFrame + 1;; ++frame) {
                for (int key = 0; key < keyCount; ++key) preferences.SetInt(std::to_string(key), frame);
                preferences.Flush();
            }
        }
        // Each round waits 2.5 ms longer, from no wait at all to 60 ms in the 25th, so the kill
        // falls at different points of opening and writing.
        usleep(round * 2500);
        kill(game, SIGKILL);
        // Waits until the child is really gone, because its hold on the folder would make the next
        // Open fail.
        waitpid(game, nullptr, 0);

        const Preferences preferences = Open();
        ASSERT_THAT(log.lines, IsEmpty());
        // The unfinished frame may be lost but a saved one may not, so the number cannot go back.
        // The next child continues from it, which keeps the frames of different rounds apart.
        ASSERT_GE(preferences.GetInt("0"), lastFrame);
        lastFrame = preferences.GetInt("0");
        for (int key = 0; key < keyCount; ++key) ASSERT_EQ(preferences.GetInt(std::to_string(key)), lastFrame);
    }
    EXPECT_GT(lastFrame, 0);
}

} // namespace
} // namespace engine
