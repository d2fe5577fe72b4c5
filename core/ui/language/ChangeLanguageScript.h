#pragma once

#include "core/Prelude.h"

namespace fennow {

/// On a button that switches to one language.
class ChangeLanguageScript final : public Component {
public:
    static void Describe(Schema<ChangeLanguageScript>& schema);

    void ChangeLanguage();

private:
    /// A name such as "german".
    std::string language;
};

} // namespace fennow
