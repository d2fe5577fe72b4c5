/*
 * Loads scenes and templates written as text and checks both what they build and how their
 * mistakes are reported. Load takes a scene that may fail, and TakeErrors then hands over the
 * complaints, which must name the file and line. Show is used where the scene has to succeed, and
 * Find picks out the objects to look at. Later tests cover the limits on size and depth, the
 * lifetime of textures, the separation of template uses and the arithmetic of rectangles.
 */
#include "engine/assets/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using SceneFiles = EngineTest;

TEST_F(SceneFiles, MistakesNameFileAndLine) {
    // The template uses itself on its second line, so the complaint has ".xml:2" in it whether it
    // points to the template or to the scene.
    files.Write("Templates/Loop.xml", "<template>\n<use template='Templates/Loop'/></template>");
    // The file exists but cannot be decoded, unlike "Images/none" below, which does not exist at
    // all.
    files.Write("Images/torn.png", "not a picture");
    files.Write("Templates/Plain.xml", "<template><object name='Plain'/></template>");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<Imagine/>", "no component Imagine"},
        {"<Image colour='red'/>", "no field colour"},
        {"<Image fill='half'/>", "half"},
        {"<Image material='Velvet'/>", "Velvet"},
        {"<Image sprite='Images/none'/>", "Images/none"},
        {"<Image sprite='../../etc/passwd'/>", "passwd"},
        {"<Image sprite='Images/torn'/>", "Images/torn"},
        {"<ScrollView content='Nobody'/>", "no object \"Nobody\""},
        {"<Button onClick='AudioSource.Sing'/>", "no handler AudioSource.Sing"},
        {"<Button onClick='AudioSource.Play'/>", "finds no AudioSource"},
        {"<object size='1 2 3'/>", "1 2 3"},
        {"<object name='${who}'/>", "unknown parameter"},
        {"<use template='Templates/None'/>", "Templates/None"},
        {"<use template='Templates/Loop'/>", "uses itself"},
        {"<use template='Templates/Plain'><in path='Absent'/></use>", "Templates/Plain has no object \"Absent\""}};
    for (const auto& [element, complaint] : cases) {
        EXPECT_FALSE(Load("<object>\n" + element + "</object>")) << element;
        // Contains allows for further complaints that follow from the first one.
        EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr(".xml:2"), HasSubstr(complaint)))) << element;
    }
}

// A wrong value often lies in the file that used the template, not where the template stumbles over it.
TEST_F(SceneFiles, AMistakeInATemplateAlsoNamesTheUseThatGaveOrOmittedTheValue) {
    files.Write("Templates/Frame.xml",
                "<template picture=''>\n<object><use template='${picture}'/></object></template>");
    files.Write("Templates/Room.xml",
                "<template picture=''>\n<object>\n<use template='Templates/Frame' picture='${picture}'/>"
                "</object></template>");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<use template='Templates/Room' picture='Images/none'/>", "from Templates/Room.xml:3, from Scenes/Test.xml:2"},
        {"<use template='Templates/Room' pictur='Images/none'/>",
         "from Templates/Room.xml:3, without picture at Scenes/Test.xml:2"}};
    for (const auto& [use, complaint] : cases) {
        EXPECT_FALSE(Load("<object>\n" + use + "</object>")) << use;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Templates/Frame.xml:2"), HasSubstr(complaint)))) << use;
    }
}

TEST_F(SceneFiles, FilesThatWouldFillTheStackOrTheMemoryAreRefused) {
    // Writes the templates 0.xml to 40.xml, each using the next one in the way that body
    // describes, and returns a use of the first. The last one is left empty to end the chain. A
    // second call overwrites the files of the first.
    const auto chain = [this](const std::string& body) {
        constexpr int links = 40;
        for (int i = 0; i <= links; ++i) {
            const std::string uses = i < links ? ReplaceAll(body, "NEXT", std::to_string(i + 1)) : "";
            files.Write(std::to_string(i) + ".xml", "<template word='w'><object>" + uses + "</object></template>");
        }
        return "<use template='0'/>";
    };
    // Expects exactly one complaint, so a refusal must not be followed by a flood of others.
    const auto expectRefusal = [this](const std::string& objects, const char* complaint) {
        EXPECT_FALSE(Load(objects));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".xml:1"), HasSubstr(complaint))));
    };
    // Serves only to be repeated: replacing each dot gives 100,000 opening tags followed by as
    // many closing ones.
    const std::string many(100'000, '.');
    expectRefusal(ReplaceAll(many, ".", "<object>") + ReplaceAll(many, ".", "</object>"), "nested too deeply");
    // Two uses per template double the number of objects at each of the 40 links, which would end
    // at 2 to the power of 40, about a million million. The files themselves stay tiny, so the
    // limit has to apply to what they expand to.
    expectRefusal(chain("<use template='NEXT'/><use template='NEXT'/>"), "too large");
    // Here a single object is added per link, but the text doubles each time, from one character
    // to 2 to the power of 40.
    expectRefusal(chain("<use template='NEXT' word='${word}${word}'/>"), "too long");
}

TEST_F(SceneFiles, APictureIsFreedWithTheSceneThatUsedIt) {
    Pixels(4, 4).SavePng(files / "dot.png");
    Show(R"(<object name="Dot"><Image sprite="dot"/></object>)");
    // A weak pointer watches the texture without keeping it alive. If a cache went on holding it
    // after the scene is gone, it would not expire.
    const std::weak_ptr<Texture> picture = Find<Image>("Dot")->sprite->texture;
    Show("");
    EXPECT_TRUE(picture.expired());
}

TEST_F(SceneFiles, EachUseOfATemplateHasItsOwnParametersChangesAndReferences) {
    // The click has two handlers. The one with the question mark names an object that does not
    // exist, and the template must load and work all the same.
    files.Write("Templates/Card.xml", R"(<template tint="red">
        <object name="Card" size="100"><Image color="${tint}" fill="0.5"/><Button onClick="Mark Object.Hide; ?Absent Object.Hide"/>
          <object name="Mark" size="10"/></object></template>)");
    // The second use changes the Image that the template already has: fill goes from 0.5 to 1,
    // while the colour still comes from tint. The "in" element reaches a child of the template,
    // resizes it and puts a new object inside.
    Show(R"(<use template="Templates/Card" name="Left" position="-200 0"/>
            <use template="Templates/Card" name="Right" tint="blue"><Image takesHits="true" fill="1"/>
              <in path="Mark" size="30"><object name="Extra"/></in></use>)");
    EXPECT_EQ(Find<Image>("Left")->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Find<Image>("Right")->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(Find<Image>("Right")->fill, 1);
    // Extra has no size of its own and fills its parent, so it shows that Mark was really resized
    // from 10 to 30.
    EXPECT_EQ(Find("Right/Mark/Extra")->Rect().Size(), (Vec2{30, 30}));

    // "Mark" in the handler must mean the child of the tapped copy, so the other card keeps its
    // own.
    Tap("Right");
    EXPECT_TRUE(Find("Left/Mark"));
    EXPECT_FALSE(Find("Right/Mark"));

    const Ref<Object> copy = Instantiate(Assets().LoadTemplate("Templates/Card"), Find("Canvas"), "Copy");
    Tap("Copy");
    // Find passes over hidden objects, as the check on "Right/Mark" shows, so the child is reached
    // through its parent here.
    EXPECT_FALSE(copy->FindChild("Mark")->IsShown());
}

TEST_F(SceneFiles, RectanglesAreRightAtOnceAndFollowTheScreen) {
    ASSERT_TRUE(Load(R"(<object name="Canvas"><Canvas referenceSize="640 360"/>
        <object name="Bar" anchors="0 0 1 0" pivot="0 0" margins="10 0 30 0" size="0 50">
          <object name="Knob" anchors="1 1 1 1" pivot="1 1" size="20" rotation="90"/></object></object>)"));
    Rectangle& bar = Find("Bar")->Rect();
    // The screen is twice the reference size. The bar is 640 - 10 - 30 = 600 wide and 50 high,
    // which gives 1200 by 100 pixels starting at x = 20. No frame has run since loading.
    EXPECT_EQ(bar.WorldBounds(), (Bounds{20, 0, 1200, 100}));

    const Ref<Object> knob = Find("Knob");
    const Vec2 place = knob->Rect().WorldPosition();
    bar.SetScale(0.5f);
    knob->SetParent(Find("Canvas"), Keep::PlaceOnScreen);
    // Halving the bar pulls the knob halfway towards the pivot of the bar at (20, 0), from (1220,
    // 100) to (620, 50). The change of parent must not move it, so the scale of 0.5 passes into
    // the knob itself.
    EXPECT_EQ(knob->Rect().WorldPosition(), (Vec2{20, 0} + (place - Vec2{20, 0}) / 2));
    EXPECT_EQ(knob->Rect().Rotation(), 90);
    EXPECT_FLOAT_EQ(knob->Rect().Scale().x, 0.5f);

    Resize({640, 640});
    EXPECT_EQ(Find("Canvas")->Rect().Size(), (Vec2{640, 640}));
    // At 640 pixels the width matches the reference size, so the canvas scale is 1 and the bar is
    // again 640 - 40 = 600 wide. Its own scale does not enter into Size.
    EXPECT_EQ(bar.Size(), (Vec2{600, 50}));
}

} // namespace
