/*
 * Feeds text and extreme values to the number helpers and checks what each parser accepts, how
 * numbers are printed and how floats become integers.
 */
#include "engine/assets/Numbers.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Numbers, EachParserAcceptsItsOwnForms) {
    constexpr auto none = std::nullopt;
    // Each row lists the expected result of the integer, float and loose parser, where none means
    // refusal. 2147483648 is one more than an int can hold. The loose parser also takes grouping
    // commas, currency signs, and brackets or a trailing minus for negatives.
    const struct {
        const char* text;
        std::optional<int> integer;
        std::optional<float> plain;
        std::optional<float> loose;
    } cases[] = {
        {" +12\t", 12, 12, 12},
        {"-7", -7, -7, -7},
        {"2147483648", none, 2147483648.f, 2147483648.f},
        {".5", none, 0.5f, 0.5f},
        {"-2.5e-1", none, -0.25f, -0.25f},
        {"1,250.5", none, none, 1250.5f},
        {"(3)", none, none, -3},
        {"3-", none, none, -3},
        {"-¤4", none, none, -4},
        {"$-4", none, none, -4},
    };
    for (const auto& [text, integer, plain, loose] : cases) {
        EXPECT_EQ(TryParseInt(text), integer) << text;
        EXPECT_EQ(TryParseFloat(text), plain) << text;
        EXPECT_EQ(TryParseLooseFloat(text), loose) << text;
    }
}

TEST(Numbers, RubbishIsNoNumber) {
    for (const char* text :
         {"", " ", "+", "+-1", "--1", "-1-", "(", "(-1)", "1 2", "1x", "0x10", "1.2,3", ",1", "nan", "inf", "1e99"}) {
        // One parser accepting the text is enough to fail. "(-1)" marks the negative twice, and
        // 1e99 is too large for a float.
        EXPECT_FALSE(TryParseInt(text) || TryParseFloat(text) || TryParseLooseFloat(text)) << text;
    }
    EXPECT_THAT([] { ParseInt("soon"); }, ThrowsMessage<std::runtime_error>(HasSubstr("soon")));
}

TEST(Numbers, Formatting) {
    EXPECT_EQ(FormatFloat(1), "1");
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    // The half goes up to 7 here, whereas RoundToInt sends halves to the even neighbour, 2.5 to 2.
    // The minus sign doesn't count as one of the two digits.
    EXPECT_EQ(FormatTwoDigits(6.5f), "07");
    EXPECT_EQ(FormatTwoDigits(-3), "-03");
    EXPECT_EQ(FormatTwoDigits(123), "123");
}

TEST(Numbers, EveryFloatHasAnInteger) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(TruncateToInt(-1.9f), -1);
    // Converting NaN or an out-of-range float directly to int is undefined in C++, so the helpers
    // return 0 or the nearest limit.
    EXPECT_EQ(CeilToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(INFINITY), INT_MAX);
    EXPECT_EQ(FloorToInt(-1e20f), INT_MIN);
}

} // namespace
} // namespace engine
