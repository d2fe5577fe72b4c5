/*
 * Follows components through creation, start, routines and destruction by letting them write down
 * what happens to them. Witness appends a line to the shared story at each event, and the tests
 * compare the whole story, so a missing, repeated or misplaced event shows up alike. Meddler does
 * the opposite and interferes while its own object is being taken down. The story outlives a
 * single test, so each test empties it, directly or through Alone, before the part that it checks.
 */
#include "engine/scene/Schema.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> story;

/// Tells what happens to it.
struct Witness final : Component {
    // Makes partner an attribute that scene files can set to the name of an object, as in
    // partner="C".
    static void Describe(Schema<Witness>& schema) { schema.Field("partner", &Witness::partner); }

    void Tell(const std::string& what) const { story.push_back(Name() + " " + what); }
    // The partner is already connected when this runs, even if it comes later in the document or
    // is hidden.
    void OnCreate() override { Tell(partner ? "created with " + partner->Name() : "created"); }
    void OnStart() override { Tell("started"); }
    void OnDestroy() override { Tell("destroyed"); }
    void Ring() { Tell("rang"); }

    // Counts before it waits, so the first lap belongs to the call that starts the routine. It has
    // no end of its own and has to be stopped from outside.
    Routine Count(int* laps, float seconds) {
        for (;;) {
            ++*laps;
            co_await Seconds(seconds);
        }
    }
    // Destroys the object from inside its own routine. The code up to the next co_await still runs
    // and still uses this component, so the component has to stay usable until then. What follows
    // the co_await must not run.
    Routine DestroyOwner() {
        Owner()->DestroyNow();
        Tell("ran on");
        co_await NextFrame();
        Tell("ran past its end");
    }
    // Find returns an empty handle here, and using it throws inside the routine, one frame after
    // the start.
    Routine Stumble() {
        co_await NextFrame();
        Find("Nobody")->Hide();
    }
    // Goes on when the other routine is over, whether it ran to its end or failed.
    Routine Follow(RoutineHandle other) {
        co_await Finished(other);
        co_await EndOfFrame();
        Ring();
    }

    Ref<Witness> partner;
};

struct Meddler final : Component {
    void OnDisable() override {
        // Swaps in a function that does nothing before calling the real one. A meddling that
        // disables this component again therefore ends there instead of calling itself without
        // end.
        std::exchange(meddle, [](Component&) {})(*this);
    }

    // Has to be set before the component is first disabled, because OnDisable calls it without a
    // check.
    void (*meddle)(Component&) = nullptr;
};

class Life : public EngineTest {
protected:
    // Scene files can use Witness only once it is registered by name. Meddler needs no name, since
    // it is added from code.
    Life() { Running().types.Add<Witness>("Witness"); }

    Ref<Witness> Alone() {
        Show(R"(<object name="A"><Witness/></object>)");
        // Drops the lines about creation and start, so that a test begins with an empty story.
        story.clear();
        return Find<Witness>("A");
    }
};

TEST_F(Life, CreationIsInDocumentOrderAndTheSceneIsAnnouncedBeforeAnyStart) {
    const Ref<Object> keeper = AddRootObject("Keeper");
    keeper->SurviveSceneLoads();
    // The subscription belongs to a component that survives the loading of a scene, so it is still
    // there when the new scene is announced.
    Scenes().loaded.Subscribe(keeper->Add<Witness>().Get(), [](const Scene& scene) { story.push_back(scene.name); });
    // Lets the keeper's own Witness start now, so that its lines are cleared away with the rest.
    Step();
    story.clear();

    Show(R"(<object name="A"><object name="B"><Witness enabled="false"/></object><Witness partner="C"/></object>
            <object name="C" hidden="true"><Witness/></object>)");
    // The component of A comes before its child B, although it stands after B in the file. B is
    // created but not started because its component is disabled, and C is not even created while
    // it is hidden.
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("A created with C", "B created", "Test", "A started"));

    Find<Witness>("A")->partner->Owner()->Show();
    // Showing C creates it within the call, but its start has to wait for a frame.
    EXPECT_THAT(story, ElementsAre("C created"));
    EXPECT_TRUE(keeper);
}

TEST_F(Life, DestructionWaitsForTheFramesEndAndEmptiesHandlesAndSubscriptions) {
    const Ref<Witness> witness = Alone();
    Event<> bell;
    bell.Subscribe(witness.Get(), &Witness::Ring);
    witness->CallLater(1, &Witness::Ring);
    witness->Owner()->Destroy();
    EXPECT_TRUE(Find("Canvas/A"));

    // Two seconds are longer than the one-second delay of the call above. Neither that call nor
    // the bell may reach the destroyed component, so the story holds no "A rang".
    Wait(2);
    bell.Raise();
    EXPECT_THAT(story, ElementsAre("A destroyed"));
    EXPECT_FALSE(Find("A"));
    EXPECT_THROW(witness->Ring(), std::runtime_error);
}

TEST_F(Life, ARoutineStartsAtOnceNeverCatchesUpAndStopsOnlyWhenHidden) {
    const Ref<Witness> witness = Alone();
    int laps = 0;
    const RoutineHandle counting = witness->Start(witness->Count(&laps, 0.001f));
    witness->CallLater(1, &Witness::Ring);
    witness->SetEnabled(false);
    Step(3);
    // One lap at the start and one in each of three frames make 4. The waiting time is far shorter
    // than a frame, yet missed laps are not made up, and disabling the component does not stop the
    // routine.
    EXPECT_EQ(laps, 4);

    counting.Pause();
    Step(3);
    counting.Resume();
    Step();
    // The three paused frames add nothing, and the single frame after them adds one lap.
    EXPECT_EQ(laps, 5);

    // Hiding ends the routine for good, and showing the object again does not bring it back.
    witness->Owner()->Hide();
    witness->Owner()->Show();
    Wait(1);
    EXPECT_EQ(laps, 5);
    EXPECT_FALSE(counting.IsRunning());
    // The delayed call still comes, although its component was disabled right after it was
    // ordered.
    EXPECT_THAT(story, ElementsAre("A rang"));
}

TEST_F(Life, ARoutineMayDestroyItsOwner) {
    const Ref<Witness> witness = Alone();
    witness->Start(witness->DestroyOwner());
    // The second frame gives the routine a chance to continue by mistake, which would add "A ran
    // past its end".
    Step(2);
    EXPECT_THAT(story, ElementsAre("A destroyed", "A ran on"));
}

TEST_F(Life, NothingThatACallbackDoesUpsetsTheDestructionThatCalledIt) {
    const std::vector<void (*)(Component&)> meddlings{
        [](Component& self) { self.Owner()->DestroyNow(); }, [](Component& self) { self.Owner()->Show(); },
        [](Component& self) { self.Owner()->Parent()->DestroyNow(); }, [](Component& self) { self.RemoveNow(); }};
    for (const auto meddle : meddlings) {
        // Four meddlings in two orders make eight cases. In half of them the component is already
        // marked for removal when its object is destroyed in the same frame.
        for (const bool componentFirst : {false, true}) {
            Show(R"(<object name="A"><Witness/></object>)");
            story.clear();
            const Ref<Object> object = Find("A");
            const Ref<Meddler> meddler = object->Add<Meddler>();
            meddler->meddle = meddle;
            if (componentFirst) meddler->Remove();
            object->Destroy();
            Step();
            EXPECT_FALSE(object || meddler || Find("A"));
            // However the destruction is disturbed, the neighbouring Witness is told about it
            // exactly once.
            EXPECT_THAT(story, ElementsAre("A destroyed"));
        }
    }
}

TEST_F(Life, AFailureEndsOnlyItsRoutineAndNamesTheObject) {
    const Ref<Witness> witness = Alone();
    const RoutineHandle stumbling = witness->Start(witness->Stumble());
    // The follower is attached to the failing routine, and its "A rang" proves that the failure
    // neither spread to it nor left it waiting.
    witness->Start(witness->Follow(stumbling));
    Step(2);
    EXPECT_TRUE(stumbling.Error());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Canvas/A: a missing engine::Object")));
    EXPECT_THAT(story, ElementsAre("A rang"));
}

TEST_F(Life, AHeldSceneWaitsAndABrokenOneLeavesTheOldOneAlone) {
    const Ref<Witness> witness = Alone();
    files.Write("Scenes/Broken.xml", R"(<scene><object><Witness partner="Nobody"/></object></scene>)");
    files.Write("Scenes/Next.xml", R"(<scene><object name="N"/></scene>)");
    // Load(1) counts in this order from zero, so it means "Broken", and "Next" has the index 2
    // that is expected at the end.
    Scenes().SetOrder({"Test", "Broken", "Next"});

    const auto broken = Scenes().Load(1);
    Step();
    // A failed load also counts as done; otherwise whoever waits for it would wait for ever.
    EXPECT_TRUE(broken->IsDone());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.xml:1")));

    const auto next = Scenes().Load("Next");
    // Has to be set before the next frame, or the scene could be activated straight away.
    next->allowActivation = false;
    Step(3);
    // The story is still empty, so neither the broken scene nor the waiting one has destroyed the
    // old Witness.
    EXPECT_THAT(story, IsEmpty());
    next->allowActivation = true;
    Step();
    EXPECT_FALSE(witness);
    EXPECT_EQ(Scenes().Active(), (Scene{"Next", 2}));
}

} // namespace
