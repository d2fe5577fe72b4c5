#include "levelui/endscreen/InfoPanelManager.h"

#include "core/VraUtils.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/PopupInfoBubbleManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "levelui/Bubbles.h"
#include "levelui/endscreen/EndScreenController.h"
#include "menus/stands/StandRowManager.h"

#include <algorithm>

namespace fennow {
namespace {

constexpr const char* taughtKey = "endscreenInfoPanelShown";
constexpr float secondsBetweenBubbles = 0.3f;
/// How far from the middle of its target's side a bubble's arrow may move, as a share of the target's height.
constexpr float maxArrowShift = 0.4f;

/// A reward in the win screen's row of the location being played.
Ref<Object> RewardInLine(const Object& winScreen, int index) {
    const Ref<Object> line = winScreen.FindBelow("StandInLinePanel");
    if (!line) return {};
    for (const Ref<StandRowManager>& row : line->GetAllBelow<StandRowManager>())
        if (row->levelName == HelpFunctions::GetSceneName() && index < row->Owner()->ChildCount())
            return row->Owner()->Child(index);
    return {};
}

/// Moves a bubble that stands beside its target clear of the row of rewards: up when the target is above the row, down
/// when it is below, as far as the bubble's arrow still points at the target's side.
void KeepClearOfRewards(Object& bubble, const Object& target, const Object& screen) {
    const Ref<Object> row = screen.FindBelow("StandInLinePanel");
    if (!row) return;
    const Rectangle& canvas = bubble.Parent()->Rect();
    const auto local = [&](const Object& object) {
        const Bounds bounds = object.Rect().WorldBounds();
        return std::pair(canvas.ToLocal(bounds.Min()).y, canvas.ToLocal(bounds.Max()).y);
    };
    Rectangle& rect = bubble.Rect();
    const float scale = bubble.Get<PopupInfoBubbleManager>()->localScale;
    const float bottom = rect.LocalPosition().y - rect.Pivot().y * rect.Size().y * scale;
    const float top = bottom + rect.Size().y * scale;
    const auto [rowBottom, rowTop] = local(*row);
    const auto [targetBottom, targetTop] = local(target);
    const float most = (targetTop - targetBottom) * maxArrowShift;
    const bool above = targetBottom + targetTop > rowBottom + rowTop;
    const float shift = above ? std::clamp(rowTop - bottom, 0.f, most) : -std::clamp(top - rowBottom, 0.f, most);
    rect.SetLocalPosition(rect.LocalPosition() + Vec2{0, shift});
}

} // namespace

void InfoPanelManager::Describe(Schema<InfoPanelManager>& schema) {
    schema.Field("skipBubble", &InfoPanelManager::skipBubble);
}

bool InfoPanelManager::HasTaught() {
    return Prefs().HasKey(taughtKey);
}

void InfoPanelManager::GetButtonRefs() {
    const Object& screen = *Owner()->Parent();
    const Ref<Object> scorePanel = screen.FindBelow("ScorePanel");
    lessons = {
        // Beside the score, over the picture of the location, and beside the round buttons under the row: above or
        // below them, a bubble would hide the rewards.
        {scorePanel ? scorePanel : screen.FindBelow("ScoreText"), "winscreen_help_score", "ScoreInfo",
         BubbleArrowPosition::right, true},
        {screen.FindBelow("Replay"), "winscreen_help_replay", "ReplayInfo", BubbleArrowPosition::left, true},
        {screen.FindBelow("Next"), "winscreen_help_nextlevel", "NextInfo", BubbleArrowPosition::right, true},
        {screen.FindBelow("HelpButton"), "winscreen_help_helpagain", "InfoInfo"},
        {RewardInLine(screen, 0), "winscreen_help_gotreward", "FirstAchievementInfo"},
        {RewardInLine(screen, 1), "winscreen_help_unlockreward", "SecondAchievementInfo"},
    };
    std::erase_if(lessons, [](const Lesson& lesson) { return !lesson.target; });
}

void InfoPanelManager::StartTeaching() {
    VraUtils::VraDebugWarning("InfoPanelManager : StartTeaching");
    GetButtonRefs();
    GoToLesson(0);
}

void InfoPanelManager::OnFrame() {
    if (skipBubble) NextBubble();
}

void InfoPanelManager::NextBubble() {
    if (std::exchange(skipBubble, false) || !change.IsRunning()) GoToLesson(bubbleIndex + 1);
}

void InfoPanelManager::GoToLesson(std::size_t index) {
    bubbleIndex = index;
    change.Stop();
    change = Start(index < lessons.size() ? OpenBubble() : ClosePanel());
}

Routine InfoPanelManager::OpenBubble() {
    VraUtils::VraDebugWarning("Teaching: Open Bubble: " + std::to_string(bubbleIndex));
    co_await Seconds(secondsBetweenBubbles);
    CloseTutorialBubble(bubble);
    const Lesson& lesson = lessons.at(bubbleIndex);
    bubble = ShowTutorialBubble(lesson.target, lesson.textKey, lesson.bubbleName, lesson.position);
    if (!bubble)
        VraUtils::VraDebugWarning("Fail add currentBubble");
    else if (lesson.besideRewards)
        KeepClearOfRewards(*bubble, *lesson.target, *Owner()->Parent());
}

Routine InfoPanelManager::ClosePanel() {
    co_await Seconds(secondsBetweenBubbles);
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
