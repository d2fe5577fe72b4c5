// An exit door draws the view in on itself and ends the level.
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/LevelEnd.h"
#include "gamelogic/view/PanoramaScrollingManager.h"

namespace fennow {
namespace {

constexpr float enteringSeconds = 2;

Routine ScaleTo(Ref<Object> door) {
    constexpr float leastZoom = 2;
    constexpr float leastGain = 0.5f;
    const Ref<Canvas> canvas = Find<Canvas>("LevelCanvas");
    const Ref<ScrollView> view = canvas->Owner()->GetBelow<ScrollView>();
    const float startZoom = canvas->ScaleFactor();
    // The zoom ends at 2 or more and gains at least 0.5: from 1.2 it goes to 2, from 1.8 to 2.3.
    const float endZoom = std::max(leastZoom, startZoom + leastGain);
    const Vec2 startPosition = view->NormalizedPosition();
    for (float elapsed = 0; elapsed < enteringSeconds;) {
        const float t = elapsed / enteringSeconds;
        canvas->SetScaleFactor(Lerp(startZoom, endZoom, t));
        if (const auto panorama = PanoramaScrollingManager::Instance) {
            Rectangle& content = view->content->Rect();
            // This blends from the current position, not from the start, and asks for the target
            // anew in each frame because the zoom is changing meanwhile.
            content.SetPosition(Lerp(content.Position(), panorama->PositionCentring(door->Rect().Position()), t));
        } else {
            view->SetNormalizedPosition(Lerp(startPosition, door->Rect().AnchorCenter(), t));
        }
        elapsed += DeltaTime();
        co_await NextFrame();
    }
}

} // namespace

// The dialog is due after the same time as the zoom takes. isPick is not set here, so switching
// off the button is what keeps a second tap from scheduling the dialog again.
void PickItem::Enter() {
    Find<LevelEnd>("GameController")->CallLater(enteringSeconds, &LevelEnd::DialogTrue);
    Get<Button>()->interactable = false;
    Start(ScaleTo(Owner()));
}

} // namespace fennow
