/*
 * Queues one job per score: the job looks the sound up in the cache by the contents of its sources
 * and, if it is new, performs, masters and encodes it before linking it into the output.
 */
#include "tools/art/steps/Sounds.h"

#include "tools/art/sound/Mastering.h"

namespace art {

namespace {

constexpr Cache::Format SoundFormat{"sound", 3};
constexpr const char* SoundFont = "sounds/sf2/FluidR3_GM.sf2";

void BuildSound(Build& build, const fs::path& file) {
    std::string inputs = ReadFile(file);
    // Every phrase file below the score's folder is part of the key, so editing one renders the
    // scores that share it again.
    for (const fs::path& shared : FilesBelow(file.parent_path(), ".phrases")) inputs += ReadFile(shared);
    const fs::path entry = build.cache.Get(SoundFormat, inputs, [&](const fs::path& folder) {
        const Score score = ReadScore(file);
        SaveOgg(Master(Perform(score, build.options.share / SoundFont), score), folder / "sound.ogg");
    });
    build.output.Link(entry / "sound.ogg", "Sounds" / file.filename().replace_extension("ogg"));
}

} // namespace

void AddSounds(Build& build) {
    for (const fs::path& file : FilesBelow(build.options.source / "art/sound", ".score"))
        build.jobs.Add(file, [&build, file] { BuildSound(build, file); });
}

} // namespace art
