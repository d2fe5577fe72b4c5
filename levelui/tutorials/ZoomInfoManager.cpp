/*
 * Runs a panel of one or two pages that moves on by button, by mouse wheel or by itself.
 * SetupInfoPanel opens the zoom page and starts ReadyToNext; from there Advance leads to the
 * scroll page if there is a panorama, and otherwise straight to CloseButton. The page changes stop
 * the routines of the page before, so that its timers cannot act on the next one.
 */
#include "levelui/tutorials/ZoomInfoManager.h"

#include "core/GameSettings.h"
#include "core/SaveKeys.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/view/PanoramaScrollingManager.h"

namespace fennow {
namespace {

constexpr float secondsBeforeWheel = 1;
constexpr float secondsBeforeCloseButton = 0.5f;
constexpr float secondsToRead = 4;

bool HasPanoramaPage() {
    return GameSettings::showPanoramaScrollTutorial && PanoramaScrollingManager::Instance;
}

/// Only now, so that a player who left during the level's opening story meets the panel on the next visit.
void RecordStage() {
    // The stage only moves forward: in the first tutorial level a missing key becomes 1, in the
    // second a 1 becomes 2, and a stored 2 stays as it is.
    const int scene = HelpFunctions::GetSceneIndex();
    Preferences& save = Prefs();
    if (scene == GameSettings::firstTutorialLevel && !save.HasKey(SaveKeys::zoomTutorialStage))
        save.SetInt(SaveKeys::zoomTutorialStage, 1);
    else if (scene == GameSettings::secondTutorialLevel && save.GetInt(SaveKeys::zoomTutorialStage) == 1)
        save.SetInt(SaveKeys::zoomTutorialStage, 2);
}

} // namespace

void ZoomInfoManager::Describe(Schema<ZoomInfoManager>& schema) {
    schema.Field("wheelZoom", &ZoomInfoManager::wheelZoom);
    schema.Field("touchZoom", &ZoomInfoManager::touchZoom);
    schema.Field("mouseScroll", &ZoomInfoManager::mouseScroll);
    schema.Field("touchScroll", &ZoomInfoManager::touchScroll);
    schema.Field("content", &ZoomInfoManager::content);
    schema.Field("zoomImage", &ZoomInfoManager::zoomImage);
    schema.Field("zoomText", &ZoomInfoManager::zoomText);
    schema.Field("scrollImage", &ZoomInfoManager::scrollImage);
    schema.Field("nextButton", &ZoomInfoManager::nextButton);
    schema.Field("closeButton", &ZoomInfoManager::closeButton);
    schema.Handler("NextButton", &ZoomInfoManager::NextButton);
    schema.Handler("CloseButton", &ZoomInfoManager::CloseButton);
}

void ZoomInfoManager::OnStart() {
    // All locations share one template, and with it this panel.
    if (HelpFunctions::GetSceneIndex() != GameSettings::firstTutorialLevel)
        Owner()->Hide();
    else if (GameSettings::showPrescriptBeforeScene)
        SetupInfoPanel();
}

void ZoomInfoManager::OnFrame() {
    if (std::exchange(waitBeforeSetup, false)) SetupInfoPanel();
    if (readyToClose && Controls().Axis("Mouse ScrollWheel") != 0) Advance();
}

void ZoomInfoManager::SetupInfoPanel() {
    // The panel can be asked for both by OnStart and through waitBeforeSetup; a second request
    // while it is open does nothing.
    if (content->IsShown()) return;
    content->Show();
    KeyInputManager::Instance->ActivateDialog(Owner());
    Get<Image>()->SetEnabled(true);
    Get<Animator>()->SetEnabled(true);
    Prefs().SetInt("zoomInfoPanelWasShown", 1);
    RecordStage();
    zoomImage->sprite = Controls().MousePresent() ? wheelZoom : touchZoom;
    nextButton->SetShown(HasPanoramaPage());
    closeButton->SetShown(!HasPanoramaPage());
    Start(ReadyToNext());
}

void ZoomInfoManager::Advance() {
    if (HasPanoramaPage())
        NextButton();
    else
        CloseButton();
}

// Without a panorama the wheel works after 1 second, the close button after 1.5, and the panel
// closes at 5. With one, the page turns at 5 instead, and the scroll page closes 4.5 seconds later
// unless the player is faster.
Routine ZoomInfoManager::ReadyToNext() {
    co_await Seconds(secondsBeforeWheel);
    readyToClose = true;
    if (HasPanoramaPage())
        nextButton->Get<Button>()->interactable = true;
    else
        Start(ReadyToClose());
    co_await Seconds(secondsToRead);
    Advance();
}

void ZoomInfoManager::NextButton() {
    // Otherwise the reading time of the zoom page would run on after an early press and turn the
    // page a second time.
    StopRoutines();
    // Takes the wheel out of use, since Advance would lead back here rather than close the scroll
    // page.
    readyToClose = false;
    nextButton->Hide();
    zoomImage->Owner()->Hide();
    closeButton->Show();
    scrollImage->Owner()->Show();
    scrollImage->sprite = Controls().MousePresent() ? mouseScroll : touchScroll;
    zoomText->text = LanguageController::GetString("This is a 360 panorama, you can scroll it");
    Start(ReadyToClose());
}

Routine ZoomInfoManager::ReadyToClose() {
    co_await Seconds(secondsBeforeCloseButton);
    closeButton->Get<Button>()->interactable = true;
    co_await Seconds(secondsToRead);
    CloseButton();
}

void ZoomInfoManager::CloseButton() {
    // Button, wheel and timer can all end up here. The flag is never reset, so the closing
    // animation and the release of the dialog happen once.
    if (std::exchange(isClosing, true)) return;
    closeButton->Get<Button>()->interactable = false;
    StopRoutines();
    Get<Animator>()->SetTrigger("closeZoomInfoPanel");
    KeyInputManager::Instance->DeactivateDialog(Owner(), true);
}

} // namespace fennow
