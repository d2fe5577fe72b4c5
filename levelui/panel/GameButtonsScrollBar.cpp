/*
 * Places and slides the drawer with the map and time jump buttons, and runs its one-time tutorial.
 * Whether the drawer is open is kept by GameButtonsPanel, whose MenuOpenOrClose calls in here;
 * this class turns that state into positions and reads it again when the screen changes. Slides
 * and layout changes write the same rect, so a running slide is stopped before anything else
 * places the drawer. A time jump begins with the panel's BeginSkipping and leaves the level when a
 * shake ends.
 */
#include "levelui/panel/GameButtonsScrollBar.h"

#include "core/AppController.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/AudioManager.h"
#include "core/ui/GUIParameters.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Schema.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "levelui/Bubbles.h"
#include "levelui/LevelExits.h"
#include "levelui/panel/GameButtonsPanel.h"

namespace fennow {
namespace {

// A distance per frame, not per second, so the time a slide takes depends on the frame rate.
constexpr float slideStep = 30;

constexpr float shakeSeconds = 3;
constexpr float shakeStrength = 5;
constexpr int shakeVibrato = 30;

// One key for each scene: a scene named Attic gives "mapInfoPanelShown_Attic".
std::string TutorialKey() {
    return "mapInfoPanelShown_" + HelpFunctions::GetSceneName();
}

bool IsLevelCovered() {
    return Find("LoadscreenPanel") || KeyInputManager::Instance->isDialogOpened();
}

} // namespace

void GameButtonsScrollBar::Describe(Schema<GameButtonsScrollBar>& schema) {
    using Self = GameButtonsScrollBar;
    schema.Field("centerOfPanelRelativeToMenuButtonSize", &Self::centerOfPanelRelativeToMenuButtonSize);
    schema.Field("panelSizeRelativeToMenuButtonSize", &Self::panelSizeRelativeToMenuButtonSize);
    schema.Field("panelStartPositionRelativeToMenuButtonSize", &Self::panelStartPositionRelativeToMenuButtonSize);
    schema.Field("rect1", &Self::rect1);
    schema.Field("rect2", &Self::rect2);
    schema.Handler("MapInGame", &Self::MapInGame);
    schema.Handler("JumpTimeInGame", &Self::JumpTimeInGame);
}

void GameButtonsScrollBar::OnCreate() {
    Instance = this;
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(this, &GameButtonsScrollBar::AdjustZooming);
}

void GameButtonsScrollBar::OnStart() {
    // The jump always passes over the route's current step, which in a replay is not the location on show.
    if (const Ref<Object> timeJump = Owner()->FindChild("TimeJump"))
        timeJump->SetShown(HelpFunctions::isSkipable() && AppController::Instance->CheckOnRoute());
    if (GameSettings::drawerTutorialLevel == HelpFunctions::GetSceneIndex() && !Prefs().HasKey(TutorialKey()))
        Start(MapInfoCoroutine());
    // OnCreate has already subscribed AdjustZooming, which ignores screen changes until this is
    // set. The call below then does the first placing.
    startEnds = true;
    AdjustZooming();
}

// With a button height of 100, a factor of 1 and a drawer 400 high, this is 100 * 1 / 2 - 400 =
// -350.
float GameButtonsScrollBar::ClosedY() const {
    const float buttonHeight = GUIPanelResizer::OfLevel()->MenuImage->Rect().RelativeSize().y;
    return buttonHeight * panelStartPositionRelativeToMenuButtonSize / 2 - Rect().RelativeSize().y;
}

// With a bottom panel 120 high and a map entry 80 high, this is -120 with the gallery and -200
// without it.
float GameButtonsScrollBar::OpenY() const {
    const float y = -GUIPanelResizer::OfLevel()->BottomPanel->Rect().RelativeSize().y;
    // The gallery is the lowest entry; without it the drawer stays that much further in.
    return Find("Gallery") ? y : y - Owner()->FindChild("Map")->Rect().Size().y;
}

// The previous slide has to stop first, or two routines would pull the drawer towards different
// targets.
void GameButtonsScrollBar::OpenOrCloseDrawer(bool open) {
    slide.Stop();
    slide = Start(MovePanel(open ? OpenY() : ClosedY()));
}

// A drawer 70 away from its target is 40 away after one step, 10 after two and there after three.
// The loop ends within a distance of 1, and the last line removes that remainder.
Routine GameButtonsScrollBar::MovePanel(float targetY) {
    const Vec2 target{Rect().Position().x, targetY};
    while (Distance(Rect().Position(), target) > 1) {
        Rect().SetPosition(MoveTowards(Rect().Position(), target, slideStep));
        co_await NextFrame();
    }
    Rect().SetPosition(target);
}

// Moves the rect only; the panel's drawerOpen stays as it was.
void GameButtonsScrollBar::CloseDrawerInstantly() {
    slide.Stop();
    Rect().SetPosition({Rect().Position().x, ClosedY()});
}

void GameButtonsScrollBar::AdjustZooming() {
    if (startEnds) Start(AdjustZoomingCoroutine());
}

Routine GameButtonsScrollBar::AdjustZoomingCoroutine() {
    // The button position and sizes read below belong to objects that may answer the same screen
    // change, perhaps after this listener, so the routine lets a frame pass.
    co_await NextFrame();
    const Ref<GUIPanelResizer> layout = GUIPanelResizer::OfLevel();
    if (!layout) co_return;

    // Both anchors get this one point, so the drawer keeps a size of its own instead of stretching
    // with its parent. A minZoom of 0.8 puts them at a height of 0.2.
    const Vec2 panelTop{0, 1 - GUIParameters::Instance->minZoom};
    const Vec2 size = Rect().RelativeSize();
    const float width = layout->menuButtonSize * panelSizeRelativeToMenuButtonSize;
    const float x =
        layout->MenuButton->Rect().Position().x + layout->menuButtonSize * centerOfPanelRelativeToMenuButtonSize;
    // A slide under way is heading for a position worked out before the change and would drag the
    // drawer back there.
    slide.Stop();
    Rect().SetAnchors(panelTop, panelTop);
    // The height follows from the old proportions: a drawer of 100 by 300 that becomes 200 wide
    // becomes 600 high.
    Rect().SetRelativeSize({width, width * size.y / size.x});
    Rect().SetPosition({x, GameButtonsPanel::Instance->drawerOpen ? OpenY() : ClosedY()});
}

void GameButtonsScrollBar::MapInGame() {
    PlayClick();
    LogEvent("LoadMenuBeforeEndLevel");
    AppController::Instance->MoveToLevel(menuSceneIndex);
}

// Unlike the panel's Skip, this does not compare the route's location with the scene on show, and
// it waits for the shake instead of a fixed delay.
void GameButtonsScrollBar::JumpTimeInGame() {
    if (!GameButtonsPanel::Instance->BeginSkipping()) return;
    if (AppController& app = *AppController::Instance; app.hasRoute) {
        if (const std::string location = app.GetLocationOnRoute(); !location.empty())
            HelpFunctions::SetStarsForLevel(location, 0);
        app.SetCurrentStep();
    }
    ReportSceneCompleted();
    ShakeDisplay(rect1);
    if (rect2) ShakeDisplay(rect2);
}

void GameButtonsScrollBar::ShakeDisplay(const Ref<Object>& shaken) {
    TweenShake(shaken, shakeSeconds, shakeStrength, shakeVibrato).OnComplete(this, [this] { MoveToNextLvl(); });
}

// With rect2 set, two shakes end and each calls this; the exchange lets only the first one leave
// the level.
void GameButtonsScrollBar::MoveToNextLvl() {
    if (!std::exchange(isMovingToNextLevel, true)) LeaveSkippedLevel();
}

// Covering screens, an open drawer and a drawer in motion are checked again every second, so the
// tutorial waits as long as it must. The drawer has to be open before the bubbles appear, as they
// point at entries inside it.
Routine GameButtonsScrollBar::MapInfoCoroutine() {
    const Ref<GameButtonsPanel> panel = GameButtonsPanel::Instance;
    // The first wait also gives the layout time to measure the drawer.
    do {
        co_await Seconds(1);
    } while (IsLevelCovered() || panel->drawerOpen || panel->moveScrollBar);
    // Not by the menu button, which in a level with a pause dialog would open that instead.
    panel->MenuOpenOrClose();
    while (panel->moveScrollBar) co_await NextFrame();

    mapInfo = ShowTutorialBubble(Find("PopupMenuPanel/Map"), "Click here to overview your roadmap", "MapInfo",
                                 BubbleArrowPosition::left);
    timeJumpInfo = ShowTutorialBubble(Find("PopupMenuPanel/TimeJump"),
                                      "Pass through any location to the next challenge with a single tap",
                                      "TimeJumpInfo", BubbleArrowPosition::leftBottom);
    // Presses in this first half second do not dismiss the bubbles, because OnFrame ignores them
    // until readyToSkip is set.
    co_await Seconds(0.5f);
    readyToSkip = true;
}

// The first press after that, wherever it lands, ends the tutorial. The key is stored here and not
// when the bubbles appear, so a player who leaves the level without pressing sees the tutorial
// again next time.
void GameButtonsScrollBar::OnFrame() {
    if (!readyToSkip || !Controls().WasPressed("Fire1")) return;
    readyToSkip = false;
    Prefs().SetInt(TutorialKey(), 1);
    GameButtonsPanel::Instance->CloseMenuIfNeeded();
    CloseTutorialBubble(mapInfo);
    CloseTutorialBubble(timeJumpInfo);
}

} // namespace fennow
