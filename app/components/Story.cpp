/*
 * Registers the components from menus/story, the load screens and the pre-menu among them, before
 * StartGame loads the first scene, so that scene files can name them.
 */
#include "app/Components.h"

#include "menus/story/LoadSceneAnimationController.h"
#include "menus/story/LoadScreenController.h"
#include "menus/story/PremenuManager.h"
#include "menus/story/SetupLoadscreenSceneManager.h"

namespace fennow {

void AddStoryComponents(ComponentTypes& types) {
    types.Add<LoadSceneAnimationController>("LoadSceneAnimationController");
    types.Add<LoadScreenController>("LoadScreenController");
    types.Add<PremenuManager>("PremenuManager");
    types.Add<SetupLoadscreenSceneManager>("SetupLoadscreenSceneManager");
}

} // namespace fennow
