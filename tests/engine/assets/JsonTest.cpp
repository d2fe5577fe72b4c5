/*
 * Pins down how Json treats missing values, malformed input and broken text.
 */
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, WhatIsAbsentOrOfAnotherTypeGivesTheFallback) {
    const Json game = ParseJson(R"({"games": [{"id": "a", "rank": 3, "huge": 1e30}]})", "feed")["games"].Items().at(0);
    EXPECT_EQ(game["id"].StringOr(), "a");
    EXPECT_EQ(game["rank"].IntOr(), 3);
    EXPECT_EQ(game["id"].IntOr(-1), -1);
    // 1e30 is a number but doesn't fit an int, so the fallback is used. Lookups on a missing value
    // can be chained, as the next line does.
    EXPECT_EQ(game["huge"].IntOr(-1), -1);
    EXPECT_EQ(game["rank"]["x"]["y"].StringOr("none"), "none");
    EXPECT_TRUE(game.Items().empty() && game["id"].Members().empty());
}

TEST(Json, HostileTextIsRefused) {
    // The brackets balance, so it is the depth of nesting that gets this text refused.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "<html>", "{} {}", "\"\xFF\"", "1e999", deep}) {
        EXPECT_FALSE(TryParseJson(text)) << text.substr(0, 20);
    }
}

TEST(Json, BuiltValuesPrintEvenWithBrokenText) {
    const Json items = Json::Array({Json::Number(1), Json::String("\"\xFF")});
    // The quote is escaped, and the stray byte, which is not valid UTF-8, becomes the replacement
    // character.
    EXPECT_EQ(Json::Object({{"Items", items}}).Dump(), "{\"Items\":[1,\"\\\"\uFFFD\"]}");
}

} // namespace
} // namespace engine
