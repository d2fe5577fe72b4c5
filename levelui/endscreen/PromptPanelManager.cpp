/*
 * Picks one offer for the panel and carries it out when the button is pressed. The setup tries
 * rating, another game and an untried mode in that order, and the first that applies fills the
 * panel through Show; replaying is what remains. Show also records the type, which
 * PressPromptButton later switches on, while currentPromoID and currentMode hold what that offer
 * needs. Following a rating or store offer runs the setup again, so the panel moves on to another
 * offer.
 */
#include "levelui/endscreen/PromptPanelManager.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/config/TAGsManager.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Config.h"
#include "core/helpers/Device.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/helpers/StoreLinks.h"
#include "core/ui/AudioManager.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelui/LevelExits.h"
#include "levelui/LocationPreview.h"
#include "levelui/endscreen/EndScreenController.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "services/Promotion.h"

namespace fennow {
namespace {

constexpr int screensBetweenRateOffers = 5;
constexpr int crossPromoPercent = 36;
/// The cover of a game that has none of its own.
constexpr std::size_t defaultCover = 3;

/// Whether the route has come further than a remote value says. One that is no number switches its offer off.
bool IsRouteBeyond(std::string_view key) {
    try {
        // The step must be greater than the value: with 10 configured, step 10 is still too early
        // and step 11 passes.
        return AppController::Instance->CurrentStepIndex() > HelpFunctions::GetIntConfig(key);
    } catch (const std::exception& failure) {
        VraUtils::VraDebugError(failure.what());
        return false;
    }
}

// Untried means no pass of this location in the mode, which must also be among the available
// types.
bool IsUntried(GameType mode) {
    return HelpFunctions::GetPassCountForLevel(HelpFunctions::GetSceneName(), mode) < 1 &&
           std::ranges::count(GameSettings::availableTypes, mode) > 0;
}

} // namespace

void PromptPanelManager::Describe(Schema<PromptPanelManager>& schema) {
    using Self = PromptPanelManager;
    schema.Field("promptImage", &Self::promptImage);
    schema.Field("titleText", &Self::titleText);
    schema.Field("descriptionText", &Self::descriptionText);
    schema.Field("buttonText", &Self::buttonText);
    schema.Field("locationImage", &Self::locationImage);
    schema.Field("rateSprite", &Self::rateSprite);
    schema.Field("contourModeSprite", &Self::contourModeSprite);
    schema.Field("differenceModeSprite", &Self::differenceModeSprite);
    schema.Field("darkModeSprite", &Self::darkModeSprite);
    schema.Field("puzzleModeSprite", &Self::puzzleModeSprite);
    schema.Field("crossPromoIDs", &Self::crossPromoIDs);
    schema.Field("crossPromoImages", &Self::crossPromoImages);
    schema.Handler("PressPromptButton", &Self::PressPromptButton);
}

void PromptPanelManager::OnStart() {
    SetupPromptPanel();
}

// The order is the priority. Evaluation stops at the first offer that returns true, so later ones
// neither roll dice nor overwrite what the shown offer has stored.
void PromptPanelManager::SetupPromptPanel() {
    if (!OfferRating() && !OfferOtherGame() && !OfferMode()) OfferReplay();
}

bool PromptPanelManager::OfferRating() {
    constexpr const char* counterKey = "scenesBetweenReviewPrompt";
    if (AppController::Instance->PlayerRatedGame() != 0 || !IsRouteBeyond(TAGsManager::sceneToReviewPrompt))
        return false;
    // With nothing stored yet the default makes the offer due at once. Showing it stores 0, and
    // the next five setups that get this far count up to 5, so the sixth offers again.
    const int screens = Prefs().GetInt(counterKey, screensBetweenRateOffers);
    const bool due = screens >= screensBetweenRateOffers;
    // Written in both cases, so the counter also moves on setups that end with another offer. It
    // stands still once the player has rated or while the route is too short.
    Prefs().SetInt(counterKey, due ? 0 : screens + 1);
    if (due)
        Show(PromptType::Rate, rateSprite, "DidYouLikeApp", LanguageController::GetString("RateText"), "prompt_rate");
    return due;
}

bool PromptPanelManager::OfferOtherGame() {
    if (crossPromoShown || !IsRouteBeyond(TAGsManager::activeCrossPromoAfter)) return false;
    // Rolled anew for each setup that gets here; a roll of 36 or more leaves the place to the next
    // offer.
    if (Dice().Int(0, 100) >= crossPromoPercent) return false;
    currentPromoID = HelpFunctions::GetGameForCrossPromo();
    if (currentPromoID.empty()) return false;
    Show(PromptType::CrossPromo, PromoPicture(), HelpFunctions::GetCurrentGameName(currentPromoID),
         LanguageController::GetString("more_games_waiting"), "prompt_store");
    return true;
}

SpritePtr PromptPanelManager::PromoPicture() const {
    const CrossPromoGame* game = AppController::Instance->TAGsManager()->GetCrossPromoGame(currentPromoID);
    // The sprite of the game's own entry goes first. Without one, the position in crossPromoIDs
    // selects the built-in cover.
    if (game && game->GalleryCrosspromoSprite) return game->GalleryCrosspromoSprite;
    const auto known = std::ranges::find(crossPromoIDs, currentPromoID);
    const std::size_t index =
        known == crossPromoIDs.end() ? defaultCover : static_cast<std::size_t>(known - crossPromoIDs.begin());
    // An index past the end throws here, so crossPromoImages needs an entry for each ID and at
    // least four in all for the default cover.
    return HelpFunctions::LoadAsset<SpritePtr>(crossPromoImages.at(index));
}

bool PromptPanelManager::OfferMode() {
    struct Offer {
        GameType mode;
        SpritePtr picture;
        const char* title;
        const char* description;
    };
    std::vector<Offer> offers{
        {GameType::Difference, differenceModeSprite, "Differences", "Find all Differences"},
        {GameType::Puzzle, puzzleModeSprite, "Puzzle", "Solve the puzzle"},
        {GameType::DarkMode, darkModeSprite, "Night", "Find objects in a dark environment"},
        {GameType::FindObjectByImage, contourModeSprite, "Silhouettes", "Find objects by silhouette"},
    };
    // Leaves the modes that are still new here, so the pick below is random among those alone and
    // must not run on an empty list.
    std::erase_if(offers, [](const Offer& offer) { return !IsUntried(offer.mode); });
    if (offers.empty() || !GameSettings::haveModes || IsPuzzleLocation(HelpFunctions::GetSceneName())) return false;

    const Offer& offer = Dice().Pick(offers);
    // Kept for the button press, since the list of offers is gone by then.
    currentMode = offer.mode;
    Show(PromptType::Mode, offer.picture, offer.title,
         LanguageController::GetString("Try something new!") + " " + LanguageController::GetString(offer.description),
         "prompt_try");
    return true;
}

void PromptPanelManager::OfferReplay() {
    Show(PromptType::None, nullptr, "", "", "prompt_replay");
    // Without a preview the image keeps the sprite it already has.
    if (const SpritePtr preview = LocationPreview(HelpFunctions::GetSceneName())) locationImage->sprite = preview;
}

// Title and button come as keys and are translated here. The description comes ready to show,
// because OfferMode joins it from two translations.
void PromptPanelManager::Show(PromptType offer, const SpritePtr& picture, const std::string& titleKey,
                              const std::string& description, const std::string& buttonKey) {
    type = offer;
    promptImage->sprite = picture;
    titleText->text = LanguageController::GetString(titleKey);
    descriptionText->text = description;
    buttonText->text = LanguageController::GetString(buttonKey);

    // The panel has two faces: picture, title and description for an offer, or the location image
    // for a replay. The image is switched through its parent.
    const bool replays = offer == PromptType::None;
    for (const Ref<Object>& part : {promptImage->Owner(), titleText->Owner(), descriptionText->Owner()})
        part->SetShown(!replays);
    locationImage->Owner()->Parent()->SetShown(replays);
}

void PromptPanelManager::PressPromptButton() {
    PlayClick();
    switch (type) {
    case PromptType::Rate: return OpenRatingPage();
    case PromptType::CrossPromo: return OpenStorePage();
    case PromptType::Mode:
        // The press is ignored while the end screen still has a reveal pending; the offer stays
        // and can be pressed again.
        if (!EndScreenController::IsRevealPending()) ChooseModeInLevel(HelpFunctions::GetSceneName(), currentMode);
        return;
    case PromptType::None:
        if (GameButtonsPanel::Instance) GameButtonsPanel::Instance->Replay();
        return;
    }
}

void PromptPanelManager::OpenRatingPage() {
    // If the link does not open, the player is not marked as having rated and the panel keeps its
    // offer.
    if (!HelpFunctions::OpenStoreLink(HelpFunctions::GetRateURL())) return;
    AppController::Instance->SetPlayerRatedGame(1);
    LogEvent("RatePrompt");
    // Runs after the rated mark is set, or the rating could be considered again.
    SetupPromptPanel();
}

void PromptPanelManager::OpenStorePage() {
    // Must be set before the setup below. It makes OfferOtherGame return before it draws a new
    // game, so currentPromoID still names the pressed one when the link is opened.
    crossPromoShown = true;
    SetupPromptPanel();
    if (!HelpFunctions::HaveInternetConnection()) {
        VraUtils::VraDebugError("HintBonusPanelManager : Network Not Reachable");
        return AppController::Instance->DisplayDialog("Error", "No Internet connection!");
    }
    // The download record and the event are kept for links that did open. By now the panel has
    // moved on, so a failed link does not bring the offer back.
    if (!HelpFunctions::OpenStoreLink(HelpFunctions::GetPromoURLByID(currentPromoID))) return;
    HelpFunctions::RecordDownloadedGame(currentPromoID);
    LogEvent("ClickInNewPromo", {{"GameID", currentPromoID}});
}

} // namespace fennow
