#pragma once

#include "engine/platform/Audio.h"

namespace engine {

/// Sound through the default output device, or `SilentAudio` (with a warning) when there is none.
/// Long Ogg clips are decoded as they play. There is one such stream: starting a second ends the first.
std::unique_ptr<Audio> MakeMixerAudio();

} // namespace engine
