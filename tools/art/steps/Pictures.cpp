/*
 * Renders the standalone drawings: pictures, which may show part of a finished location behind
 * them, and objects, which come out as squares of one size. Both follow the same path: a
 * fingerprint of the inputs picks a cache entry, the drawing is rendered into it if need be, and
 * the files in it are linked into the output. The picture's root element chooses its backdrop,
 * format and border.
 */
#include "tools/art/steps/Pictures.h"

#include "tools/art/image/ImageFile.h"
#include "tools/art/steps/Locations.h"
#include "tools/art/svg/Drawing.h"
#include "tools/art/svg/Markup.h"

#include <fmt/format.h>

namespace art {

namespace {

constexpr Cache::Format PictureFormat{"picture", 4};
constexpr Cache::Format ObjectFormat{"object", 2};

constexpr int ObjectSize = 256;

/// For objects that leave their colour to the location.
constexpr const char* DefaultObjectColour = "#a83c36";

/// What lies behind a picture's own content: nothing, or a part of a finished location.
Bitmap Backdrop(Build& build, pugi::xml_node root, const Rect& size) {
    const pugi::xml_attribute location = root.attribute("data-location");
    if (!location) return {size.width, size.height};
    // This cuts the location or waits for it, so a picture may run in the same round as the
    // location jobs, in whatever order they come.
    const Bitmap room = FinishedLocation(build, location.value());
    Rect crop = room.Bounds();
    if (const pugi::xml_attribute given = root.attribute("data-crop")) {
        const std::vector<double> numbers = Numbers(given, 4);
        crop = {int(numbers[0]), int(numbers[1]), int(numbers[2]), int(numbers[3])};
        // A crop is refused only when it misses the location altogether; one that hangs over the
        // edge is passed on as given.
        if (crop.Within(room.Bounds()).Empty()) throw std::runtime_error("data-crop lies outside the location");
    }
    return room.Resized(crop, size.width, size.height);
}

void RenderPicture(Build& build, const fs::path& file, const fs::path& folder) {
    const pugi::xml_document document = build.svgs.Load(file);
    const pugi::xml_node root = document.child("svg");
    const Rect size = NaturalSize(document);
    Bitmap bitmap = Backdrop(build, root, size);
    Drawing(document).PaintOn(bitmap);

    const std::string format = root.attribute("data-format").as_string("png");
    if (format == "jpg")
        SaveJpeg(bitmap, folder / "picture.jpg");
    else if (format == "png")
        SavePng(Patch(bitmap), folder / "picture.png");
    else
        throw std::runtime_error("data-format should be png or jpg");

    if (const pugi::xml_attribute border = root.attribute("data-border"))
        WriteFile(folder / "picture.border", fmt::format("{}\n", fmt::join(Numbers(border, 4), " ")));
}

void BuildPicture(Build& build, const fs::path& file, fs::path name) {
    // A picture with a backdrop depends on two sources. Without the location's fingerprint in the
    // key, a redrawn room would leave the old picture in the cache.
    std::string inputs = build.svgs.Fingerprint(file);
    if (const std::string location = build.svgs.RootAttribute(file, "data-location"); !location.empty())
        inputs += LocationFingerprint(build, location);
    const fs::path entry =
        build.cache.Get(PictureFormat, inputs, [&](const fs::path& folder) { RenderPicture(build, file, folder); });
    // An entry may hold a picture and its border file. Each round swaps the extension that the
    // last one left, so x.svg becomes x.border and x.png in turn, while the folder and stem stay
    // the same.
    for (const fs::path& made : FilesBelow(entry)) build.output.Link(made, name.replace_extension(made.extension()));
}

void BuildObject(Build& build, const fs::path& file) {
    const fs::path entry = build.cache.Get(ObjectFormat, build.svgs.Fingerprint(file), [&](const fs::path& folder) {
        const pugi::xml_document document = build.svgs.Load(file);
        const pugi::xml_node root = document.child("svg");
        // The colour is set on the loaded document before drawing, so shapes that inherit it from
        // the root have one; a colour given by the root itself is kept.
        if (Property(root, "color").empty()) SetAttribute(root, "color", DefaultObjectColour);
        Bitmap bitmap(ObjectSize, ObjectSize);
        Drawing(document).PaintOn(bitmap);
        SavePng(Patch(bitmap), folder / "object.png");
    });
    // Only the file name is kept here, without its folder, so two objects must not share one.
    build.output.Link(entry / "object.png", "Images/Objects" / file.filename().replace_extension("png"));
}

} // namespace

void AddPictures(Build& build) {
    const fs::path folder = build.options.source / "art/pictures";
    for (const fs::path& file : FilesBelow(folder, ".svg")) {
        // The path below art/pictures is kept, and with it the .svg ending, which BuildPicture
        // replaces once it knows what was made.
        const fs::path name = "Images" / file.lexically_relative(folder);
        build.jobs.Add(file, [&build, file, name] { BuildPicture(build, file, name); });
    }
}

void AddObjects(Build& build) {
    for (const fs::path& file : FilesBelow(build.options.source / "art/objects", ".svg"))
        build.jobs.Add(file, [&build, file] { BuildObject(build, file); });
}

} // namespace art
