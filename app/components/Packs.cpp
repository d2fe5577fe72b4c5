/*
 * Registers the components from menus/packs, which have a list apart from that of the other menus,
 * for scene files to name.
 */
#include "app/Components.h"
#include "menus/packs/ConfirmDownloadAssetBundlesManager.h"
#include "menus/packs/GameAssetManager.h"
#include "menus/packs/LoadingSceneTransition.h"

namespace fennow {

void AddPacksComponents(ComponentTypes& types) {
    types.Add<ConfirmDownloadAssetBundlesManager>("ConfirmDownloadAssetBundlesManager");
    types.Add<GameAssetManager>("GameAssetManager");
    types.Add<LoadingSceneTransition>("LoadingSceneTransition");
}

} // namespace fennow
