#pragma once

#include "core/Prelude.h"

namespace fennow {

/// On the content of a stand panel, whose rows lie side by side: moves it by one row at a time.
class StandCollection final : public Component {
public:
    static void Describe(Schema<StandCollection>& schema);

    void Next() { Step(-1); }
    void Previous() { Step(1); }

private:
    /// Brings the location played last into view.
    void OnStart() override;

    void OpenOn(int card);
    float Pitch() const;
    void Step(float direction);
};

} // namespace fennow
