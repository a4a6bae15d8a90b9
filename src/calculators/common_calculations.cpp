#include "calculators/common_calculations.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "threads/shared/three_wire.h"

namespace varnuk {

double mixedInchSize(float whole, float numerator, float denominator) {
    return mixedInchDiameter(whole, numerator, denominator, "");
}

double inchSizeInMm(double inches) {
    return strictNumber(formatNumber(finite(inches * MillimetresPerInch), "0.000"));
}

InchLimitsMm inchLimitsInMm(float first, float second) {
    // Widened before any arithmetic; only the stored results are rounded to single precision.
    const double x1 = first;
    const double x2 = second;
    InchLimitsMm mm{};
    mm.mean = toSingle((x1 + x2) / 2 * MillimetresPerInch);
    mm.half = toSingle(std::abs(x1 * MillimetresPerInch - (x1 + x2) / 2 * MillimetresPerInch));
    mm.lower = toSingle(std::min(x1, x2) * MillimetresPerInch);
    mm.upper = toSingle(std::max(x1, x2) * MillimetresPerInch);
    mm.width = toSingle(std::abs((x1 - x2) * MillimetresPerInch));
    return mm;
}

double decimalDegrees(double degrees, double minutes, double seconds) {
    return finite(seconds / 3600 + (degrees + minutes / 60));
}

double rootOf(double radicand, double index) {
    return exponential(divide(logarithm(radicand), index));
}

double radiansOf(double degrees) {
    return finite(degrees * 3.1415926 / 180);
}

double degreesOf(double radians) {
    return finite(radians * 180 / 3.1415926);
}

double angleOfLegs(double opposite, double adjacent) {
    return std::atan(divide(opposite, adjacent)) * 180 / 3.1415926;
}

namespace {

// Reading and writing the cells of one calculation. A cell this calculation has not written holds
// what the user typed, and a size of LargestInput or more is none; a cell it has written is read back
// as written, however large the result. A cell that holds a size (a side, a leg, a width) gives one
// above 0 whoever wrote it: a typed 0 or less is no size, and neither is a result that shows as 0.000
// when a later step reads it back. The writes wait until the calculation has run to its end, so that
// a stop anywhere leaves every box as it was.
template <class Cell>
class Sheet {
  public:
    Sheet(TextCells<Cell>& cells, std::initializer_list<Cell> sizes = {}) : cells_(cells), sizes_(sizes) {}

    double number(Cell cell) const {
        const double value = strictNumber(text(cell));
        if (!written(cell) && std::fabs(value) >= LargestInput) throw CalculationStopped();
        if (sizes_.contains(cell)) accepted(value, Accept::Size);
        return value;
    }
    bool bothEmpty(Cell a, Cell b) const { return text(a).empty() && text(b).empty(); }
    void writeDefault(Cell cell, double value) { write(cell, defaultNumberText(value)); }
    void writeRounded(Cell cell, double value) { write(cell, formatNumber(finite(value), "0.000")); }

    // Every result into its box, in the order the steps wrote them.
    void commit() {
        for (const auto& [cell, text] : pending_) cells_.write(cell, text);
        pending_.clear();
    }

  private:
    const std::string* pendingText(Cell cell) const {
        for (const auto& [written, text] : pending_) {
            if (written == cell) return &text;
        }
        return nullptr;
    }
    bool written(Cell cell) const { return pendingText(cell) != nullptr; }
    std::string text(Cell cell) const {
        const std::string* pending = pendingText(cell);
        return pending ? *pending : cells_.text(cell);
    }
    void write(Cell cell, const std::string& text) {
        for (auto& [written, pending] : pending_) {
            if (written == cell) {
                pending = text;
                return;
            }
        }
        pending_.emplace_back(cell, text);
    }

    TextCells<Cell>& cells_;
    std::set<Cell> sizes_;
    std::vector<std::pair<Cell, std::string>> pending_;
};

double squared(double x) {
    return finite(x * x);
}

}  // namespace

double hypotenuseOf(double a, double b) {
    return squareRoot(finite(squared(a) + squared(b)));
}

void dmsToDecimalDegrees(TextCells<DmsCell>& cells) {
    using enum DmsCell;
    Sheet sheet(cells);
    const double seconds = sheet.number(Seconds);
    const double degrees = sheet.number(Degrees);
    const double minutes = sheet.number(Minutes);
    sheet.writeDefault(Decimal, decimalDegrees(degrees, minutes, seconds));
    sheet.commit();
}

DmsParts dmsParts(double decimalDegrees) {
    const double magnitude = std::fabs(finite(decimalDegrees));
    DmsParts parts{};
    parts.degrees = wholeFloor(magnitude);
    parts.minutes = wholeFloor(finite((magnitude - parts.degrees) * 60));
    parts.seconds = finite(((magnitude - parts.degrees) * 60 - parts.minutes) * 60);
    // The seconds box shows three decimals: 59.9995 and more would show as 60.000.
    if (formatNumber(parts.seconds, "0.000") == "60.000") {
        parts.seconds = 0;
        parts.minutes += 1;
    }
    if (parts.minutes == 60) {
        parts.minutes = 0;
        parts.degrees += 1;
    }
    if (decimalDegrees < 0) {
        if (parts.degrees != 0)
            parts.degrees = -parts.degrees;
        else if (parts.minutes != 0)
            parts.minutes = -parts.minutes;
        else if (formatNumber(parts.seconds, "0.000") != "0.000")
            parts.seconds = -parts.seconds;
    }
    return parts;
}

void decimalDegreesToDms(TextCells<DmsCell>& cells) {
    using enum DmsCell;
    Sheet sheet(cells);
    const DmsParts parts = dmsParts(sheet.number(Decimal));
    sheet.writeDefault(Degrees, parts.degrees);
    sheet.writeDefault(Minutes, parts.minutes);
    sheet.writeDefault(Seconds, parts.seconds);
    sheet.commit();
}

void solveRightTriangle(TextCells<TriangleCell>& cells) {
    using enum TriangleCell;
    Sheet sheet(cells, {LegA, LegB, HypotenuseC});
    const auto angleA = [&] {
        // The angle between a leg and the hypotenuse of a right triangle: any other gives no triangle,
        // and legs of no length or below 0.
        const double degrees = sheet.number(AngleA);
        if (!(degrees > 0 && degrees < 90)) throw CalculationStopped();
        return finite(degrees * 3.1415926 / 180);
    };
    if (sheet.bothEmpty(HypotenuseC, LegB)) {
        const double A = angleA();
        sheet.writeRounded(LegB, sheet.number(LegA) * std::tan(A));
        sheet.writeRounded(HypotenuseC, divide(sheet.number(LegA), std::cos(A)));
    }
    if (sheet.bothEmpty(LegA, LegB)) {
        const double A = angleA();
        sheet.writeRounded(LegB, sheet.number(HypotenuseC) * std::sin(A));
        sheet.writeRounded(LegA, sheet.number(HypotenuseC) * std::cos(A));
    }
    if (sheet.bothEmpty(AngleA, LegB)) {
        sheet.writeRounded(
            LegB, power(finite(squared(sheet.number(HypotenuseC)) - squared(sheet.number(LegA))), 1.0 / 2));
        sheet.writeRounded(AngleA, angleOfLegs(sheet.number(LegB), sheet.number(LegA)));
    }
    if (sheet.bothEmpty(LegA, HypotenuseC)) {
        const double A = angleA();
        sheet.writeRounded(HypotenuseC, divide(sheet.number(LegB), std::sin(A)));
        sheet.writeRounded(LegA, divide(sheet.number(LegB) * std::cos(A), std::sin(A)));
    }
    if (sheet.bothEmpty(AngleA, HypotenuseC)) {
        sheet.writeRounded(HypotenuseC,
                           power(finite(squared(sheet.number(LegB)) + squared(sheet.number(LegA))), 1.0 / 2));
        sheet.writeRounded(AngleA, angleOfLegs(sheet.number(LegB), sheet.number(LegA)));
    }
    if (sheet.bothEmpty(AngleA, LegA)) {
        sheet.writeRounded(
            LegA, power(finite(squared(sheet.number(HypotenuseC)) - squared(sheet.number(LegB))), 1.0 / 2));
        sheet.writeRounded(AngleA, angleOfLegs(sheet.number(LegB), sheet.number(LegA)));
    }
    sheet.commit();
}

void solveHexagon(TextCells<HexagonCell>& cells) {
    using enum HexagonCell;
    Sheet sheet(cells, {Side, AcrossCorners, AcrossFlats});
    if (sheet.bothEmpty(AcrossFlats, AcrossCorners)) {
        const double s = sheet.number(Side);
        sheet.writeRounded(AcrossFlats, 2 * s * std::sin(HexagonAngle));
        sheet.writeRounded(AcrossCorners, 2 * s);
    }
    if (sheet.bothEmpty(AcrossFlats, Side)) {
        sheet.writeRounded(AcrossFlats, sheet.number(AcrossCorners) / 4 * std::tan(HexagonAngle) * 2);
        sheet.writeRounded(Side, sheet.number(AcrossCorners) / 2);
    }
    if (sheet.bothEmpty(AcrossCorners, Side)) {
        sheet.writeRounded(AcrossCorners, sheet.number(AcrossFlats) / 2 / std::sin(HexagonAngle) * 2);
        sheet.writeRounded(Side, sheet.number(AcrossCorners) / 2);
    }
    sheet.commit();
}

}  // namespace varnuk
