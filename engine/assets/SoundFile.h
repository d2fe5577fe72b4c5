#pragma once

#include <string_view>

namespace engine {

struct SoundInfo {
    /// In seconds.
    float length = 0;
    /// Ogg Vorbis rather than WAV.
    bool compressed = false;
};

/// Examines an Ogg Vorbis or WAV file; needs no sound device. Throws, with `name`, when the bytes are neither.
SoundInfo InspectSound(std::string_view name, std::string_view bytes);

} // namespace engine
