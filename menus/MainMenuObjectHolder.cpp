/*
 * Sets up the menu scene's panels on creation and starts the tutorials afterwards. The tutorials
 * are remembered by keys in the saved preferences, so wiping those brings them back. The gamepad
 * tutorial takes two visits: its key goes from missing to 1 to 2, and a routine opens the dialog
 * once the title menu and the story are out of view. The panels are reached through InScene, which
 * looks the holder up by name at each call.
 */
#include "menus/MainMenuObjectHolder.h"

#include "core/AdvertState.h"
#include "core/AppController.h"
#include "core/helpers/Device.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Schema.h"

namespace fennow {
namespace {

constexpr const char* energyTutorialKey = "EnergyTutorialShown";
constexpr const char* controllerTutorialKey = "ControllerTutorialShown";
// The values of the controller tutorial's key.
constexpr int playHighlighted = 1;
constexpr int tutorialShown = 2;

bool IsInView(const Ref<Object>& object) {
    return object && object->IsActive();
}

} // namespace

void MainMenuObjectHolder::Describe(Schema<MainMenuObjectHolder>& schema) {
    schema.Field("energyTutorial", &MainMenuObjectHolder::energyTutorial);
    schema.Field("activityIndicator", &MainMenuObjectHolder::activityIndicator);
    schema.Field("menuPanel", &MainMenuObjectHolder::menuPanel);
    schema.Field("confirmExitPanel", &MainMenuObjectHolder::confirmExitPanel);
    schema.Field("mobileUIPanel", &MainMenuObjectHolder::mobileUIPanel);
    schema.Field("standaloneUIPanel", &MainMenuObjectHolder::standaloneUIPanel);
    schema.Field("standPanel", &MainMenuObjectHolder::standPanel);
    schema.Field("controllerTutorial", &MainMenuObjectHolder::controllerTutorial);
    schema.Field("playButton", &MainMenuObjectHolder::playButton);
    schema.Field("prescriptCanvas", &MainMenuObjectHolder::prescriptCanvas);
    schema.Field("privacyButton", &MainMenuObjectHolder::privacyButton);
    schema.Field("resetConsentButton", &MainMenuObjectHolder::resetConsentButton);
    schema.Field("modePanel", &MainMenuObjectHolder::modePanel);
}

Ref<MainMenuObjectHolder> MainMenuObjectHolder::InScene() {
    return Find<MainMenuObjectHolder>("DialogCanvas");
}

bool MainMenuObjectHolder::IsTitleDue() {
    return AppController::Instance->firstOpenMenu || GameSettings::alwaysShowMenu;
}

void MainMenuObjectHolder::OnCreate() {
    if (privacyButton) AppController::Instance->adsManager->UpdatePrivacyButton(privacyButton);
    if (resetConsentButton) resetConsentButton->SetShown(HelpFunctions::TestsConsent());
    if (menuPanel) menuPanel->SetShown(IsTitleDue());
    if (standaloneUIPanel) standaloneUIPanel->Hide();
    if (mobileUIPanel) mobileUIPanel->Show();
}

void MainMenuObjectHolder::OnStart() {
    // The key is written only when the dialog exists, so a scene without one leaves the tutorial
    // still to be shown.
    if (energyTutorial && !Prefs().HasKey(energyTutorialKey)) {
        KeyInputManager::Instance->ActivateDialog(energyTutorial);
        Prefs().SetInt(energyTutorialKey, 1);
    }
    if (HelpFunctions::JoystickPresent()) IntroduceGamepad();
}

void MainMenuObjectHolder::IntroduceGamepad() {
    if (!Prefs().HasKey(controllerTutorialKey)) {
        if (IsInView(playButton) && playButton->Get<Animator>()) playButton->Get<Animator>()->SetEnabled(true);
        Prefs().SetInt(controllerTutorialKey, playHighlighted);
    } else if (Prefs().GetInt(controllerTutorialKey) == playHighlighted) {
        // Only the value 1 starts the routine; at 2 neither branch applies and nothing more
        // happens.
        Start(ShowControllerTutorial());
    }
}

// Checks once a frame, first for the title menu and then for the story, because the story can open
// in the same moment as the title menu closes. An unset panel counts as out of view and holds
// nothing up.
Routine MainMenuObjectHolder::ShowControllerTutorial() {
    while (IsInView(menuPanel)) co_await NextFrame();
    while (IsInView(prescriptCanvas)) co_await NextFrame();
    co_await Seconds(1);
    if (controllerTutorial) KeyInputManager::Instance->ActivateDialog(controllerTutorial);
    // Written last: until the dialog has had its turn the key stays 1, and the next visit tries
    // again.
    Prefs().SetInt(controllerTutorialKey, tutorialShown);
}

} // namespace fennow
