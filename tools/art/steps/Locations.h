#pragma once

#include "tools/art/image/Bitmap.h"
#include "tools/art/steps/Build.h"

namespace art {

/// art/locations/X.svg becomes the pieces and the preview in Images/X/, and an entry of `build.locations`.
void AddLocations(Build& build);

fs::path LocationSource(const Build& build, const std::string& name);

/// The whole lit location with its items. Cuts it first, or waits for whoever is doing so.
Bitmap FinishedLocation(Build& build, const std::string& name);

/// The folder of the location's finished pieces, cut as for FinishedLocation.
fs::path LocationPieces(Build& build, const std::string& name);

/// Changes whenever the finished location may.
std::string LocationFingerprint(Build& build, const std::string& name);

} // namespace art
