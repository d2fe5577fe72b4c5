/*
 * Fills one row of rewards, or in the win screen's line hides it unless its location is being
 * played. Whether levelImage is set decides between the two: OnEnable works only with it, OnStart
 * only without it. A tap on the row goes by the locked state found at the last opening.
 */
#include "menus/stands/StandRowManager.h"

#include "core/GameSettings.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelui/LocationPreview.h"
#include "levelui/endscreen/Stars.h"
#include "menus/stands/StandLocations.h"

namespace fennow {

void StandRowManager::Describe(Schema<StandRowManager>& schema) {
    schema.Field("levelName", &StandRowManager::levelName);
    schema.Field("stars", &StandRowManager::stars);
    schema.Field("title", &StandRowManager::title);
    schema.Field("levelImage", &StandRowManager::levelImage);
    schema.Field("levelImageLock", &StandRowManager::levelImageLock);
    schema.Field("split", &StandRowManager::split);
    schema.Handler("LoadLevel", &StandRowManager::LoadLevel);
}

// At every opening: the language or the progress may have changed since the last.
void StandRowManager::OnEnable() {
    if (!levelImage) return;
    locked = !Stands::IsReached(levelName);
    levelImage->Get<Image>()->sprite = LocationPreview(levelName);
    if (levelImageLock) levelImageLock->SetShown(locked);
    if (title) title->text = LocationTitle(levelName);
    // A locked row shows no stars, whatever result is stored for it.
    FillStars(stars, locked ? 0 : HelpFunctions::GetStarsForLevel(levelName));
}

void StandRowManager::OnStart() {
    if (levelImage) return;
    // Only the current scene's row stays, so there is nothing to separate.
    if (split) split->Hide();
    if (levelName != HelpFunctions::GetSceneName()) Owner()->Hide();
}

void StandRowManager::LoadLevel() {
    if (!Stands::AnswerTap(levelName, locked)) return;
    if (GameSettings::haveModes)
        Stands::OpenModePanel(levelName);
    else
        Stands::LoadDirectly(levelName);
}

} // namespace fennow
