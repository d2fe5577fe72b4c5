#pragma once

#include "tools/art/steps/Build.h"

namespace art {

/// data/Images/Map/stand.xml becomes the rows of the stand panels, Templates/Stands/Cards.xml, and those of the win
/// screen, Templates/Stands/Lines.xml. A location that is not drawn has no row. Needs `build.locations`.
void AddStands(Build& build);

} // namespace art
