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

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string metricSizeItem(const MetricNut& row) {
    return "M" + defaultNumberText(row.d);
}

double metricSizeDiameter(std::string_view text) {
    std::string size;
    for (char c : text) {
        if (!isBlank(c)) size += c;
    }
    std::string_view rest = size;
    if (rest.starts_with('M') || rest.starts_with('m')) {
        rest.remove_prefix(1);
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

// The size with each inch mark written as the table writes it: a keyboard's double quote or the
// full-width one is typed far more often than ″.
std::string withPrimeInchMarks(std::string_view size) {
    static constexpr std::string_view Prime = "\xE2\x80\xB3";
    static constexpr std::string_view FullWidthQuote = "\xEF\xBC\x82";
    std::string text;
    while (!size.empty()) {
        if (size.front() == '"') {
            text += Prime;
            size.remove_prefix(1);
        } else if (size.starts_with(FullWidthQuote)) {
            text += Prime;
            size.remove_prefix(FullWidthQuote.size());
        } else {
            text += size.front();
            size.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace

const InchNut* inchNut(std::string_view size) {
    const std::string key = withPrimeInchMarks(size);
    for (const InchNut& row : InchNutWeightTable) {
        if (row.size == key) return &row;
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
