/*
 * Gives the bot its basic skills: starting a level directly, getting interruptions out of the way,
 * and bringing an object of the picture under the pointer. The moves build on TapInPicture and
 * Reach, which drag the view step by step and ask the driver after each drag whether the object
 * can be hit.
 */
#include "tools/driver/bot/Bot.h"

#include "core/AppController.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/ui/ScrollView.h"
#include "gamelogic/view/ParallaxScrollviewManager.h"
#include "tools/driver/bot/Journey.h"

namespace fennow::bot {

void Open(Driver& driver, const std::string& location, GameType mode) {
    AppController& app = *AppController::Instance;
    if (!app.LocationElement(location)) throw std::runtime_error("there is no location " + location);
    // A load that is already under way has to end first, and the mode is set before the new one
    // begins.
    driver.WaitFor([] { return !Scenes().IsLoading(); });
    app.gameType = mode;
    const std::shared_ptr<SceneLoad> load = Scenes().Load(location);
    driver.WaitFor([&load] { return load->IsDone(); });
    if (!load->Error().empty()) throw std::runtime_error(load->Error());
    driver.Step(2);
}

// Zero seconds per move means no pause for thought; the number of moves is dropped.
void Solve(Driver& driver) {
    WinLevel(driver, 0);
}

// Takes one step at most, so callers repeat it. During a black screen it does nothing but still
// gives true, which keeps the caller from making a move.
bool ClearTheWay(Driver& driver) {
    if (Find("BlackScreen")) return true;
    if (Find("PresceneScriptCanvas"))
        driver.Tap(Screen().Size() / 2);
    else if (KeyInputManager::Instance->isDialogOpened())
        driver.PressKey(Key::Escape);
    else if (const Ref<Object> skip = Find("SkipTutorial"); skip && driver.PointOn(*skip))
        driver.Tap("SkipTutorial");
    else
        return false;
    return true;
}

std::optional<Vec2> Reach(Driver& driver, const Ref<Object>& object) {
    constexpr int mostDrags = 12;
    constexpr float longestShareOfView = 0.4f;
    constexpr float shortestDrag = 30;
    // A parallax layer has no scroll view of its own.
    const Ref<ScrollView> view =
        object->GetAbove<ParallaxScrollviewManager>() ? Find<ScrollView>("LevelPanel") : object->GetAbove<ScrollView>();
    for (int drag = 0; view && object && drag < mostDrags; ++drag) {
        if (const auto point = driver.PointOn(*object)) return point;
        const Bounds window = view->Rect().WorldBounds();
        const Vec2 longest = window.Size() * longestShareOfView;
        // The way the picture has to travel to center the object. In a view 1000 wide, an object
        // 900 right of the center wants -900, which is cut to -400: the drag runs from 200 right
        // of the center to 200 left of it, and the next round goes on from there.
        const Vec2 wanted = window.Center() - object->Rect().WorldBounds().Center();
        const Vec2 step{std::clamp(wanted.x, -longest.x, longest.x), std::clamp(wanted.y, -longest.y, longest.y)};
        if (step.Length() < shortestDrag) break;
        driver.Drag(window.Center() - step / 2, window.Center() + step / 2);
    }
    // The object may have gone during a drag, and the last drag has not been tried yet.
    return object ? driver.PointOn(*object) : std::nullopt;
}

bool TapInPicture(Driver& driver, const Ref<Object>& object) {
    const std::optional<Vec2> point = object && object->IsActive() ? Reach(driver, object) : std::nullopt;
    if (point) driver.Tap(*point);
    return point.has_value();
}

} // namespace fennow::bot
