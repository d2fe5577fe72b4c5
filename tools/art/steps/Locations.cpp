/*
 * Cuts the drawn locations into pieces and hands the results to the other steps. All access goes
 * through CachedLocation, whose entry is keyed by LocationFingerprint, so a step that needs a
 * location can ask for it without caring whether its own job has run. AddLocations also publishes
 * the images and fills build.locations.
 */
#include "tools/art/steps/Locations.h"

#include "tools/art/image/ImageFile.h"
#include "tools/art/location/Assemble.h"
#include "tools/art/location/Changes.h"
#include "tools/art/location/Cutter.h"

#include <fmt/core.h>

namespace art {

namespace {

constexpr Cache::Format LocationFormat{"location", 60};

constexpr int PreviewWidth = 640;
constexpr int PreviewHeight = 360;

/// What the differences mode changes in the location, beside it: art/locations/X.changes.
fs::path ChangesSource(const Build& build, const std::string& name) {
    return build.options.source / "art/locations" / (name + ".changes");
}

/// An entry holds layout.xml, and the files to publish below Images/.
fs::path CachedLocation(Build& build, const std::string& name) {
    return build.cache.Get(LocationFormat, LocationFingerprint(build, name), [&](const fs::path& folder) {
        const fs::path images = folder / "Images";
        pugi::xml_document document = build.svgs.Load(LocationSource(build, name));
        const fs::path changes = ChangesSource(build, name);
        if (fs::exists(changes)) MarkChanges(document, ReadFile(changes), changes.filename().string());
        const LocationLayout layout = CutLocation(name, std::move(document), images);
        const Bitmap whole = Assemble(layout, images / name);
        SaveJpeg(whole.Resized(whole.Bounds(), PreviewWidth, PreviewHeight), images / name / "preview.jpg");
        WriteFile(folder / "layout.xml", LayoutToXml(layout));
    });
}

LocationLayout LayoutIn(const fs::path& entry) {
    return LayoutFromXml(ReadFile(entry / "layout.xml"));
}

} // namespace

void AddLocations(Build& build) {
    for (const fs::path& file : FilesBelow(build.options.source / "art/locations", ".svg")) {
        const std::string name = file.stem();
        // The map entry is made here, while the job is being added, not inside it. Jobs therefore
        // never insert into the shared map; each assigns to its own layout, and references into a
        // std::map survive later insertions.
        build.jobs.Add(file, [&build, name, &layout = build.locations[name]] {
            const fs::path entry = CachedLocation(build, name);
            // The path relative to the entry keeps its leading Images/, and layout.xml stays
            // unpublished because it lies outside that folder.
            for (const fs::path& image : FilesBelow(entry / "Images"))
                build.output.Link(image, image.lexically_relative(entry));
            layout = LayoutIn(entry);
        });
    }
}

fs::path LocationSource(const Build& build, const std::string& name) {
    return build.options.source / "art/locations" / (name + ".svg");
}

Bitmap FinishedLocation(Build& build, const std::string& name) {
    const fs::path entry = CachedLocation(build, name);
    return Assemble(LayoutIn(entry), entry / "Images" / name);
}

fs::path LocationPieces(Build& build, const std::string& name) {
    return CachedLocation(build, name) / "Images" / name;
}

// Medallions, and pictures that show a location, build their own cache keys on this. Whatever
// CachedLocation reads has to count here, which is why the changes file is included beside the
// drawing, and the format's version too.
std::string LocationFingerprint(Build& build, const std::string& name) {
    const fs::path changes = ChangesSource(build, name);
    return fmt::format("{} {} {} {}", name, LocationFormat.version, build.svgs.Fingerprint(LocationSource(build, name)),
                       fs::exists(changes) ? HashOf(ReadFile(changes)) : "");
}

} // namespace art
