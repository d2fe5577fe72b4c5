#pragma once

#include "tools/art/steps/Build.h"

namespace art {

/// art/pictures/x.svg becomes Images/x.png or Images/x.jpg, and Images/x.border if it is a nine-slice picture.
void AddPictures(Build& build);

/// art/objects/x.svg becomes Images/Objects/x.png.
void AddObjects(Build& build);

} // namespace art
