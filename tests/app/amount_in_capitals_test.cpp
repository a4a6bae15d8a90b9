#include "app/amount_in_capitals.h"

#include <gtest/gtest.h>

namespace varnuk {
namespace {

struct AmountCase {
    const char* text;
    const char* capitals;
};

TEST(CapitalAmount, WritesAmountsByTheRulesForCapitalAmounts) {
    const AmountCase cases[] = {
        {"", "元"},
        {"0", "零元"},
        {"7", "柒元"},
        {"10", "壹拾元"},
        {"100", "壹佰元"},
        {"105", "壹佰零伍元"},
        {"1010", "壹仟零壹拾元"},
        {"100000", "壹拾万元"},
        {"100010", "壹拾万零壹拾元"},
        {"1000001", "壹佰万零壹元"},
        {"10000000", "壹仟万元"},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元"},
        {"100005000", "壹亿零伍仟元"},
        {"1000000000", "壹拾亿元"},
        {"2000300040", "贰拾亿零叁拾万零肆拾元"},
        {"2147483647", "贰拾壹亿肆仟柒佰肆拾捌万叁仟陆佰肆拾柒元"},
        {"007", "柒元"},
    };
    for (const auto& c : cases) {
        const auto result = readCapitalAmount(c.text);
        ASSERT_TRUE(result.has_value()) << c.text;
        EXPECT_EQ(*result, c.capitals) << c.text;
    }
}

TEST(CapitalAmount, WritesJiaoAndFenFromTheFirstTwoDecimals) {
    const AmountCase cases[] = {
        {"12.5", "壹拾贰元伍角"},       {"12.05", "壹拾贰元伍分"}, {"12.50", "壹拾贰元伍角零分"},
        {"12.345", "壹拾贰元叁角肆分"}, {"0.05", "零元伍分"},      {".", "元"},
        {"12.a", "壹拾贰元零角"},       {"12.中", "壹拾贰元零角"}, {"1.2.3", "壹元贰角零分"},
    };
    for (const auto& c : cases) {
        const auto result = readCapitalAmount(c.text);
        ASSERT_TRUE(result.has_value()) << c.text;
        EXPECT_EQ(*result, c.capitals) << c.text;
    }
}

TEST(CapitalAmount, RefusesWholePartsThatAreNoPlainNumberOrTooLarge) {
    for (const char* text : {"2147483648", "10000000000", "-5", "+5", " 5", "1e3", "1 2", "abc", "５",
                             "98765432109.87", "12345678901234"}) {
        EXPECT_FALSE(readCapitalAmount(text).has_value()) << text;
    }
}

TEST(CapitalDigit, CoversTheTenDigitsOnly) {
    EXPECT_EQ(capitalDigit(0), "零");
    EXPECT_EQ(capitalDigit(9), "玖");
    EXPECT_EQ(capitalDigit(10), "");
    EXPECT_EQ(capitalDigit(-1), "");
}

}  // namespace
}  // namespace varnuk
