#include "app/Components.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/ScriptController.h"

namespace fennow {

void AddRulesComponents(ComponentTypes& types) {
    types.Add<GamePlayManager>("GamePlayManager");
    types.Add<ScriptController>("ScriptController");
}

} // namespace fennow
