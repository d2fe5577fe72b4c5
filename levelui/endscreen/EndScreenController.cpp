/*
 * Counts a finished pass as soon as the win screen is created, shows its location and answers the
 * screen's buttons. OnCreate takes the scene's name before the pass is counted and the location
 * shown, since both look things up by that name. ScoreAndStarsCalculation is a separate, later
 * step, so the pass count it reads already includes this pass. While earned boxes wait,
 * lootboxFinished is false, and the help and stand buttons then open no dialog, because the same
 * tap belongs to the boxes.
 */
#include "levelui/endscreen/EndScreenController.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Counts.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelui/LocationPreview.h"
#include "levelui/endscreen/InfoPanelManager.h"
#include "levelui/endscreen/LootboxItemController.h"
#include "menus/stands/StandCollection.h"

namespace fennow {

void EndScreenController::Describe(Schema<EndScreenController>& schema) {
    using Self = EndScreenController;
    schema.Field("stars", &Self::stars);
    schema.Field("starRow", &Self::starRow);
    schema.Field("starsPercent", &Self::starsPercent);
    schema.Field("placeStar", &Self::placeStar);
    schema.Field("oneStar", &Self::oneStar);
    schema.Field("twoStar", &Self::twoStar);
    schema.Field("theerStar", &Self::theerStar);
    schema.Field("locationPreviewImage", &Self::locationPreviewImage);
    schema.Field("locationTitle", &Self::locationTitle);
    schema.Field("scores", &Self::scores);
    schema.Field("endscreenImage", &Self::endscreenImage);
    schema.Field("infoPanel", &Self::infoPanel);
    schema.Field("coinsPanel", &Self::coinsPanel);
    schema.Field("standInLine", &Self::standInLine);
    schema.Field("revealPrompt", &Self::revealPrompt);
    schema.Field("lootboxOverlayPanel", &Self::lootboxOverlayPanel);
    schema.Field("titleText", &Self::titleText);
    schema.Field("continueText", &Self::continueText);
    schema.Field("closeButton", &Self::closeButton);
    schema.Field("awardItems", &Self::awardItems);
    schema.Field("goldLootboxAnimation", &Self::goldLootboxAnimation);
    schema.Field("silverLootboxAnimation", &Self::silverLootboxAnimation);
    schema.Field("bronzeLootboxImage", &Self::bronzeLootboxImage);

    schema.Handler("HelpButton", &Self::HelpButton);
    schema.Handler("NextLootboxOrClosePanel", &Self::NextLootboxOrClosePanel);
    schema.Handler("OpenStand", &Self::OpenStand);
    schema.Handler("CloseStand", &Self::CloseStand);
    schema.Handler("NextCollection", &Self::NextCollection);
    schema.Handler("PreviousCollection", &Self::PreviousCollection);
}

void EndScreenController::OnCreate() {
    Instance = this;
    sceneBuildName = HelpFunctions::GetSceneName();
    CountPass();

    ShowLocation();
    if (starRow) starRow->SetShown(GameSettings::useNewStarsLogic);
    if (placeStar) placeStar->SetShown(!GameSettings::useNewStarsLogic);
    // With modes the coins panel is hidden, and the row of stands is laid out anew only in that
    // case.
    if (GameSettings::haveModes && coinsPanel) {
        coinsPanel->Hide();
        if (standInLine) standInLine->Rect().SetOffsetMin({-90, 0});
    }
}

void EndScreenController::CountPass() const {
    AppController& app = *AppController::Instance;
    app.SetMaxPlayedLevel(Stepped(app.LastPlayedLevel()));
    if (app.CheckOnRoute()) app.SetCurrentStep();
    // Must run before SetPassCountForLevel below: afterwards the count for this location would no
    // longer be zero, and a first pass could not be told from a repeat. On a route the total is
    // left alone.
    if (!app.hasRoute && HelpFunctions::GetPassCountForLevel(sceneBuildName) == 0)
        Prefs().SetInt("PassedLevelsCount", Stepped(Prefs().GetInt("PassedLevelsCount")));
    HelpFunctions::SetPassCountForLevel(sceneBuildName);
}

void EndScreenController::ShowLocation() const {
    if (locationTitle) locationTitle->text = LocationTitle(sceneBuildName);
    if (!locationPreviewImage) return;
    locationPreviewImage->sprite = LocationPreview(sceneBuildName);
    // Without a preview the whole object is hidden, so no empty frame remains.
    locationPreviewImage->Owner()->SetShown(locationPreviewImage->sprite != nullptr);
}

void EndScreenController::PlayJingle(Jingle jingle) const {
    // In the order of the Jingle values, which serve as the index: Win plays "win" in slot 5, Star
    // plays in 6 and Lootbox in 7. A new Jingle needs its sound at the same place here, or at()
    // throws.
    constexpr std::array sounds{"win", "star", "lootbox"};
    // Each has a slot of its own, above those that level rules use.
    constexpr int firstSlot = 5;
    const auto index = static_cast<int>(jingle);
    AppController::Instance->AudioManager()->PlaySpecificSound(sounds.at(index), firstSlot + index, 1, false);
}

void EndScreenController::HelpButton() {
    PlayClick();
    VraUtils::VraDebugOut("GameButtonsPanel : HelpButton");
    // The click is heard even when nothing opens. This is also the way ScoreAndStarsCalculation
    // starts the first teaching.
    if (!infoPanel || !lootboxFinished) return;
    KeyInputManager::Instance->ActivateDialog(infoPanel);
    infoPanel->Get<InfoPanelManager>()->StartTeaching();
}

void EndScreenController::OpenStand(const Ref<Object>& stand) {
    PlayClick();
    VraUtils::VraDebugOut("GameButtonsPanel : OpenStand");
    if (lootboxFinished) KeyInputManager::Instance->ActivateDialog(stand);
}

void EndScreenController::CloseStand(const Ref<Object>& stand) {
    // Unlike opening, closing does not depend on lootboxFinished, so an open stand can be closed
    // at any time.
    VraUtils::VraDebugOut("GameButtonsPanel : CloseStand");
    KeyInputManager::Instance->DeactivateDialog(stand, false);
}

void EndScreenController::NextCollection(const Ref<Object>& scrollContent) {
    // The object handed over by the scene must carry a StandCollection; it is used without a
    // check.
    scrollContent->Get<StandCollection>()->Next();
}

void EndScreenController::PreviousCollection(const Ref<Object>& scrollContent) {
    scrollContent->Get<StandCollection>()->Previous();
}

} // namespace fennow
