/*
 * Shows a star count by placing three digit strips. The count shown last is read from the
 * preferences on start; AddNewStars steps it, redraws and stores the current total as the next
 * starting point. MoveDigitTo is a separate routine that moves a single strip over time.
 */
#include "levelui/endscreen/StarsCounterManager.h"

#include "core/VraUtils.h"
#include "core/helpers/Counts.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"

#include <fmt/core.h>

namespace fennow {
namespace {

constexpr const char* shownKey = "startStarsCount";
constexpr float cellsInStrip = 13;

constexpr float secondsBeforeRolling = 0.3f;
constexpr float secondsPerRoll = 0.5f;
constexpr float unitsPerRoll = 13;

/// The height at which a strip shows the digit.
float PlaceOf(const Rectangle& strip, int digit) {
    // The 1.5 is the middle of the second cell. On a strip 260 high a cell is 20, so 0 lies at 30
    // and 4 at 110.
    return strip.Size().y / cellsInStrip * (1.5f + static_cast<float>(digit));
}

void SetDigitTo(const Ref<Object>& strip, int digit) {
    strip->Rect().SetPosition({strip->Rect().Position().x, PlaceOf(strip->Rect(), digit)});
}

} // namespace

void StarsCounterManager::Describe(Schema<StarsCounterManager>& schema) {
    schema.Field("firstDigit", &StarsCounterManager::firstDigit);
    schema.Field("secondDigit", &StarsCounterManager::secondDigit);
    schema.Field("thirdDigit", &StarsCounterManager::thirdDigit);
}

void StarsCounterManager::OnStart() {
    starsCount = Prefs().GetInt(shownKey);
    ShowCount();
}

void StarsCounterManager::AddNewStars() {
    starsCount = Stepped(starsCount);
    ShowCount();
    Prefs().SetInt(shownKey, Prefs().GetInt("starsCount"));
}

// The strip is taken by value, so the routine holds its own reference across the waits.
Routine StarsCounterManager::MoveDigitTo(Ref<Object> strip, int number) {
    co_await Seconds(secondsBeforeRolling);
    const float rolls = (strip->Rect().Position().y - PlaceOf(strip->Rect(), number)) / unitsPerRoll;
    VraUtils::VraDebugOut(fmt::format("step = {}", rolls));
    for (int roll = 0; static_cast<float>(roll) < rolls; ++roll) {
        VraUtils::VraDebugOut(fmt::format("Start MoveDigitTo for number {}", number));
        strip->Rect().Move({0, unitsPerRoll});
        co_await Seconds(secondsPerRoll);
    }
}

void StarsCounterManager::ShowCount() const {
    // Three digits end at 999, so 1204 shows as 999, while 47 shows as 0, 4, 7. The stored count
    // is not clamped.
    const int shown = std::clamp(starsCount, 0, 999);
    SetDigitTo(firstDigit, shown / 100);
    SetDigitTo(secondDigit, shown / 10 % 10);
    SetDigitTo(thirdDigit, shown % 10);
}

} // namespace fennow
