#include "menus/stands/StandCollection.h"

#include "core/AppController.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/LineLayout.h"
#include "menus/stands/StandRowManager.h"

#include <algorithm>

namespace fennow {
namespace {

constexpr float gapBetweenRows = 15;

} // namespace

void StandCollection::Describe(Schema<StandCollection>& schema) {
    schema.Handler("Next", &StandCollection::Next);
    schema.Handler("Previous", &StandCollection::Previous);
}

void StandCollection::OnStart() {
    Get<RowLayout>()->Arrange();
    const std::string location = HelpFunctions::GetSceneName(AppController::Instance->LastPlayedLevel());
    for (const Ref<StandRowManager>& row : Owner()->GetAllBelow<StandRowManager>())
        if (row->levelName == location) OpenOn(row->Owner()->SiblingIndex());
}

// The stand opens on its first card whenever the card of the location played last is in view beside it, and
// otherwise on that card, as far as the row of cards goes.
void StandCollection::OpenOn(int card) {
    const float viewport = Owner()->Parent()->Rect().Size().x;
    const float start = Pitch() * static_cast<float>(card);
    const float end = start + Owner()->Child(card)->Rect().Size().x;
    const float furthest = std::max(Rect().Size().x - viewport, 0.f);
    Rect().SetPosition({end <= viewport ? 0 : -std::min(start, furthest), 0});
}

float StandCollection::Pitch() const {
    return Owner()->Child(0)->Rect().Size().x + gapBetweenRows;
}

// The scroll view around the content keeps it from going beyond its ends.
void StandCollection::Step(float direction) {
    PlayClick();
    Rect().Move({direction * Pitch(), 0});
}

} // namespace fennow
