#pragma once

#include "engine/platform/Audio.h"

namespace engine {

/// Sound through the default output device, or `SilentAudio` (with a warning) when there is none.
/// Long Ogg clips are decoded as they play. There is one such stream: starting a second ends the first.
/// Whatever plays at once is summed without clipping: loud moments together are turned down to stay below full scale.
std::unique_ptr<Audio> MakeMixerAudio();

} // namespace engine
