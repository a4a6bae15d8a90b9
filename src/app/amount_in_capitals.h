#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnuk {

// The capital numeral of a digit 0 to 9 ("零" ... "玖"); empty for any other value.
std::string capitalDigit(int digit);

// The amount in capital numerals with 元, 角 and 分 ("12.5" gives "壹拾贰元伍角"); nullopt where the
// whole-yuan part is no plain whole number up to 2147483647.
std::optional<std::string> readCapitalAmount(std::string_view text);

}  // namespace varnuk
