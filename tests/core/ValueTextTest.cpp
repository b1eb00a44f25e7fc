/*
 * Pins the exact text that ValueText writes for floats, integers and booleans, and which texts it
 * reads back. Accepted and rejected inputs sit in tables, and a parse that fails is seen as an
 * empty result rather than a default value. The stability test joins both directions by
 * formatting, parsing and formatting again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ValueText.h"

TEST(ValueText, FloatTextForms) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {0.5f, "0.5"},
        {0.7f, "0.7"},
        {-1.25f, "-1.25"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1.2345678e8f, "1.234568E+08"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-3.5e-7f, "-3.5E-07"},
        {3.4028235e38f, "3.402823E+38"},
        {1.0e-45f, "1.401298E-45"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    // Plain digits give way to an exponent at both ends: 1234567 stays plain but 12345678 needs
    // more than seven digits, and 0.0001 stays plain but 0.00001 becomes 1E-05.
    for (const auto& c : cases) EXPECT_EQ(ValueText::FormatFloat(c.value), c.text) << c.text;
}

TEST(ValueText, FloatParsing) {
    const struct {
        const char* text;
        float value;
    } accepted[] = {
        {"0.5", 0.5f},
        {"1.234568E+08", 1.234568e8f},
        {"1E-05", 1e-5f},
        {"1e-05", 1e-5f},
        {"-2", -2.0f},
        {"+2.5", 2.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1E5", 1e5f},
        {"Infinity", INFINITY},
        {"-Infinity", -INFINITY},
        {"infinity", INFINITY},
    };
    for (const auto& c : accepted) {
        const auto parsed = ValueText::ParseFloat(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
    }
    // NaN is unequal to itself, so it cannot sit in the table above and needs isnan.
    ASSERT_TRUE(ValueText::ParseFloat("NaN").has_value());
    EXPECT_TRUE(std::isnan(*ValueText::ParseFloat("NaN")));

    const char* rejected[] = {"",    " 1", "1 ", "1,5",  "1,000", "abc", "1.5x", "+-1",
                              "++1", "+",  "-",  "0x10", "1E+39", "--1", "1e"};
    // The whole text has to be a number: blanks, commas, a second sign or leftover characters
    // refuse it, and so does 1E+39, which is beyond the largest float.
    for (const char* text : rejected) EXPECT_FALSE(ValueText::ParseFloat(text).has_value()) << text;
}

TEST(ValueText, FloatTextIsStableThroughParsing) {
    const float values[] = {0.1f, 0.7f, 1.0f / 3.0f, 123.456f, 98765.43f, 1e20f, 3.3e-12f, -42.125f};
    for (const float v : values) {
        const std::string text = ValueText::FormatFloat(v);
        const auto parsed = ValueText::ParseFloat(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        // Seven digits cannot tell all floats apart, so the text has to survive the round trip,
        // not the bits. The value may shift by rounding, at most about 5e-7 of its size, which the
        // 1e-6 tolerance below covers.
        EXPECT_EQ(ValueText::FormatFloat(*parsed), text);
        EXPECT_NEAR(*parsed, v, std::fabs(v) * 1e-6f) << text;
    }
}

TEST(ValueText, IntTextForms) {
    EXPECT_EQ(ValueText::FormatInt(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
    // applied.
    EXPECT_EQ(ValueText::FormatInt(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(ValueText::FormatInt(10800), "10800");
    EXPECT_EQ(ValueText::FormatInt64(-9223372036854775807LL - 1), "-9223372036854775808");

    const struct {
        const char* text;
        int value;
    } accepted[] = {{"0", 0}, {"-17", -17}, {"+5", 5}, {"007", 7}, {"2147483647", 2147483647}};
    // An empty result is unequal to any value, so a refused text fails here too.
    for (const auto& c : accepted) EXPECT_EQ(ValueText::ParseInt(c.text), c.value) << c.text;

    // 2147483648 and -2147483649 lie one past either end of int and are refused, not wrapped or
    // clamped.
    const char* rejected[] = {"",     " 1",  "1 ",  "1.0", "1,000", "2147483648", "-2147483649",
                              "0x1A", "1e3", "+-1", "abc", "True"};
    for (const char* text : rejected) EXPECT_FALSE(ValueText::ParseInt(text).has_value()) << text;
    EXPECT_EQ(ValueText::ParseInt64("-9223372036854775808"), -9223372036854775807LL - 1);
    EXPECT_FALSE(ValueText::ParseInt64("9223372036854775808").has_value());
}

TEST(ValueText, BoolTextForms) {
    EXPECT_EQ(ValueText::FormatBool(true), "True");
    EXPECT_EQ(ValueText::FormatBool(false), "False");
    const struct {
        const char* text;
        bool value;
    } accepted[] = {{"True", true},   {"false", false},   {"TRUE", true},
                    {"fAlSe", false}, {"  True\t", true}, {"\n false \r\n", false}};
    // Unlike numbers, booleans may have blanks around them and any letter case; a blank inside the
    // word still refuses it.
    for (const auto& c : accepted) EXPECT_EQ(ValueText::ParseBool(c.text), c.value) << c.text;
    const char* rejected[] = {"", "  ", "1", "0", "yes", "Tru", "Truee", "T rue"};
    for (const char* text : rejected) EXPECT_FALSE(ValueText::ParseBool(text).has_value()) << text;
}
