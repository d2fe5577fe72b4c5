/*
 * Translates the back and confirm keys into the button press that suits the given dialog. Two
 * tables bind the name of a dialog's object to an action and a condition on the scene, and
 * PressBound runs the first row where both fit. Without such a row, back closes the dialog through
 * KeyInputManager, while confirm does nothing.
 */
#include "core/ui/input/DialogKeys.h"

#include "core/helpers/Scenes.h"
#include "core/ui/DialogPanelManager.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "levelui/endscreen/EndScreenController.h"
#include "levelui/endscreen/InfoPanelManager.h"
#include "levelui/offers/SuggestDialogManager.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "levelui/tutorials/ZoomInfoManager.h"
#include "menus/ChooseModePanel.h"
#include "menus/MenuButtons.h"
#include "menus/map/BunchPanelManager.h"
#include "services/HintBonusPanelManager.h"
#include "services/LaunchCrossPromoManager.h"
#include "services/NewCrossPromoManager.h"
#include "services/RatePanelManager.h"

#include <span>

namespace fennow {
namespace {

using Dialog = const Ref<Object>&;

bool Anywhere() {
    return true;
}

bool OutsideMenu() {
    return !HelpFunctions::IsMenu();
}

struct Binding {
    // Compared exactly with the object's name, so renaming a dialog's object unbinds its keys.
    std::string_view dialogName;
    void (*action)(Dialog);
    // Rows that give no condition hold in every scene.
    bool (*applies)() = Anywhere;
};

/// Calls a handler of the dialog's own component.
template <class Manager, auto handler>
void Press(Dialog dialog) {
    (*dialog->Get<Manager>().*handler)();
}

bool CanBePressed(const Ref<Object>& button) {
    // The order matters: the button may be null, and it is asked for its component only when it is
    // shown.
    return button && button->IsShown() && button->Get<Button>()->interactable;
}

// Closing is tried only when there is no next step to press. If neither button can be pressed, the
// key still counts as handled, so the tutorial stays open.
void AdvanceZoomTutorial(Dialog dialog) {
    const Ref<ZoomInfoManager> tutorial = dialog->Get<ZoomInfoManager>();
    if (CanBePressed(tutorial->nextButton))
        tutorial->NextButton();
    else if (CanBePressed(tutorial->closeButton))
        tutorial->CloseButton();
}

void NextLootbox(Dialog) {
    EndScreenController::Instance->NextLootboxOrClosePanel();
}

void LeaveLevel(Dialog) {
    GameButtonsPanel::Instance->OpenMainMenu();
}

void LeaveEndScreen(Dialog dialog) {
    // Until the lootboxes are finished the key is used up without effect; PressBound does not go
    // on to close the end screen.
    if (EndScreenController::Instance->lootboxFinished) LeaveLevel(dialog);
}

void DeclineHintBonus(Dialog dialog) {
    const Ref<HintBonusPanelManager> offer = dialog->Get<HintBonusPanelManager>();
    // The same offer is declined through a different button when it appears together with the end
    // screen.
    if (Find("EndScreen"))
        offer->NoButton();
    else
        offer->CloseButton();
}

void CloseGallery(Dialog dialog) {
    // The manager sits on the close button and not on the dialog, and is found there even while
    // hidden.
    dialog->FindBelow("CloseButton", Hidden::Include)->Get<NewCrossPromoManager>()->PressCloseButton();
}

void ResetProgress(Dialog dialog) {
    dialog->GetBelow<MenuButtons>()->ClearPlayerPrefs(dialog);
}

void ExitGame(Dialog dialog) {
    dialog->GetBelow<MenuButtons>()->ExitButton();
}

// Each instance of Press is an ordinary function, so a table can hold its address. The dialog must
// carry the named component, which is used unchecked.
constexpr auto closeAlert = Press<DialogPanelManager, &DialogPanelManager::OkButton>;
constexpr auto closeBunch = Press<BunchPanelManager, &BunchPanelManager::CloseBunch>;
constexpr auto download = Press<HintBonusPanelManager, &HintBonusPanelManager::DownloadButton>;
constexpr auto nextBubble = Press<InfoPanelManager, &InfoPanelManager::NextBubble>;

// A row whose condition fails counts as missing: RateDialog in the menu is simply closed. The
// reset, exit and leave confirmations have no row, so back dismisses them without carrying them
// out.
constexpr Binding backKey[] = {
    {"ZoomInfo", AdvanceZoomTutorial, HelpFunctions::IsPlayLevel},
    {"ZoomInfoPanel", AdvanceZoomTutorial, HelpFunctions::IsPlayLevel},
    {"EndScreen", LeaveEndScreen, HelpFunctions::IsPlayLevel},
    {"LaunchCrossPromoPanel", Press<LaunchCrossPromoManager, &LaunchCrossPromoManager::ContinueButton>,
     HelpFunctions::IsPreMenu},
    {"InfoPanel", nextBubble, OutsideMenu},
    {"LootboxPanel", NextLootbox, OutsideMenu},
    {"RateDialog", Press<RatePanelManager, &RatePanelManager::CloseDialog>, OutsideMenu},
    {"LastDialog", Press<HintBonusPanelManager, &HintBonusPanelManager::CloseButton>, OutsideMenu},
    {"SuggestDialog", Press<SuggestDialogManager, &SuggestDialogManager::ButtonCancelPressed>, OutsideMenu},
    {"ModePanel", Press<ChooseModePanel, &ChooseModePanel::Close>},
    {"BunchPanel", closeBunch, HelpFunctions::IsMenu},
    {"BunchPanel(Clone)", closeBunch, HelpFunctions::IsMenu},
    {"InstantHintBonusDialog", DeclineHintBonus},
    {"PhotoHintBonusDialog", DeclineHintBonus},
    {"NewCrossPromoPanel", CloseGallery},
    {"Dialog", closeAlert},
};

// No row has a condition, so confirm acts alike in every scene.
constexpr Binding confirmKey[] = {
    {"RateDialog", Press<RatePanelManager, &RatePanelManager::Rate>},
    {"SuggestDialog", Press<SuggestDialogManager, &SuggestDialogManager::ButtonOkPressed>},
    {"LastDialog", download},
    {"InstantHintBonusDialog", download},
    {"PhotoHintBonusDialog", download},
    {"Dialog", closeAlert},
    {"ConfirmResetDialog", ResetProgress},
    {"ConfirmExitDialog", ExitGame},
    {"ConfirmDialog", LeaveLevel},
    {"InfoPanel", nextBubble},
    {"LootboxPanel", NextLootbox},
};

bool PressBound(std::span<const Binding> bindings, Dialog dialog) {
    for (const auto& [name, action, applies] : bindings) {
        // A row with the right name but a failed condition does not end the search.
        if (name != dialog->Name() || !applies()) continue;
        action(dialog);
        // One press runs one action, and the dialog may be gone once that has run.
        return true;
    }
    return false;
}

} // namespace

// Takes a copy, which still names the same dialog when an action changes KeyInputManager's current
// one.
void PressBackIn(Ref<Object> dialog) {
    // False hides the dialog and keeps it for another opening.
    if (!PressBound(backKey, dialog)) KeyInputManager::Instance->DeactivateDialog(dialog, false);
}

void PressConfirmIn(Ref<Object> dialog) {
    PressBound(confirmKey, dialog);
}

} // namespace fennow
