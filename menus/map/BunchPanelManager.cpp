/*
 * Fills a cluster's panel with its location buttons and empties it again. SetBunch gathers the
 * buttons that are not hidden in items, starts a fade for each and fits the back picture to the
 * given place. CloseBunch works from that same list, then ends the dialog. SetBunch appends to
 * items, so CloseBunch has to come between two clusters, or the buttons of both stay in the list.
 */
#include "menus/map/BunchPanelManager.h"

#include "core/ui/KeyInputManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "menus/map/SelectLevel.h"

namespace fennow {
namespace {

constexpr int fadeSteps = 60;
constexpr float fadeStepSeconds = 0.016f;

void SetOpacity(const Object& button, float alpha) {
    for (const auto& image : button.GetAllBelow<Image>(Hidden::Include))
        if (image->sprite) image->color.a = alpha;
}

// Alpha rises by 1/60 a step, so step 30 gives 0.5; the sixty waits of 0.016 s add up to 0.96 s.
Routine FadeIn(Ref<Object> button) {
    co_await NextFrame();
    for (int step = 1; step <= fadeSteps; ++step) {
        SetOpacity(*button, static_cast<float>(step) / fadeSteps);
        co_await Seconds(fadeStepSeconds);
    }
}

} // namespace

void BunchPanelManager::Describe(Schema<BunchPanelManager>& schema) {
    schema.Field("backImage", &BunchPanelManager::backImage);
    schema.Handler("CloseBunch", &BunchPanelManager::CloseBunch);
}

void BunchPanelManager::SetBunch(const std::vector<Ref<Object>>& currentItems, const SpritePtr& newBackSprite,
                                 float panelSize_x, float panelSize_y, float panelCenter_x, float panelCenter_y) {
    for (const Ref<Object>& button : currentItems) {
        if (button->Get<SelectLevel>()->levelIsHidden) continue;
        items.push_back(button);
        // Made transparent before it is shown, because the fade first waits a frame and the button
        // would flash at full opacity.
        SetOpacity(*button, 0);
        button->Show();
        Start(FadeIn(button));
    }
    backImage->Get<Image>()->sprite = newBackSprite;
    backImage->Rect().SetSize({panelSize_x, panelSize_y});
    backImage->Rect().SetPosition({panelCenter_x, panelCenter_y});
}

void BunchPanelManager::CloseBunch() {
    for (const Ref<Object>& button : items) button->Hide();
    items.clear();
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

} // namespace fennow
