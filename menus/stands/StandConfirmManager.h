#pragma once

#include "levelui/endscreen/Lootbox.h"

namespace fennow {

/// In builds without a choice of modes: says what earns a reward, and offers to play its location.
class StandConfirmManager final : public Component {
public:
    static void Describe(Schema<StandConfirmManager>& schema);

    void SetupDialog(StandItemType type, const std::string& name, bool completed, int timeForlevel);
    void PlayButton();
    void CancelButton();

private:
    Ref<Text> infoText;
    StandItemType currentType = StandItemType::FirstPass;
    std::string levelName;
    int time = 0;
};

} // namespace fennow
