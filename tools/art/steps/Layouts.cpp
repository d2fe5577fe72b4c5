#include "tools/art/steps/Layouts.h"

#include "tools/art/location/Assemble.h"
#include "tools/art/location/Disguise.h"
#include "tools/art/location/FairHiding.h"
#include "tools/art/location/MovingCover.h"
#include "tools/art/steps/Locations.h"

#include <fmt/core.h>

namespace art {

namespace {

/// The faults are told on every run, not only when the layout is written anew: a stricter check, or a run that
/// stopped after writing the layout, leaves the same layout behind, and its faults must not pass unnoticed.
void WriteLayout(Build& build, const LocationLayout& layout) {
    build.output.Write(LayoutToXml(layout), fs::path("Images") / layout.name / "layout.xml");
    const std::string source = LocationSource(build, layout.name).string();
    for (const std::string& fault : UnfairHiding(layout)) fmt::print(stderr, "{}: warning: {}\n", source, fault);
    const fs::path pieces = LocationPieces(build, layout.name);
    for (const std::string& fault : CoversOnTheMove(layout, pieces))
        fmt::print(stderr, "{}: warning: {}\n", source, fault);
    const auto likeness = MeasureLikeness(layout, Assemble(layout, pieces), pieces);
    for (const std::string& fault : UnlikeSurroundings(layout, likeness))
        fmt::print(stderr, "{}: warning: {}\n", source, fault);
    fmt::print("{}: {}\n", source, HidingSummary(layout, likeness));
}

} // namespace

void AddLayoutFiles(Build& build) {
    for (const auto& [name, layout] : build.locations)
        build.jobs.Add(LocationSource(build, name), [&build, &layout = layout] { WriteLayout(build, layout); });
}

} // namespace art
