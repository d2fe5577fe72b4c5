/*
 * Registers the components of play itself: the game modes, the items, the puzzle, the task panel
 * and the view of the level. Other parts of gamelogic/ have their own lists, with rules and
 * keypoints in AddRulesComponents and inventory in AddInventoryComponents. The registrations are
 * not sorted by folder or by name, so search for a name before adding one.
 */
#include "app/Components.h"
#include "gamelogic/items/BackCatcher.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/items/RaycastMask.h"
#include "gamelogic/modes/GameLogicController.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/puzzle/PuzzlePick.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "gamelogic/view/LevelController.h"
#include "gamelogic/view/MouseOverControl.h"
#include "gamelogic/view/PanoramaScrollingManager.h"
#include "gamelogic/view/ParallaxScrollviewManager.h"
#include "gamelogic/view/ParticleResizer.h"
#include "gamelogic/view/PuzzleResiser.h"
#include "gamelogic/view/ScrollToFinger.h"
#include "gamelogic/view/ZoomCanvas.h"

namespace fennow {

void AddModesComponents(ComponentTypes& types) {
    types.Add<GameLogicController>("GameLogicController");
    // No header above is named after this type; its declaration arrives through one of the others,
    // so an include that seems unneeded may be the one that supplies it.
    types.Add<GameLogicFind>("GameLogicFind");
    types.Add<GameLogicFindPair>("GameLogicFindPair");
    types.Add<PickItem>("PickItem");
    types.Add<RaycastMask>("RaycastMask");
    types.Add<BackCatcher>("BackCatcher");
    types.Add<TextPanelWorker>("TextPanelWorker");
    types.Add<TaskObjectScript>("TaskObjectScript");
    types.Add<GUIPanelResizer>("GUIPanelResizer");
    types.Add<LevelController>("LevelController");
    // Spelled with an s, unlike ParticleResizer on the next line; scenes must use exactly the
    // registered form.
    types.Add<PuzzleResiser>("PuzzleResiser");
    types.Add<ParticleResizer>("ParticleResizer");
    types.Add<ZoomCanvas>("ZoomCanvas");
    types.Add<GameLogicDifference>("GameLogicDifference");
    types.Add<GameLogicPuzzle>("GameLogicPuzzle");
    types.Add<PuzzlePick>("PuzzlePick");
    types.Add<MouseOverControl>("MouseOverControl");
    types.Add<ScrollToFinger>("ScrollToFinger");
    types.Add<PanoramaScrollingManager>("PanoramaScrollingManager");
    types.Add<ParallaxScrollviewManager>("ParallaxScrollviewManager");
}

} // namespace fennow
