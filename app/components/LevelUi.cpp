/*
 * Registers the components of the level's interface, so that the scenes can name them. The blank
 * lines split the registrations into five groups that follow the header folders: panel, tutorials,
 * end screen, stands and offers. StartGame runs this list before the first scene is loaded.
 */
#include "app/Components.h"
#include "levelui/endscreen/AddToScoreScript.h"
#include "levelui/endscreen/EndGame.h"
#include "levelui/endscreen/EndScreenController.h"
#include "levelui/endscreen/GetMoreStarsPanel.h"
#include "levelui/endscreen/InfoPanelManager.h"
#include "levelui/endscreen/LootboxItemController.h"
#include "levelui/endscreen/PromptPanelManager.h"
#include "levelui/endscreen/StarsCounterManager.h"
#include "levelui/offers/CoinsPanelManager.h"
#include "levelui/offers/EnergyDialogManager.h"
#include "levelui/offers/EnergyPanelManager.h"
#include "levelui/offers/SuggestDialogManager.h"
#include "levelui/panel/ExtraHintPanelManager.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "levelui/panel/GameButtonsScrollBar.h"
#include "levelui/tutorials/HintInfoManager.h"
#include "levelui/tutorials/Spotlight.h"
#include "levelui/tutorials/ZoomInfoManager.h"
#include "menus/stands/StandCollection.h"
#include "menus/stands/StandConfirmManager.h"
#include "menus/stands/StandItemController.h"
#include "menus/stands/StandRowManager.h"

namespace fennow {

void AddLevelUiComponents(ComponentTypes& types) {
    // These three come from levelui/panel.
    types.Add<GameButtonsPanel>("GameButtonsPanel");
    types.Add<GameButtonsScrollBar>("GameButtonsScrollBar");
    types.Add<ExtraHintPanelManager>("ExtraHintPanelManager");

    // The tutorial group, from levelui/tutorials.
    types.Add<HintInfoManager>("HintInfoManager");
    types.Add<Spotlight>("Spotlight");
    types.Add<ZoomInfoManager>("ZoomInfoManager");

    // The end screen group, from levelui/endscreen; a new component of that folder belongs here,
    // in alphabetical place.
    types.Add<AddToScoreScript>("AddToScoreScript");
    types.Add<EndGame>("EndGame");
    types.Add<EndScreenController>("EndScreenController");
    types.Add<GetMoreStarsPanel>("GetMoreStarsPanel");
    types.Add<InfoPanelManager>("InfoPanelManager");
    types.Add<LootboxItemController>("LootboxItemController");
    types.Add<PromptPanelManager>("PromptPanelManager");
    types.Add<StarsCounterManager>("StarsCounterManager");

    // The stands have their headers under menus/stands but are registered here, not in
    // AddMenusComponents. Adding them there too would register the same names twice, since
    // StartGame runs both lists.
    types.Add<StandCollection>("StandCollection");
    types.Add<StandConfirmManager>("StandConfirmManager");
    types.Add<StandItemController>("StandItemController");
    types.Add<StandRowManager>("StandRowManager");

    // The offers group, from levelui/offers, covering coins, energy and suggestions.
    types.Add<CoinsPanelManager>("CoinsPanelManager");
    types.Add<EnergyDialogManager>("EnergyDialogManager");
    types.Add<EnergyPanelManager>("EnergyPanelManager");
    types.Add<SuggestDialogManager>("SuggestDialogManager");
}

} // namespace fennow
