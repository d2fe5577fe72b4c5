/*
 * Joins an SVG file and all the files it links to into one document. Read keeps each file's text,
 * hash, root attributes and outgoing links in a map guarded by a mutex, and Closure follows those
 * links from the file asked for. Load parses the kept texts again, copies the used drawings into a
 * `defs` element of the first, and has Renamer give each copy's ids a prefix, so that equal ids
 * from two files do not clash. The links can be checked only after the last file is renamed.
 */
#include "tools/art/svg/SvgLibrary.h"

#include "tools/art/support/Cache.h"
#include "tools/art/svg/FoldOpacity.h"
#include "tools/art/svg/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace art {

namespace {

/// A private id reads `<file name>@<number of the file>@<id>`.
constexpr char Separator = '@';

struct Target {
    fs::path file; ///< empty unless the link names an SVG file
    std::string id;
};

// In `a/b/scene.svg`, the link `../parts/tree.svg#leaf` gives the file `a/parts/tree.svg` and the
// id `leaf`. `#leaf` gives no file, and `tree.svg` an empty id. The path is normalized because
// files are told apart by comparing paths.
Target Resolve(const std::string& link, const fs::path& from) {
    const size_t hash = link.find('#');
    const std::string file = link.substr(0, hash);
    return {file.ends_with(".svg") ? (from.parent_path() / file).lexically_normal() : fs::path(),
            hash == std::string::npos ? "" : link.substr(hash + 1)};
}

pugi::xml_document Parse(const std::string& text, const fs::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        // pugixml reports an offset into the text; the line is one more than the newlines before
        // it.
        const auto line = 1 + std::ranges::count(text.substr(0, size_t(result.offset)), '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", file.filename().string(), line, result.description()));
    }
    if (!document.child("svg")) throw std::runtime_error(file.filename().string() + " has no <svg> root");
    return document;
}

/// Names the things of several files so that they can share one document. The first file keeps its ids.
class Renamer final {
public:
    explicit Renamer(std::vector<fs::path> files) : files(std::move(files)) {}

    void Apply(pugi::xml_node root, const fs::path& file) {
        // A link without an id means the whole file.
        if (file != files.front()) SetAttribute(root, "id", "");
        ForEachElement(root, [&](pugi::xml_node element) {
            // This tests for the attribute, not for a value, so an empty id is renamed too: it
            // becomes `tree@2@`, just what a link to the whole file turns into below.
            if (pugi::xml_attribute id = element.attribute("id")) {
                id = PrivateId(file, id.value()).c_str();
                defined.insert(id.value());
            }
        });
        ForEachLink(root, [&](std::string& link) {
            const Target target = Resolve(link, file);
            if (!target.file.empty()) {
                const std::string id = PrivateId(target.file, target.id);
                // Keeps the link as it was written, for the message in CheckLinks.
                wanted.emplace(id, link);
                link = "#" + id;
            } else if (link.starts_with('#')) {
                link = "#" + PrivateId(file, target.id);
            }
        });
    }

    // Call it after the last Apply: a link may point into a file that is renamed later.
    void CheckLinks() const {
        for (const auto& [id, link] : wanted)
            if (!defined.contains(id)) throw std::runtime_error("nothing has the id in " + link);
    }

private:
    // The id `leaf` of `parts/tree.svg`, at index 2 of the list, becomes `tree@2@leaf`. The number
    // keeps apart files of the same name in different folders. The file must be in the list,
    // spelled the same way.
    std::string PrivateId(const fs::path& file, const std::string& id) const {
        const auto number = std::ranges::find(files, file) - files.begin();
        return number == 0 ? id : fmt::format("{1}{0}{2}{0}{3}", Separator, file.stem().string(), number, id);
    }

    std::vector<fs::path> files;
    std::set<std::string> defined;
    std::map<std::string, std::string> wanted;
};

} // namespace

std::string SvgLibrary::Fingerprint(const fs::path& file) {
    std::string hashes;
    for (const fs::path& part : Closure(file)) hashes += Read(part).hash;
    return hashes;
}

std::string SvgLibrary::RootAttribute(const fs::path& file, const std::string& name) {
    const auto& attributes = Read(file.lexically_normal()).rootAttributes;
    return attributes.contains(name) ? attributes.at(name) : "";
}

pugi::xml_document SvgLibrary::Load(const fs::path& file) {
    const std::vector<fs::path> files = Closure(file);
    Renamer renamer(files);
    pugi::xml_document document = Parse(Read(files.front()).text, file);
    // Renamed before anything is appended, since Apply walks the whole tree and would otherwise
    // resolve the copies' links against the first file.
    renamer.Apply(document.child("svg"), files.front());
    pugi::xml_node definitions = document.child("svg").append_child("defs");
    for (size_t index = 1; index < files.size(); ++index) {
        const pugi::xml_document used = Parse(Read(files[index]).text, files[index]);
        renamer.Apply(definitions.append_copy(used.child("svg")), files[index]);
    }
    renamer.CheckLinks();
    FoldOpacity(document.child("svg"));
    return document;
}

// `#tree@2@leaf` gives `tree`: the text between the `#` and the first separator.
std::string SvgLibrary::OriginOf(std::string_view link) {
    const size_t end = link.find(Separator);
    return end == std::string_view::npos ? "" : std::string(link.substr(1, end - 1));
}

// The lock is not held while reading and parsing, so two threads may read the same file at once;
// try_emplace keeps the first result and both get that one. The reference outlives the lock
// because a std::map does not move its entries when others are added.
const SvgLibrary::Source& SvgLibrary::Read(const fs::path& file) {
    {
        const std::scoped_lock lock(mutex);
        if (const auto known = sources.find(file); known != sources.end()) return known->second;
    }
    Source source;
    source.text = ReadFile(file);
    source.hash = HashOf(source.text);
    const pugi::xml_document document = Parse(source.text, file);
    for (const pugi::xml_attribute attribute : document.child("svg").attributes())
        source.rootAttributes[attribute.name()] = attribute.value();
    ForEachLink(document.child("svg"), [&](const std::string& link) {
        if (link.starts_with('#')) return;
        if (const Target target = Resolve(link, file); !target.file.empty()) source.used.push_back(target.file);
    });
    const std::scoped_lock lock(mutex);
    return sources.try_emplace(file, std::move(source)).first->second;
}

std::vector<fs::path> SvgLibrary::Closure(const fs::path& file) {
    std::vector<fs::path> files{file.lexically_normal()};
    // The list grows during the walk, hence the index: push_back may invalidate iterators.
    // Skipping known files also ends cycles: a to b and back to a gives just a and b.
    for (size_t index = 0; index < files.size(); ++index)
        for (const fs::path& used : Read(files[index]).used)
            if (std::ranges::find(files, used) == files.end()) files.push_back(used);
    return files;
}

} // namespace art
