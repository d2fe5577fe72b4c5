#include "tools/art/steps/Build.h"

#include "tools/art/steps/Copies.h"
#include "tools/art/steps/Pictures.h"

namespace art {

bool BuildResources(const Options& options) {
    Build build(options);
    AddObjects(build);
    AddPictures(build);
    AddData(build);
    AddFonts(build);
    if (!build.jobs.Run(options.threads)) return false;

    build.output.RemoveStale();
    build.cache.DropUnused();
    return true;
}

} // namespace art
