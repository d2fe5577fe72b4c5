/*
 * Collects the boxes in which the game shows known texts, then fills them with other texts in the
 * supported languages and records what doesn't fit, is too small or lacks a translation. Read must
 * come first: it finds the table keys behind each shown wording and notes the box under the
 * object's path and size. TryEveryLanguage widens those keys to whole families and drops repeated
 * trials. Both ways end in Judge, which adds to the shared set of faults.
 */
#include "tests/game/Proofreader.h"

#include "core/ui/LanguageController.h"
#include "core/ui/language/Languages.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/assets/TextStore.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>

namespace fennow {
namespace {

constexpr float smallestReadable = 14;
constexpr Vec2 measuringScreen{1280, 720};

// The keys of the English table stand for those of all languages, so a key found in another table
// alone is not tried. The file is parsed once per process.
const std::vector<std::string>& AllKeys() {
    static const std::vector<std::string> keys = [] {
        const auto table = nlohmann::json::parse(std::ifstream(FENNOW_BUILD_DIR "/resources/Texts/en.json"));
        std::vector<std::string> names;
        for (const auto& entry : table.items()) names.push_back(entry.key());
        return names;
    }();
    return keys;
}

/// Texts of one family take turns in the same boxes. Empty for a text that has its boxes to itself.
std::string FamilyOf(const std::string& key) {
    // The first beginning that matches decides, so a longer beginning has to stand before a
    // shorter one that it contains.
    constexpr std::pair<const char*, const char*> byBeginning[] = {
        {"story_", "story"},   {"Level", "story"},    {"common_message", "story"}, {"title_", "place"},
        {"hint_", "advice"},   {"vra_name_", "game"}, {"Reward for", "reward"},    {"Find ", "mode"},
        {"Solve the", "mode"}, {"You need", "stars"}, {"Just now", "offer"},       {"Have you enjoyed", "offer"},
        {"Earned", "award"}};
    for (const auto& [beginning, family] : byBeginning)
        if (key.starts_with(beginning)) return family;
    // Other keys count as objects if there is a drawing of that name in the sources.
    return std::filesystem::exists(FENNOW_SOURCE_DIR "/art/objects/" + key + ".svg") ? "object" : "";
}

// One member brings in its whole family: a box seen with one hint is tried with all hints. A key
// has just one family, so the keys added here can't pull in a second one. Keys without a family
// are left out of the table, or they would all bring in one another.
std::set<std::string> WithFamilies(std::set<std::string> keys) {
    static const auto families = [] {
        std::map<std::string, std::set<std::string>> members;
        for (const std::string& key : AllKeys()) members[FamilyOf(key)].insert(key);
        members.erase("");
        return members;
    }();
    for (const auto& [name, members] : families)
        if (std::ranges::any_of(members, [&keys](const std::string& key) { return keys.contains(key); }))
            keys.insert(members.begin(), members.end());
    return keys;
}

/// Without markup, and with the same wide number for every number.
std::string Plain(std::string text) {
    // Shown texts and table entries both pass through here, which is what lets them match: "Find
    // 12" and "Find %d" both become "Find 88". The searches before the replacements spare most
    // texts the slower regular expressions.
    static const std::regex markup("##|</?color[^>]*>");
    static const std::regex number("%?[0-9]+d?|%d");
    if (text.find_first_of("#<") != std::string::npos) text = std::regex_replace(text, markup, "");
    if (text.find_first_of("%0123456789") != std::string::npos) text = std::regex_replace(text, number, "88");
    return text;
}

/// Among Russian texts, a Latin word that no table entry accounts for is a key or was never translated.
bool IsUntranslated(const std::string& wording) {
    static const std::regex latinWord("[A-Za-z]{3}");
    return Texts().Language() == "ru" && std::regex_search(wording, latinWord);
}

bool IsToBeRead(const Text& text) {
    const bool isOrnament = text.Owner()->Name() == "TaskDelimiter";
    return text.Owner()->IsActive() && text.IsEnabled() && !text.text.empty() && !isOrnament;
}

} // namespace

void Proofreader::Read(const std::vector<std::unique_ptr<Object>>& roots) {
    // The index is built once, in the language of the first call, so the language must not change
    // between calls. Several keys may share one wording, and the multimap keeps them all.
    if (keysByWording.empty())
        for (const std::string& key : AllKeys()) keysByWording.emplace(Plain(LanguageController::GetString(key)), key);
    for (const auto& root : roots)
        for (const Ref<Text>& text : root->GetAllBelow<Text>())
            if (IsToBeRead(*text)) Note(*text);
}

void Proofreader::Note(const Text& text) {
    const Vec2 size = text.Rect().Size();
    const Vec2 screen = Screen().Size();
    // Dividing by this makes scales comparable between screens. On 2400 by 1080 it is the smaller
    // of 1.875 and 1.5; a box 40 units high that covers 60 pixels then has a scale of 60 / 40 /
    // 1.5 = 1.
    const float screenScale = std::min(screen.x / measuringScreen.x, screen.y / measuringScreen.y);
    const float scale = text.Rect().WorldBounds().height / size.y / screenScale;
    const std::string path = text.Owner()->Path();
    Judge(text, scale, path);

    const std::string wording = Plain(text.text);
    const auto [first, end] = keysByWording.equal_range(wording);
    // A wording from the index is still a fault if its key has no entry in the current texts.
    if (first == end ? IsUntranslated(wording) : !Texts().Has(first->second))
        faults.insert(fmt::format("{}: \"{}\" is not translated", path, text.text));
    // Without a key there is nothing else to try in the box; the text has been judged as it
    // stands.
    if (first == end) return;

    Box& box = boxes[fmt::format("{} ({:.0f} by {:.0f})", path, size.x, size.y)];
    const float largest = text.bestFit && text.maxSize > 0 ? text.maxSize : text.fontSize;
    // A text of fixed size gets equal limits, such as 24 and 24, so best fit can't shrink it
    // later. The old keys are handed on, as the box may have been noted before with another text.
    box = {size,      scale,   text.font, text.bestFit ? text.minSize : largest, largest, text.lineSpacing,
           text.wrap, box.keys};
    for (auto entry = first; entry != end; ++entry) box.keys.insert(entry->second);
    // An entry of the task panel grows with its word, up to the panel's width.
    if (const Ref<TaskObjectScript> entry = text.Owner()->GetAbove<TaskObjectScript>())
        box.size.x = entry->Owner()->Parent()->Rect().Size().x;
}

void Proofreader::Judge(const Text& text, float scale, const std::string& place) {
    // A font size of 20 at a scale of 0.6 gives 12 pixels, which is too small even if the text
    // fits.
    const float pixels = text.ShownFontSize() * scale;
    if (!text.Overflows() && pixels >= smallestReadable) return;
    const std::string fault = text.Overflows() ? "does not fit" : fmt::format("is only {:.1f} pixels high", pixels);
    faults.insert(fmt::format("{}: [{}] \"{}\" {}", place, Texts().Language(), text.text, fault));
}

void Proofreader::TryEveryLanguage(Object& blank) {
    // Many boxes are copies of one another; each kind is tried once with each text.
    std::set<std::string> tried;
    for (auto& [place, box] : boxes) {
        const std::string kind = fmt::format("{:.0f} {:.0f} {:.2f} {}", box.size.x, box.size.y, box.scale, box.largest);
        box.keys = WithFamilies(box.keys);
        // Inserting fails for a pair of kind and key that is already there. The first box in the
        // order of the paths therefore keeps the key, and a fault is reported under its path.
        std::erase_if(box.keys, [&](const std::string& key) { return !tried.insert(kind + key).second; });
    }

    Text& text = *blank.Add<Text>();
    text.bestFit = true;
    for (const Language& language : supportedLanguages) {
        // The language is the outermost loop, so it is switched once per language and not once per
        // box. The last one stays chosen afterwards.
        LanguageController::Instance->CheckLanguage(std::string(language.name));
        for (const auto& [place, box] : boxes) {
            blank.Rect().SetSize(box.size);
            text.font = box.font;
            text.minSize = box.smallest;
            text.maxSize = box.largest;
            text.lineSpacing = box.lineSpacing;
            text.wrap = box.wrap;
            for (const std::string& key : box.keys) {
                // Numbers and placeholders are tried as 88, since no real value is known here.
                text.text = Plain(LanguageController::GetString(key));
                Judge(text, box.scale, place);
            }
        }
    }
}

} // namespace fennow
