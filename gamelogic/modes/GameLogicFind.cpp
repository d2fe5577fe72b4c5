// The set-up of a visit.
#include "gamelogic/modes/GameLogicFind.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/config/RemoteDefaults.h"
#include "core/config/TAGsManager.h"
#include "core/helpers/Config.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/items/BackCatcher.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "gamelogic/view/PanoramaScrollingManager.h"

#include <fmt/format.h>

namespace fennow {
namespace {

/// The number of this pass, from 1; nothing in the modes whose limits do not grow with the passes.
std::optional<int> PassNumber() {
    const std::string level = HelpFunctions::GetSceneName();
    const GameType type = AppController::Instance->gameType;
    // Without modes the passes are counted for the level as a whole, otherwise for the level and
    // game type together. There a negative count is treated as zero, so the result is at least 1.
    if (!GameSettings::haveModes) return HelpFunctions::GetPassCountForLevel(level) + 1;
    if (type == GameType::Pair || type == GameType::Puzzle) return std::nullopt;
    return std::max(HelpFunctions::GetPassCountForLevel(level, type), 0) + 1;
}

// Without modes this is false even when the game type matches.
bool PlaysMode(GameType type) {
    return GameSettings::haveModes && AppController::Instance->gameType == type;
}

} // namespace

void GameLogicFind::Describe(Schema<GameLogicFind>& schema) {
    schema.Field("initOnStart", &GameLogicFind::initOnStart);
    schema.Field("nonselectedItems", &GameLogicFind::nonselectedItems);
    schema.Field("allActiveItems", &GameLogicFind::allActiveItems);
    schema.Field("routeItems", &GameLogicFind::routeItems);
    schema.Field("activatedItems", &GameLogicFind::activatedItems);
    schema.Field("needItems", &GameLogicFind::needItems);
    schema.Field("firstElements", &GameLogicFind::firstElements);
    schema.Field("secondElements", &GameLogicFind::secondElements);
    schema.Field("thirdElements", &GameLogicFind::thirdElements);
    schema.Field("fourthElements", &GameLogicFind::fourthElements);
    schema.Field("exclusiveGroups", &GameLogicFind::exclusiveGroups);
    schema.Field("lookAlikes", &GameLogicFind::lookAlikes);
    schema.Field("rects", &GameLogicFind::rects);
    schema.Field("currentRect", &GameLogicFind::currentRect);
    schema.Field("levelSize", &GameLogicFind::levelSize);
    schema.Field("adjustMaxItemsToFind", &GameLogicFind::adjustMaxItemsToFind);
    schema.Field("skipable", &GameLogicFind::skipable);
    schema.Field("score", &GameLogicFind::score);
    schema.Field("multi", &GameLogicFind::multi);
    schema.Field("timerBar", &GameLogicFind::timerBar);
    schema.Field("scope", &GameLogicFind::scope);
    schema.Field("TextPanel", &GameLogicFind::TextPanel);
    schema.Field("black", &GameLogicFind::black);
}

Ref<GameLogicFind> GameLogicFind::Running() {
    if (Instance) return Instance;
    if (GameLogicFindPair::Instance) return GameLogicFindPair::Instance;
    return GameLogicDifference::Instance;
}

void GameLogicFind::OnCreate() {
    // A disabled mode must not register itself, or Running() would return it ahead of the mode
    // that plays.
    if (!IsEnabled()) return;
    Instance = this;
    PrepareVisit();
    // The first list that is not empty wins: the level's own, then the one for the silhouette or
    // night mode, then the general one. itemCountKey stays empty for the level's own list, and
    // ItemsForPass relies on that.
    const auto unlessSet = [this](const char* key) {
        if (!adjustMaxItemsToFind.empty()) return;
        adjustMaxItemsToFind = RemoteThresholds(key);
        if (!adjustMaxItemsToFind.empty()) itemCountKey = key;
    };
    if (PlaysMode(GameType::FindObjectByImage)) unlessSet(TAGsManager::adjustMaxItemsToFind_Silhouettes);
    if (PlaysMode(GameType::DarkMode)) unlessSet(TAGsManager::adjustMaxItemsToFind_Night);
    unlessSet(TAGsManager::adjustMaxItemsToFind);
}

void GameLogicFind::PrepareVisit() {
    // The score bar is found as the parent of the score text's object, so the text must sit
    // directly inside it.
    holder = score->Owner()->Parent();
    if (rects.empty()) currentRect = Bounds::Between({}, levelSize);
}

void GameLogicFind::OnStart() {
    // Without initOnStart the choice of items waits until InitGameLogic is called from elsewhere,
    // while the background taps are set up in either case.
    if (initOnStart) InitGameLogic();
    InitCatcher();
    isPanorama = static_cast<bool>(PanoramaScrollingManager::Instance);
    dimming = HelpFunctions::GetBoolConfig(TAGsManager::dimmingByVisibility);
}

// With "2:6,4:9", pass 1 gives 0, passes 2 and 3 give 6, and pass 4 and later give 9.
int GameLogicFind::GetValueForPass(int pass, const std::string& table) {
    return HelpFunctions::ValueAtThreshold(HelpFunctions::ParsePairs(table), pass);
}

std::string GameLogicFind::RemoteThresholds(const std::string& key) {
    try {
        // The list is parsed here just to test it: a malformed one throws and is replaced, while
        // one without entries comes back as an empty string, which callers take as not set.
        return HelpFunctions::GetPairsConfig(key).empty() ? "" : HelpFunctions::GetStringConfig(key);
    } catch (const std::exception& failure) {
        VraUtils::VraDebugError(failure.what());
        // This lookup throws for an unknown key, so each key passed in needs a built-in entry.
        return BuiltInRemoteDefaults().at(key);
    }
}

void GameLogicFind::InitGameLogic() {
    VraUtils::VraDebugOut("GameLogicFind : InitGameLogicFind()");
    if (logicInitialized) return TaskPanel()->ArrangeWords();
    // The limits must be read before the items are chosen, because the choice works with
    // itemsToFind and the limit on other items.
    ReadLimits();
    SetUpCountdown();
    logicInitialized = true;
    // With the standard logic cancelled, the route supplies the items instead, and clicks are
    // ignored once it is set up.
    if (!cancelStandardLogic) return CreateSelectedItemsList();
    AddItemsForRoute();
    RemoveInactiveItems();
    HelpFunctions::IgnoreClicking(true);
}

void GameLogicFind::ReadLimits() {
    // A level without parameters ends here with an exception.
    const LevelParameters level = AppController::Instance->GetLevelParameters(HelpFunctions::GetSceneName()).value();
    itemsToFind = level.ItemsToFind;
    drawInactive = level.DrawInactive;
    drawInactiveLimit = level.DrawInactiveLimit;
    const std::optional<int> pass = PassNumber();
    // Pairs and puzzles keep the numbers from the level's parameters, as there is no pass to look
    // up.
    if (!pass) return;
    if (!adjustMaxItemsToFind.empty()) itemsToFind = ItemsForPass(*pass);
    // A positive limit in the level's parameters takes precedence over the remote lists.
    if (drawInactiveLimit > 0) return;
    const char* key = TAGsManager::adjustInactiveLimit;
    std::string limits;
    if (PlaysMode(GameType::Difference)) {
        limits = RemoteThresholds(TAGsManager::adjustInactiveLimit_Differences);
        // The key has to name the list in use, because InactiveLimitForPass reports it and takes
        // the built-in replacement from it.
        if (!limits.empty()) key = TAGsManager::adjustInactiveLimit_Differences;
    }
    if (limits.empty()) limits = RemoteThresholds(key);
    // If both lists are empty, the limit from the level's parameters stands.
    if (!limits.empty()) drawInactiveLimit = InactiveLimitForPass(*pass, key, limits);
}

// A negative limit would hide every item that is not asked for.
int GameLogicFind::InactiveLimitForPass(int pass, const char* key, const std::string& limits) {
    const int limit = GetValueForPass(pass, limits);
    // Zero is accepted as a limit. With "1:10,3:-1", pass 2 gets 10, but pass 3 yields -1 and goes
    // on to the built-in list.
    if (limit >= 0) return limit;
    const std::string builtIn = BuiltInRemoteDefaults().at(key);
    VraUtils::VraDebugError(fmt::format(
        R"(The remote value {} "{}" gives pass {} a limit of {} other items; the built-in "{}" counts instead)", key,
        limits, pass, limit, builtIn));
    return GetValueForPass(pass, builtIn);
}

// A pass with nothing to find would never end.
int GameLogicFind::ItemsForPass(int pass) {
    const int items = GetValueForPass(pass, adjustMaxItemsToFind);
    // Zero comes not only from a written zero but also from a pass before the first threshold:
    // "3:8" gives nothing for pass 1, so the built-in list decides.
    if (items > 0) return items;
    // A list set by the level has no remote key, so the general built-in list stands in for it.
    const std::string key = itemCountKey.empty() ? TAGsManager::adjustMaxItemsToFind : itemCountKey;
    const std::string builtIn = BuiltInRemoteDefaults().at(key);
    VraUtils::VraDebugError(fmt::format(R"({} {} "{}" gives pass {} nothing to find; the built-in "{}" counts instead)",
                                        itemCountKey.empty() ? "The level's" : "The remote value", key,
                                        adjustMaxItemsToFind, pass, builtIn));
    return GetValueForPass(pass, builtIn);
}

void GameLogicFind::InitCatcher() {
    for (const Ref<Object>& item : FindAllByTag("Items")) {
        const Ref<Object> background = item->Parent();
        // Items often share a parent. The first one gives it a button and the others then skip it,
        // so a tap is not handled twice; a background that already has a button keeps it
        // unchanged.
        if (!background || background->Get<Button>()) continue;
        const Ref<Button> button = background->Add<Button>();
        button->showsState = false;
        button->onClick.Subscribe(background->Add<BackCatcher>().Get(), &BackCatcher::OnBackgroundTap);
    }
}

// The names come from the choice of items, so this must follow it; before that the list may still
// be empty.
void GameLogicFind::SavePlayedItemsToPrefs() const {
    HelpFunctions::SetPlayedItemsForLevel(HelpFunctions::GetSceneName(), playedItemsNames);
}

} // namespace fennow
