#include "weights/parts/bolt_nut_weights.h"

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"

namespace varnuk {

namespace {

// Bolt steel, g/cm³.
constexpr double BoltDensity = 7.7;

BoltSetWeights withNuts(double bolts, double count, const std::optional<double>& nut) {
    BoltSetWeights w{finite(bolts), std::nullopt, std::nullopt};
    if (nut) {
        w.oneNut = finite(w.bolts + count * *nut);
        w.twoNuts = finite(w.bolts + count * *nut * 2);
    }
    return w;
}

// Blanks a user leaves around a size or between it and its unit: spaces, tabs and the ideographic
// space a Chinese input method types.
std::string_view trimmedBlanks(std::string_view text) {
    static constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : {std::string_view(" "), std::string_view("\t"), IdeographicSpace}) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

}  // namespace

std::string metricSizeItem(const MetricNut& row) {
    return "M" + defaultNumberText(row.d);
}

double metricSizeDiameter(std::string_view text) {
    std::string_view rest = trimmedBlanks(text);
    if (rest.starts_with('M') || rest.starts_with('m')) {
        // Only the blank after the letter goes: "M 16" is M16, but "16 16" is no size.
        rest = trimmedBlanks(rest.substr(1));
        // The letter alone names no size: only an empty text reads 0.
        if (rest.empty()) stopWith({});
    }
    return lenientSize(rest);
}

const MetricNut* metricNut(double d) {
    for (const MetricNut& row : MetricNutWeightTable) {
        if (row.d == d) return &row;
    }
    return nullptr;
}

namespace {

// The figures of a typed size before its inch mark, or nullopt where it ends in none. The keyboard's
// double quote, the full-width one and "in" or 英寸 are typed far more often than the table's ″.
std::optional<std::string_view> figuresBeforeInchMark(std::string_view size) {
    static constexpr std::string_view Marks[] = {
        "\"", "\xE2\x80\xB3", "\xEF\xBC\x82", "in", "IN", "In", "iN", "\xE8\x8B\xB1\xE5\xAF\xB8"};
    for (std::string_view mark : Marks) {
        if (size.ends_with(mark)) return trimmedBlanks(size.substr(0, size.size() - mark.size()));
    }
    return std::nullopt;
}

// A row's size without its ″; the size "1" is listed without one.
std::string_view rowFigures(std::string_view size) {
    static constexpr std::string_view Prime = "\xE2\x80\xB3";
    return size.ends_with(Prime) ? size.substr(0, size.size() - Prime.size()) : size;
}

}  // namespace

const InchNut* inchNut(std::string_view typed) {
    const std::string_view size = trimmedBlanks(typed);
    const auto figures = figuresBeforeInchMark(size);
    for (const InchNut& row : InchNutWeightTable) {
        if (row.size == size || (figures && rowFigures(row.size) == *figures)) return &row;
    }
    return nullptr;
}

BoltSetWeights metricBoltSetWeights(double d, double length, double count) {
    const double bolts = ((3.1415 * (d / 2)) * (d / 2) * length * count * BoltDensity) / 1000000;
    const MetricNut* nut = metricNut(d);
    return withNuts(bolts, count, nut ? std::optional<double>(nut->weight) : std::nullopt);
}

BoltSetWeights inchBoltSetWeights(const InchNut& size, double length, double count) {
    // π is 3.14 here; the length goes into millimetres by 25.4.
    const double D = size.D;
    const double bolts =
        ((3.14 * (D / 2)) * (D / 2) * length * MillimetresPerInch * count * BoltDensity) / 1000000;
    return withNuts(bolts, count, size.weight);
}

}  // namespace varnuk
