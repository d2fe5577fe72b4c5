// What the debug panel's buttons and switches do.

#include "core/AppController.h"
#include "core/debug/DebugManager.h"
#include "core/helpers/Counts.h"
#include "core/helpers/Device.h"
#include "engine/ui/Text.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/puzzle/PuzzlePick.h"

namespace fennow {
namespace {

constexpr int coinsGift = 100;
constexpr int energyGift = 5;

void Relabel(const Ref<Object>& button, const std::string& caption) {
    button->GetBelow<Text>()->text = caption;
}

// The caption names what the next click will do, so it has to change together with the panel. The
// button needs a Text below it.
void ShowSubPanel(const Ref<Object>& panel, const Ref<Object>& button, const std::string& subject, bool shown) {
    panel->SetShown(shown);
    Relabel(button, (shown ? "Hide " : "Show ") + subject);
}

void PickEach(const ItemList& items) {
    // A copy, because picking changes the list.
    for (const Ref<Object>& item : ItemList(items))
        if (item) item->Get<PickItem>()->Pick();
}

// Picks the items group by group, so that partners follow each other: groups 2, 1, 2, 1 are picked
// as 1, 1, 2, 2. The list is taken by value, which leaves the game's own order as it is.
void PickEachPair(ItemList items) {
    // Empty entries must go before the sort, which looks into every item for its group.
    std::erase(items, nullptr);
    std::ranges::stable_sort(items, {}, [](const Ref<Object>& item) { return item->Get<PickItem>()->group; });
    PickEach(items);
}

// Puts the pieces into their solved state directly instead of playing the moves. Only the modes
// that swap pieces need them moved; rotation and scale are reset in every mode.
void SolvePuzzle(GameLogicPuzzle& puzzle) {
    const bool swaps = puzzle.isSwapable || puzzle.isSwapableAndRotating;
    for (const Ref<Object>& piece : puzzle.allActiveItems) {
        if (swaps) piece->Get<PuzzlePick>()->MoveToPosition(piece->Get<PuzzlePick>()->startPosition);
        piece->Rect().SetRotation(0);
        piece->Rect().SetScale(1);
    }
    // The marks are set before the check, so that CheckPuzzleRotation finds them all at 1. A
    // puzzle that both swaps and rotates does not get this check.
    std::ranges::fill(puzzle.puzzlesWithCorrectRotation, 1);
    if (!puzzle.isSwapableAndRotating) puzzle.CheckPuzzleRotation();
}

} // namespace

void DebugManager::CloseOrOpenDebugPanelButton(bool open) {
    debugPanel->SetShown(open);
    closeButton->SetShown(open);
    openButton->SetShown(!open);
    // Closing also folds the three sub-panels and resets their captions, so the panel next opens
    // with all of them hidden.
    if (open) return;
    ShowSubPanel(chooseRoutePanel, showButton, "Route", false);
    ShowSubPanel(logPanel, showLogButton, "Log", false);
    ShowSubPanel(infoPanel, showInfoButton, "Info", false);
}

void DebugManager::HideOrShowRoutePanel() {
    // The state is read from the panel itself, so there is no separate flag to keep in step; the
    // log and info toggles work the same way.
    ShowSubPanel(chooseRoutePanel, showButton, "Route", !chooseRoutePanel->IsShown());
}

void DebugManager::HideOrShowLogPanel() {
    ShowSubPanel(logPanel, showLogButton, "Log", !logPanel->IsShown());
}

void DebugManager::HideOrShowInfoPanel() {
    ShowSubPanel(infoPanel, showInfoButton, "Info", !infoPanel->IsShown());
}

void DebugManager::StopCollectInfoButton() {
    isCollectInfoPaused = !isCollectInfoPaused;
    Relabel(stopCollectInfoButton, isCollectInfoPaused ? "Start Collect Info" : "Stop Collect Info");
}

void DebugManager::StopDebuggingButton() {
    // Destroys the owning object, where CloseOrOpenDebugPanelButton only hides the panel and
    // leaves a button to bring it back.
    Owner()->Destroy();
}

void DebugManager::CopyMD5Button() {
    HelpFunctions::CopyToClipboard(androidMD5ID);
}

void DebugManager::PauseLogButton() {
    isLogPaused = !isLogPaused;
    Relabel(pauseLogButton, isLogPaused ? "Unpause" : "Pause");
}

void DebugManager::ClearLogButton() {
    // The collected lines and the text on screen are held separately, so both have to be emptied.
    console = {"", ""};
    consoleLog->text.clear();
}

void DebugManager::CopyCurrentLog() {
    // Takes the text as it is displayed, not the lines held in console.
    HelpFunctions::CopyToClipboard(consoleLog->text);
}

void DebugManager::OnLogLevelValueChanged(bool value) {
    showOnlyErrors = value;
}

void DebugManager::OnTestDialogModeValueChanged(bool value) {
    AppController::Instance->isTestDialogMode = value;
}

void DebugManager::OnShowAllItemsModeValueChanged(bool value) {
    AppController::Instance->showAllItemsMode = value;
}

void DebugManager::OnNoAdsModeValueChanged(bool value) {
    AppController::Instance->isNoAdsMode = value;
}

void DebugManager::AddCoinsButton() {
    AppController::Instance->SetCoinsCount(Stepped(AppController::Instance->CoinsCount(), coinsGift));
}

void DebugManager::AddEnergyButton() {
    AppController::Instance->SetEnergyCount(AppController::Instance->EnergyCount() + energyGift);
}

// The tests do not exclude each other: each mode that has an instance gets its items picked. Pairs
// need the grouped order, and a puzzle is solved by placing its pieces instead of picking them.
void DebugManager::PickUpAllItemsButton() {
    if (GameLogicFind::Instance) PickEach(GameLogicFind::Instance->activeItems);
    if (GameLogicFindPair::Instance) PickEachPair(GameLogicFindPair::Instance->activeItems);
    if (GameLogicDifference::Instance) PickEach(GameLogicDifference::Instance->selectedItemsRight);
    if (GameLogicPuzzle::Instance) SolvePuzzle(*GameLogicPuzzle::Instance);
}

} // namespace fennow
