#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Asks for a rating in builds that do without the store's own review sheet.
class RatePanelManager final : public Component {
public:
    static void Describe(Schema<RatePanelManager>& schema);

    void OpenRateDialog();
    void Rate();
    /// The "later" button.
    void CloseDialog();

private:
    void SetupDialog() const;

    Ref<Object> TextRate;
    Ref<Object> ButtonRate;
    Ref<Object> ButtonRateLater;
};

} // namespace fennow
