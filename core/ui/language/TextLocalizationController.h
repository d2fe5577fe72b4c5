#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Writes the text of a key into the Text beside it when it starts. Without a key it leaves the text alone.
class TextLocalizationController final : public Component {
public:
    static void Describe(Schema<TextLocalizationController>& schema);

    std::string key;
    /// Also writes it after every change of language.
    bool followsSwitch = false;

private:
    void OnStart() override;
    void ShowText();
};

} // namespace fennow
