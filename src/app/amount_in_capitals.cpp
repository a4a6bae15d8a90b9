#include "app/amount_in_capitals.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/numbers.h"

namespace varnuk {

namespace {

constexpr double LargestAmount = 2147483647.0;

// The text split into its characters (UTF-8 sequences), so that a Chinese character counts once.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            result.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return result;
}

// The digit a character stands for in the decimal part; any other character counts as 0.
int decimalDigit(std::string_view character) {
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9' ? character[0] - '0' : 0;
}

// Every prefix of the whole-yuan text must read as a number that fits a 32-bit whole number; the
// value of the whole text is the amount.
std::optional<std::int64_t> wholeYuan(std::string_view text) {
    double value = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        const std::optional<double> prefix = tryStrictNumber(text.substr(0, i));
        if (!prefix) return std::nullopt;
        value = std::nearbyint(*prefix);
        if (value > LargestAmount || value < -LargestAmount - 1) return std::nullopt;
    }
    if (value < 0) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::string_view wholePart(std::string_view text) {
    return text.substr(0, text.find('.'));
}

// The whole yuan by the rules for capital amounts: 拾 佰 仟 within each group of four digits, 万 and
// 亿 after a group that is not all zeros, one 零 for a run of zeros followed by a further digit.
std::string yuanText(std::int64_t amount) {
    static const char* const units[] = {"", "拾", "佰", "仟"};
    static const char* const groups[] = {"", "万", "亿"};
    if (amount == 0) return "零";
    const std::string digits = std::to_string(amount);
    std::string result;
    bool pendingZero = false;
    bool groupHasDigit = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t position = digits.size() - 1 - i;  // 0 for the units
        const int digit = digits[i] - '0';
        if (digit != 0) {
            if (pendingZero) result += "零";
            result += capitalDigit(digit);
            result += units[position % 4];
            pendingZero = false;
            groupHasDigit = true;
        } else if (!result.empty()) {
            pendingZero = true;
        }
        if (position % 4 == 0) {
            if (groupHasDigit) result += groups[position / 4];
            groupHasDigit = false;
        }
    }
    return result;
}

}  // namespace

std::string capitalDigit(int digit) {
    static const char* const numerals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
    return digit >= 0 && digit <= 9 ? numerals[digit] : "";
}

std::optional<std::string> readCapitalAmount(std::string_view text) {
    const std::size_t point = text.find('.');
    std::string decimals;
    if (point != std::string_view::npos) {
        const std::vector<std::string_view> rest = characters(text.substr(point + 1));
        if (!rest.empty() && rest[0] != "0") decimals += capitalDigit(decimalDigit(rest[0])) + "角";
        if (rest.size() >= 2) decimals += capitalDigit(decimalDigit(rest[1])) + "分";
    }
    const std::string_view whole = wholePart(text);
    std::string yuan;
    if (!whole.empty()) {
        const std::optional<std::int64_t> amount = wholeYuan(whole);
        if (!amount) return std::nullopt;
        yuan = yuanText(*amount);
    }
    return yuan + "元" + decimals;
}

}  // namespace varnuk
