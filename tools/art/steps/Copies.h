#pragma once

#include "tools/art/steps/Build.h"

namespace art {

/// data/x becomes x.
void AddData(Build& build);

/// The system's Noto fonts become Fonts/.
void AddFonts(Build& build);

} // namespace art
