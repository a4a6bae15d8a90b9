/*
 * Supplies tolerances by two routes: table rows matched on exact pitch, some also on a diameter
 * band, and formulas for sizes without a row. The representative diameter feeds the base
 * tolerance, which the class steps scale by a grade factor. Those steps and the internal
 * minor-diameter tolerance choose between table and formula themselves, while the major-diameter
 * and fundamental-deviation lookups return none and leave the choice to the caller. External
 * tolerances from the class step are negative lower deviations; internal ones are positive.
 */
#include "threads/trapezoidal/trapezoidal_tolerances.h"

#include <cmath>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"

namespace varnuk::trapezoidal {

namespace {

// The powers of the pitch in the formulas are undefined for a pitch of zero or less.
void requirePositivePitch(double pitch) {
    // Written as a negated comparison so that NaN stops here too.
    if (!(pitch > 0)) throw CalculationStopped();
}

std::optional<double> pitchToleranceOf(const auto& table, double pitch) {
    // The pitch is compared exactly, without a margin, so a value between rows such as 2.5 finds
    // nothing.
    const PitchTolerance* row = lastMatch(table, [&](const PitchTolerance& r) { return r.pitch == pitch; });
    if (!row) return std::nullopt;
    return row->tolerance;
}

}  // namespace

double representativeDiameter(double d) {
    // The result is dereferenced directly, so edits to the table must leave no gap between bands.
    // A limit belongs to the lower band: d = 22.4 gives 16.248.
    return lastMatch(TrapezoidalRepresentativeDiameter,
                     [&](const RepresentativeDiameterRow& row) { return row.d.contains(d); })
        ->representative;
}

double crestClearance(double pitch) {
    // Here a limit belongs to the upper band, so P = 5.5 gives 0.5, not 0.25. These bands must
    // also stay free of gaps.
    return lastMatch(CrestClearance, [&](const CrestClearanceRow& row) { return row.pitch.contains(pitch); })
        ->ac;
}

std::optional<StartCount> startCountOf(std::string_view text) {
    const StartCount* row =
        lastMatch(StartCountFactor, [&](const StartCount& r) { return text == std::string_view(r.text); });
    if (!row) return std::nullopt;
    return *row;
}

std::optional<StartCount> clickedStartCount(std::string_view text) {
    if (trimInputBlanks(text).empty()) stopWith({});
    // Called only for its stop on an unacceptable number. The lookup below still gets the
    // untrimmed text, so blanks around a digit name no start count.
    if (const std::optional<double> starts = tryStrictNumber(text)) accepted(*starts, Accept::Size);
    return startCountOf(text);
}

double trapezoidalBaseTolerance(double pitch, float representative) {
    requirePositivePitch(pitch);
    const double root = exponential(logarithm(pitch) / 5);
    // The factor −90 gives the result its sign. P = 8 with Drep = 32.496 gives about −0.293.
    return root * root * -90 * exponential(logarithm(representative) / 10) * 0.001;
}

double majorDiameterToleranceFormula(double pitch) {
    requirePositivePitch(pitch);
    const double twoThirds = exponential(logarithm(pitch * pitch) / 3);
    // P = 4 gives about 0.285, where the table lists 0.3.
    return finite((180 * twoThirds - divide(3.15, squareRoot(pitch))) * 0.63 / 1000);
}

std::optional<double> majorDiameterToleranceOf(double pitch) {
    return pitchToleranceOf(TrapezoidalMajorDiameterToleranceTable, pitch);
}

std::optional<double> majorDiameterLowerDeviationOf(double pitch) {
    const std::optional<double> td = majorDiameterToleranceOf(pitch);
    if (!td) return std::nullopt;
    return -*td;
}

double fundamentalDeviationFormula(ExternalPosition position, double pitch) {
    switch (position) {
        case ExternalPosition::h:
            return 0;
        case ExternalPosition::e:
            // The limit itself takes the linear form: P = 3 gives −0.083.
            if (pitch <= 3) return -(11 * pitch + 50) * 0.001;
            return finite(squareRoot(pitch) * -47.49 * 0.001);
        case ExternalPosition::c:
            if (pitch <= 2) return -(11 * pitch + 125) * 0.001;
            return finite(squareRoot(pitch) * -94.12 * 0.001 - 0.005);
    }
    return 0;
}

std::optional<double> fundamentalDeviationOf(ExternalPosition position, double pitch) {
    // Answered before the lookup, so h has a deviation even at a pitch without a row.
    if (position == ExternalPosition::h) return 0.0;
    const FundamentalDeviationRow* row =
        lastMatch(TrapezoidalFundamentalDeviationTable,
                  [&](const FundamentalDeviationRow& r) { return r.pitch == pitch; });
    if (!row) return std::nullopt;
    return position == ExternalPosition::e ? row->e : row->c;
}

const PitchDiameterToleranceRow* pitchDiameterToleranceRow(double d, double pitch) {
    return lastMatch(TrapezoidalPitchDiameterToleranceTable, [&](const PitchDiameterToleranceRow& row) {
        // Band and pitch must both match: d = 30 with P = 4 has no row, although that pitch is
        // listed in other bands.
        return rangeOf(row.band).contains(d) && row.pitch == pitch;
    });
}

double td2Of(const PitchDiameterToleranceRow& row, ExternalClass cls) {
    return externalClassInfo(cls).grade == 7 ? row.td2Grade7 : row.td2Grade8;
}

double td3Of(const PitchDiameterToleranceRow& row, ExternalClass cls) {
    switch (cls) {
        case ExternalClass::h7:
            return row.td3h7;
        case ExternalClass::e7:
            return row.td3e7;
        case ExternalClass::e8:
            return row.td3e8;
        case ExternalClass::c8:
            return row.td3c8;
    }
    return row.td3h7;
}

ClassTolerances trapezoidalClassTolerances(ExternalClass cls, double d, double pitch, double es,
                                           double base) {
    const double factor = externalClassInfo(cls).gradeFactor;
    // Both terms of the second value are negative and add up. For 7e, d = 30, P = 8, base −0.293
    // and es −0.132, the pair is about −0.366 and −0.590.
    ClassTolerances result{factor * base, finite(es + 1.25 * factor * base)};
    // A row replaces both values together, here with −0.375 and −0.601. Its Td3 already contains
    // es, so es must not be added again.
    if (const PitchDiameterToleranceRow* row = pitchDiameterToleranceRow(d, pitch)) {
        result.minusT0 = -td2Of(*row, cls);
        result.minusTd3 = -td3Of(*row, cls);
    }
    return result;
}

double internalMinorDiameterTolerance(double pitch) {
    requirePositivePitch(pitch);
    if (const auto td1 = pitchToleranceOf(TrapezoidalMinorDiameterToleranceTable, pitch)) return *td1;
    // Reached at a pitch such as 24, which has no row: about 1.340.
    return finite(0.001 * 0.63 * 230 * power(pitch, 0.7));
}

const InternalPitchDiameterToleranceRow* internalPitchDiameterToleranceRow(double D, double pitch) {
    return lastMatch(TrapezoidalInternalPitchDiameterToleranceTable,
                     [&](const InternalPitchDiameterToleranceRow& row) {
                         return rangeOf(row.band).contains(D) && row.pitch == pitch;
                     });
}

double td2Of(const InternalPitchDiameterToleranceRow& row, InternalClass cls) {
    switch (cls) {
        case InternalClass::H7:
            return row.h7;
        case InternalClass::H8:
            return row.h8;
        case InternalClass::H9:
            return row.h9;
    }
    return row.h7;
}

float internalBaseTolerance(double pitch, double representative) {
    requirePositivePitch(pitch);
    // Positive, unlike the external base, and narrowed only after the whole product is formed in
    // double precision.
    return toSingle(0.001 * 90 * power(pitch, 0.4) * power(representative, 0.1));
}

double internalPitchDiameterTolerance(InternalClass cls, double D, double pitch, float base) {
    // The base counts only without a row. For H7 and D = 30, P = 8 takes 0.5 from the table, while
    // P = 4 takes 1.7 × 0.222, about 0.377.
    if (const InternalPitchDiameterToleranceRow* row = internalPitchDiameterToleranceRow(D, pitch))
        return td2Of(*row, cls);
    return static_cast<double>(base) * internalGradeFactor(cls);
}

}  // namespace varnuk::trapezoidal
