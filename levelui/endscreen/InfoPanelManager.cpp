#include "levelui/endscreen/InfoPanelManager.h"

#include "core/VraUtils.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "levelui/Bubbles.h"
#include "levelui/endscreen/EndScreenController.h"
#include "menus/stands/StandRowManager.h"

namespace fennow {
namespace {

constexpr const char* taughtKey = "endscreenInfoPanelShown";
constexpr float secondsBetweenBubbles = 0.3f;

/// A reward in the win screen's row of the location being played.
Ref<Object> RewardInLine(const Object& winScreen, int index) {
    const Ref<Object> line = winScreen.FindBelow("StandInLinePanel");
    if (!line) return {};
    for (const Ref<StandRowManager>& row : line->GetAllBelow<StandRowManager>())
        if (row->levelName == HelpFunctions::GetSceneName() && index < row->Owner()->ChildCount())
            return row->Owner()->Child(index);
    return {};
}

} // namespace

bool InfoPanelManager::HasTaught() {
    return Prefs().HasKey(taughtKey);
}

void InfoPanelManager::GetButtonRefs() {
    const Object& screen = *Owner()->Parent();
    const Ref<Object> scorePanel = screen.FindBelow("ScorePanel");
    lessons = {
        {scorePanel ? scorePanel : screen.FindBelow("ScoreText"), "winscreen_help_score", "ScoreInfo"},
        {screen.FindBelow("Replay"), "winscreen_help_replay", "ReplayInfo"},
        {screen.FindBelow("Next"), "winscreen_help_nextlevel", "NextInfo"},
        {screen.FindBelow("HelpButton"), "winscreen_help_helpagain", "InfoInfo"},
        {RewardInLine(screen, 0), "winscreen_help_gotreward", "FirstAchievementInfo"},
        {RewardInLine(screen, 1), "winscreen_help_unlockreward", "SecondAchievementInfo"},
    };
    std::erase_if(lessons, [](const Lesson& lesson) { return !lesson.target; });
}

void InfoPanelManager::StartTeaching() {
    VraUtils::VraDebugWarning("InfoPanelManager : StartTeaching");
    GetButtonRefs();
    bubbleIndex = 0;
    Start(lessons.empty() ? ClosePanel() : OpenBubble());
}

void InfoPanelManager::NextBubble() {
    if (animationInProcess) return;
    ++bubbleIndex;
    Start(bubbleIndex < lessons.size() ? OpenBubble() : ClosePanel());
}

Routine InfoPanelManager::OpenBubble() {
    VraUtils::VraDebugWarning("Teaching: Open Bubble: " + std::to_string(bubbleIndex));
    animationInProcess = true;
    co_await Seconds(secondsBetweenBubbles);
    // Cleared first, so that the teaching goes on past a bubble that fails.
    animationInProcess = false;
    CloseTutorialBubble(bubble);
    const Lesson& lesson = lessons.at(bubbleIndex);
    bubble = ShowTutorialBubble(lesson.target, lesson.textKey, lesson.bubbleName);
}

Routine InfoPanelManager::ClosePanel() {
    animationInProcess = true;
    co_await Seconds(secondsBetweenBubbles);
    animationInProcess = false;
    CloseTutorialBubble(bubble);
    VraUtils::VraDebugWarning("InfoPanelManager : Finish Teaching");
    KeyInputManager::Instance->CloseActiveDialog(true);
    Prefs().SetInt(taughtKey, 1);
    EndScreenController::Instance->GiveTipAfterTeaching();
}

void InfoPanelManager::OnDisable() {
    CloseTutorialBubble(bubble);
    Owner()->Hide();
}

} // namespace fennow
