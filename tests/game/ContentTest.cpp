// Whatever the shipped data names must be there.

#include "core/ui/language/Languages.h"
#include "engine/Services.h"
#include "engine/assets/Font.h"
#include "engine/assets/Strings.h"
#include "tests/game/ShippedData.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <set>

namespace fennow {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using Table = std::map<std::string, std::string>;
using Names = std::set<std::string>;

// FENNOW_BUILD_DIR must expand to a string literal, because the two literals are joined at compile
// time.
const fs::path resources = FENNOW_BUILD_DIR "/resources";

// Expects one flat object of strings: the conversion to a map throws on a nested or numeric value,
// which fails the test.
Table TextTable(std::string_view code) {
    return nlohmann::json::parse(ReadWhole(resources / "Texts" / (std::string(code) + ".json")));
}

// Goes depth first, each element before its children. The parent passed in is not visited itself,
// so a file's root element, and whatever its attributes name, stays unchecked.
void ForEachBelow(const XmlElement& parent, const std::function<void(const XmlElement&)>& visit) {
    for (const XmlElement& child : parent.Children()) {
        visit(child);
        ForEachBelow(child, visit);
    }
}

// Text is looked up in the English table. The other three are looked up alike, as asset paths, and
// differ only for the reader.
enum class Kind { Text, Picture, Sound, Story };

/// An attribute that names something. An empty `element` stands for any.
struct Mention {
    std::string_view element;
    std::string_view attribute;
    Kind kind;
    // Put before the value with no separator, so it ends in a slash unless the value brings one:
    // "Images/Repository" and "/lamp" give "Images/Repository/lamp".
    std::string_view folder{};
};

// All rows are tried, and one attribute may match several: a reward's artefact must be both a text
// key and a picture. An attribute without a row passes unchecked unless CheckMentions catches it
// by its prefix.
constexpr Mention mentions[] = {
    {"", "key", Kind::Text},
    {"", "itemName", Kind::Text},
    {"use", "title", Kind::Text},
    {"use", "question", Kind::Text},
    {"use", "yes", Kind::Text},
    {"location", "readableTitle", Kind::Text},
    {"object", "text", Kind::Text},
    {"vars", "title", Kind::Text},
    {"vars", "arrival", Kind::Text},
    {"vars", "task", Kind::Text},
    {"reward", "artefact", Kind::Text},
    {"action", "message", Kind::Text},
    {"reward", "artefact", Kind::Picture, "Images/Objects/"},
    {"object", "image", Kind::Picture, "Images/"},
    {"key", "image", Kind::Picture, "Images/"},
    {"vars", "speaker", Kind::Picture, "Images/"},
    {"vars", "storyItem", Kind::Picture, "Images/"},
    {"item", "image", Kind::Picture, "Images/Repository"},
    {"place", "image", Kind::Picture, "Images/"},
    {"", "sound", Kind::Sound, "Sounds/"},
    {"sounds", "defaultback", Kind::Sound, "Sounds/"},
    {"action", "file", Kind::Sound, "Sounds/"},
    {"routePoint", "message", Kind::Story, "Images/Map/RouteScripts/"},
};

/// A parameter of a template or a variable of a story, which is checked where it is given.
bool IsFilledInLater(const std::string& value) {
    // Skips the whole value, even if only part of it is a variable: "Images/${name}" is not looked
    // up at all.
    return value.empty() || value.starts_with('#') || Contains(value, "${");
}

/// What a translation has to keep: the places for values and the tags, in any order.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset ignores order but counts repeats, so "%d of %d" translated with a single %d
    // fails. Tags are taken without their end: "%2d <b>x</b>" gives "%2d", "<b" and "</b".
    static const std::regex placeholder(R"(%(@|\d*[dsf])|\{\d\}|</?[a-z]+)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

class Content : public EngineTest {
protected:
    void Expect(Kind kind, const std::string& name, const XmlElement& where) const {
        const bool exists = kind == Kind::Text ? english.contains(name) : Assets().Exists(name);
        EXPECT_TRUE(exists) << where.Where() << " names " << name;
    }

    // One value can be checked by several of the steps below. A failed expectation does not stop
    // the walk, so one run lists everything that is absent.
    void CheckMentions(const XmlElement& element) const {
        for (const auto& [name, value] : element.Attributes()) {
            if (IsFilledInLater(value)) continue;
            if (name.starts_with("pre_script")) Expect(Kind::Story, "Images/" + value, element);
            // A value may be a list: "Images/a, Images/b" is looked up as two pictures. The table
            // of mentions, by contrast, takes the value whole.
            for (const std::string& path : Split(value, ','))
                if (Trim(path).starts_with("Images/")) Expect(Kind::Picture, std::string(Trim(path)), element);
            for (const Mention& mention : mentions)
                if (name == mention.attribute && (mention.element.empty() || mention.element == element.Name()))
                    Expect(mention.kind, std::string(mention.folder) + value, element);
        }
    }

    /// The location's marked groups, script groups and stories.
    Names ActorsOf(const std::string& location) const {
        // This name is accepted in every location, whatever its files say.
        Names actors{"_preScript"};
        for (const XmlElement& group : ReadXml(resources / "Images" / location / "layout.xml").All("group")) {
            actors.insert(group.AttributeOr("id"));
            // A group with a script can be addressed by its id or by the script's name, so both go
            // in.
            if (const auto script = group.Attribute("data-script")) {
                actors.insert(*script);
                Expect(Kind::Story, "Images/" + location + "/" + *script, group);
            }
        }
        for (const XmlElement& story : ReadXml(resources / "Levels" / (location + ".xml")).All("story")) {
            actors.insert(story.AttributeOr("actionId"));
            Expect(Kind::Story, "Images/" + location + "/" + story.First("image").AttributeOr("path"), story);
        }
        return actors;
    }

    // What a part's attributes refer to depends on its type, and the order of the branches
    // matters: the last one takes every type not caught before, except those ending in "flag",
    // whose actor is not looked up.
    void CheckRule(const XmlElement& rule, const Names& actors, const Names& callable) const {
        // An absent attribute passes; only a name that is given has to be known.
        const auto expectAmong = [](const Names& known, const XmlElement& element, const char* attribute) {
            const std::optional<std::string> name = element.Attribute(attribute);
            EXPECT_TRUE(!name || known.contains(*name)) << element.Where() << " names " << name.value_or("");
        };
        // For a callRule event the item is the name by which the rule is called, not an actor.
        if (rule.AttributeOr("event") != "callRule") expectAmong(actors, rule, "item");
        for (const XmlElement& part : rule.Children()) {
            const std::string type = part.AttributeOr("type");
            if (type.starts_with("objIn"))
                for (const char* operand : {"p1", "p2"}) expectAmong(actors, part, operand);
            else if (type == "sethint" || type == "setextrahint")
                Expect(Kind::Text, part.AttributeOr("actor"), part);
            else if (type == "runrule")
                expectAmong(callable, part, "actor");
            else if (!type.ends_with("flag"))
                expectAmong(actors, part, "actor");
        }
    }

    // English is the reference for the other languages. GoogleTest builds a new fixture for each
    // test, so each test reads it afresh.
    const Table english = TextTable("en");
};

TEST_F(Content, EveryPictureSoundStoryAndTextThatTheDataNamesExists) {
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(resources))
        if (file.path().extension() == ".xml")
            ForEachBelow(ReadXml(file), [this](const XmlElement& element) { CheckMentions(element); });
}

TEST_F(Content, EveryRuleActsOnSomethingInItsLocation) {
    const std::vector<XmlElement> shared = ReadXml(resources / "Images/Map/gameplay.xml").All("rule");
    Names callable;
    // Shared rules are called by their item, a location's own rules by their name.
    for (const XmlElement& rule : shared) callable.insert(rule.AttributeOr("item"));
    // With no actors given, a shared rule may use only texts, flags and other shared rules; naming
    // an object of some location fails here.
    for (const XmlElement& rule : shared) CheckRule(rule, {}, callable);

    for (const std::string& location : ShippedLocations()) {
        const fs::path file = resources / "Images" / location / "gameplay.xml";
        // Comes before the check for the file, so that the stories of a location without rules are
        // still looked up.
        const Names actors = ActorsOf(location);
        if (!fs::exists(file)) continue;
        const std::vector<XmlElement> rules = ReadXml(file).All("rule");
        // A copy for each location, so that its rules do not count as callable in the next one.
        Names callableHere = callable;
        for (const XmlElement& rule : rules) callableHere.insert(rule.AttributeOr("name"));
        for (const XmlElement& rule : rules) CheckRule(rule, actors, callableHere);
    }
}

TEST_F(Content, EveryOrdinaryLocationHidesThirtyThings) {
    Names different;
    for (const std::string& location : ShippedLocations()) {
        int findable = 0;
        for (const XmlElement& group : ReadXml(resources / "Images" / location / "layout.xml").All("group")) {
            if (group.AttributeOr("class") != "item") continue;
            ++findable;
            different.insert(group.AttributeOr("object"));
            Expect(Kind::Text, group.AttributeOr("object"), group);
        }
        // The two exceptions may hide any number of things, but the names of those things are
        // still looked up.
        const bool isOrdinary = location != "MansionGate" && location != "Attic";
        EXPECT_GE(findable, isOrdinary ? 30 : 0) << location;
    }
    // Counts distinct names over all locations together, so repeating the same few things
    // everywhere does not pass.
    EXPECT_GE(different.size(), 150U);
}

TEST_F(Content, EveryLanguageHasEveryTextAndTheFontsHaveItsLetters) {
    std::vector<std::shared_ptr<Font>> fonts;
    for (const char* name : {"NotoSans-Regular", "NotoSansSymbols2-Regular", "NotoSansCJK-Regular"})
        fonts.push_back(Assets().LoadFont(std::string("Fonts/") + name));

    for (const Language& language : supportedLanguages) {
        SCOPED_TRACE(language.code);
        Table table = TextTable(language.code);
        std::set<char32_t> letters;
        for (const auto& [key, original] : english) {
            // Indexing adds an empty text for an absent key, so an absent text and an empty one
            // fail in the same way.
            const std::string& text = table[key];
            EXPECT_NE(text, "") << key;
            EXPECT_EQ(Placeholders(text), Placeholders(original)) << key;
            for (const char32_t letter : DecodeUtf8(text)) letters.insert(letter);
            // What is left after the loop are the keys that English lacks. The erasure must come
            // last, because `text` refers into the table.
            table.erase(key);
        }
        EXPECT_THAT(table, testing::IsEmpty()) << "keys that English lacks";
        // A line break is not drawn, so no glyph is asked for.
        letters.erase(U'\n');
        for (const char32_t letter : letters) {
            // One font with the letter is enough. The face is chosen by language, as a font may
            // hold several.
            const auto draws = [&](const auto& font) { return font->FaceFor(language.code).Has(letter); };
            EXPECT_TRUE(std::ranges::any_of(fonts, draws)) << "no glyph for " << testing::PrintToString(letter);
        }
    }
}

TEST_F(Content, TheResourcesStayUnderAHundredMegabytes) {
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(resources))
        if (file.is_regular_file()) bytes += file.file_size();
    EXPECT_LT(bytes, 100'000'000U);
}

} // namespace
} // namespace fennow
