/*
 * Animates a dialog from request flags that others set and OnFrame takes up. Opening enlarges the
 * first child; closing lowers the opacity, through the object's Group if it has one and otherwise
 * graphic by graphic. Both fades overwrite the real opacity, so the original values are remembered
 * and Restore puts them back. Nothing here hides the object itself.
 */
#include "core/ui/PanelFadeAnimationScript.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"

namespace fennow {
namespace {

constexpr float closedScale = 0.3f;
// Added once per frame, so growing from 0.3 to 1 takes about 15 frames, however long those last.
constexpr float growthStep = 0.05f;
constexpr float groupFadeStep = 0.05f;
constexpr float groupFadeInterval = 0.03f;
constexpr float fadeAcceleration = 0.01f;
constexpr float textFadeFactor = 3;

} // namespace

void PanelFadeAnimationScript::Describe(Schema<PanelFadeAnimationScript>& schema) {
    schema.Field("openPanel", &PanelFadeAnimationScript::openPanel);
}

void PanelFadeAnimationScript::OnCreate() {
    // The panel stays small until openPanel is taken up, because PlayDialogAnimation shows the
    // dialog before that.
    ScalePanel(closedScale);
    if (const Ref<Group> group = Get<Group>())
        canvasGroupAlphaValue = group->alpha;
    else
        RememberNewGraphics();
}

void PanelFadeAnimationScript::OnFrame() {
    // Each flag is cleared as it is read, so a request runs once. Hiding comes before opening: if
    // both are set in one frame, opening stops the new fade and wins.
    if (std::exchange(resetPanel, false)) Restore();
    if (std::exchange(hidePanel, false)) {
        StopRoutines();
        const Ref<Group> group = Get<Group>();
        Start(group ? FadeGroup(group) : FadeGraphics());
    }
    if (std::exchange(openPanel, false)) {
        StopRoutines();
        // A fade that was cut short may have left the panel half transparent and its group not
        // interactable.
        Restore();
        Start(Grow());
    }
}

void PanelFadeAnimationScript::ScalePanel(float scale) const {
    if (Owner()->ChildCount() > 0) Owner()->Child(0)->Rect().SetScale(scale);
}

// Graphics already known keep their first recorded opacity, since the present one may come from a
// fade. Destroyed ones are dropped.
void PanelFadeAnimationScript::RememberNewGraphics() {
    std::erase_if(opacities, [](const Opacity& opacity) { return !opacity.graphic; });
    for (const Ref<Graphic>& graphic : Owner()->GetAllBelow<Graphic>(Hidden::Include))
        if (std::ranges::find(opacities, graphic, &Opacity::graphic) == opacities.end())
            opacities.push_back({graphic, graphic->color.a});
}

void PanelFadeAnimationScript::Restore() {
    ScalePanel(closedScale);
    if (const Ref<Group> group = Get<Group>()) {
        group->alpha = canvasGroupAlphaValue;
        group->interactable = true;
    }
    for (const auto& [graphic, alpha] : opacities)
        if (graphic) graphic->color.a = alpha;
}

Routine PanelFadeAnimationScript::Grow() {
    co_await EndOfFrame();
    float scale = closedScale;
    while (scale <= 1) {
        scale += growthStep;
        // The last step may overshoot 1, and the cap keeps it from showing.
        ScalePanel(std::min(scale, 1.f));
        co_await NextFrame();
    }
}

Routine PanelFadeAnimationScript::FadeGroup(Ref<Group> group) {
    // A dialog that is leaving answers no second tap, and still keeps it from what lies beneath: a player who taps
    // twice to close it must not find, say, a thing of the level behind its button.
    group->interactable = false;
    float faded = 0;
    while (faded <= 1) {
        faded += groupFadeStep;
        group->alpha = Clamp01(1 - faded);
        co_await Seconds(groupFadeInterval);
    }
    ScalePanel(closedScale);
}

Routine PanelFadeAnimationScript::FadeGraphics() {
    // Graphics added since OnCreate must be recorded before the fade changes them, or Restore
    // could not bring them back.
    RememberNewGraphics();
    float step = 0;
    while (step <= 1) {
        for (const Opacity& opacity : opacities) {
            // A graphic can be destroyed between two frames of the fade.
            if (!opacity.graphic) continue;
            float& alpha = opacity.graphic->color.a;
            // The loss itself grows by 0.01 a frame: 0, 0.01, 0.02 and so on. An opaque picture is
            // gone in the 15th pass (losses add up to 1.05), and text, losing three times as much,
            // in the 9th (1.08).
            alpha = Clamp01(alpha - (opacity.graphic->Get<Text>() ? textFadeFactor * step : step));
        }
        step += fadeAcceleration;
        co_await EndOfFrame();
    }
    ScalePanel(closedScale);
}

void HelpFunctions::PlayDialogAnimation(const Ref<Object>& dialog) {
    dialog->Show();
    if (const Ref<PanelFadeAnimationScript> fade = dialog->Get<PanelFadeAnimationScript>()) {
        fade->resetPanel = true;
        fade->openPanel = true;
    }
}

} // namespace fennow
