#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

#include <map>
#include <set>

namespace fennow {

/// Notes the box of every text that the game shows, and then tries each box with all that may stand in it, in every
/// language. So one walk through the screens serves for all the languages.
class Proofreader final {
public:
    /// Notes the active texts, and reports those that are at fault as they stand.
    void Read(const std::vector<std::unique_ptr<Object>>& roots);
    /// Fills the noted boxes in every language, on an object whose units are those of its size.
    void TryEveryLanguage(Object& blank);

    std::set<std::string> faults;

private:
    struct Box {
        Vec2 size;
        /// Pixels to a unit, on a screen 720 high.
        float scale = 1;
        std::shared_ptr<Font> font;
        float smallest = 0;
        float largest = 0;
        float lineSpacing = 1;
        bool wrap = true;
        std::set<std::string> keys;
    };

    void Note(const Text& text);
    void Judge(const Text& text, float scale, const std::string& place);

    /// By the path of the text's object, and its size.
    std::map<std::string, Box> boxes;
    std::multimap<std::string, std::string> keysByWording;
};

} // namespace fennow
