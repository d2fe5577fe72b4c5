/*
 * Builds the two reward stands, cards and lines, from a small stand.xml and checks the templates
 * written. Run supplies one drawn location, one object and a first reward that is in order; each
 * test adds a further reward and looks at the outcome of the jobs or at the files.
 */
#include "tools/art/steps/Stands.h"

#include "tests/tools/art/Workspace.h"

#include <gmock/gmock.h>

namespace art {
namespace {

using testing::HasSubstr;
using testing::Not;

class StandsTest : public Workspace {
protected:
    /// Only the study is drawn, and the only object is a cat. The stand has its first reward and then `more`.
    bool Run(const std::string& more) const {
        WriteSvg("art/objects/cat.svg", "", "");
        WriteFile(
            root / "data/Images/Map/stand.xml",
            R"(<stand><reward location="Study" name="First" type="Timer" timeout="65" box="Gold" artefact="cat"/>)" +
                more + "</stand>");
        Build build({.source = root, .output = root / "out", .cache = root / "cache"});
        // Looking up the name adds an empty entry to the map, which is enough for the study to
        // count as drawn.
        build.locations["Study"];
        AddStands(build);
        return build.jobs.Run(1);
    }
};

TEST_F(StandsTest, BothStandsHaveTheRewardsOfTheLocationsThatAreDrawn) {
    ASSERT_TRUE(Run(R"(<reward location="Cellar" name="Second" type="FirstPass" box="Gold" artefact="cat"/>)"));
    // The timeout of 65 seconds must show as 1:05. Second belongs to the cellar, which has no
    // entry, so it is left out without failing the build.
    for (const char* file : {"Cards.xml", "Lines.xml"})
        EXPECT_THAT(ReadFile(root / "out/Templates/Stands" / file),
                    AllOf(HasSubstr(R"(reward="First")"), HasSubstr("1:05"), Not(HasSubstr("Second"))));
}

TEST_F(StandsTest, AFaultyRewardFailsTheBuild) {
    // A name already taken, an unknown type, an unknown box and an artefact without a drawing. The
    // failure must come back as the jobs' result, as an exception leaving Run would fail the test.
    for (const char* attributes : {R"(name="First" type="Timer" box="Gold" artefact="cat")",
                                   R"(name="Second" type="Third" box="Gold" artefact="cat")",
                                   R"(name="Second" type="Timer" box="Tin" artefact="cat")",
                                   R"(name="Second" type="Timer" box="Gold" artefact="dog")"})
        EXPECT_FALSE(Run(fmt::format(R"(<reward location="Study" {}/>)", attributes))) << attributes;
}

} // namespace
} // namespace art
