#include "engine/scene/Blueprint.h"

#include "engine/assets/ResourceFolder.h"
#include "engine/assets/Strings.h"
#include "engine/assets/Xml.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

struct Parameter {
    std::string value;
    /// Empty for the template's own default.
    std::string givenAt;
    /// For a parameter without a default, the use that gave it no value: most often a value that must be there went
    /// missing, or its name was mistyped.
    std::string missingAt;
};
using Parameters = std::map<std::string, Parameter, std::less<>>;

// Far beyond any real scene. A few small templates that use each other could otherwise fill the stack or the memory.
constexpr int deepestNesting = 100;
constexpr std::size_t longestValue = 64 << 10;
constexpr std::size_t mostBytes = 64 << 20;

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw std::runtime_error(where + ": " + problem);
}

/// The attribute's place then also tells where its arguments were written, since a mistake may lie there.
Blueprint::Attribute Substitute(Blueprint::Attribute attribute, const Parameters& parameters) {
    std::string& text = attribute.value;
    for (std::size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const std::size_t end = text.find('}', start);
        const auto parameter = parameters.find(text.substr(start + 2, end - start - 2));
        if (end == std::string::npos || parameter == parameters.end())
            Fail(attribute.where, "unknown parameter in \"" + text + "\"");
        text.replace(start, end - start + 1, parameter->second.value);
        start += parameter->second.value.size();
        const auto& [value, givenAt, missingAt] = parameter->second;
        if (!givenAt.empty() && !Contains(attribute.where, givenAt)) attribute.where += ", from " + givenAt;
        if (!missingAt.empty() && !Contains(attribute.where, missingAt))
            attribute.where += ", without " + parameter->first + " at " + missingAt;
        if (text.size() > longestValue) Fail(attribute.where, "a value grows too long");
    }
    return attribute;
}

void Set(Blueprint& target, const Blueprint::Attribute& attribute) {
    const auto existing = std::ranges::find(target.attributes, attribute.name, &Blueprint::Attribute::name);
    if (existing == target.attributes.end())
        target.attributes.push_back(attribute);
    else
        *existing = attribute;
}

/// The object of that name that lies least deep below the given one.
Blueprint* Nearest(Blueprint& top, std::string_view name) {
    std::vector<Blueprint*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Blueprint& child : queue[i]->children) {
            if (!child.IsObject()) continue;
            if (const auto* own = child.Find("name"); own && own->value == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// Lays the attributes and children of a `use` or an `in` over an object of the template at that path.
void Amend(Blueprint& target, Blueprint changes, Blueprint& scope, const std::string& path) {
    for (const auto& attribute : changes.attributes)
        if (attribute.name != "path") Set(target, attribute);
    std::vector<Blueprint> nested;
    for (Blueprint& change : changes.children) {
        const auto same = std::ranges::find(target.children, change.kind, &Blueprint::kind);
        if (change.kind == "in") {
            nested.push_back(std::move(change));
        } else if (change.IsObject() || same == target.children.end()) {
            target.children.push_back(std::move(change));
        } else {
            for (const auto& attribute : change.attributes) Set(*same, attribute);
            std::ranges::move(change.children, std::back_inserter(same->children));
        }
    }
    for (Blueprint& change : nested) {
        const auto* inside = change.Find("path");
        if (!inside) Fail(change.where, "<in> needs a path");
        Blueprint* inner = &scope;
        for (const std::string& name : Split(inside->value, '/'))
            if (inner) inner = Nearest(*inner, name);
        if (!inner) Fail(change.where, path + " has no object \"" + inside->value + "\"");
        Amend(*inner, std::move(change), *inner, path);
    }
}

/// Roughly the memory that an element takes without its children.
std::size_t BytesOf(const Blueprint& element) {
    std::size_t bytes = sizeof element + element.kind.size() + element.where.size();
    for (const auto& attribute : element.attributes)
        bytes += sizeof attribute + attribute.name.size() + attribute.value.size() + attribute.where.size();
    return bytes;
}

class Reader {
public:
    explicit Reader(const ResourceFolder& resources) : folder(resources) {}

    /// Arguments that the file declares as parameters are taken out of the list. The place of the use is empty for a
    /// file that is read by itself.
    Blueprint ReadFile(const std::string& path, const std::string& usedAt,
                       std::vector<Blueprint::Attribute>& arguments) {
        const std::string& askedAt = usedAt.empty() ? path : usedAt;
        if (std::ranges::count(open, path) > 0) Fail(askedAt, path + " uses itself");
        const XmlElement root = Root(path, askedAt);
        Parameters parameters;
        for (const auto& [name, fallback] : root.Attributes())
            parameters[name] = {fallback, "", fallback.empty() ? usedAt : ""};
        std::erase_if(arguments, [&](const Blueprint::Attribute& argument) {
            const auto declared = parameters.find(argument.name);
            if (declared != parameters.end()) declared->second = {argument.value, argument.where, ""};
            return declared != parameters.end();
        });
        open.push_back(path);
        Blueprint file = Read(root, parameters);
        open.pop_back();
        if (file.children.empty()) Fail(file.where, "there is no object in it");
        return file;
    }

private:
    XmlElement Root(const std::string& path, const std::string& askedAt) {
        XmlElement& root = parsed[path];
        if (root) return root;
        constexpr std::array<std::string_view, 1> extensions{".xml"};
        const auto text = folder.Read(path, extensions);
        if (!text) Fail(askedAt, "there is no resource \"" + path + "\"");
        return root = ParseXml(*text, path + ".xml").Children().at(0);
    }

    Blueprint Read(const XmlElement& element, const Parameters& parameters) {
        Blueprint node{std::string(element.Name()), element.Where(), {}, {}};
        for (const auto& [name, value] : element.Attributes())
            node.attributes.push_back(Substitute({name, value, node.where}, parameters));
        if (++depth > deepestNesting) Fail(node.where, "nested too deeply");
        bytesRead += BytesOf(node);
        if (bytesRead > mostBytes) Fail(node.where, "the scene grows too large");

        for (const XmlElement& childElement : element.Children()) {
            Blueprint child = Read(childElement, parameters);
            if (child.kind == "use")
                std::ranges::move(Expand(std::move(child)).children, std::back_inserter(node.children));
            else
                node.children.push_back(std::move(child));
        }
        --depth;
        return node;
    }

    Blueprint Expand(Blueprint use) {
        const auto source = std::ranges::find(use.attributes, "template", &Blueprint::Attribute::name);
        if (source == use.attributes.end()) Fail(use.where, "<use> needs a template");
        // The template's own place also tells where its path came from.
        const auto [path, usedAt] = std::pair(source->value, source->where);
        use.attributes.erase(source);
        Blueprint file = ReadFile(path, usedAt, use.attributes);
        Amend(file.children.front(), std::move(use), file, path);
        return file;
    }

    const ResourceFolder& folder;
    std::map<std::string, XmlElement> parsed;
    std::vector<std::string> open;
    int depth = 0;
    std::size_t bytesRead = 0;
};

} // namespace

const Blueprint::Attribute* Blueprint::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

Blueprint ReadBlueprint(const ResourceFolder& folder, const std::string& path) {
    std::vector<Blueprint::Attribute> noArguments;
    return Reader(folder).ReadFile(path, "", noArguments);
}

} // namespace engine
