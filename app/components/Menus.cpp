/*
 * Registers the components of the menus and of the map for use by scene files. The other folders
 * under menus/ are covered elsewhere: stands by the level interface's list, packs and story by
 * lists of their own.
 */
#include "app/Components.h"
#include "menus/ChooseModePanel.h"
#include "menus/MainMenuObjectHolder.h"
#include "menus/MenuButtons.h"
#include "menus/ModeButtonController.h"
#include "menus/map/BunchButtonManager.h"
#include "menus/map/BunchPanelManager.h"
#include "menus/map/CoverFlowScroll.h"
#include "menus/map/LoadRouteScript.h"
#include "menus/map/MapViews.h"
#include "menus/map/MapZoom.h"
#include "menus/map/SelectLevel.h"

namespace fennow {

void AddMenusComponents(ComponentTypes& types) {
    types.Add<ChooseModePanel>("ChooseModePanel");
    types.Add<MainMenuObjectHolder>("MainMenuObjectHolder");
    types.Add<MenuButtons>("MenuButtons");
    types.Add<ModeButtonController>("ModeButtonController");
    // From here on the types come from menus/map; the four above lie directly in menus/.
    types.Add<BunchButtonManager>("BunchButtonManager");
    types.Add<BunchPanelManager>("BunchPanelManager");
    types.Add<CoverFlowScroll>("CoverFlowScroll");
    types.Add<LoadRouteScript>("LoadRouteScript");
    types.Add<MapViews>("MapViews");
    types.Add<MapZoom>("MapZoom");
    types.Add<SelectLevel>("SelectLevel");
}

} // namespace fennow
