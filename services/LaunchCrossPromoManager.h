#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The start panel, which shows the maker's other games before play begins.
class LaunchCrossPromoManager final : public Component {
public:
    static void Describe(Schema<LaunchCrossPromoManager>& schema);

    void ContinueButton();

private:
    void OnCreate() override;
    void OnStart() override;
    void ArrangeForTablet() const;

    Ref<Object> topPanel;
    Ref<Object> scrollPanel;
    Ref<Object> thisGameText;
    Ref<Object> continueButton;
    Ref<Object> bottomText;
    Ref<Object> bottomImage;
    Ref<Object> scrollView;
};

} // namespace fennow
