/*
 * Registers the components of the game's rules, along with the animated item controller from
 * gamelogic/keypoints, for scene files.
 */
#include "app/Components.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/ScriptController.h"

namespace fennow {

void AddRulesComponents(ComponentTypes& types) {
    types.Add<GamePlayManager>("GamePlayManager");
    types.Add<ScriptController>("ScriptController");
    types.Add<AnimatedItemController>("AnimatedItemController");
}

} // namespace fennow
