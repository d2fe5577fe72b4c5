#pragma once

#include "core/Prelude.h"

namespace engine {
class Font;
}

namespace fennow {

/// Gives the Text beside it another font in Chinese, Japanese and Korean.
class FontChanger final : public Component {
public:
    static void Describe(Schema<FontChanger>& schema);

private:
    void OnStart() override;
    void ChooseFont();

    /// For those three languages.
    std::shared_ptr<Font> baseFont;
    /// For a switch to any other.
    std::shared_ptr<Font> alternativeFont;
};

} // namespace fennow
