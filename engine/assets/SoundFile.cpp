/*
 * Finds how long a sound lasts and whether it is Ogg Vorbis, reading the caller's bytes in place
 * through an SDL stream. The first four bytes pick the reader, and a reader that gives no length
 * makes the inspection throw.
 */
#include "engine/assets/SoundFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// Without a close function ov_clear leaves the stream open, so it stays with InspectSound, which
// closes it once.
constexpr ov_callbacks streamCallbacks = {
    .read_func = [](void* into, size_t size, size_t count,
                    void* stream) { return SDL_RWread(static_cast<SDL_RWops*>(stream), into, size, count); },
    .seek_func = [](void* stream, ogg_int64_t offset,
                    int whence) { return SDL_RWseek(static_cast<SDL_RWops*>(stream), offset, whence) < 0 ? -1 : 0; },
    .close_func = nullptr,
    .tell_func = [](void* stream) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(stream))); },
};

std::optional<float> OggLength(SDL_RWops* stream) {
    OggVorbis_File file;
    if (ov_open_callbacks(stream, &file, nullptr, 0, streamCallbacks) != 0) return std::nullopt;
    const double length = ov_time_total(&file, -1);
    ov_clear(&file);
    return static_cast<float>(length);
}

std::optional<float> WavLength(SDL_RWops* stream) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(stream, SDL_FALSE, &format, &samples, &size)) return std::nullopt;
    SDL_FreeWAV(samples);
    // A frame holds one sample for each channel: 16-bit stereo takes 2 * 16 / 8 = 4 bytes, so
    // 176400 bytes are 44100 frames, one second at 44100 Hz.
    const Uint32 frames = size / (format.channels * SDL_AUDIO_BITSIZE(format.format) / 8);
    return static_cast<float>(frames) / static_cast<float>(format.freq);
}

} // namespace

SoundInfo InspectSound(std::string_view name, std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const bool compressed = bytes.starts_with("OggS");
    std::optional<float> length;
    // SDL makes no stream from zero bytes; length then stays unset and the next line throws.
    if (stream) length = compressed ? OggLength(stream.get()) : WavLength(stream.get());
    if (!length) throw std::runtime_error(fmt::format("sound {}: not an Ogg Vorbis or WAV file", name));
    return {.length = *length, .compressed = compressed};
}

} // namespace engine
