#pragma once

#include "core/Prelude.h"
#include "engine/scene/ComponentTypes.h"

// The components that scene files may name, one list for each topic.
namespace fennow {

void AddCoreComponents(ComponentTypes& types);
void AddCoreUiComponents(ComponentTypes& types);
void AddDebugComponents(ComponentTypes& types);
void AddRulesComponents(ComponentTypes& types);
void AddModesComponents(ComponentTypes& types);
void AddInventoryComponents(ComponentTypes& types);
void AddLevelUiComponents(ComponentTypes& types);
void AddMenusComponents(ComponentTypes& types);
void AddPacksComponents(ComponentTypes& types);
void AddStoryComponents(ComponentTypes& types);
void AddServicesComponents(ComponentTypes& types);

} // namespace fennow
