/*
 * Compares the carousel's centred index with the last one shown and rewrites the caption when it
 * differs. Both scripts it reads sit on the same scroll view.
 */
#include "services/NewCrossPromoTopTextChanger.h"

#include "core/ui/Captions.h"
#include "engine/ui/Canvas.h"
#include "menus/map/CoverFlowScroll.h"
#include "services/Promotion.h"
#include "services/SetupGalleryManager.h"

namespace fennow {

void NewCrossPromoTopTextChanger::OnStart() {
    // The map has a scroll view of the same name.
    const Ref<Object> scrollView = Owner()->GetAbove<Canvas>()->Owner()->FindBelow("SelectLevelScrollView");
    currentScrollScript = scrollView->Get<CoverFlowScroll>();
    setupGalleryManager = scrollView->Get<SetupGalleryManager>();
}

void NewCrossPromoTopTextChanger::OnFrame() {
    const int centred = currentScrollScript->minDistanceButtonIndex;
    const std::vector<std::string>& ids = setupGalleryManager->galleryGameIDs;
    // Games may be filled in later than this runs. An index outside the list is not remembered, so
    // the next frame tries it again.
    if (centred == currentGameIndex || centred < 0 || centred >= std::ssize(ids)) return;
    currentGameIndex = centred;
    SetCaption(Owner(), HelpFunctions::GetCurrentGameName(ids[static_cast<std::size_t>(centred)]));
}

} // namespace fennow
