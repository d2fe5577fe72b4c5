/*
 * Prepares a panel of promoted games and takes it away when the player continues. On creation it
 * hides its object if the remote showPromo switch is off; on start it sets the captions and, on
 * tablets, moves the anchors and enlarges the grid. The continue handler first releases whatever
 * the pre-menu was holding back and then closes the dialog.
 */
#include "services/LaunchCrossPromoManager.h"

#include "core/GameSettings.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Config.h"
#include "core/helpers/Scenes.h"
#include "core/ui/Captions.h"
#include "core/ui/GUIParameters.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/GridLayout.h"
#include "menus/story/LoadSceneAnimationController.h"
#include "menus/story/PremenuManager.h"
#include "services/Promotion.h"
#include "services/SetupGalleryManager.h"

namespace fennow {
namespace {

// On tablets, as shares of the height.
constexpr float topPanelEdge = 0.85f;
constexpr float footerEdge = 0.1f;
constexpr int tabletRows = 2;

// Moves just the lower left anchor and keeps the upper right one, so one edge can shift without
// the caller knowing the others.
void StretchFrom(const Ref<Object>& object, Vec2 min) {
    object->Rect().Stretch(min, object->Rect().AnchorMax());
}

void StretchTo(const Ref<Object>& object, Vec2 max) {
    object->Rect().Stretch(object->Rect().AnchorMin(), max);
}

// A working PremenuManager takes precedence and is told that it may be skipped. The story
// animations are started just when there is no such manager or it is not working; if neither is
// found, nothing happens.
void LetPreMenuGoOn() {
    if (PremenuManager::Instance && PremenuManager::Instance->IsWorking())
        PremenuManager::Instance->SetReadyToSkip(true);
    else if (const auto story = Find<LoadSceneAnimationController>("AnimationPanel"))
        story->StartAllAnimations();
}

} // namespace

void LaunchCrossPromoManager::Describe(Schema<LaunchCrossPromoManager>& schema) {
    schema.Field("topPanel", &LaunchCrossPromoManager::topPanel);
    schema.Field("scrollPanel", &LaunchCrossPromoManager::scrollPanel);
    schema.Field("thisGameText", &LaunchCrossPromoManager::thisGameText);
    schema.Field("continueButton", &LaunchCrossPromoManager::continueButton);
    schema.Field("bottomText", &LaunchCrossPromoManager::bottomText);
    schema.Field("bottomImage", &LaunchCrossPromoManager::bottomImage);
    schema.Field("scrollView", &LaunchCrossPromoManager::scrollView);
    schema.Handler("ContinueButton", &LaunchCrossPromoManager::ContinueButton);
}

void LaunchCrossPromoManager::OnCreate() {
    if (!HelpFunctions::GetBoolConfig(RemoteKeys::showPromo)) Owner()->Hide();
}

void LaunchCrossPromoManager::OnStart() {
    SetCaption(thisGameText, HelpFunctions::TitleKey(GameSettings::currentGamePrefix));
    SetCaption(continueButton, "Continue to play");
    SetCaption(bottomText, "more_games_get");
    if (GUIParameters::Instance->isTablet) ArrangeForTablet();
}

// Neighbouring parts share an edge so that they meet without a gap: topPanel starts at 0.85 of its
// parent's height, where scrollPanel ends.
void LaunchCrossPromoManager::ArrangeForTablet() const {
    StretchFrom(topPanel, {0, topPanelEdge});
    StretchTo(scrollPanel, {1, topPanelEdge});
    StretchFrom(scrollView, {0, footerEdge});
    StretchTo(bottomText, {0.9f, footerEdge});
    StretchTo(bottomImage, {0.15f, footerEdge});

    const Ref<GridLayout> grid = scrollView->GetBelow<GridLayout>();
    // This multiplies the grid's present size, so a second call would enlarge the cells again;
    // OnStart makes the single call.
    grid->cellSize *= SetupGalleryManager::tabletScale;
    grid->rows = tabletRows;
}

void LaunchCrossPromoManager::ContinueButton() {
    if (HelpFunctions::IsPreMenu()) LetPreMenuGoOn();
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

} // namespace fennow
