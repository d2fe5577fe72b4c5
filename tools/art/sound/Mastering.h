#pragma once

#include "tools/art/sound/Performance.h"

namespace art {

/// Makes a recording ready to ship. Music is cut to its exact length, with what rings past the end laid over the
/// start, so that it loops without a join; an effect is faded out once it is inaudible. Either is then brought to its
/// loudness, with its peaks, between samples too, turned down smoothly to stay clear of full scale.
Samples Master(Samples samples, const Score& score);

void SaveOgg(const Samples& samples, const fs::path& file);

} // namespace art
