#include "levelui/panel/ExtraHintPanelManager.h"

#include "core/helpers/ModeSwitches.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "gamelogic/taskpanel/TextMarkup.h"

namespace fennow {
namespace {

constexpr float slideSeconds = 2;
/// Long enough to read a line of advice. After that the player's next press, which begins the search, puts the strip
/// away: it lies over the lower part of the picture, and things to find may be under it.
constexpr float secondsBeforeAPressPutsItAway = 1.5f;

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
    secondsShown = 0;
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

void ExtraHintPanelManager::OnFrame() {
    if (!shown || HelpFunctions::isGamePaused()) return;
    if (secondsShown >= secondsBeforeAPressPutsItAway && Controls().WasPressed("Fire1")) return ClearExtraHint(false);
    secondsShown += DeltaTime();
}

void ExtraHintPanelManager::OnLayout() {
    // The panel's layout puts the strip away at every change of the screen, and hiding it cuts a slide short.
    if (!slide.IsRunning()) Rect().SetPosition(Target());
}

Vec2 ExtraHintPanelManager::Target() const {
    return {0, shown ? Rect().Size().y : 0};
}

} // namespace fennow
