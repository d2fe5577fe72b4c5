/*
 * Runs the dialog that offers another of the games for download, with or without a hint as reward.
 * OnStart picks the game first, since icon, log entry and store link all depend on its id, and
 * then the bonus, which decides the description. The download button opens the store page and
 * records the reward, then closes the dialog the same way as a refusal. At an end screen closing
 * moves on to the next level; elsewhere it only dismisses, except on the loading screen, which
 * goes to the menu.
 */
#include "services/HintBonusPanelManager.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/config/TAGsManager.h"
#include "core/helpers/Config.h"
#include "core/helpers/Device.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/helpers/StoreLinks.h"
#include "core/ui/Captions.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "services/Promotion.h"

namespace fennow {
namespace {

constexpr const char* noBonus = "None";
constexpr const char* instantHintBonus = "instant_hint";
constexpr const char* photoHintBonus = "photo_hint";

// OnStart looks the text up by bonus. A bonus without an entry here, such as the empty one, leaves
// the caption as it was.
constexpr std::pair<std::string_view, std::string_view> descriptions[] = {
    {noBonus, "Have you enjoyed the game? Do not leave us! Download our new hit and have fun"},
    {instantHintBonus, "Just now! Download our new hit and get Instant Hint as a reward"},
    {photoHintBonus, "Just now! Download our new hit and get 10 x Preview Hints as a reward"},
};

bool IsThisLocation(std::string_view remoteKey) {
    // The setting holds a single number counted from 1, so index 4 matches "5" or " 5 ".
    return Trim(HelpFunctions::GetStringConfig(remoteKey)) == std::to_string(HelpFunctions::GetLocationIndex() + 1);
}

} // namespace

void HintBonusPanelManager::Describe(Schema<HintBonusPanelManager>& schema) {
    schema.Field("titleText", &HintBonusPanelManager::titleText);
    schema.Field("description1Text", &HintBonusPanelManager::description1Text);
    schema.Field("iconImage", &HintBonusPanelManager::iconImage);
    schema.Field("iconSprites", &HintBonusPanelManager::iconSprites);
    schema.Field("defaultSprite", &HintBonusPanelManager::defaultSprite);
    schema.Field("showInstantHintBonusDialog", &HintBonusPanelManager::showInstantHintBonusDialog);
    schema.Field("showPhotoHintBonusDialog", &HintBonusPanelManager::showPhotoHintBonusDialog);
    schema.Handler("DownloadButton", &HintBonusPanelManager::DownloadButton);
    schema.Handler("NoButton", &HintBonusPanelManager::NoButton);
    schema.Handler("CloseButton", &HintBonusPanelManager::CloseButton);
}

void HintBonusPanelManager::OnStart() {
    // Decides once, at the start, how Dismiss will close the dialog.
    isEndscreenDialog = static_cast<bool>(Find("EndScreen"));
    currentPromoID = HelpFunctions::GetGameForCrossPromo();
    // Needs currentPromoID, so it must come after the line above.
    SetupPromoGraphics();
    if (currentPromoID.empty()) Dismiss();

    itemID = ChooseBonus();
    for (const auto& [bonus, description] : descriptions)
        if (bonus == itemID) SetCaption(description1Text, description);
    titleText->Get<Text>()->text =
        ReplaceAll(LanguageController::GetString("more_games_get"), "Tollimar", "<color=#201905>Tollimar</color>");
    // The index logged here counts from 0, unlike the numbers in the remote settings.
    LogEvent("EventLevelEnd", {{"LevelName", HelpFunctions::GetSceneName()},
                               {"LevelIndex", HelpFunctions::GetLocationIndex()},
                               {"BonusType", itemID},
                               {"GameID", currentPromoID}});
}

std::string HintBonusPanelManager::ChooseBonus() const {
    // The order is the priority: the two flags win over everything, then the loading screen or a
    // game with modes rules out a bonus, and only then do the configured locations count. If both
    // settings name this location, the instant hint wins.
    if (showInstantHintBonusDialog) return instantHintBonus;
    if (showPhotoHintBonusDialog) return photoHintBonus;
    if (HelpFunctions::IsLoadingScreen() || GameSettings::haveModes) return noBonus;
    if (IsThisLocation(TAGsManager::feature_ScenesWithHintDialog)) return instantHintBonus;
    if (IsThisLocation(TAGsManager::feature_ScenesWithPhotoHintDialog)) return photoHintBonus;
    return "";
}

void HintBonusPanelManager::SetupPromoGraphics() const {
    SpritePtr& icon = iconImage->Get<Image>()->sprite;
    const CrossPromoGame* record = AppController::Instance->TAGsManager()->GetCrossPromoGame(currentPromoID);
    const std::optional<std::size_t> index = HelpFunctions::GetCatalogueIndex(currentPromoID);
    // A loaded picture for the game comes first, then the built-in one by catalogue index. The
    // default is for games outside the catalogue; an index beyond iconSprites leaves the present
    // icon.
    if (record && record->GalleryCrosspromoSprite)
        icon = record->GalleryCrosspromoSprite;
    else if (!index)
        icon = defaultSprite;
    else if (*index < iconSprites.size())
        icon = iconSprites[*index];
}

void HintBonusPanelManager::DownloadButton() {
    // Asked once and kept, so the store page and the alert cannot both come up.
    const bool online = HelpFunctions::HaveInternetConnection();
    if (online) OpenStorePage();
    // The alert opens last, so that it is the dialog that has the keys.
    Dismiss();
    if (online) return;
    VraUtils::VraDebugError("HintBonusPanelManager : Network Not Reachable");
    AppController::Instance->DisplayDialog("Error", "No Internet connection!");
}

void HintBonusPanelManager::OpenStorePage() const {
    // If the link does not open, there is no reward, no record and no log entry.
    if (!HelpFunctions::OpenStoreLink(HelpFunctions::GetPromoURLByID(currentPromoID))) return;
    // The buttons panel may be absent, so it is tested before its timer is stopped.
    if (itemID == instantHintBonus && GameButtonsPanel::Instance) GameButtonsPanel::Instance->DeactivateTimer();
    // Only offers that carry a bonus record the game as downloaded.
    if (itemID == instantHintBonus || itemID == photoHintBonus) HelpFunctions::RecordDownloadedGame(currentPromoID);
    LogEvent("ClickInNewPromo", {{"GameID", currentPromoID}});
}

void HintBonusPanelManager::Dismiss() {
    if (isEndscreenDialog)
        NoButton();
    else
        CloseButton();
}

void HintBonusPanelManager::NoButton() {
    // Goes to the level that was already chosen in levelToLoad.
    AppController::Instance->MoveToLevel(AppController::Instance->levelToLoad);
    KeyInputManager::Instance->DeactivateDialog(Owner(), true);
}

void HintBonusPanelManager::CloseButton() {
    // The flag is set by the first press on the loading screen, so pressing again does not load
    // the menu twice. Elsewhere the flag is not touched, as the screen is tested first.
    if (HelpFunctions::IsLoadingScreen() && !std::exchange(loadSceneInProgress, true)) Scenes().Load(menuSceneIndex);
    KeyInputManager::Instance->DeactivateDialog(Owner(), true);
}

} // namespace fennow
