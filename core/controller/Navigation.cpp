#include "core/controller/Navigation.h"

#include "core/AdvertState.h"
#include "core/AppController.h"
#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Config.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "gamelogic/rules/GamePlayManager.h"

namespace fennow {
namespace {

using namespace HelpFunctions;

constexpr const char* lastDialogName = "LastDialog";

bool IsLastDialogWanted() {
    return GetBoolConfig(TAGsManager::showPromo) && GetBoolConfig(TAGsManager::showFinalCrossPromo) &&
           !Prefs().HasKey(SaveKeys::lastDialogShown) && !Find(lastDialogName);
}

/// Some builds also use the load screen to pass the time before a level, or to tell that level's story. The final
/// story is marked as told as soon as it begins; a load screen whose mark has been wiped with the save tells nothing
/// that a move away from it would end.
bool IsTellingFinalStory(const Navigation& navigation) {
    if (!IsLoadingScreen() || navigation.showLoadscreen) return false;
    return Prefs().HasKey(SaveKeys::finalScriptShown);
}

/// Nothing when the level leaves the choice to the game map.
std::optional<bool> GetSkipMapForLevel(const std::string& levelName) {
    const std::string setting = LoadLevelXml(levelName).First("scene").AttributeOr("skip_map");
    if (setting == "no" || setting == "false") return false;
    if (setting == "yes" || setting == "true") return true;
    return std::nullopt;
}

} // namespace

void Navigation::MoveToLevel(int levelNum, bool tryToShowAds, const std::string& levelName, bool skipPromo) {
    if (hasRoute && !levelName.empty()) levelNum = GetLocationIndex(levelName) + firstLocationSceneIndex;
    if (loadSceneInProgress) return;

    const Ref<AdvertState> ads = AppController::Instance->adsManager;
    if (ads) ads->CleanUpBanner(false);
    if (GamePlayManager::Instance) GamePlayManager::Instance->StopRoutines();
    // The final story has music of its own, whichever location it stands in for.
    SwitchMusic(LeadsToFinalStory(levelNum) ? GetSceneIndex(loadScreenSceneName) : levelNum);
    levelToLoad = levelNum;

    const bool afterFinalStory = IsTellingFinalStory(*this);
    if (afterFinalStory && !skipPromo && IsLastDialogWanted()) return OpenLastDialog();

    loadSceneInProgress = true;
    needShowAdsOnLoadingScreen = tryToShowAds && GameSettings::showAdsOnLoadingScreen;
    if (tryToShowAds && !needShowAdsOnLoadingScreen && ads) {
        ads->VraShowInterstitial(true);
        return;
    }
    if (afterFinalStory) Prefs().SetInt(SaveKeys::lastDialogShown, 1);
    Start(SafeApplicationLoadLevel(levelNum));
}

void Navigation::OpenLastDialog() {
    Prefs().SetInt(SaveKeys::lastDialogShown, 1);
    KeyInputManager::Instance->ActivateDialog(MakeDialog(hintBonusDialogTemplate, lastDialogName));
    LogEvent("OpenLastDialog", {{"LevelName", GetSceneName()}, {"LevelIndex", GetLocationIndex()}});
}

void Navigation::HelperCallbackLoadLevel() {
    VraUtils::VraDebugOut("AppCtrl: helperCallbackLoadLevel" + std::to_string(levelToLoad));
    Start(SafeApplicationLoadLevel(levelToLoad));
}

bool Navigation::IsSkipMap() const {
    if (IsPreMenu()) return IsSkipMapAtLaunch();
    return !forceLoadMap && GetSkipMapForLevel(GetSceneName()).value_or(isSkipMap);
}

bool Navigation::IsSkipMapAtLaunch() const {
    if (hasRoute && currentStepIndex == 0 && GetBoolConfig(TAGsManager::skipMapOnLaunch)) return true;
    return !forceLoadMap && GetSkipMapForLevel(preMenuSceneName).value_or(isSkipMap);
}

bool Navigation::CheckOnRoute() {
    const Route* point = GetRouteByStep(CurrentStep());
    if (!point || (GameSettings::haveModes && gameType != GameType::FindObject)) return false;
    return point->location == (GameSettings::showPrescriptBeforeScene
                                   ? GetLevelNameByIndex(levelToLoad - firstLocationSceneIndex)
                                   : GetSceneName());
}

} // namespace fennow
