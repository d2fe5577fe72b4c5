#pragma once

#include "engine/assets/Texture.h"

#include <map>
#include <string>

namespace engine {

/// A stretch of text as a white picture.
struct TextPicture {
    /// Null when there is no ink, as for spaces.
    TexturePtr texture;
    /// In pixels, from the start of the baseline to the picture's lower left corner.
    Vec2 offset;
};

/// One design of letters. It measures and draws UTF-8 text on one line, kerned, and remembers its latest answers.
class Typeface final {
public:
    /// `bytes` must outlive it. Throws when they are no font.
    Typeface(std::string_view bytes, int index);
    ~Typeface();

    bool Has(char32_t character) const;
    /// At a font size of 1. Outlines are not hinted, so widths are in proportion at every size.
    float Width(const std::string& text);
    TextPicture Render(const std::string& text, float pixelSize);
    int FacesInFile() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// A font file.
class Font final {
public:
    /// Throws when the bytes are no font.
    Font(std::string fontName, std::string fileBytes);

    const std::string& Name() const { return name; }
    /// A collection of East Asian faces has one for each region; any other file has just the one.
    Typeface& FaceFor(std::string_view language);

private:
    std::string name;
    std::string bytes;
    std::map<int, Typeface> faces;
};

} // namespace engine
