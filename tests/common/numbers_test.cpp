#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/calculation_stop.h"

namespace varnuk {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------------------------------
// Reading

TEST(LenientNumber, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},           {"  12.5mm", 12.5}, {"1 2", 12},    {"\t1\n2\r", 12},
        {"1 e 3", 1000},   {"-.5", -0.5},      {"+.5", 0.5},   {"5.", 5},
        {"1e3", 1000},     {"1E-2", 0.01},     {"1e", 1},      {"1e+", 1},
        {"1e-x", 1},       {"2.5E+2kg", 250},  {"abc", 0},     {"3/4", 3},
        {"1.2.3", 1.2},    {"1,5", 1},         {"+", 0},       {"-", 0},
        {".", 0},          {"-.e5", 0},        {"e5", 0},      {"0x10", 0},
        {"0012.50", 12.5}, {"1e-400", 0},      {"-1e-400", 0}, {"1.7976931348623157e308", DBL_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(lenientNumber(c.text), c.expected);
    }
}

TEST(LenientNumber, StopsBeyondTheDoubleRange) {
    const std::string tooLong(400, '9');
    for (const std::string text : {"1e400", "-1e309", "1.8e308", "1e99999999999999999999", tooLong.c_str()}) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_THROW(lenientNumber(text), CalculationStopped);
    }
}

TEST(StrictNumber, AcceptsWholeNumberTexts) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {" 12.5 ", 12.5},  {"1e3", 1000}, {"7", 7},       {" 7", 7},     {"\t3\t", 3},
        {".5", 0.5},       {"5.", 5},     {"+7", 7},      {"-7", -7},    {"5.e2", 500},
        {"-.5E-1", -0.05}, {"0012", 12},  {"1e+02", 100}, {"1e-400", 0}, {"0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(strictNumber(c.text), c.expected);
        EXPECT_EQ(tryStrictNumber(c.text), c.expected);
        EXPECT_TRUE(isNumberText(c.text));
    }
}

TEST(StrictNumber, RejectsEverythingElse) {
    for (const char* text :
         {"",    " ",   "\t",  "12.5mm", "1.2.3", "-",   "+",   ".",   "-.",  "e3",    ".e1",   "1e",
          "1e+", "1 2", "1,5", "abc",    "7a",    "--5", "+-5", "\n5", "5\n", "1e400", "-1e309"}) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_THROW(strictNumber(text), CalculationStopped);
        EXPECT_EQ(tryStrictNumber(text), std::nullopt);
        EXPECT_FALSE(isNumberText(text));
    }
}

// ---------------------------------------------------------------------------------------------------
// defaultNumberText

struct DoubleTextCase {
    double value;
    const char* expected;
};

TEST(DefaultNumberText, DoubleFifteenDigits) {
    const DoubleTextCase cases[] = {
        {25.4, "25.4"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {123.456, "123.456"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {-3.2, "-3.2"},
        // Where the exponent form begins and ends.
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000012345, "-1.2345E-05"},
        {1e14, "100000000000000"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {1e100, "1E+100"},
        {1.5e-300, "1.5E-300"},
        {DBL_MAX, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        // Rounding to fifteen digits carries into the next decade; the form follows the rounded value.
        {999999999999999.5, "1E+15"},
        {9.999999999999999e-5, "0.0001"},
        {99999.99999999999, "100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(defaultNumberText(c.value), c.expected);
    }
}

TEST(DefaultNumberText, SingleSevenDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {1.0f / 3, "0.3333333"}, {1234567.8f, "1234568"},
        {9999999.0f, "9999999"}, {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},         {0.1f, "0.1"},
        {25.4f, "25.4"},         {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},     {-0.0f, "0"},
        {-2.5f, "-2.5"},         {FLT_MAX, "3.402823E+38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(defaultNumberText(c.value), c.expected);
    }
}

TEST(DefaultNumberText, BlankLed) {
    const DoubleTextCase cases[] = {
        {25.4, " 25.4"}, {-1, "-1"}, {0, " 0"}, {-0.0, " 0"}, {0.5, " 0.5"}, {-0.5, "-0.5"}, {1e-5, " 1E-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(defaultNumberText(c.value, true), c.expected);
        EXPECT_EQ(blankLedNumberText(c.value), c.expected);
    }
    EXPECT_EQ(blankLedNumberText(25.4f), " 25.4");
    EXPECT_EQ(blankLedNumberText(-1.0f / 3), "-0.3333333");
}

TEST(DefaultNumberText, WholeNumbersKeepAllDigits) {
    EXPECT_EQ(defaultNumberText(0), "0");
    EXPECT_EQ(defaultNumberText(-42), "-42");
    EXPECT_EQ(defaultNumberText(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(defaultNumberText(7, true), " 7");
    EXPECT_EQ(defaultNumberText(-7, true), "-7");
    EXPECT_EQ(defaultNumberText(1234567890123456789LL), "1234567890123456789");
    EXPECT_EQ(defaultNumberText(0LL, true), " 0");
}

TEST(DefaultNumberText, TextIsReadStrictlyAndWrittenAsDouble) {
    EXPECT_EQ(defaultNumberText(std::string_view(" 25.4"), true), " 25.4");
    EXPECT_EQ(defaultNumberText(std::string_view("1e3"), false), "1000");
    EXPECT_EQ(defaultNumberText(std::string_view("-.50"), true), "-0.5");
    EXPECT_EQ(defaultNumberText(std::string_view("0.1234567890123456789"), false), "0.123456789012346");
    for (const char* text : {"", "abc", "12mm", "1e400"}) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_THROW(defaultNumberText(std::string_view(text), true), CalculationStopped);
    }
}

TEST(DefaultNumberText, NeverWritesNonFiniteValues) {
    for (double value : {Inf, -Inf, NaN}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        EXPECT_THROW(defaultNumberText(value), CalculationStopped);
        EXPECT_THROW(defaultNumberText(static_cast<float>(value), true), CalculationStopped);
    }
}

// ---------------------------------------------------------------------------------------------------
// formatNumber

TEST(FormatNumber, Double) {
    const double poundsInKilograms = 37 * 0.4535;  // 16.7795 in decimal, 16.77949999... in binary
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {25.4, "0.000", "25.400"},
        // From 1E+15 on, a pattern would spell out every digit: the default text's exponent form.
        {1e20, "0.000", "1E+20"},
        {999999999999999.0, "0.0", "999999999999999.0"},
        {1e15, "0", "1E+15"},
        {-1e15, "0.000", "-1E+15"},
        {2.5822498780869086e120, "0.000", "2.58224987808691E+120"},
        {-3.76e123, "+0.000", "-3.76E+123"},
        {0.0004, "0.000", "0.000"},
        {0.125, "0.00", "0.13"},
        {12, "0", "12"},
        {0, "0.00000000", "0.00000000"},
        {1.0 / 3, "0.00000000", "0.33333333"},
        {123456789.123456789, "0.00000000", "123456789.12345700"},
        {1e-300, "0.0", "0.0"},
        // Halves are judged on the fifteen decimal digits, not on the binary value below them.
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {poundsInKilograms, "0.000", "16.780"},
        {10.0005, "0.000", "10.001"},
        {0.5, "0", "1"},
        {0.0005, "0.000", "0.001"},
        {0.00049, "0.000", "0.000"},
        {0.4, "0", "0"},
        {0.05, "0", "0"},
        {0.000000005, "0.00000000", "0.00000001"},
        {-2.5, "0", "-3"},
        {-0.5, "0", "-1"},
        // Carries through every digit.
        {9.9996, "0.000", "10.000"},
        {999.5, "0", "1000"},
        // A negative value that rounds to zero has no sign.
        {-0.0004, "0.000", "0.000"},
        {-0.0, "0.0", "0.0"},
        {-0.4, "0", "0"},
        // Signed patterns: the value's sign, then the literal.
        {0.032, "+0.000", "+0.032"},
        {-0.032, "+0.000", "-+0.032"},
        {0, "+0.000", "+0.000"},
        {-0.0004, "+0.000", "+0.000"},
        {0.032, "-0.000", "-0.032"},
        {-0.032, "-0.000", "--0.032"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " pattern " << c.pattern);
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected);
    }
}

TEST(FormatNumber, SingleUsesSevenDigits) {
    struct Case {
        float value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {2.675f, "0.00", "2.68"},                // 2.67499995... as a float, 2.675000 in seven digits
        {1.0f / 3, "0.00000000", "0.33333330"},  // 0.33333334... as a float
        {1234567.8f, "0.0", "1234568.0"},
        {25.4f, "0.000", "25.400"},
        {-0.0004f, "0.000", "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " pattern " << c.pattern);
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected);
    }
}

TEST(FormatNumber, Text) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {" 25.4", "0.000", "25.400"},
        {"2.675", "0.00", "2.68"},
        {"-0.0004", "0.000", "0.000"},
        {".5", "0", "1"},
        {"", "0.000", ""},
        {"abc", "0.00", "abc"},
        {"12mm", "0.0", "12mm"},
        {" ", "0.0", " "},
        {"1e400", "0.000", "1e400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\" pattern " + c.pattern);
        EXPECT_EQ(formatNumber(c.text, c.pattern), c.expected);
        EXPECT_EQ(formatNumber(std::string(c.text), c.pattern), c.expected);
        EXPECT_EQ(formatNumber(std::string_view(c.text), c.pattern), c.expected);
    }
    EXPECT_EQ(formatNumber(static_cast<const char*>(nullptr), "0.0"), "");
}

TEST(FormatNumber, NeverWritesNonFiniteValues) {
    for (double value : {Inf, -Inf, NaN}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        EXPECT_THROW(formatNumber(value, "0.000"), CalculationStopped);
        EXPECT_THROW(formatNumber(static_cast<float>(value), "0"), CalculationStopped);
    }
}

TEST(FormatNumber, EveryPatternOfTheWindows) {
    const char* const patterns[] = {"0",        "0.0",       "0.00",       "0.000",  "0.0000", "0.00000",
                                    "0.000000", "0.0000000", "0.00000000", "+0.000", "-0.000"};
    const char* const expected[] = {"3",        "3.1",       "3.14",       "3.142",  "3.1416", "3.14159",
                                    "3.141593", "3.1415927", "3.14159265", "+3.142", "-3.142"};
    for (std::size_t i = 0; i < std::size(patterns); ++i) {
        SCOPED_TRACE(patterns[i]);
        EXPECT_EQ(formatNumber(3.14159265358979, patterns[i]), expected[i]);
    }
}

TEST(FormatNumber, UnknownPatternIsAMistake) {
    for (const char* pattern : {"", "0.", "00", "#.##", "0,00", "0.00a", "0.000000000", "+", "++0", "0.0+"}) {
        SCOPED_TRACE(std::string("pattern \"") + pattern + "\"");
        EXPECT_THROW(formatNumber(1.0, pattern), std::invalid_argument);
        EXPECT_THROW(formatNumber("abc", pattern), std::invalid_argument);
    }
}

// ---------------------------------------------------------------------------------------------------
// Full-width input: what a Chinese input method in full-width mode types

TEST(FullWidthInput, EveryReaderTakesFullWidthDigitsPointAndSignsAsAscii) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"１０．５", 10.5}, {"０１２３４５６７８９", 123456789}, {"－２．５", -2.5}, {"＋．５", 0.5},
        {"１e３", 1000},    {" ３．１４１５ ", 3.1415},          {"1０.５", 10.5},   {"－0.25", -0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(lenientNumber(c.text), c.expected);
        EXPECT_EQ(strictNumber(c.text), c.expected);
        EXPECT_EQ(tryStrictNumber(c.text), c.expected);
        EXPECT_TRUE(isNumberText(c.text));
        EXPECT_EQ(lenientSize(c.text), c.expected);
    }
}

TEST(FullWidthInput, LenientReadsStopAtOtherFullWidthCharactersAsAtAnyOther) {
    EXPECT_EQ(lenientNumber("１２ｍｍ"), 12);
    EXPECT_EQ(lenientNumber("１。５"), 1);  // the ideographic full stop is no decimal point
    EXPECT_EQ(lenientNumber("ｘ１"), 0);
    EXPECT_FALSE(isNumberText("１２ｍｍ"));
    EXPECT_FALSE(isNumberText("１。５"));
    EXPECT_FALSE(isNumberText("\xEF\xBC"));  // a cut-off sequence is no number and no crash
    EXPECT_EQ(lenientNumber("1\xEF\xBC"), 1);
}

// ---------------------------------------------------------------------------------------------------
// The click's lenient read of a size: one number, blanks around it, at most one unit after it

TEST(LenientSize, TakesOneNumberWithBlanksAroundItAndOneUnit) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {"12", 12},
        {" 12.5 ", 12.5},
        {"\t-3\t", -3},
        {"+.5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"12mm", 12},
        {"12 mm", 12},
        {"12MM", 12},
        {"12 Mm ", 12},
        {"2in", 2},
        {"2 IN", 2},
        {"2\"", 2},
        {"2\u2033", 2},  // ″
        {"2\uFF02", 2},  // ＂
        {"25毫米", 25},
        {"1 英寸", 1},
        {"\u300012\u3000", 12},  // the ideographic space of a Chinese input method
        {"999999999", 999999999},
        {"-999999999.9", -999999999.9},
        {"1e-300", 1e-300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(lenientSize(c.text), c.expected);
        EXPECT_EQ(tryLenientSize(c.text), c.expected);
    }
}

TEST(LenientSize, StopsOnEverythingElseWithTheBoxsMessage) {
    for (const char* text :
         {"abc",  "2oo",        "12abc", "2 2",    "1 0mm", "7/16",   "1-3/8",    "10,5", "1,500",
          "-",    ".",          "+",     "mm",     "in",    "12mmmm", "12 mm mm", "12m",  "12cm",
          "40°",  "12牙",       "1e",    "1e+",    "0x10",  "5min",   "\"2",      "mm12", "1e9",
          "-1e9", "1000000000", "1e100", "-1e300", "1e308", "1e400",  "nan",      "inf",  "１２ｍｍ"}) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_FALSE(tryLenientSize(text).has_value());
        try {
            lenientSize(text, "请输入公称直径");
            ADD_FAILURE() << "no stop";
        } catch (const CalculationStopped& stop) {
            EXPECT_EQ(stop.message(), "请输入公称直径");
        }
    }
}

// What a change event computes from: the number, or none where its result is emptied.
// The figures of a size typed with its inch mark, as a table of sizes looks them up.
TEST(BeforeInchMark, GivesTheFiguresBeforeAnyInchMark) {
    struct Case {
        const char* text;
        std::optional<std::string_view> figures;
    };
    const Case cases[] = {
        {"1\"", "1"},
        {"1\xE2\x80\xB3", "1"},  // ″
        {"1\xEF\xBC\x82", "1"},  // ＂
        {"1in", "1"},
        {"1 IN", "1"},
        {"1 \xE8\x8B\xB1\xE5\xAF\xB8", "1"},  // 英寸
        {"1-1/8\"", "1-1/8"},
        {"\xE3\x80\x80"
         "1\"",
         "1"},  // an ideographic space before the figures
        {"1", std::nullopt},
        {"1mm", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(beforeInchMark(trimInputBlanks(c.text)), c.figures) << c.text;
}

TEST(LiveNumber, ReadsAsAClickReadsASizeWithThreadsCountedInYa) {
    constexpr std::optional<double> None;
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        // One number, blanks around it, at most one unit after it; a count of threads may end in 牙.
        {"10牙", 10},
        {" 13 牙 ", 13},
        {"2.5mm", 2.5},
        {"2.5 毫米", 2.5},
        {"1\"", 1},
        {" 37 ", 37},
        {"-1", -1},
        {"0", 0},
        {"１０", 10},
        {"２.５", 2.5},
        {"999999999.9", 999999999.9},
        // An emptied box gives no number, not a 0.
        {"", None},
        {"  ", None},
        // Anything but one number: no leading digits taken from it.
        {"abc", None},
        {"-", None},
        {".", None},
        {"mm5", None},
        {"12abc", None},
        {"12 12", None},
        {"2 2", None},
        {"1e", None},
        {"5kg", None},
        {"牙", None},
        {"10牙牙", None},
        {"10mm牙", None},
        // A fraction is no inch count to read as its numerator; a comma no decimal point.
        {"1/0", None},
        {"1/2", None},
        {"7/16", None},
        {"７／１６", None},
        {"1,5", None},
        // 1e9 or more is no size or pitch, and beyond the double range there is no value at all.
        {"5e9", None},
        {"1e9", None},
        {"-1000000000", None},
        {"-6e226", None},
        {"1e400", None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(liveNumber(c.text), c.expected);
    }
}

TEST(Accepted, SizesAreAbove0AmountsAre0OrMore) {
    struct Case {
        double value;
        Accept accept;
        bool taken;
    };
    const Case cases[] = {
        {-1e300, Accept::AnyNumber, true},
        {0, Accept::AnyNumber, true},
        {0.001, Accept::Size, true},
        {0, Accept::Size, false},
        {-0.0, Accept::Size, false},
        {-5, Accept::Size, false},
        {0, Accept::Amount, true},
        {-0.0, Accept::Amount, true},
        {2, Accept::Amount, true},
        {-0.001, Accept::Amount, false},
        {std::nan(""), Accept::AnyNumber, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " as " << static_cast<int>(c.accept));
        if (c.taken) {
            EXPECT_EQ(accepted(c.value, c.accept, "请输入参数"), c.value);
            continue;
        }
        try {
            accepted(c.value, c.accept, "请输入直径");
            ADD_FAILURE() << "no stop";
        } catch (const CalculationStopped& stop) {
            EXPECT_EQ(stop.message(), "请输入直径");
        }
    }
}

TEST(FullWidthInput, SizesWithFullWidthFractionsOrCommasStillStop) {
    for (const char* text : {"７／１６", "1-3/8", "１，５", "1,500", "３/４"}) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_THROW(lenientSize(text, "请输入参数"), CalculationStopped);
    }
}

TEST(FullWidthInput, FormattingAFullWidthTextWritesAsciiDigits) {
    EXPECT_EQ(formatNumber(std::string("１．５"), "0.000"), "1.500");
    EXPECT_EQ(defaultNumberText(std::string_view("－１０．５０"), false), "-10.5");
}

}  // namespace
}  // namespace varnuk
