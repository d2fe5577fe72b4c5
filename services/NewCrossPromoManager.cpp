/*
 * Opens and closes a gallery dialog and follows the links of the games in it. Opening waits
 * briefly, activates the dialog, hides the scene's canvases and puts away the level's own panels;
 * closing shows the canvases again and deactivates the dialog. The same component sits on
 * different buttons, so the object's name decides whether the level check at the start applies to
 * it.
 */
#include "services/NewCrossPromoManager.h"

#include "core/AppController.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Config.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/helpers/StoreLinks.h"
#include "core/ui/AudioManager.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Camera.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "levelui/panel/ExtraHintPanelManager.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "levelui/panel/GameButtonsScrollBar.h"
#include "services/Promotion.h"

namespace fennow {
namespace {

constexpr float openDelay = 0.1f;
/// The scene of the second location; until it is reached, the prominent buttons stay hidden.
constexpr int firstSceneWithGallery = 3;
// In the differences mode the main camera is moved in front of the two halves, and back behind them.
constexpr float frontDepth = -1;
constexpr float backDepth = -20;

// Clears an active extra hint and resets the drawer, so that neither is left open behind the
// gallery. A drawer with an Animator is sent to idle by a trigger; otherwise the scroll bar, if
// there is one, closes it at once. The drawerOpen flag is reset in both cases and has to agree
// with what is on screen.
void PutAwayLevelPanels(GameButtonsPanel& panel) {
    const Ref<Object> extraHint = panel.Get<GUIPanelResizer>()->ExtraHintPanel;
    if (extraHint && extraHint->IsActive()) extraHint->Get<ExtraHintPanelManager>()->ClearExtraHint(true);

    panel.drawerOpen = false;
    if (panel.drawer && panel.drawer->Get<Animator>())
        panel.drawer->Get<Animator>()->SetTrigger("idle");
    else if (GameButtonsScrollBar::Instance)
        GameButtonsScrollBar::Instance->CloseDrawerInstantly();
}

} // namespace

void NewCrossPromoManager::Describe(Schema<NewCrossPromoManager>& schema) {
    schema.Field("thisPanel", &NewCrossPromoManager::thisPanel);
    schema.Field("dialogCanvas", &NewCrossPromoManager::dialogCanvas);
    schema.Field("guiCanvas", &NewCrossPromoManager::guiCanvas);
    schema.Field("PopupCanvas", &NewCrossPromoManager::PopupCanvas);
    schema.Field("BackCanvas", &NewCrossPromoManager::BackCanvas);
    schema.Field("LevelCanvas", &NewCrossPromoManager::LevelCanvas);
    schema.Field("promoCamera", &NewCrossPromoManager::promoCamera);
    schema.Handler("PressOpenButton", &NewCrossPromoManager::PressOpenButton);
    schema.Handler("PressCloseButton", &NewCrossPromoManager::PressCloseButton);
    schema.Handler("PressPromoButton", &NewCrossPromoManager::PressPromoButton);
}

void NewCrossPromoManager::OnStart() {
    // These two object names are tied to the scene: renaming either object there would lift its
    // level limit. With a highest played level of 2 they are hidden, with 3 they stay. Buttons of
    // other names depend on the remote switch alone.
    const bool prominent = Name() == "CornerButton" || Name() == "Gallery";
    const bool tooEarly = prominent && AppController::Instance->MaxPlayedLevel() < firstSceneWithGallery;
    if (tooEarly || !HelpFunctions::GetBoolConfig(RemoteKeys::showPromo)) Owner()->Hide();
}

// The event is logged at the press itself, before the delay in OpenPanel.
void NewCrossPromoManager::PressOpenButton() {
    LogEvent("OpenGallery", {{"LevelName", HelpFunctions::GetSceneName()}});
    Start(OpenPanel());
}

Routine NewCrossPromoManager::OpenPanel() {
    co_await Seconds(openDelay);
    KeyInputManager::Instance->ActivateDialog(thisPanel);
    PlayClick();
    SetGameShown(false);
    if (GameButtonsPanel::Instance) PutAwayLevelPanels(*GameButtonsPanel::Instance);
}

void NewCrossPromoManager::PressCloseButton() {
    SetGameShown(true);
    KeyInputManager::Instance->DeactivateDialog(thisPanel, false);
}

// Takes the state of the game, not of the gallery: false hides the canvases and brings up the
// gallery's camera. Without a promoCamera the main camera changes its depth instead, and just in
// the differences mode; in other modes it is left alone.
void NewCrossPromoManager::SetGameShown(bool shown) const {
    for (const Ref<Object>& canvas : {dialogCanvas, guiCanvas, PopupCanvas, BackCanvas, LevelCanvas})
        if (canvas) canvas->SetShown(shown);

    if (promoCamera)
        promoCamera->SetShown(!shown);
    else if (const Ref<Camera> camera = Find<Camera>("/Camera"); camera && GameLogicDifference::Instance)
        camera->depth = shown ? backDepth : frontDepth;
}

// The event is logged after the store link has been opened, so a failed attempt leaves no record.
void NewCrossPromoManager::PressPromoButton(const std::string& currentPromoID) {
    if (!HelpFunctions::OpenStoreLink(HelpFunctions::GetPromoURLByID(currentPromoID))) return;
    LogEvent("OpenGalleryCrossPromo", {{"LevelName", HelpFunctions::GetSceneName()},
                                       {"LevelIndex", HelpFunctions::GetLocationIndex()},
                                       {"GameID", currentPromoID}});
}

} // namespace fennow
