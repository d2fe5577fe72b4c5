#include "menus/stands/StandCollection.h"

#include "core/AppController.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/LineLayout.h"
#include "menus/stands/StandRowManager.h"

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
        if (row->levelName == location)
            Rect().SetPosition({-Pitch() * static_cast<float>(std::max(row->Owner()->SiblingIndex() - 1, 0)), 0});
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
