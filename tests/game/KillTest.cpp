#include "core/GameSettings.h"
#include "engine/platform/desktop/SaveFolder.h"
#include "tests/game/EnduranceTest.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/bot/Bot.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace fennow {
namespace {

using namespace std::chrono_literals;

constexpr int framesPerSecond = GameSettings::targetFrameRate;
constexpr int longestPlay = 10 * framesPerSecond;

std::size_t Fingerprint(const PreferenceValues& values) {
    std::string text;
    for (const auto& [key, value] : values)
        text += std::visit([&key](const auto& held) { return fmt::format("{}={};", key, held); }, value);
    return std::hash<std::string>()(text);
}

/// What the preferences held at the end of each frame, in memory that outlives the killed game.
struct Diary {
    std::atomic<int> frames;
    std::array<std::size_t, 2 * longestPlay> states;
};

/// The real save folder. Since it is asked once in every frame whether to write again, it also keeps the diary,
/// and holds the game back to real time, so that the disk has neither more nor less time than it has for a player.
class WatchedFolder final : public PreferenceStorage {
public:
    WatchedFolder(const std::string& path, const Platform& owner, Diary& book)
        : folder(OpenSaveFolder(path)), platform(owner), diary(book) {}

    PreferenceValues Load() override { return folder->Load(); }
    void Write(PreferenceValues values) override { folder->Write(std::move(values)); }
    void Wait() override { folder->Wait(); }
    bool NeedsRewrite() override {
        if (diary.frames == std::ssize(diary.states)) pause();
        diary.states.at(static_cast<std::size_t>(diary.frames)) = Fingerprint(platform.preferences->All());
        ++diary.frames;
        std::this_thread::sleep_until(frameEnd + 1'000'000us / framesPerSecond);
        frameEnd = std::chrono::steady_clock::now();
        return folder->NeedsRewrite();
    }

private:
    std::unique_ptr<PreferenceStorage> folder;
    const Platform& platform;
    Diary& diary;
    std::chrono::steady_clock::time_point frameEnd;
};

class KillTest : public EnduranceTest {
protected:
    ~KillTest() override { munmap(&diary, sizeof diary); }

    /// Most is saved around a win, so the disk takes over somewhere in a level, or right at its end.
    [[noreturn]] void PlayUntilKilled(int location) noexcept {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        SaveProgress(location);
        Restart();
        Enter(Locations().at(static_cast<std::size_t>(location)), false);
        // After the route's end, the final story comes in place of the level.
        if (OneIn(2) && Find("GameController")) bot::Solve(*this);
        OpenSaveFolder(saveFolder.Path())->Write(Prefs().All());
        platform.preferences =
            std::make_unique<Preferences>(std::make_unique<WatchedFolder>(saveFolder.Path(), platform, diary));
        diary.states.front() = Fingerprint(Prefs().All());
        diary.frames = 1;
        // A change in every round keeps the disk busier than a player does.
        for (int round = 0;; ++round) {
            Monkey(*this, dice.Int(1, 30));
            Prefs().SetInt("round", round);
        }
    }

    /// SQLite's journal exists only in the middle of a write.
    bool IsWriting() const {
        return std::filesystem::exists(saveFolder / "preferences.db-journal") ||
               std::filesystem::exists(saveFolder / "preferences.spare.db-journal");
    }

    TemporaryFolder saveFolder;
    Diary& diary = *new (mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Diary;
};

TEST_P(KillTest, TheSaveOpensWholeAndAtMostTwoSecondsBehind) {
    const int location = AnyLocation();
    const int killFrame = dice.Int(1, longestPlay);
    const bool waitsForAWrite = GetParam() % 2 == 0;
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayUntilKilled(location);

    while (diary.frames < killFrame || (waitsForAWrite && diary.frames < killFrame + longestPlay && !IsWriting())) {
        ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
        std::this_thread::sleep_for(diary.frames < killFrame ? 5000us : 100us);
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    const bool cutAWrite = IsWriting();

    {
        const LogListener listener([](LogLevel, std::string_view complaint) { ADD_FAILURE() << complaint; });
        platform.preferences = std::make_unique<Preferences>(OpenSaveFolder(saveFolder.Path()));
    }
    const std::size_t saved = Fingerprint(platform.preferences->All());
    const auto newest = std::make_reverse_iterator(diary.states.begin() + diary.frames);
    const auto found = std::find(newest, diary.states.rend(), saved);
    ASSERT_NE(found, diary.states.rend()) << "the game never was in the saved state";
    const float behind = static_cast<float>(found - newest) / framesPerSecond;
    EXPECT_LE(behind, 2);
    fmt::print("{:.2f} s behind{}\n", behind, cutAWrite ? ", killed while writing" : "");

    Restart();
    SwitchOff();
    platform.preferences.reset();
}

INSTANTIATE_TEST_SUITE_P(Seed, KillTest, testing::ValuesIn(EnduranceTest::Seeds(4)), testing::PrintToStringParamName());

} // namespace
} // namespace fennow
