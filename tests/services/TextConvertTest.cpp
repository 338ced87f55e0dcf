// Checked conversions of document texts: what converts, what must fail, and what a failing
// list leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/ConversionError.h"
#include "platform/services/TextConvert.h"

namespace platform {
namespace {

TEST(TextConvertTest, IntegersConvertAndEverythingElseFails) {
    EXPECT_EQ(TextConvert::ToInt("60"), 60);
    EXPECT_EQ(TextConvert::ToInt(" -12 "), -12);
    EXPECT_EQ(TextConvert::ToInt("+3"), 3);
    EXPECT_EQ(TextConvert::ToInt("2147483647"), 2147483647);
    // Outer spaces and a single sign are accepted above, so these rows mark the limits: blank
    // text, fractions, exponents, hex, doubled signs, inner spaces and digits outside ASCII all
    // throw. 2147483648 is one past the largest int and must throw instead of wrapping round.
    for (const char* bad :
         {"", " ", "1.5", "1e3", "12a", "0x10", "--1", "+-1", "++1", "2147483648", "1 2", "٣"}) {
        EXPECT_THROW(TextConvert::ToInt(bad), ConversionError)
            << "'" << bad << "' must not convert";
    }
}

TEST(TextConvertTest, FloatsUseADotWhateverTheLocale) {
    EXPECT_FLOAT_EQ(TextConvert::ToFloat("4.5"), 4.5f);
    EXPECT_FLOAT_EQ(TextConvert::ToFloat("-0.25"), -0.25f);
    EXPECT_FLOAT_EQ(TextConvert::ToFloat("3"), 3.0f);
    EXPECT_FLOAT_EQ(TextConvert::ToFloat(" 1e-3 "), 0.001f);
    // "1e99" is valid notation but too large for a float, so the range counts as well as the
    // spelling.
    for (const char* bad :
         {"", "4,5", "nan", "inf", "-inf", "1e99", "4.5s", ".", "1..2", "+-1", "1-"}) {
        EXPECT_THROW(TextConvert::ToFloat(bad), ConversionError)
            << "'" << bad << "' must not convert";
    }
}

TEST(TextConvertTest, IntegerListsAppendInOrderAndStopAtTheFirstBadItem) {
    struct Case {
        const char* text;
        std::vector<int> appended;
        bool fails;
    };
    // Items before the bad one stay in the list: "3_7_" appends 3 and 7, then throws on the empty
    // item after the last underscore. Empty text holds one empty item, so it fails too.
    for (const Case& c : {Case{"3_7_12", {3, 7, 12}, false}, Case{"5", {5}, false},
                          Case{"", {}, true}, Case{"3__7", {3}, true}, Case{"3_7_", {3, 7}, true},
                          Case{"_3", {}, true}, Case{"1_x_2", {1}, true}}) {
        std::vector<int> out;
        bool failed = false;
        try {
            TextConvert::AppendIntList(c.text, out);
        } catch (const ConversionError&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.fails) << "'" << c.text << "'";
        EXPECT_EQ(out, c.appended) << "'" << c.text << "'";
    }
}

}  // namespace
}  // namespace platform
