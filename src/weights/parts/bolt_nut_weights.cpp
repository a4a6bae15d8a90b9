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

}  // namespace

std::string metricSizeItem(const MetricNut& row) {
    return "M" + defaultNumberText(row.d);
}

double metricSizeDiameter(std::string_view text) {
    std::string_view rest = trimInputBlanks(text);
    if (rest.starts_with('M') || rest.starts_with('m')) {
        // Only the blank after the letter goes: "M 16" is M16, but "16 16" is no size.
        rest = trimInputBlanks(rest.substr(1));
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

// A row's size without its ″; the size "1" is listed without one.
std::string_view rowFigures(std::string_view size) {
    static constexpr std::string_view Prime = "\xE2\x80\xB3";
    return size.ends_with(Prime) ? size.substr(0, size.size() - Prime.size()) : size;
}

}  // namespace

const InchNut* inchNut(std::string_view typed) {
    const std::string_view size = trimInputBlanks(typed);
    const auto figures = beforeInchMark(size);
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
