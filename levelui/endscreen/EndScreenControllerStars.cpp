// The win screen's score and stars, and the tip when the next location needs more of them.

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/config/TAGsManager.h"
#include "core/helpers/Config.h"
#include "core/helpers/Counts.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/PopupInfoBubbleManager.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/view/PanoramaScrollingManager.h"
#include "levelui/endscreen/EndScreenController.h"
#include "levelui/endscreen/InfoPanelManager.h"
#include "levelui/endscreen/PassScore.h"
#include "levelui/endscreen/Stars.h"
#include "levelui/endscreen/StarsCounterManager.h"

#include <fmt/core.h>

namespace fennow {
namespace {

constexpr float secondsPerTenth = 0.2f;
constexpr float secondsToOpen = 0.3f;
constexpr float tipSeconds = 10;
// Screens without a tip between two that show it, so it comes on every fourth screen that
// qualifies.
constexpr int screensBetweenTips = 3;

// A value that cannot be read from the config is logged and replaced by the built-in setting, so
// scoring goes on.
float StarsDifficulty() {
    try {
        return HelpFunctions::GetFloatConfig(TAGsManager::starsDifficulty);
    } catch (const std::exception& failure) {
        VraUtils::VraDebugError(failure.what());
        return GameSettings::starsDifficulty;
    }
}

LevelParameters ParametersOf(const std::string& location) {
    // An unknown location gets default parameters instead of failing. A BaseScore of -1 is only
    // logged here and is passed on to the scoring as it is.
    LevelParameters level = AppController::Instance->GetLevelParameters(location).value_or(LevelParameters{});
    if (level.BaseScore == -1) VraUtils::VraDebugOut("we have no LevelParameters for LevelName = " + location);
    VraUtils::VraDebugOut(fmt::format("baseScore = {}; baseTime =  {}", level.BaseScore, level.BaseTime));
    return level;
}

// Gathers all that ScorePass needs from the running game. The time comes from whichever mode is
// present, and the number of items only from the find mode; with neither mode, both keep their
// defaults.
Pass WonPass(const std::string& location, float passFactor) {
    const AppController& app = *AppController::Instance;
    Pass pass{.level = ParametersOf(location),
              .gameType = app.gameType,
              .panorama = static_cast<bool>(PanoramaScrollingManager::Instance),
              .points = app.ScoreValue(),
              .passCount = HelpFunctions::GetPassCountForLevel(location),
              .passFactor = passFactor,
              .difficulty = StarsDifficulty()};
    // The find mode is asked first, so a puzzle instance counts only when no find mode is running.
    if (const Ref<GameLogicFind> mode = GameLogicFind::Running()) {
        pass.items = mode->itemsToFind;
        pass.seconds = mode->timeSpend;
    } else if (GameLogicPuzzle::Instance) {
        // A location that is always a puzzle is opened without a choice of mode.
        pass.gameType = GameType::Puzzle;
        pass.seconds = GameLogicPuzzle::Instance->timeSpend;
    }
    return pass;
}

void LogPoints(const std::string& location, const PassScore& result) {
    VraUtils::VraDebugOut(fmt::format("timeSpend = {}; timeBonus =  {}", result.seconds, result.timeBonus));
    VraUtils::VraDebugOut(fmt::format("sceneScore = {}", result.score));
    LogEvent("EventLevelEnd", {{"LevelName", location},
                               {"LevelIndex", HelpFunctions::GetLocationIndex(location)},
                               {"ParameterScore", result.score},
                               {"TimeSpend", result.seconds}});
}

} // namespace

// The order matters: stars are granted before the tip asks whether the next location is short of
// them, and the teaching is started before the tip, which gives way to an open info panel.
void EndScreenController::ScoreAndStarsCalculation() {
    PlayJingle(Jingle::Win);
    const PassScore result = ScorePass(WonPass(sceneBuildName, AveragePassForLocation()));
    GrantStars(result.starCount, result.starGain);
    Prefs().Save();

    // The fraction is cut off, not rounded: 812.9 is shown as 812.
    score = TruncateToInt(result.score);
    scores->text = std::to_string(score);
    if (endscreenImage) endscreenImage->SetShown(result.byTime);
    // A score given for time is neither logged nor reported as a level end event here.
    if (!result.byTime) LogPoints(sceneBuildName, result);

    if (!InfoPanelManager::HasTaught()) HelpButton();
    GiveNextLevelTip();
}

float EndScreenController::AveragePassForLocation() const {
    // A setting below 1 truncates to 0 and counts as not set. A quarter of the location's item
    // count then takes its place, by integer division: 22 items give 5 passes.
    int passesToMax = TruncateToInt(GameSettings::roundToMax);
    if (passesToMax == 0) passesToMax = HelpFunctions::GetMaxPlayedItemsCountForLevel(sceneBuildName) / 4;
    return AveragePassFactor(HelpFunctions::GetPassCountForLevel(sceneBuildName), passesToMax);
}

void EndScreenController::GrantStars(int count, float gain) {
    if (GameSettings::useNewStarsLogic) {
        // Has to be read before the gain is stored, as it is where the animation starts. The end
        // is read back afterwards instead of being added up, so the row shows what was really
        // stored.
        const float before = HelpFunctions::GetStarsForLevel(sceneBuildName);
        HelpFunctions::SetStarsForLevel(sceneBuildName, gain);
        Start(NewStarsAnimation(before, HelpFunctions::GetStarsForLevel(sceneBuildName)));
    } else {
        // The older rating has no fractions: the whole count is added to the player's total and
        // also stored for the location.
        Prefs().SetInt("starsCount", Stepped(Prefs().GetInt("starsCount"), count));
        HelpFunctions::SetStarsForLevel(sceneBuildName, static_cast<float>(count));
        Start(StarsAnimation(count));
    }
}

void EndScreenController::ShowStars(int tenths) const {
    // Turns tenths into stars for both the text and the row: 17 is 1.7 stars.
    const float value = static_cast<float>(tenths) / 10;
    starsPercent->text = StarsAsPercent(value);
    FillStars(stars, value);
}

/// Counts in whole tenths, so that the row ends on exactly what is stored.
Routine EndScreenController::NewStarsAnimation(float startValue, float endValue) {
    const int earnedTenths = StarsInTenths(endValue);
    int tenths = StarsInTenths(startValue);
    ShowStars(tenths);
    // Going from 17 to 21 takes four steps, 0.8 seconds in all. If nothing was gained, the loop is
    // skipped and the row just shows its value.
    while (tenths < earnedTenths) {
        co_await Seconds(secondsPerTenth);
        ShowStars(++tenths);
        // Only a full star is celebrated. At 20 tenths the index is 20 / 10 - 1 = 1, the second
        // star; the scene must supply an image for every star that can be completed, or at()
        // throws.
        if (tenths % 10 != 0) continue;
        PlayJingle(Jingle::Star);
        const Ref<Animator> star = stars.at(static_cast<std::size_t>(tenths / 10 - 1))->Get<Animator>();
        if (star) star->SetTrigger("complete");
    }
}

Routine EndScreenController::StarsAnimation(int countStars) {
    const Ref<Image> picture = placeStar->Get<Image>();
    const std::vector<SpritePtr> ratings = {oneStar, twoStar, theerStar};
    // Each star takes a second: the picture stands, dims for the last quarter and returns with the
    // next rating. Two stars show oneStar and then twoStar. A count above three would run past the
    // list, and at() would throw.
    for (int count = 0; count < countStars; ++count) {
        co_await Seconds(0.75f);
        picture->color.a = 0.3f;
        co_await Seconds(0.25f);
        picture->color.a = 1;
        picture->sprite = ratings.at(static_cast<std::size_t>(count));
        PlayJingle(Jingle::Star);
        // The counter goes up by one call for each star, in step with the picture; a screen
        // without a counter is fine.
        if (const Ref<StarsCounterManager> counter = Owner()->GetBelow<StarsCounterManager>()) counter->AddNewStars();
    }
}

void EndScreenController::GiveNextLevelTip() {
    constexpr const char* countdownKey = "countBeforeShowStarsTip";
    // Leaving here also leaves the countdown as it is, so only screens where the next location
    // lacks stars use it up. After a teaching, GiveTipAfterTeaching takes over.
    if ((infoPanel && infoPanel->IsShown()) || !GameSettings::useNewStarsLogic ||
        !IsNextLocationShortOfStars(sceneBuildName))
        return;
    // Done on each such screen, whether or not the tip itself is due.
    DimNext();
    const int screensLeft = Prefs().GetInt(countdownKey);
    // A missing or zero counter shows the tip and is set to 3. The next three screens lower it to
    // 2, 1 and 0 without a tip, and the one after that shows it again.
    Prefs().SetInt(countdownKey, screensLeft > 0 ? screensLeft - 1 : screensBetweenTips);
    if (screensLeft <= 0) Start(ShowStarsTip());
}

void EndScreenController::GiveTipAfterTeaching() {
    constexpr const char* givenKey = "showWinscreenStarsTipOneTime";
    // The key is written only once the tip has been started, so a player who is not short of stars
    // after the teaching can still get it after a later one.
    if (!IsNextLocationShortOfStars(sceneBuildName) || Prefs().HasKey(givenKey)) return;
    DimNext();
    Start(ShowStarsTip());
    Prefs().SetInt(givenKey, 1);
}

void EndScreenController::DimNext() const {
    // Changes only the look of the button; it is not disabled here.
    if (const Ref<Object> next = Owner()->FindBelow("Next")) next->Get<Image>()->color.a = 0.5f;
}

Routine EndScreenController::ShowStarsTip() {
    // A bubble stays where it is put, so the stars must have come to rest.
    co_await Seconds(secondsToOpen);
    // The bubble hangs on the third star, so the scene must list at least three.
    AppController::Instance->CreatePopupBubble(stars.at(2)->Owner(), MissingStarsText(sceneBuildName),
                                               "GetMoreStarsBubble", tipSeconds, BubbleArrowPosition::centerTop,
                                               PopupInfoBubbleManager::templateSize, true);
}

} // namespace fennow
