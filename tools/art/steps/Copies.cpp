/*
 * Queues one copying job for each data file and each listed font, so the files can be copied side
 * by side.
 */
#include "tools/art/steps/Copies.h"

#include <array>

namespace art {

namespace {

constexpr std::array Fonts{
    "truetype/noto/NotoSans-Regular.ttf",    "truetype/noto/NotoSans-Bold.ttf",
    "truetype/noto/NotoSerif-Regular.ttf",   "truetype/noto/NotoSerif-Bold.ttf",
    "truetype/noto/NotoSerif-Italic.ttf",    "truetype/noto/NotoSansSymbols2-Regular.ttf",
    "opentype/noto/NotoSansCJK-Regular.ttc",
};

void AddCopy(Build& build, const fs::path& file, const fs::path& name) {
    // The paths are captured by value because the callers' loop variables are gone once the loop
    // moves on; build itself has to outlive the job.
    build.jobs.Add(file, [&build, file, name] { build.output.Copy(file, name); });
}

} // namespace

void AddData(Build& build) {
    const fs::path folder = build.options.source / "data";
    for (const fs::path& file : FilesBelow(folder)) AddCopy(build, file, file.lexically_relative(folder));
}

void AddFonts(Build& build) {
    for (const fs::path font : Fonts) AddCopy(build, build.options.share / "fonts" / font, "Fonts" / font.filename());
}

} // namespace art
