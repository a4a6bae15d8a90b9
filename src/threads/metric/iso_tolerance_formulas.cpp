#include "threads/metric/iso_tolerance_formulas.h"

#include "common/checked.h"
#include "common/numbers.h"

namespace varnuk {

double powerTwoThirds(double x) {
    const double cubeRoot = exponential(logarithm(x) / 3);
    return finite(cubeRoot * cubeRoot);
}

double powerPoint4(double x) {
    const double fifthRoot = exponential(logarithm(x) / 5);
    return finite(fifthRoot * fifthRoot);
}

double powerPoint1(double x) {
    return exponential(logarithm(x) / 10);
}

double powerPoint7(double x) {
    return power(exponential(logarithm(x) / 10), 7);
}

std::optional<ExternalPosition> externalPositionOf(std::string_view text) {
    if (text == "e") return ExternalPosition::e;
    if (text == "f") return ExternalPosition::f;
    if (text == "g") return ExternalPosition::g;
    if (text == "h") return ExternalPosition::h;
    return std::nullopt;
}

double isoFundamentalDeviation(ExternalPosition position, double pitch) {
    switch (position) {
        case ExternalPosition::e:
            return finite(-(50 + 11 * pitch));
        case ExternalPosition::f:
            return finite(-(30 + 11 * pitch));
        case ExternalPosition::g:
            return finite(-(15 + 11 * pitch));
        case ExternalPosition::h:
            break;
    }
    return 0;
}

double isoFundamentalDeviation(InternalPosition position, double pitch) {
    return position == InternalPosition::G ? finite(15 + 11 * pitch) : 0;
}

const GradeFactorRow* gradeFactorRow(std::string_view grade) {
    return lastMatch(GradeFactorTable, [grade](const GradeFactorRow& row) { return grade == row.grade; });
}

std::optional<double> gradeFactor(std::string_view grade) {
    if (const GradeFactorRow* row = gradeFactorRow(grade)) return row->factor;
    return std::nullopt;
}

double isoMajorDiameterTolerance(double pitch, double majorDiameterFactor) {
    const double gradeSix = 180 * powerTwoThirds(pitch) - divide(3.15, squareRoot(pitch));
    return finite(majorDiameterFactor * gradeSix);
}

double isoPitchDiameterTolerance(double pitch, double representativeDiameter, double factor) {
    return finite(powerPoint1(representativeDiameter) * powerPoint4(pitch) * 90 * factor);
}

double isoInternalPitchDiameterTolerance(double pitch, double representativeDiameter, double factor) {
    return finite(factor * 118 * powerPoint4(pitch) * powerPoint1(representativeDiameter));
}

double isoInternalMinorDiameterTolerance(double pitch, double factor) {
    return finite(factor * 230 * powerPoint7(pitch));
}

double roundedPitchDiameterLowerDeviation(double fundamentalDeviation, double pitchDiameterTolerance) {
    const double pitchDiameterToleranceMm = pitchDiameterTolerance / 1000;
    return strictNumber(formatNumber(fundamentalDeviation / 1000, "0.000")) -
           strictNumber(formatNumber(pitchDiameterToleranceMm, "0.000"));
}

double micrometresToMm(double micrometres) {
    return micrometres / 1000;
}

double isoMajorDiameterLowerDeviation(double fundamentalDeviation, double majorDiameterTolerance) {
    return (fundamentalDeviation - majorDiameterTolerance) / 1000;
}

double isoInternalPitchUpperDeviationG(double pitchDiameterToleranceMm, double pitch) {
    return pitchDiameterToleranceMm + isoFundamentalDeviation(InternalPosition::G, pitch) / 1000;
}

double isoInternalMinorUpperDeviationG(double minorDiameterToleranceMm, double pitch) {
    const double eiMicrometres =
        strictNumber(formatNumber(isoFundamentalDeviation(InternalPosition::G, pitch), "0.000"));
    return minorDiameterToleranceMm + eiMicrometres / 1000;
}

float singleRepresentativeDiameter(double nominalDiameter) {
    return toSingle(representativeDiameter(nominalDiameter));
}

double representativeDiameter(double nominalDiameter) {
    const RepresentativeDiameterRow* row =
        lastMatch(RepresentativeDiameterTable, [nominalDiameter](const RepresentativeDiameterRow& r) {
            return r.nominal.contains(nominalDiameter);
        });
    // The bands cover every finite number; a NaN never comes from a box.
    return row ? row->diameter : RepresentativeDiameterTable[0].diameter;
}

}  // namespace varnuk
