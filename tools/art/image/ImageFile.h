#pragma once

#include "tools/art/image/Patch.h"
#include "tools/art/support/Files.h"

namespace art {

/// Transparent pixels near an edge get the edge's colour, so that filtering the picture draws no dark halo.
void SavePng(const Patch& picture, const fs::path& file);

void SaveJpeg(const Bitmap& picture, const fs::path& file, int quality = 87);

Bitmap LoadImage(const fs::path& file);

} // namespace art
