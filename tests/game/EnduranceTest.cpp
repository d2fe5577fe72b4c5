/*
 * Prepares long random play and supplies the steps that such tests share: planting progress,
 * entering a location and proving that the way on is open. The test parameter seeds both the dice
 * and the game's options, so device, progress and modes follow from one number. Progress goes
 * straight into the preferences, while entering a location needs a running AppController.
 */
#include "tests/game/EnduranceTest.h"

#include "core/AppController.h"
#include "core/helpers/Scenes.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/PictureReuse.h"
#include "engine/assets/Strings.h"
#include "tools/driver/bot/Bot.h"
#include "tools/driver/bot/Journey.h"

#include <unistd.h>

#include <numeric>

namespace fennow {
namespace {

constexpr unsigned secondsToCountAsHung = 300;

std::vector<XmlElement> MapElements(const std::string& text, std::string_view name) {
    return ParseXml(text, "the shipped map").All(name);
}

} // namespace

// The environment overrides the count: "20-29" gives ten seeds from 20, and a lone "7" is both
// ends and gives just that one.
std::vector<int> EnduranceTest::Seeds(int count) {
    int first = 0;
    if (const char* given = std::getenv("FENNOW_SEEDS")) {
        const std::vector<std::string> ends = Split(given, '-');
        first = ParseInt(ends.front());
        count = ParseInt(ends.back()) - first + 1;
    }
    std::vector<int> seeds(static_cast<std::size_t>(count));
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

EnduranceTest::EnduranceTest() : dice(static_cast<std::uint64_t>(GetParam())) {
    // Unless cancelled in time, the alarm's signal ends the whole process, so a hang cannot block
    // the run.
    alarm(secondsToCountAsHung);
    if (std::getenv("FENNOW_SEEDS")) ReuseDecodedPictures();
    options.seed = static_cast<std::uint64_t>(GetParam());
    touch = OneIn(2);
    const std::vector<Vec2> sizes{{1280, 720}, {1920, 1080}, {1024, 768}, {2400, 1080}};
    window = ScriptedWindow(dice.Pick(sizes), touch ? 320 : 96);
}

EnduranceTest::~EnduranceTest() {
    // Cancels the alarm, which would otherwise strike in a later test.
    alarm(0);
}

std::string EnduranceTest::Shipped(const std::string& file) {
    return ReadDiskFile(FENNOW_BUILD_DIR "/resources/" + file).value();
}

const std::vector<std::string>& EnduranceTest::Locations() {
    // Read once, in the order of the map. Callers use positions in this list as progress.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found;
        for (const XmlElement& location : MapElements(Shipped("Images/Map/gamemap.xml"), "location"))
            found.push_back(location.AttributeOr("name"));
        return found;
    }();
    return names;
}

void EnduranceTest::SaveProgress(int stepsPassed) {
    if (stepsPassed == 0) return;
    const std::vector<XmlElement> route = MapElements(Shipped("Images/Map/route.xml"), "routePoint");
    // More steps than the route has count as the whole route, which is then saved as ended.
    const std::size_t passed = std::min(static_cast<std::size_t>(stepsPassed), route.size());
    Preferences& save = *platform.preferences;
    for (std::size_t step = 0; step < passed; ++step) {
        const std::string location = route[step].AttributeOr("location");
        const int passes = dice.Int(1, 7);
        save.SetInt("FindGame" + location, passes);
        save.SetInt(location + "_modeFindObject", passes);
        save.SetFloat("Stars_L" + location, static_cast<float>(dice.Int(3, 6)));
    }
    save.SetString("routeStep", passed < route.size() ? route[passed].AttributeOr("step") : routeEnded);
    save.SetInt("routeStepIndex", static_cast<int>(passed));
    for (const char* key : {"MaxPlayedLevel", "LastPlayedLevel", "LastPlayedGameLevel"})
        save.SetInt(key, firstLocationSceneIndex + static_cast<int>(passed) - 1);
    save.SetInt("SessionsCount", dice.Int(1, 4));
    save.SetString("FirstLaunchLoadscreen", "false");
}

void EnduranceTest::Enter(const std::string& location, bool anyMode) {
    using enum GameType;
    const std::vector<GameType> modes{FindObject, FindObjectByImage, Difference, DarkMode, Puzzle};
    AppController& app = *AppController::Instance;
    const auto arrived = [&app] { return !app.loadSceneInProgress; };
    WaitFor(arrived);
    // Modes other than the plain search are drawn only if the app would show this location's end
    // screen.
    app.gameType = anyMode && app.ShowEndscreen(location) ? dice.Pick(modes) : FindObject;
    app.MoveToLevel(HelpFunctions::GetSceneIndex(location));
    WaitFor(arrived);
}

void EnduranceTest::ExpectNoDeadEnd() {
    try {
        // Half the time a level that is already open is solved first, instead of being left for
        // the map.
        if (OneIn(2) && !Scenes().IsLoading() && Find("GameController")) bot::Solve(*this);
        bot::ReachMap(*this);
        // The final story may come first.
        if (!bot::ReachLevel(*this)) bot::ReachLevel(*this);
        bot::Solve(*this);
    } catch (const std::exception& failure) {
        // An exception from the bot becomes a failure of this test, with a screenshot if one is
        // asked for.
        ADD_FAILURE() << "a dead end: " << failure.what();
        if (const char* file = std::getenv("FENNOW_SHOT")) Shot(file);
    }
}

} // namespace fennow
