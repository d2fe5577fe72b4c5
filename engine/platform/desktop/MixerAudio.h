#pragma once

#include "engine/platform/Audio.h"

#include <cstdint>

namespace engine {

/// Sound through the default output device, or `SilentAudio` (with a warning) when there is none.
/// Long Ogg clips are decoded as they play. There is one such stream: starting a second ends the first.
/// Whatever plays at once is summed without clipping: loud moments together are turned down to stay below full scale.
std::unique_ptr<Audio> MakeMixerAudio();

class Limiter;
/// The limiter for a device that takes samples of this SDL format; none, with a warning, where it cannot run, since
/// it works on floating-point samples alone.
std::unique_ptr<Limiter> LimiterFor(int sampleRate, std::uint16_t format, int channels);

} // namespace engine
