#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The game's own form for a consent service that brings none.
class ConsentFormPanel final : public Component {
public:
    static void Describe(Schema<ConsentFormPanel>& schema);

    /// The answer so far stands if the form is left by the back key.
    void Open(bool agreedSoFar);
    void Answer(bool agree);
    bool Agreed() const { return agreed; }

private:
    void TakeKeys();

    bool agreed = false;
    bool answered = false;
};

} // namespace fennow
