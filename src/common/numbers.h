#pragma once

// Reading numbers from box texts and writing them back. The decimal separator is always "." and no
// locale is consulted anywhere. Every reader takes the full-width digits, point and signs that a
// Chinese input method types ("１０．５") as their ASCII forms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnuk {

// Millimetres per inch; a pitch of n threads per inch is 25.4 / n mm.
inline constexpr double MillimetresPerInch = 25.4;

// An inch length in mm, written x × 25.4.
constexpr double inchesToMm(double inches) {
    return inches * MillimetresPerInch;
}

// The text without the blanks a user may leave around a typed size: spaces, tabs, line breaks and
// the ideographic space (U+3000) a Chinese input method types.
std::string_view trimInputBlanks(std::string_view text);

// The figures before an inch mark at the end of a typed size (", ″, ＂, "in" in any case, 英寸), the
// blanks around them dropped; nullopt where the text ends in no inch mark.
std::optional<std::string_view> beforeInchMark(std::string_view text);

// The leading number of the text; blanks, tabs and line feeds anywhere are dropped first. A text
// without a leading number gives 0. Stops (CalculationStopped) only on a value beyond the double range.
double lenientNumber(std::string_view text);

// No size, count or density a user types reaches this magnitude; a click that reads one stops as
// it does for a text that is no number.
inline constexpr double LargestInput = 1e9;

// A result of this magnitude or more is written in exponent form (as defaultNumberText writes it)
// whatever pattern its box has: a pattern would spell out every digit of it.
inline constexpr double LargestPatternValue = 1e15;

// The lenient read of a box that a click computes from. The text must be one number, with blanks
// around it and at most one unit after it (mm, in, ", ″, ＂, 毫米, 英寸; any case); an empty text reads
// 0. Anything else stops the calculation with `message` instead of computing from the leading
// digits: a fraction ("7/16", "1-3/8", which belong in the mixed-inch boxes), a comma ("1,5"),
// letters ("abc", "2oo", "12abc"), blanks inside the number ("2 2"), and a magnitude of LargestInput
// or more. Change events keep lenientNumber.
double lenientSize(std::string_view text, const std::string& message = {});

// lenientSize without the stop: nullopt where lenientSize would stop.
std::optional<double> tryLenientSize(std::string_view text);

// The number a change event (a live converter, a best-wire box) computes from, or nullopt where its
// text gives none; the result it drives is then emptied, since it would stand beside an input that
// does not give it. It reads as a click's lenient read does (tryLenientSize): one number, blanks
// around it, at most one unit after it, where a count of threads may also end in "牙" ("10牙" is 10).
// None: an empty text (an emptied box gives no number, not a 0), a text that is not one number
// ("abc", "-", "12abc", "2 2", a fraction, a comma), and a magnitude of LargestInput or more.
std::optional<double> liveNumber(std::string_view text);

// What a number read for a click may be. A size of the thing computed (a diameter, a pitch, threads
// per inch, a module, a count of starts or coils, a part's side, length, width or height, a density)
// is above 0: a size of 0 or less is no size. An amount of work (a length to machine, a depth, an
// allowance, a feed, a speed, a count of passes) may be 0 — nothing to do — but not below it. A
// number that is neither (a deviation, an angle, a number to convert) may be any number.
enum class Accept { AnyNumber, Size, Amount };

// The value where `accept` takes it; else the calculation stops with `message`, as for a text that is
// no number.
double accepted(double value, Accept accept, const std::string& message = {});

// The whole text as a number, blanks around it allowed. Stops on anything else and on overflow.
double strictNumber(std::string_view text);

// strictNumber without the stop: nullopt where strictNumber would stop.
std::optional<double> tryStrictNumber(std::string_view text);

// True exactly when strictNumber succeeds on the text.
bool isNumberText(std::string_view text);

// Number to text with a pattern: "0", "0.0" ... "0.00000000", "+0.000", "-0.000". The value is first
// taken to 15 significant digits (7 for a float), then rounded to the pattern's decimals with halves
// away from zero on those digits. A magnitude of LargestPatternValue or more is written as
// defaultNumberText writes it. A text is read with strictNumber first; a text that is not a number
// comes back unchanged. A value that is not finite stops the calculation.
std::string formatNumber(double value, std::string_view pattern);
std::string formatNumber(float value, std::string_view pattern);
std::string formatNumber(std::string_view text, std::string_view pattern);
std::string formatNumber(const char* text, std::string_view pattern);
std::string formatNumber(const std::string& text, std::string_view pattern);

// Number to the shortest text of at most 15 significant digits (7 for a float), exponent form below
// 1E-4 and from 1E+15 (1E+7 for a float). blankLed puts one blank before zero and positive values.
// A value that is not finite stops the calculation.
std::string defaultNumberText(double value, bool blankLed = false);
std::string defaultNumberText(float value, bool blankLed = false);
std::string defaultNumberText(int value, bool blankLed = false);
std::string defaultNumberText(long long value, bool blankLed = false);
// A text is read with strictNumber (stopping where it is no number) and written as a double.
std::string defaultNumberText(std::string_view text, bool blankLed);

// The value a box gives back, read with strictNumber, after defaultNumberText wrote `value` into it:
// the value to 15 significant digits. A calculation that reads a result back from its box uses it
// where the value must be known before the box is written.
double boxValue(double value);

// The blank-led variant, spelled out where a window's steps name it.
inline std::string blankLedNumberText(double value) {
    return defaultNumberText(value, true);
}
inline std::string blankLedNumberText(float value) {
    return defaultNumberText(value, true);
}

}  // namespace varnuk
