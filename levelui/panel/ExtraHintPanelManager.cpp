#include "levelui/panel/ExtraHintPanelManager.h"

#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "gamelogic/taskpanel/TextMarkup.h"

namespace fennow {
namespace {

constexpr float slideSeconds = 2;

} // namespace

void ExtraHintPanelManager::SetExtraHint(const std::string& hint) {
    Owner()->GetBelow<Text>(Hidden::Include)->text = HelpFunctions::GetMarkedText(hint);
    ShowHint(true, false);
}

void ExtraHintPanelManager::ClearExtraHint(bool instantClose) {
    Owner()->GetBelow<Text>(Hidden::Include)->text.clear();
    ShowHint(false, instantClose);
}

void ExtraHintPanelManager::ShowHint(bool show, bool instantly) {
    shown = show;
    slide.Stop();
    if (instantly || !Owner()->IsActive())
        Rect().SetPosition(Target());
    else
        slide = Start(Slide());
}

Routine ExtraHintPanelManager::Slide() {
    for (float elapsed = 0; elapsed < slideSeconds; elapsed += DeltaTime()) {
        co_await NextFrame();
        Rect().SetPosition(Lerp(Rect().Position(), Target(), elapsed / slideSeconds));
    }
}

void ExtraHintPanelManager::OnLayout() {
    // The panel's layout puts the strip away at every change of the screen, and hiding it cuts a slide short.
    if (!slide.IsRunning()) Rect().SetPosition(Target());
}

Vec2 ExtraHintPanelManager::Target() const {
    return {0, shown ? Rect().Size().y : 0};
}

} // namespace fennow
