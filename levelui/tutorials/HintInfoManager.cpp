/*
 * Leads the player through two steps in one level: previewing an object's picture, then having an
 * object highlighted. ShowPhotoHintInfo waits, holds play and opens the first bubble;
 * OnWordsHighlighted swaps in the second, and ClosePhotoHintStep sets readyToShowHint, from which
 * OnFrame starts ShowHintInfo. The flags for the bubble that is up decide whether a report or a
 * skip has any effect. Both steps close through CloseTabHelper, which stops the running routines
 * first, so whatever must go on has to be started after it.
 */
#include "levelui/tutorials/HintInfoManager.h"

#include "core/AppController.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Scenes.h"
#include "core/ui/GUIParameters.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "levelui/Bubbles.h"
#include "levelui/panel/GameButtonsPanel.h"

#include <algorithm>

namespace fennow {
namespace {

constexpr const char* shownKey = "HintInfoPanelShown";
constexpr float secondsBeforeSkip = 2;
constexpr float referenceWidth = 800;

// Blockers are laid out on a width of 800, and the height follows the shape of the screen: 1920 by
// 1080 gives 1080 * 800 / 1920 = 450. A fraction is rounded up, so that no gap is left at the
// edge.
float ReferenceHeight() {
    const GUIParameters& screen = *GUIParameters::Instance;
    return std::ceil(screen.ScreenHeight() * referenceWidth / screen.ScreenWidth());
}

/// The buttons that a bubble would point at can be used: nothing lies over them, and the level is not over.
bool IsPanelFree() {
    const GameButtonsPanel& panel = *GameButtonsPanel::Instance;
    return !panel.drawerOpen && !(panel.WallGO && panel.WallGO->IsShown()) &&
           !KeyInputManager::Instance->isDialogOpened() && !AppController::Instance->prescriptInProgress;
}

void HoldPlay(bool held) {
    HelpFunctions::PauseGame(held);
    HelpFunctions::IgnoreClicking(held);
}

/// A tap that skips a step by landing on the dimmed picture is not lost: a thing of the level that it hit is tapped.
void PassTapOn(Vec2 point) {
    // The object that would take the click must carry a PickItem, so an ordinary button beneath
    // the blocker is not pressed by a skip.
    const Ref<Object> taker = PointerRouter::Taker(Pointers().ObjectAt(point), {PointerAction::Click});
    if (!taker || !taker->Get<PickItem>()) return;
    const Ref<Button> button = taker->Get<Button>();
    if (button && button->IsEnabled() && button->IsUsable()) button->onClick.Raise();
}

void SetPanelActive(const std::vector<Ref<Object>>& blockers, bool shown) {
    for (const Ref<Object>& blocker : blockers) blocker->SetShown(shown);
}

/// As many of the places as there are blockers.
void Place(const std::vector<Ref<Object>>& blockers, std::initializer_list<Bounds> places) {
    // Places are handed out by position, so the blockers must be listed in the scene in the order
    // that the callers use. With two blockers and four places, the last two places go unused.
    std::size_t index = 0;
    for (const Bounds& place : places) {
        if (index == blockers.size()) return;
        Rectangle& blocker = blockers[index++]->Rect();
        blocker.SetRelativeSize(place.Size());
        blocker.SetPosition(place.Min());
    }
}

} // namespace

void HintInfoManager::Describe(Schema<HintInfoManager>& schema) {
    schema.Field("PhotoHintInfoBlockers", &HintInfoManager::PhotoHintInfoBlockers);
    schema.Field("HintInfoBlockers", &HintInfoManager::HintInfoBlockers);
    schema.Field("WikiInfo", &HintInfoManager::WikiInfo);
    schema.Field("wikiInfoBlockers", &HintInfoManager::wikiInfoBlockers);
    schema.Field("resizePhotoHintBlockers", &HintInfoManager::resizePhotoHintBlockers);
    schema.Field("resizeHintBlockers", &HintInfoManager::resizeHintBlockers);
    schema.Field("BlockToRemove", &HintInfoManager::BlockToRemove);
    schema.Field("hintInfoBlockerHintButtonSizeMultiplier", &HintInfoManager::hintInfoBlockerHintButtonSizeMultiplier);
    schema.Handler("SkipPhotoHintButton", &HintInfoManager::SkipPhotoHintButton);
    schema.Handler("SkipHintButton", &HintInfoManager::SkipHintButton);
}

void HintInfoManager::OnStart() {
    if (Prefs().HasKey(shownKey) || HelpFunctions::GetSceneIndex() != GameSettings::hintTutorialLevel)
        Owner()->Hide();
    else
        Start(ShowPhotoHintInfo());
}

void HintInfoManager::OnFrame() {
    readyToStart = readyToStart || (!Find("PresceneScriptCanvas") && !Find("ZoomInfoPanel"));
    if (std::exchange(readyToShowHint, false)) Start(ShowHintInfo());
    // In every frame, since the window may change its shape under a bubble.
    if (isPhotoHintFirstInfoEnabled || isPhotoHintSecondInfoEnabled) SetPhotoHintPanelSize();
    if (isHintInfoEnabled) SetHintPanelSize();
}

Routine HintInfoManager::ShowPhotoHintInfo() {
    while (!readyToStart) co_await NextFrame();
    co_await Seconds(GameSettings::timeBeforeShowPhotoHintTutorial);
    while (!IsPanelFree()) co_await NextFrame();
    // Recorded only after the waits, so a player who leaves earlier gets the tutorial on the next
    // visit. It is recorded even if the picture step is then passed over.
    Prefs().SetInt(shownKey, 1);

    const Ref<Object> scope = Find("Scope");
    // With no Scope object, or a countScope other than zero, the first step is left out and the
    // second is tried at once, without its own delay.
    if (!scope || GameButtonsPanel::Instance->countScope != 0) {
        TryToShowHintInfo();
        co_return;
    }
    HoldPlay(true);
    // Words that were highlighted already would be dimmed again by the press that the bubble asks for.
    GameButtonsPanel::Instance->LightItem(false);
    isPhotoHintFirstInfoEnabled = true;
    PhotoHintInfo = ShowTutorialBubble(scope, "Click here to preview one of the objects", "PhotoHintInfoTab");
    SetPanelActive(PhotoHintInfoBlockers, true);
    SetPhotoHintPanelSize();
    co_await Seconds(secondsBeforeSkip);
    readyToSkipPhotoHint = true;
}

void HintInfoManager::OnWordsHighlighted() {
    // Clearing the flag within the test makes a repeated report do nothing. Play stays held and
    // the other blockers stay up, since the step is only half done.
    if (!std::exchange(isPhotoHintFirstInfoEnabled, false)) return;
    CloseTutorialBubble(PhotoHintInfo);
    SecondPhotoHintInfo = ShowTutorialBubble(Find("TaskPanel"), "Select an object to hint", "SecondPhotoHintInfoTab");
    if (BlockToRemove) BlockToRemove->Hide();
    isPhotoHintSecondInfoEnabled = true;
}

void HintInfoManager::OnPictureShown() {
    ClosePhotoHintStep();
}

void HintInfoManager::SkipPhotoHintButton() {
    if (!readyToSkipPhotoHint || !(isPhotoHintFirstInfoEnabled || isPhotoHintSecondInfoEnabled)) return;
    // Must come before the step closes: the blockers have to be still shown for the pointer to
    // find one of them.
    RememberTapOnPicture(PhotoHintInfoBlockers);
    ClosePhotoHintStep();
    GameButtonsPanel::Instance->LightItem(false);
}

void HintInfoManager::ClosePhotoHintStep() {
    if (!isPhotoHintFirstInfoEnabled && !isPhotoHintSecondInfoEnabled) return;
    // The flag picks the bubble to close, so it is read before it is cleared.
    CloseTabHelper(isPhotoHintFirstInfoEnabled ? "PhotoHint" : "SecondPhotoHint", 0);
    isPhotoHintFirstInfoEnabled = isPhotoHintSecondInfoEnabled = false;
    // Leaves the start of ShowHintInfo to OnFrame; a routine started before CloseTabHelper would
    // have been stopped by it.
    readyToShowHint = true;
}

Routine HintInfoManager::ShowHintInfo() {
    while (GameButtonsPanel::Instance->photoHintBG->IsShown()) co_await NextFrame();
    co_await Seconds(GameSettings::timeBeforeShowHintTutorial);
    while (!IsPanelFree()) co_await NextFrame();
    TryToShowHintInfo();
}

void HintInfoManager::TryToShowHintInfo() {
    // This step has held nothing yet, so a countHint other than zero ends the tutorial without
    // anything to release.
    if (GameButtonsPanel::Instance->countHint != 0) return;
    HoldPlay(true);
    HintInfo = ShowTutorialBubble(Find("HintButton"), "Click here to highlight one of the objects", "HintInfoTab");
    isHintInfoEnabled = true;
    SetPanelActive(HintInfoBlockers, true);
    SetHintPanelSize();
    GameButtonsPanel::Instance->DeactivateTimer();
    Start(PrepareToSkipHint());
}

Routine HintInfoManager::PrepareToSkipHint() {
    co_await Seconds(secondsBeforeSkip);
    readyToSkipHint = true;
}

bool HintInfoManager::OnHintGiven() {
    if (!std::exchange(isHintInfoEnabled, false)) return false;
    CloseTabHelper("Hint", 0);
    return true;
}

void HintInfoManager::SkipHintButton() {
    // The order of the tests matters: until the two seconds are over the flag is not touched, and
    // the bubble stays up.
    if (!readyToSkipHint || !std::exchange(isHintInfoEnabled, false)) return;
    RememberTapOnPicture(HintInfoBlockers);
    CloseTabHelper("Hint", 0);
}

void HintInfoManager::RememberTapOnPicture(const Blockers& blockers) {
    const Vec2 point = Controls().PointerPosition();
    if (Controls().WasReleased("Fire1") && std::ranges::find(blockers, Pointers().ObjectAt(point)) != blockers.end())
        tapToPassOn = point;
}

void HintInfoManager::CloseTabHelper(std::string_view tabName, float time) {
    // Ends waits that belong to the step, such as PrepareToSkipHint. It has to precede Start, or
    // CloseTab would be stopped as well. A name outside the table starts nothing.
    StopRoutines();
    const struct {
        std::string_view name;
        const Blockers& blockers;
        const Ref<Object>& bubble;
    } tabs[] = {
        {"PhotoHint", PhotoHintInfoBlockers, PhotoHintInfo},
        {"SecondPhotoHint", PhotoHintInfoBlockers, SecondPhotoHintInfo},
        {"Hint", HintInfoBlockers, HintInfo},
        {"Wiki", wikiInfoBlockers, WikiInfo},
    };
    for (const auto& tab : tabs)
        if (tab.name == tabName) Start(CloseTab(tab.blockers, tab.bubble, time));
}

Routine HintInfoManager::CloseTab(Blockers blockers, Ref<Object> bubble, float time) {
    SetPanelActive(blockers, false);
    co_await Seconds(time);
    // Clicks are accepted again before the remembered tap is passed on. Taking the tap out with
    // exchange keeps it from being replayed when a later step closes.
    HoldPlay(false);
    CloseTutorialBubble(bubble);
    if (const std::optional<Vec2> tap = std::exchange(tapToPassOn, std::nullopt)) PassTapOn(*tap);
}

/// Left of the task panel, above it, on it and right of it.
void HintInfoManager::SetPhotoHintPanelSize() const {
    if (!resizePhotoHintBlockers) return;
    const Rectangle& tasks = GUIPanelResizer::OfLevel()->TaskPanel->Rect();
    const float left = tasks.Position().x;
    const float width = tasks.RelativeSize().x;
    const float height = ReferenceHeight();
    // With the tasks at 200 and 400 wide, a height of 600 and a minZoom of 0.9, the bar is 60
    // high. The places are then 200 by 600 on the left, 400 by 540 above, 400 by 60 on the panel
    // and 200 by 600 on the right.
    const float bar = height * (1 - GUIParameters::Instance->minZoom);
    Place(PhotoHintInfoBlockers, {{0, 0, left, height},
                                  {left, bar, width, height - bar},
                                  {left, 0, width, bar},
                                  {left + width, 0, referenceWidth - left - width, height}});
}

/// The strip of the hint button, and all that is left of it.
void HintInfoManager::SetHintPanelSize() const {
    if (!resizeHintBlockers) return;
    const float strip = GUIPanelResizer::OfLevel()->hintButtonSize * hintInfoBlockerHintButtonSizeMultiplier;
    const float rest = referenceWidth - strip;
    Place(HintInfoBlockers, {{rest, 0, strip, ReferenceHeight()}, {0, 0, rest, ReferenceHeight()}});
}

} // namespace fennow
