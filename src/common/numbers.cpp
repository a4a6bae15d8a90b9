#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "common/calculation_stop.h"
#include "common/checked.h"

namespace varnuk {

namespace {

// ---------------------------------------------------------------------------------------------------
// Reading

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest leading number of a text: [+-]? digits [. digits] ([eE][+-]? digits)?, where the
// exponent only counts when a digit follows its letter and its sign.
struct ScannedNumber {
    std::size_t length = 0;  // characters taken by the number
    bool negative = false;
    std::string_view wholeDigits;
    std::string_view fractionDigits;
    std::string_view exponent;  // sign and digits after the exponent letter; empty when there is none

    bool hasDigits() const { return !wholeDigits.empty() || !fractionDigits.empty(); }
};

ScannedNumber scanNumber(std::string_view text) {
    ScannedNumber scanned;
    std::size_t i = 0;
    auto takeDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        return text.substr(start, i - start);
    };

    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        scanned.negative = text[i] == '-';
        ++i;
    }
    scanned.wholeDigits = takeDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        scanned.fractionDigits = takeDigits();
    }
    if (!scanned.hasDigits()) return scanned;  // length 0: no number at all
    scanned.length = i;

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            i = j;
            takeDigits();
            scanned.exponent = text.substr(scanned.length + 1, i - scanned.length - 1);
            scanned.length = i;
        }
    }
    return scanned;
}

// The decimal exponent of the first significant digit, or nullopt for a zero mantissa. The written
// exponent saturates, so absurdly long exponents cannot overflow the estimate.
std::optional<long long> leadingDecimalExponent(const ScannedNumber& scanned) {
    long long position;
    const auto firstWhole = scanned.wholeDigits.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        position = static_cast<long long>(scanned.wholeDigits.size() - firstWhole) - 1;
    } else {
        const auto firstFraction = scanned.fractionDigits.find_first_not_of('0');
        if (firstFraction == std::string_view::npos) return std::nullopt;
        position = -static_cast<long long>(firstFraction) - 1;
    }

    constexpr long long saturation = 1'000'000'000;
    long long exponent = 0;
    bool exponentNegative = false;
    for (char c : scanned.exponent) {
        if (c == '-') exponentNegative = true;
        if (isDigit(c)) exponent = std::min(saturation, exponent * 10 + (c - '0'));
    }
    return position + (exponentNegative ? -exponent : exponent);
}

// The value of a scanned number; nullopt beyond the double range. Values below the smallest
// subnormal read as zero of the number's sign.
std::optional<double> valueOf(const ScannedNumber& scanned) {
    // Rebuilt in one canonical form so that the conversion never depends on which shortened forms
    // (".5", "5.", a leading "+") it happens to accept.
    std::string canonical;
    canonical.reserve(scanned.length + 8);
    if (scanned.negative) canonical += '-';
    canonical += scanned.wholeDigits.empty() ? std::string_view("0") : scanned.wholeDigits;
    canonical += '.';
    canonical += scanned.fractionDigits.empty() ? std::string_view("0") : scanned.fractionDigits;
    if (!scanned.exponent.empty()) {
        canonical += 'e';
        canonical += scanned.exponent;
    }

    double value = 0.0;
    const char* const end = canonical.data() + canonical.size();
    const auto [ptr, error] = std::from_chars(canonical.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        const auto magnitude = leadingDecimalExponent(scanned);
        if (magnitude && *magnitude >= 0) return std::nullopt;
        return scanned.negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || ptr != end) throw std::logic_error("number conversion rejected " + canonical);
    return value;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A Chinese input method in full-width mode types digits, the point and the signs as their
// full-width forms (U+FF10..U+FF19, U+FF0E, U+FF0B, U+FF0D); every reader takes them as the ASCII
// ones. In UTF-8 they are EF BC 8B, EF BC 8D, EF BC 8E and EF BC 90..99.
std::string_view asciiForms(std::string_view text, std::string& buffer) {
    constexpr char Lead0 = '\xEF';
    constexpr char Lead1 = '\xBC';
    if (text.find(Lead0) == std::string_view::npos) return text;
    buffer.clear();
    buffer.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == Lead0 && i + 2 < text.size() && text[i + 1] == Lead1) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            char ascii = '\0';
            if (last >= 0x90 && last <= 0x99) ascii = static_cast<char>('0' + (last - 0x90));
            if (last == 0x8B) ascii = '+';
            if (last == 0x8D) ascii = '-';
            if (last == 0x8E) ascii = '.';
            if (ascii != '\0') {
                buffer += ascii;
                i += 2;
                continue;
            }
        }
        buffer += text[i];
    }
    return buffer;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The text without `unit` at its end (its letters in any case), or nullopt where it does not end in it.
std::optional<std::string_view> beforeUnit(std::string_view text, std::string_view unit) {
    if (text.size() < unit.size() || !equalsIgnoringAsciiCase(text.substr(text.size() - unit.size()), unit))
        return std::nullopt;
    return text.substr(0, text.size() - unit.size());
}

// "in", ", ″ (U+2033), ＂ (U+FF02) and 英寸 are all the inch mark; "mm" and 毫米 the millimetre's.
constexpr std::string_view InchMarks[] = {"in", "\"", "\xE2\x80\xB3", "\xEF\xBC\x82",
                                          "\xE8\x8B\xB1\xE5\xAF\xB8"};
constexpr std::string_view MillimetreMarks[] = {"mm", "\xE6\xAF\xAB\xE7\xB1\xB3"};

// The text without one unit at its end: millimetres or inches, in letters, marks or Chinese.
std::string_view withoutUnit(std::string_view text) {
    for (std::string_view unit : MillimetreMarks) {
        if (const auto rest = beforeUnit(text, unit)) return *rest;
    }
    for (std::string_view unit : InchMarks) {
        if (const auto rest = beforeUnit(text, unit)) return *rest;
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------
// Writing

constexpr int DoubleDigits = 15;
constexpr int SingleDigits = 7;

// A magnitude rounded to a number of significant decimal digits: digits without trailing zeros
// ("0" for zero), the first standing at 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits decimalDigits(double magnitude, int significantDigits) {
    // Scientific form rounds correctly and already carries into the next exponent (9.99...95e14
    // becomes 1.00...0e+15), so the form is decided on the rounded digits.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                            std::chars_format::scientific, significantDigits - 1);
    if (error != std::errc()) throw std::logic_error("number does not fit its text buffer");
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));

    const auto exponentMark = text.find('e');
    DecimalDigits result;
    for (char c : text.substr(0, exponentMark)) {
        if (isDigit(c)) result.digits += c;
    }
    const auto lastSignificant = result.digits.find_last_not_of('0');
    result.digits.erase(lastSignificant == std::string::npos ? 1 : lastSignificant + 1);

    std::string_view exponentText = text.substr(exponentMark + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), result.exponent);
    return result;
}

std::string defaultText(double value, int significantDigits, bool blankLed) {
    finite(value);
    const bool negative = value < 0;  // false for a negative zero, which is written 0
    const DecimalDigits decimal = decimalDigits(std::fabs(value), significantDigits);
    const std::string& digits = decimal.digits;
    const int e = decimal.exponent;
    const auto count = static_cast<int>(digits.size());

    std::string text = negative ? "-" : (blankLed ? " " : "");
    if (e < -4 || e >= significantDigits) {
        text += digits[0];
        if (count > 1) text.append(1, '.').append(digits, 1);
        text += e < 0 ? "E-" : "E+";
        const int magnitude = e < 0 ? -e : e;
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
    } else if (e < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-e - 1), '0');
        text += digits;
    } else {
        const int wholeCount = e + 1;
        text += digits.substr(0, static_cast<std::size_t>(std::min(count, wholeCount)));
        if (count < wholeCount) text.append(static_cast<std::size_t>(wholeCount - count), '0');
        if (count > wholeCount) text.append(1, '.').append(digits, static_cast<std::size_t>(wholeCount));
    }
    return text;
}

struct Pattern {
    char literal = '\0';  // '+' or '-' written before the integer part, or none
    int decimals = 0;
};

Pattern parsePattern(std::string_view pattern) {
    Pattern parsed;
    std::string_view rest = pattern;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        parsed.literal = rest.front();
        rest.remove_prefix(1);
    }
    constexpr int MostDecimals = 8;
    const bool plainZero = rest == "0";
    const bool withDecimals = rest.size() >= 3 && rest.size() <= 2 + MostDecimals && rest.starts_with("0.") &&
                              rest.find_first_not_of('0', 2) == std::string_view::npos;
    if (!plainZero && !withDecimals) {
        throw std::invalid_argument("unknown number pattern \"" + std::string(pattern) + "\"");
    }
    parsed.decimals = withDecimals ? static_cast<int>(rest.size()) - 2 : 0;
    return parsed;
}

// Adds one to a string of decimal digits ("" counts as 0).
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string patternText(double value, int significantDigits, std::string_view pattern) {
    const Pattern parsed = parsePattern(pattern);
    finite(value);
    if (std::fabs(value) >= LargestPatternValue) return defaultText(value, significantDigits, false);
    const DecimalDigits decimal = decimalDigits(std::fabs(value), significantDigits);
    const std::string& digits = decimal.digits;
    const int d = parsed.decimals;

    // The magnitude times 10^d, rounded on the decimal digits with halves away from zero.
    // digits[i] stands at 10^(exponent - i); the last kept digit stands at 10^-d.
    const int lastKept = decimal.exponent + d;
    std::string scaled;
    bool roundUp = false;
    if (lastKept >= 0) {
        const auto keptCount = static_cast<std::size_t>(lastKept) + 1;
        scaled = digits.substr(0, std::min(keptCount, digits.size()));
        scaled.resize(keptCount, '0');
        roundUp = keptCount < digits.size() && digits[keptCount] >= '5';
    } else if (lastKept == -1) {
        roundUp = digits[0] >= '5';
    }
    if (roundUp) incrementDigits(scaled);
    const auto leastLength = static_cast<std::size_t>(d) + 1;  // at least one digit before the point
    if (scaled.size() < leastLength) scaled.insert(0, leastLength - scaled.size(), '0');

    const bool roundsToZero = scaled.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (value < 0 && !roundsToZero) text += '-';
    if (parsed.literal != '\0') text += parsed.literal;
    const std::size_t wholeCount = scaled.size() - static_cast<std::size_t>(d);
    text.append(scaled, 0, wholeCount);
    if (d > 0) {
        text += '.';
        text.append(scaled, wholeCount);
    }
    return text;
}

// The leading number of a text with every blank dropped first: whether there is one, and its value
// (nullopt beyond the double range).
struct LeadingNumber {
    bool found = false;
    std::optional<double> value;
};

LeadingNumber leadingNumber(std::string_view original) {
    std::string buffer;
    const std::string_view text = asciiForms(original, buffer);
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
    }
    const ScannedNumber scanned = scanNumber(compact);
    if (!scanned.hasDigits()) return {};
    return {true, valueOf(scanned)};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

std::string_view trimInputBlanks(std::string_view text) {
    constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";
    auto blankAtFront = [&] {
        if (text.starts_with(IdeographicSpace)) return IdeographicSpace.size();
        return !text.empty() && (isBlank(text.front()) || text.front() == '\r' || text.front() == '\n')
                   ? std::size_t{1}
                   : std::size_t{0};
    };
    auto blankAtBack = [&] {
        if (text.ends_with(IdeographicSpace)) return IdeographicSpace.size();
        return !text.empty() && (isBlank(text.back()) || text.back() == '\r' || text.back() == '\n')
                   ? std::size_t{1}
                   : std::size_t{0};
    };
    while (const std::size_t n = blankAtFront()) text.remove_prefix(n);
    while (const std::size_t n = blankAtBack()) text.remove_suffix(n);
    return text;
}

std::optional<std::string_view> beforeInchMark(std::string_view text) {
    for (std::string_view mark : InchMarks) {
        if (const auto rest = beforeUnit(text, mark)) return trimInputBlanks(*rest);
    }
    return std::nullopt;
}

double boxValue(double value) {
    return strictNumber(defaultNumberText(value));
}

double lenientNumber(std::string_view original) {
    const LeadingNumber leading = leadingNumber(original);
    if (!leading.found) return 0.0;
    if (!leading.value) throw CalculationStopped();
    return *leading.value;
}

std::optional<double> tryStrictNumber(std::string_view text) {
    std::string buffer;
    const std::string_view number = trimBlanks(asciiForms(text, buffer));
    const ScannedNumber scanned = scanNumber(number);
    if (!scanned.hasDigits() || scanned.length != number.size()) return std::nullopt;
    return valueOf(scanned);
}

double strictNumber(std::string_view text) {
    const auto value = tryStrictNumber(text);
    if (!value) throw CalculationStopped();
    return *value;
}

bool isNumberText(std::string_view text) {
    return tryStrictNumber(text).has_value();
}

std::string formatNumber(double value, std::string_view pattern) {
    return patternText(value, DoubleDigits, pattern);
}

std::string formatNumber(float value, std::string_view pattern) {
    return patternText(value, SingleDigits, pattern);
}

std::string formatNumber(std::string_view text, std::string_view pattern) {
    parsePattern(pattern);  // a wrong pattern is a mistake whatever the box holds
    const auto value = tryStrictNumber(text);
    if (!value) return std::string(text);
    return patternText(*value, DoubleDigits, pattern);
}

std::string formatNumber(const char* text, std::string_view pattern) {
    return formatNumber(std::string_view(text ? text : ""), pattern);
}

std::string formatNumber(const std::string& text, std::string_view pattern) {
    return formatNumber(std::string_view(text), pattern);
}

std::string defaultNumberText(double value, bool blankLed) {
    return defaultText(value, DoubleDigits, blankLed);
}

std::string defaultNumberText(float value, bool blankLed) {
    return defaultText(value, SingleDigits, blankLed);
}

std::string defaultNumberText(int value, bool blankLed) {
    return defaultNumberText(static_cast<long long>(value), blankLed);
}

std::string defaultNumberText(long long value, bool blankLed) {
    std::string text = blankLed && value >= 0 ? " " : "";
    text += std::to_string(value);
    return text;
}

std::string defaultNumberText(std::string_view text, bool blankLed) {
    return defaultText(strictNumber(text), DoubleDigits, blankLed);
}

std::optional<double> tryLenientSize(std::string_view original) {
    std::string buffer;
    std::string_view text = trimInputBlanks(asciiForms(original, buffer));
    if (text.empty()) return 0.0;
    text = trimInputBlanks(withoutUnit(text));
    const ScannedNumber scanned = scanNumber(text);
    if (!scanned.hasDigits() || scanned.length != text.size()) return std::nullopt;
    const auto value = valueOf(scanned);
    if (!value || std::fabs(*value) >= LargestInput) return std::nullopt;
    return value;
}

std::optional<double> liveNumber(std::string_view original) {
    std::string buffer;
    std::string_view text = trimInputBlanks(asciiForms(original, buffer));
    if (text.empty()) return std::nullopt;
    // "牙" (a thread) after a count of threads per inch, as a user says it, in place of a unit.
    if (const auto count = beforeUnit(text, "\xE7\x89\x99")) {
        const std::optional<double> value = tryStrictNumber(trimInputBlanks(*count));
        if (!value || std::fabs(*value) >= LargestInput) return std::nullopt;
        return value;
    }
    return tryLenientSize(text);
}

double accepted(double value, Accept accept, const std::string& message) {
    // A NaN is no number of any kind: every comparison with it is false.
    if (!(value == value)) stopWith(message);
    if (accept == Accept::Size && !(value > 0)) stopWith(message);
    if (accept == Accept::Amount && !(value >= 0)) stopWith(message);
    return value;
}

double lenientSize(std::string_view text, const std::string& message) {
    const auto value = tryLenientSize(text);
    if (!value) stopWith(message);
    return *value;
}

}  // namespace varnuk
