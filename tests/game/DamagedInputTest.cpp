/*
 * Damages one input of the game at random and checks that any complaint names the culprit and that
 * the player keeps their progress. The test parameter decides what is hit: a shipped file, the
 * feed, a remote value, the save database or a single saved value. The fixture plants progress
 * first and notes it in `earned`; the damage is then applied, the bot plays, and the collected
 * errors and the preferences are judged. Damaged files of the game itself may keep it from
 * starting, while the feed, remote values and saved values must not leave the player stuck.
 */
#include "app/Game.h"
#include "core/AppController.h"
#include "core/config/RemoteDefaults.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Scenes.h"
#include "engine/assets/Json.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"
#include "engine/assets/Xml.h"
#include "engine/platform/desktop/SaveFolder.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "tests/game/Damage.h"
#include "tests/game/EnduranceTest.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/bot/Bot.h"
#include "tools/driver/bot/Journey.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <regex>

namespace fennow {
namespace {

namespace fs = std::filesystem;

/// Where the game reads a file. Every trial passes through the start.
enum Place { Start = 0, Map = 1, Level = 2, Ending = 4 };

struct FileKind {
    // A regular expression that has to match the whole path below the resources, not just a part
    // of it.
    const char* pattern;
    // Places combined bit by bit, which tell Tour what to visit so that the file gets read.
    int places;
};

// Each row gets the same share of the seeds, however many files it matches. Its position decides
// which seeds reach it.
constexpr FileKind fileKinds[] = {
    {"Images/Map/gamemap.xml", Map | Level},
    {"Images/Map/route.xml", Map | Level},
    {"Images/Map/stand.xml", Map | Level},
    {"Images/Map/repository.xml", Level},
    {"Levels/.*", Level},
    {"Images/.*/gameplay.xml", Level},
    {"Images/Map/RouteScripts/.*", Map},
    {"Images/(Story/.*|.*_start|.*/Crank|.*/moths).xml|Templates/Story/.*", Level},
    {"Images/Map/.*Script[^/]*|Scenes/LoadScreen.xml", Ending},
    {"Templates/(Level|Effects).*", Level},
    {"Templates/Locations/.*|Scenes/(?!PreMenu|MainMenu|LoadScreen).*", Level},
    {"Scenes/(PreMenu|MainMenu).xml|Templates/(Application.xml|(Menu|Stands|Widgets|Promo)/.*)", Map},
    {"Gallery-Android.json|Texts/en.json", Map},
};

std::vector<std::string> ShippedFiles(const char* pattern) {
    const fs::path root = FENNOW_BUILD_DIR "/resources";
    const std::regex wanted(pattern);
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".xml" && entry.path().extension() != ".json") continue;
        std::string file = entry.path().lexically_relative(root);
        if (std::regex_match(file, wanted)) found.push_back(std::move(file));
    }
    // The order of a directory walk is unspecified; without sorting, a seed could pick another
    // file on another machine.
    std::ranges::sort(found);
    return found;
}

// Asks the engine's own parsers, so that the test and the game agree on what counts as malformed.
bool IsWellFormed(const std::string& file, const std::string& text) {
    try {
        if (file.ends_with(".xml"))
            ParseXml(text, file);
        else
            ParseJson(text, file);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Values that may grow but not shrink. They cover what SaveProgress writes for each location, but
// not the last played level, which may go either way.
bool IsEarned(const std::string& key) {
    return key.starts_with("FindGame") || key.starts_with("Stars_L") || Contains(key, "_mode") ||
           key == "routeStepIndex" || key == "MaxPlayedLevel";
}

class DamagedInputTest : public EnduranceTest {
protected:
    // Gives every trial some progress to lose; DamageFile may move it to where its file is used.
    DamagedInputTest() { Arrive(AnyLocation()); }

    void DamageFile(const FileKind& kind) {
        const std::string file = dice.Pick(ShippedFiles(kind.pattern));
        const Damage damage = DamageText(Shipped(file), dice);
        Announce(file, damage);
        ArriveWhereItIsRead(file);
        files.Write(file, damage.text);
        // Sets the access time to zero and keeps the modification time. A later read moves it on,
        // which shows whether the game opened the file. This has to follow the write, which sets
        // new times.
        const timespec neverRead[] = {{0, 0}, {0, UTIME_OMIT}};
        utimensat(AT_FDCWD, (files / file).c_str(), neverRead, 0);

        const bool runs = Tour(kind.places);
        ExpectProgressKept();
        // Last, because a monkey may find the button that resets the game.
        if (runs) Monkey(*this, 100);

        struct stat status {};
        stat((files / file).c_str(), &status);
        const std::string name = file.substr(0, file.rfind('.'));
        // A file that was read and cannot be parsed must be reported by name. If it still parses,
        // or was not seen to be read, silence is fine, but an error has to name the file or
        // something that changed in it.
        if (status.st_atime != 0 && !IsWellFormed(file, damage.text)) {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(name)));
        } else {
            std::vector<std::string> culprits = ChangedNames(Shipped(file), damage.text);
            culprits.push_back(name);
            ExpectAnyErrorToName(culprits);
        }
    }

    void DamageFeed() {
        const Damage damage = DamageText(Shipped("Gallery-Android.json"), dice);
        Announce("the feed", damage);
        As<ScriptedHttp>(platform.http).Serve(GameSettings::galleryGamesURL, damage.text);
        PlayOn();
        ExpectAnyErrorToName({"gallery"});
    }

    /// The second start meets the value as a stored one.
    void DamageRemoteValue() {
        auto values = BuiltInRemoteDefaults();
        // Gives this key a filled list, so that there is some structure to damage.
        values[RemoteKeys::promo_galleryGamesInfo] = R"({"Items": [{"PackageName": "kite", "Version": "2"}]})";
        const auto& [key, sound] = *std::next(values.begin(), dice.Int(0, static_cast<int>(values.size())));
        const std::string value = OneIn(4) ? DamageBytes(sound, dice).text : AwkwardValue(dice);
        Announce(key, {.how = "became " + value});
        As<ScriptedRemoteConfig>(platform.remoteConfig).served[key] = value;
        if (OneIn(2)) Restart();
        PlayOn();
        ExpectAnyErrorToName({key});
    }

    /// Most of a small database is empty space, so the damage is drawn again until it touches something.
    void DamageSaveFile() {
        Restart();
        // Restarting and switching off lets the game leave a realistic set of preferences, which
        // is then written to disk as a real save.
        SwitchOff();
        const PreferenceValues saved = platform.preferences->All();
        OpenSaveFolder(files.Path())->Write(saved);
        const std::string file = OneIn(4) ? "preferences.spare.db" : "preferences.db";
        const std::string sound = files.Read(file).value();
        Damage damage;
        // Damage of equal size is always a bit flip, so a first differing byte exists. If it was
        // zero in the sound file, it counts as empty space and the dice are thrown again; a cut or
        // emptied file is accepted at once.
        do damage = DamageBytes(sound, dice);
        while (damage.text.size() == sound.size() && *std::ranges::mismatch(sound, damage.text).in1 == 0);
        Announce(file, damage);
        files.Write(file, damage.text);

        std::string complaints;
        const LogListener listener([&](LogLevel, std::string_view line) { complaints += line; });
        // Nothing may be lost, whichever of the two files was hit.
        EXPECT_EQ(OpenSaveFolder(files.Path())->Load(), saved);
        EXPECT_THAT(complaints, testing::AnyOf("", testing::HasSubstr(file)));
        EXPECT_THAT(complaints, testing::Not(testing::HasSubstr("cannot be saved")));
    }

    /// As after an edit by hand, or a save of another version.
    void DamageSavedValue() {
        // Playing a level first adds the keys that the game itself writes. It is switched off
        // before the change, so that it cannot write over it.
        Tour(Level);
        SwitchOff();
        Preferences& save = *platform.preferences;
        const std::string key = std::next(save.All().begin(), dice.Int(0, static_cast<int>(save.All().size())))->first;
        const std::vector<int> numbers{-1, 0, 9999, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
        const std::vector<float> fractions{-1, 1e30f, std::numeric_limits<float>::quiet_NaN()};
        // One time in four a number is replaced by a text, which tests a change of type as well as
        // of value.
        if (OneIn(4) || std::holds_alternative<std::string>(save.All().at(key)))
            save.SetString(key, AwkwardValue(dice));
        else if (std::holds_alternative<int>(save.All().at(key)))
            save.SetInt(key, dice.Pick(numbers));
        else
            save.SetFloat(key, dice.Pick(fractions));
        Announce(key, {.how = "became " + testing::PrintToString(save.All().at(key))});
        // The damaged value itself can no longer be compared, but all other progress still has to
        // survive.
        earned.erase(key);
        PlayOn();
        ExpectAnyErrorToName({key});
    }

private:
    /// With the damage mended, the player would go on from where they were, or from further along.
    void ExpectProgressKept() {
        const PreferenceValues& now = platform.preferences->All();
        for (const auto& [key, value] : earned) EXPECT_TRUE(now.contains(key) && now.at(key) >= value) << key;
        // After three steps the saved step must be at least 4. A step that is not a number falls
        // back to one that passes.
        const int step = TryParseInt(platform.preferences->GetString("routeStep")).value_or(location + 1);
        EXPECT_GT(step, location);
    }

    // Starts from empty preferences, so it may be called again to move elsewhere. At index 0
    // nothing is saved and nothing counts as earned.
    void Arrive(int index) {
        location = index;
        platform.preferences->DeleteAll();
        SaveProgress(location);
        earned = platform.preferences->All();
        std::erase_if(earned, [](const auto& entry) { return !IsEarned(entry.first); });
    }

    void ArriveWhereItIsRead(const std::string& file) {
        const auto arriveAt = [this](const std::string& name) {
            Arrive(static_cast<int>(std::ranges::find(Locations(), name) - Locations().begin()));
        };
        // Every match arrives anew, so the last one in the map's order stands.
        for (const std::string& name : Locations())
            if (Contains(file, '/' + name)) arriveAt(name);
        if (Contains(file, "repository")) arriveAt(OneIn(2) ? "MansionGate" : "Workshop");
        if (Contains(file, "onetime")) Arrive(0);
        if (Contains(file, "FinalScript") || Contains(file, "LoadScreen")) arriveAt(Locations().back());
    }

    static void Announce(const std::string& input, const Damage& damage) {
        fmt::print("{}: {}\n", input, damage.how);
        // Flushed at once, so that the line is seen even if the trial crashes or the alarm ends
        // it.
        std::fflush(stdout);
    }

    /// False when the game refuses to start, as it may when its own files are damaged.
    bool Tour(int places) {
        // Refusing to start is accepted only if at least one error says why.
        if (!StartGame(SwitchOn()) || !AppController::Instance) {
            EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
            return false;
        }
        Wait(0.5f);
        if (places & (Level | Ending)) {
            // The story's end is told on the way to the first level after the route.
            if (!(places & Ending) && location + 1 == std::ssize(Locations())) Prefs().SetInt("finalScriptShown", 1);
            Visit(Locations().at(static_cast<std::size_t>(location)));
        }
        if (places & Map) Visit(menuSceneName);
        return true;
    }

    void Visit(const std::string& scene) {
        // With a quarter of a second after each move this comes to at least 15 seconds of play.
        constexpr int turns = 60;
        AppController::Instance->firstOpenMenu = false;
        Enter(scene, OneIn(4));
        for (int turn = 0; turn < turns; ++turn) {
            try {
                bot::MakeMove(*this);
            } catch (const std::runtime_error&) {
                // The bot misses something that the damage took away.
            }
            Wait(0.25f);
        }
    }

    /// Nothing that comes from outside the game may stand in the player's way.
    void PlayOn() {
        Restart();
        ExpectNoDeadEnd();
        ExpectProgressKept();
    }

    void ExpectAnyErrorToName(const std::vector<std::string>& culprits) {
        const auto namesOne = [&](const std::string& error) {
            // An empty name is skipped, as it would be found in every message.
            return std::ranges::any_of(culprits,
                                       [&](const auto& name) { return !name.empty() && Contains(error, name); });
        };
        // One error that names a culprit is enough; others may be vaguer. The first error is read
        // only on failure, when there is one.
        EXPECT_TRUE(errors.empty() || std::ranges::any_of(errors, namesOne)) << "vague: " << errors.front();
    }

    // The index of the next location to play, which is also the number of steps passed.
    int location = 0;
    PreferenceValues earned;
};

TEST_P(DamagedInputTest, IsNamedAndCostsNoProgress) {
    constexpr int otherKinds = 5;
    SetLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // The first five values go to the special cases, the rest to the file kinds: with 13 rows,
    // parameter 0 gives -5, 5 gives row 0, 17 gives row 12, and 18 starts again at -5.
    switch (const int kind = GetParam() % (std::ssize(fileKinds) + otherKinds) - otherKinds) {
    case -5: DamageFeed(); break;
    case -4:
    case -3: DamageRemoteValue(); break;
    case -2: DamageSaveFile(); break;
    case -1: DamageSavedValue(); break;
    default: DamageFile(fileKinds[kind]);
    }
    // The errors were provoked on purpose and have been judged by now.
    errors.clear();
}

// Eighteen seeds make one full round: 13 file kinds and five other cases.
INSTANTIATE_TEST_SUITE_P(Seed, DamagedInputTest, testing::ValuesIn(EnduranceTest::Seeds(18)),
                         testing::PrintToStringParamName());

} // namespace
} // namespace fennow
