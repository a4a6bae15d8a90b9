#include "threads/rolling/metric_blank.h"

#include <optional>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "threads/metric/tolerance_class.h"
#include "threads/rolling/metric_rolling_tables.h"
#include "threads/rolling/rolling_blank.h"
#include "threads/shared/thread_stops.h"

namespace varnuk::rolling {

namespace {

float single(double constant) {
    return static_cast<float>(constant);
}

double fundamentalDeviationOf(std::string_view text, float P) {
    const std::optional<TolerancePosition> position = externalPositionFromText(text);
    if (!position) noThreadData();
    if (*position == TolerancePosition::e && P <= single(0.475)) stopWith(NoEPositionMessage);
    if (*position == TolerancePosition::f && P < single(0.325)) stopWith(NoFPositionMessage);
    const std::optional<double> es = rolledFundamentalDeviation(*position, P);
    if (!es) noThreadData();
    return *es;
}

struct GradeBlock {
    int Va;
    double V;
    double minusTd2;
};

GradeBlock gradeBlock(std::string_view text, double d, float P) {
    const std::optional<ToleranceGrade> grade = toleranceGradeFromText(text, ExternalGradeItems);
    if (!grade) noThreadData();
    GradeBlock block{};
    block.Va = flankAngleDeviation(*grade, P);
    block.V = pitchDeviation(*grade, P);
    if (gradeHasNoSmallThreads(*grade, d, P)) noThreadData();
    const std::optional<double> Td2 = rolledPitchDiameterTolerance(*grade, d, P);
    if (!Td2) noThreadData();
    block.minusTd2 = -*Td2;
    return block;
}

}  // namespace

MetricBlankTerms metricBlankTerms(const MetricBlankInput& in) {
    MetricBlankTerms out{};
    out.d = in.d;
    out.P = in.P;
    const double P = in.P;
    out.es = fundamentalDeviationOf(in.position, in.P);
    const GradeBlock grade = gradeBlock(in.grade, in.d, in.P);
    out.minusTd2 = grade.minusTd2;
    const RingGaugeTerms gauge = ringGaugeTerms(-grade.minusTd2);

    RolledProfileOffsets c{};
    if (const RolledProfileOffsets* row = rolledProfileOffsets(in.P)) c = *row;
    out.c1 = c.c1.value_or(0);
    out.c2 = c.c2.value_or(0);
    out.c3 = c.c3.value_or(0);
    out.c4 = c.c4.value_or(0);
    const double L = pitchErrorLength(in.d, in.P);

    // The operand order of each term is part of its last digit.
    out.fAlpha = (grade.Va * (0.36 * P)) * 0.001;
    out.fP = ((grade.V / 25) * 1.732) * L;
    out.fG = (gauge.ZR + gauge.TR / 2.0) * 0.001;
    return out;
}

MetricBlankLimits metricBlankLimits(const MetricBlankTerms& in, double t) {
    MetricBlankLimits out{};
    out.P = in.P;
    out.es = in.es;
    out.minusTd2 = in.minusTd2;
    out.t = t;
    const double d2c = (in.d - 0.64952 * in.P) - 4 * t;

    const double d2max = (((d2c + in.es) - in.fP) - in.fAlpha) - in.fG;
    out.maximum = {d2max, d2max + 2 * in.c1, d2max - in.c2};
    const double d2min = (d2c + in.minusTd2) + in.es;
    out.minimum = {d2min, d2min + in.c3, d2min - 2 * in.c4};
    return out;
}

std::optional<double> rolledBlankDiameter(double P, const RolledLimit& limit) {
    if (!(limit.df > 0)) return std::nullopt;
    return rollingBlankDiameter(P, limit.d2, limit.da, limit.df);
}

EmpiricalBlank empiricalBlankDiameters(double d, const MetricBlankLimits& limits) {
    const double Td2 = -limits.minusTd2;
    const double u = (d - 0.64952 * limits.P) + limits.es;
    auto blank = [&](double x) {
        const double diameter = strictNumber(formatNumber(x, "0.000")) - 4 * limits.t;
        return diameter > 0 ? defaultNumberText(diameter) : std::string();
    };
    return {blank(u + 0.3 * Td2), blank((u - Td2) - 0.3 * Td2)};
}

}  // namespace varnuk::rolling
