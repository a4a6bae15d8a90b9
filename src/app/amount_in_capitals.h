#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnuk {

// The capital numeral of a digit 0 to 9 ("零" ... "玖"); empty for any other value.
std::string capitalDigit(int digit);

// One reading of an amount typed into the converter: its capitals, or why there are none.
struct CapitalAmountReading {
    // The amount in capital numerals with 元, 角 and 分 ("12.5" gives "壹拾贰元伍角"); nullopt where
    // the whole-yuan part is no plain whole number up to 2147483647.
    std::optional<std::string> capitals;
    // Refused because the whole-yuan part is a whole number beyond the 32-bit range (rather than no
    // plain whole number at all).
    bool overLimit = false;
};
CapitalAmountReading readCapitalAmount(std::string_view text);

}  // namespace varnuk
