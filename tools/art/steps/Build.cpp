#include "tools/art/steps/Build.h"

#include "tools/art/steps/Copies.h"
#include "tools/art/steps/Layouts.h"
#include "tools/art/steps/Locations.h"
#include "tools/art/steps/Map.h"
#include "tools/art/steps/Pictures.h"
#include "tools/art/steps/Scenes.h"
#include "tools/art/steps/Sounds.h"
#include "tools/art/steps/Stands.h"

namespace art {

bool BuildResources(const Options& options) {
    Build build(options);
    // The slowest go first, so that no core is left alone with one at the end.
    AddLocations(build);
    AddSounds(build);
    AddObjects(build);
    AddPictures(build);
    AddData(build);
    AddFonts(build);
    if (!build.jobs.Run(options.threads)) return false;

    // Now that build.locations is complete, the steps that write files from it. They are quick and never cached.
    AddLayoutFiles(build);
    AddScenes(build);
    AddStands(build);
    AddMapFiles(build);
    if (!build.jobs.Run(options.threads)) return false;

    build.output.RemoveStale();
    build.cache.DropUnused();
    return true;
}

} // namespace art
