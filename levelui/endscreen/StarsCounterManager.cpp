#include "levelui/endscreen/StarsCounterManager.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"

namespace fennow {
namespace {

constexpr const char* shownKey = "startStarsCount";
constexpr float cellsInStrip = 13;

void SetDigitTo(const Ref<Object>& strip, int digit) {
    const float cell = strip->Rect().Size().y / cellsInStrip;
    strip->Rect().SetPosition({strip->Rect().Position().x, cell * (1.5f + static_cast<float>(digit))});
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
    ++starsCount;
    ShowCount();
    Prefs().SetInt(shownKey, Prefs().GetInt("starsCount"));
}

void StarsCounterManager::ShowCount() const {
    const int shown = std::clamp(starsCount, 0, 999);
    SetDigitTo(firstDigit, shown / 100);
    SetDigitTo(secondDigit, shown / 10 % 10);
    SetDigitTo(thirdDigit, shown % 10);
}

} // namespace fennow
