/*
 * Takes the bot from level to level. Pursue is the engine of it all: it checks a goal, makes one
 * small move, waits a quarter of a second and starts over, up to a limit. The moves keep no plan
 * but read the scene and the open dialog afresh each time, so they work from any state they know
 * and may be repeated without harm when a tap has had no effect yet. PlayRoute strings together
 * PassNextLevel, which reaches a level and then wins it.
 */
#include "tools/driver/bot/Journey.h"

#include "core/AppController.h"
#include "core/SaveKeys.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "levelui/endscreen/EndGame.h"
#include "tools/driver/bot/Bot.h"

#include <fmt/format.h>

namespace fennow::bot {
namespace {

using namespace HelpFunctions;

// Simulated time that passes after each turn, in which the game can answer the last move.
constexpr float secondsPerTurn = 0.25f;

std::string OpenDialog() {
    const Ref<Object> dialog = KeyInputManager::Instance->currentActiveDialog;
    return dialog ? dialog->Name() : "";
}

bool IsLoading() {
    return Scenes().IsLoading() || AppController::Instance->loadSceneInProgress;
}

bool IsLevelRunning() {
    const Ref<EndGame> end = Find<EndGame>("GameController");
    return end && !end->levelEnded;
}

bool IsOnMap() {
    return !IsLoading() && Find("MapControls") && Find("CarouselButton") && OpenDialog().empty() &&
           !Find("PrescriptCanvas");
}

/// The final story is marked as shown when it begins, and ends in a dialog or in the menu.
bool IsStoryOver() {
    // With the flag set, a loading screen without a dialog still means that the story is being
    // told.
    return Prefs().HasKey(SaveKeys::finalScriptShown) && !(IsLoadingScreen() && OpenDialog().empty());
}

// False when the object is missing or cannot be hit now; the caller then tries something else or
// waits for the next turn.
bool TryTap(Driver& driver, const std::string& name) {
    const Ref<Object> object = Find(name);
    const std::optional<Vec2> point = object ? driver.PointOn(*object) : std::nullopt;
    if (point) driver.Tap(*point);
    return point.has_value();
}

/// One move towards the map. The win screen is left by that button.
void HeadForMap(Driver& driver, const std::string& wayOut) {
    const std::string dialog = OpenDialog();
    if (IsLoading()) return;
    // This comes before the dialogs, since a story in progress takes the Space key whatever dialog
    // is open.
    if (AppController::Instance->prescriptInProgress || (dialog.empty() && (IsPreMenu() || IsLoadingScreen()))) {
        driver.PressKey(Key::Space);
    } else if (dialog == "EndScreen") {
        TryTap(driver, wayOut);
    } else if (dialog == "PausePanel") {
        TryTap(driver, "PauseMap");
    } else if (dialog.empty() && IsMenu()) {
        // Tried in this order, and only the first that can be hit is tapped in a turn.
        for (const char* button : {"MapButton", "MapViewButton", "BunchPanel"})
            if (TryTap(driver, button)) break;
    } else if (!dialog.empty() || IsLevelRunning()) {
        driver.PressKey(Key::Escape);
    }
}

// The way into a level leads over the map, so anything that is neither the map nor its mode panel
// falls back to HeadForMap. On the win screen that taps "Next" here.
void HeadForLevel(Driver& driver) {
    if (IsOnMap())
        TryTap(driver, "PlayButton");
    else if (OpenDialog() == "ModePanel" && !IsLoading())
        TryTap(driver, "PlayModeButton");
    else
        HeadForMap(driver, "Next");
}

/// Repeats the move until the goal is reached.
void Pursue(Driver& driver, const char* goal, const std::function<bool()>& reached, const std::function<void()>& move) {
    constexpr int mostTurns = 1000;
    // The goal is checked before the first move, so nothing is touched when it is already met. A
    // thousand turns come to at least 250 simulated seconds before the bot gives up.
    for (int turn = 0; !reached(); ++turn) {
        if (turn == mostTurns)
            throw std::runtime_error(
                fmt::format("the bot cannot reach {} from {} (dialog: \"{}\")", goal, GetSceneName(), OpenDialog()));
        move();
        driver.Wait(secondsPerTurn);
    }
}

} // namespace

void ReachMap(Driver& driver) {
    Pursue(driver, "the map", IsOnMap, [&driver] { HeadForMap(driver, "ToMap"); });
}

bool ReachLevel(Driver& driver) {
    const bool wasOver = IsStoryOver();
    // Arrival is a running level or a change in the story's state. Comparing with the state at the
    // start lets the bot still enter levels after the story has been told.
    const auto arrived = [wasOver] { return IsStoryOver() != wasOver || (!IsLoading() && IsLevelRunning()); };
    Pursue(driver, "a level", arrived, [&driver] { HeadForLevel(driver); });
    return IsStoryOver() == wasOver;
}

bool MakeMove(Driver& driver) {
    constexpr std::array moves{FindListedItem, FindPair, FindDifference, SetPieceRight, PlaceKey, FollowRuleHint};
    // Stops at the first move that does something, so one call makes one move at most. Moves that
    // belong to another way of playing find no instance of their mode and give false.
    return std::ranges::any_of(moves, [&driver](const auto move) { return move(driver); });
}

int WinLevel(Driver& driver, float secondsPerMove) {
    const Ref<EndGame> end = Find<EndGame>("GameController");
    if (!end) throw std::runtime_error("no level is being played");
    // The controller may go away with its scene, which counts as the end too.
    const auto isWon = [&end] { return !end || end->levelEnded; };
    int made = 0;
    bool hasThought = false;
    Pursue(driver, "the level's end", isWon, [&] {
        if (ClearTheWay(driver)) return;
        // Thinking and moving take turns. At 2 seconds per move, one turn waits up to 1.75
        // seconds, Pursue adds 0.25, and the next turn moves and clears the flag. When no move is
        // found the flag stays set, so the bot tries again each turn without another pause. At
        // zero seconds the first condition never holds.
        if (!std::exchange(hasThought, true) && secondsPerMove > 0) {
            driver.WaitFor(isWon, secondsPerMove - secondsPerTurn);
        } else if (MakeMove(driver)) {
            ++made;
            hasThought = false;
        }
    });
    return made;
}

std::optional<Passage> PassNextLevel(Driver& driver, float secondsPerMove) {
    if (IsStoryOver() || !ReachLevel(driver)) return std::nullopt;
    Passage passage{.location = GetSceneName()};
    // The clock starts inside the level, so the way there does not count.
    const double start = Now();
    passage.moves = WinLevel(driver, secondsPerMove);
    passage.seconds = static_cast<float>(Now() - start);
    passage.stars = GetStarsForLevel(passage.location);
    return passage;
}

std::vector<Passage> PlayRoute(Driver& driver, float secondsPerMove) {
    constexpr std::size_t mostPassages = 200;
    std::vector<Passage> passages;
    while (const std::optional<Passage> passage = PassNextLevel(driver, secondsPerMove)) {
        passages.push_back(*passage);
        // A level that lacks stars is offered again, so the route might never end. Reaching 200
        // passages throws, even if the last one was won.
        if (passages.size() == mostPassages) throw std::runtime_error("the route stays at " + passage->location);
    }
    return passages;
}

} // namespace fennow::bot
