/*
 * Lets tweens, clips, idle motion and particles run in a shown scene and compares places and
 * counts at chosen moments. MotionTest shows an object named Thing with the components under test
 * inside it; the tests then let time pass with Wait and look again. Expected values rest on the
 * sum of the earlier waits, so changing one wait shifts the checks after it.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/IdleMotion.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/Tween.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class MotionTest : public EngineTest {
protected:
    Ref<Object> Thing(const std::string& inside = "<Image/>") {
        Show(R"(<object name="Thing" size="100 200">)" + inside + "</object>");
        return Named("Thing");
    }
};

TEST_F(MotionTest, ATweenStartsFromWhereItsDelayFindsTheObjectAndCompletesOnce) {
    const Ref<Object> thing = Thing();
    int completions = 0;
    const Tween tween = TweenPosition(thing, {100, 0}, 1).Delay(1).Loops(2, LoopStyle::BackAndForth);
    tween.OnComplete(thing->Peek<Graphic>(), [&completions] { ++completions; });
    Wait(0.5f);
    thing->Rect().SetPosition({20, 0});
    Wait(1);
    // At 1.5 s the tween is half a second into its first pass from 20 to 100. It stands near 80,
    // not 60, as the default easing covers three quarters of the way in half the time.
    EXPECT_NEAR(thing->Rect().Position().x, 80, 2);
    Wait(2);
    // The delay and two passes of 1 s each end at 3 s, and the way back leads to 20, where the end
    // of the delay found the object.
    EXPECT_EQ(thing->Rect().Position(), (Vec2{20, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(MotionTest, TweensEndWhenKilledOrWithTheirObject) {
    const Ref<Object> thing = Thing();
    TweenShake(thing, 1, 30).OnComplete(thing->Peek<Graphic>(), [] { FAIL(); });
    TweenAlpha(thing, 0, 1).Easing(Ease::Linear);
    Wait(0.5f);
    EXPECT_NE(thing->Rect().Position(), Vec2{});
    KillTweens(thing);
    Wait(1);
    // Killing takes the shake's offset back but leaves the alpha where it was, half way from 1 to
    // 0.
    EXPECT_NEAR(thing->Rect().Position().Length(), 0, 0.001);
    EXPECT_NEAR(thing->Get<Graphic>()->color.a, 0.5, 0.02);

    const Tween endless = TweenRotationBy(thing, 360, 1).Loops(Tween::forever);
    Wait(3);
    EXPECT_TRUE(endless.IsRunning());
    thing->Destroy();
    Step(2);
    EXPECT_FALSE(endless.IsRunning());
}

TEST_F(MotionTest, ClipsFollowEachOtherOnTopOfTheObjectsOwnPlace) {
    const Ref<Object> thing = Thing(R"(<Animator initial="Grow">
          <clip name="Grow" seconds="0.5" scale="0, 1" next="Wave"/>
          <clip name="Wave" end="Loop" ease="Linear"><track target="Hand" offset="0 0, 0.25: 0 40, 0 0"/></clip>
          <clip name="Leave" seconds="0.2" alpha="1, 0" end="Hide"/>
        </Animator><object name="Hand" size="10 10"/>)");
    Rectangle& hand = Named("Hand")->Rect();
    EXPECT_LT(thing->Rect().Scale().x, 0.1f);
    Wait(1.75f);
    // Grow takes 0.5 s, so Wave has run for 1.25 s: a quarter into its second pass, where the
    // track peaks at 40.
    EXPECT_NEAR(hand.Position().y, 40, 3);

    // The offset of a clip is added to the object's own place, so this move outlasts Wave and 100
    // remains.
    hand.Move({0, 100});
    thing->Get<Animator>()->SetTrigger("Leave");
    Wait(0.3f);
    EXPECT_FALSE(thing->IsShown());
    EXPECT_NEAR(hand.Position().y, 100, 0.01);
    thing->Show();
    EXPECT_EQ(thing->Get<Animator>()->CurrentClip(), "Grow");
    Wait(1);
    EXPECT_EQ(thing->Rect().Scale(), (Vec2{1, 1}));
}

TEST_F(MotionTest, ASwayingObjectHangsFromItsTopWhereverItIsMoved) {
    const Ref<Object> thing = Thing(R"(<IdleMotion kind="Sway" amount="5"/>)");
    Wait(1);
    thing->Rect().Move({50, 0});
    Wait(0.4f);
    EXPECT_NE(thing->Rect().Rotation(), 0);
    // The object is 200 high, so (0, 100) is the middle of its top edge, the point that stays
    // still while the rest swings.
    EXPECT_NEAR(Distance(thing->Rect().ToWorld({0, 100}), {690, 460}), 0, 0.05);
    thing->Get<IdleMotion>()->SetEnabled(false);
    EXPECT_NEAR(Distance(thing->Rect().Position(), {50, 0}), 0, 0.05);
}

TEST_F(MotionTest, ParticlesAreBornAtTheirRateAndDie) {
    const auto emitter =
        Thing(R"(<ParticleEmitter rate="20" burst="30" life="2" prewarm="true"/>)")->Get<ParticleEmitter>();
    // Prewarmed, 20 a second living for 2 s make 40, and the burst adds 30. After 3 s the burst
    // has died and the 40 remain.
    EXPECT_NEAR(emitter->ParticleCount(), 70, 2);
    Wait(3);
    EXPECT_NEAR(emitter->ParticleCount(), 40, 2);
    emitter->SetEnabled(false);
    EXPECT_EQ(emitter->ParticleCount(), 0);
}

} // namespace
} // namespace engine
