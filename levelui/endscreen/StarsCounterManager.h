#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The total of stars on three rolling digits, for builds in which each pass is rated on its own. A digit is a strip
/// of 13 cells behind a window; the second cell from the top is the 0.
class StarsCounterManager final : public Component {
public:
    static void Describe(Schema<StarsCounterManager>& schema);

    void AddNewStars();
    /// Rolls a strip upwards in small steps, by as far as it stands above the place of that digit.
    static Routine MoveDigitTo(Ref<Object> strip, int number);

private:
    void OnStart() override;

    void ShowCount() const;

    /// Hundreds, tens and units.
    Ref<Object> firstDigit;
    Ref<Object> secondDigit;
    Ref<Object> thirdDigit;
    int starsCount = 0;
};

} // namespace fennow
