// The counters and offer dialogs that a build with energy and coins would put into its scenes.

#include "core/helpers/Scenes.h"
#include "engine/assets/Resources.h"
#include "levelui/offers/EnergyDialogManager.h"
#include "tests/levelui/LevelUiTest.h"

namespace fennow {
namespace {

class Offers : public LevelUiTest {
protected:
    Offers() {
        // The template is written to the test's files, from which AddOffers loads it by its path
        // without the extension. SuggestDialog starts hidden, so looking it up takes
        // Hidden::Include.
        files.Write("Templates/Offers.xml", R"(<template><object name="Offers">
            <object name="EnergyPanel"><EnergyPanelManager/><Text takesHits="false"/></object>
            <object name="CoinsPanel"><CoinsPanelManager/><Text takesHits="false"/></object>
            <object name="SuggestDialog" hidden="true"><SuggestDialogManager/></object>
            <object name="EnergyDialog"><EnergyDialogManager/></object></object></template>)");
    }

    // The copy hangs below the DialogCanvas of the current scene, so after a change of scene it
    // has to be added again.
    static Ref<Object> AddOffers() {
        return Instantiate(Assets().LoadTemplate("Templates/Offers"), Named("DialogCanvas"));
    }
};

TEST_F(Offers, WithoutAVideoTheOfferSaysSoAndCanBeDeclined) {
    Enter("Study");
    KeyInputManager::Instance->ActivateDialog(AddOffers()->FindBelow("SuggestDialog", Hidden::Include));
    // Return asks for the video and brings up a message over the offer. The first Escape closes
    // that message and shows the offer again, and the second closes the offer, leaving no dialog
    // open.
    for (const auto& [key, dialog] :
         {std::pair{Key::Return, "Dialog"}, {Key::Escape, "SuggestDialog"}, {Key::Escape, ""}}) {
        PressKey(key);
        Wait(0.6f);
        EXPECT_EQ(OpenDialog(), dialog);
    }
}

TEST_F(Offers, TheEnergyDialogLeadsToTheMapWhoseCountersFollowThePlayer) {
    Enter("Study");
    AddOffers()->GetBelow<EnergyDialogManager>()->LoadScene();
    WaitUntil(menuSceneName, 3);
    AddOffers();
    App().SetEnergyCount(7);
    App().SetCoinsCount(12);
    EXPECT_EQ(TextOf("EnergyPanel"), "100");
    EXPECT_EQ(TextOf("CoinsPanel"), "12");
}

} // namespace
} // namespace fennow
