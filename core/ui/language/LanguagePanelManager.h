#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The language selector of the options: two arrows around the language's own name.
class LanguagePanelManager final : public Component {
public:
    static void Describe(Schema<LanguagePanelManager>& schema);

    void NextLanguageButton();
    void PreviousLanguageButton();

private:
    void OnStart() override;
    void Step(int direction);
    void Select(int index);

    Ref<Object> languageText;
    int currentLanguageIndex = 0;
};

} // namespace fennow
