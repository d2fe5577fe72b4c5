/*
 * Checks searching, reading and error reporting of the XML classes, mostly on the small map below.
 * Lookups can be chained without a test in between, because a miss yields an empty element that
 * answers further calls with empty results. Malformed input and unreadable numbers throw instead,
 * with file and line.
 */
#include "engine/assets/Xml.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* map = R"(<map>
  <!-- <room name="comment"/> -->
  <wing><room name="Study" stars="many">a &amp; <b>b</b></room></wing>
  <room name="Attic" stars=" 3" note=""/>
</map>)";

TEST(Xml, SearchesAtAnyDepthAndElementsOutliveTheDocumentNode) {
    // The document node is a temporary that is gone after this statement, so the elements must
    // keep alive what they refer to.
    const auto rooms = ParseXml(map, "map.xml").All("room");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].AttributeOr("name"), "Study");
    EXPECT_EQ(rooms[0].Text(), "a & b");
    EXPECT_EQ(rooms[1].Parent().First("room"), rooms[0]);
    EXPECT_EQ(rooms[1].Parent().Children().size(), 2u);
    EXPECT_FALSE(rooms[1].First("room"));
    EXPECT_EQ(rooms[1].IntAttribute("stars", 0), 3);
    EXPECT_EQ(rooms[1].IntAttribute("absent", 9), 9);
    // An attribute that is present but empty counts as present, so the fallback stays unused.
    EXPECT_EQ(rooms[1].AttributeOr("note", "fallback"), "");
}

TEST(Xml, NoElementAnswersEmpty) {
    const XmlElement none = ParseXml(map, "map.xml").First("cellar").First("room").Parent();
    EXPECT_FALSE(none || none.Has("name") || none.Attribute("name"));
    EXPECT_EQ(none.Name() + none.Text() + none.Where(), "");
    EXPECT_TRUE(none.Children().empty() && none.All("room").empty() && none.Attributes().empty());
}

TEST(Xml, ErrorsNameFileAndLine) {
    // The room inside the comment is no element, so the first one found is Study, on the third
    // line of the map.
    EXPECT_THAT([] { ParseXml(map, "map.xml").First("room").IntAttribute("stars", 0); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("map.xml:3"), HasSubstr("stars"))));
    EXPECT_THAT([] { ParseXml("<a>\n<b></a>", "bad.xml"); }, ThrowsMessage<std::runtime_error>(HasSubstr("bad.xml:2")));
    EXPECT_THROW(ParseXml("", "empty.xml"), std::runtime_error);
    // A comment that lost its end, and so swallows the elements up to the end of the next one.
    EXPECT_THAT([] { ParseXml("<a>\n<!-- one --\n<b/>\n<!-- two -->\n</a>", "lost.xml"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("lost.xml:2"), HasSubstr("comment"))));
}

} // namespace
} // namespace engine
