#pragma once

// The blank of a rolled metric ISO thread: the pitch-diameter limits of the rolled thread with the
// error terms of its grade and gauges, the crest and root of the rolled profile at each limit, and
// the empirical estimate from the pitch-diameter limits alone. Lengths in mm.

#include <optional>
#include <string>
#include <string_view>

namespace varnuk::rolling {

// The messages that end a metric click before anything is written.
inline constexpr char NoEPositionMessage[] = "螺距<0.45,基本偏差e级的螺纹无参数";
inline constexpr char NoFPositionMessage[] = "螺距<0.3,基本偏差f级的螺纹无参数";

struct MetricBlankInput {
    double d;                   // nominal diameter
    float P;                    // pitch, held in single precision
    std::string_view grade;     // the grade combo's text
    std::string_view position;  // the position combo's text
};

// What the tables give the thread, up to the point where the coating enters.
struct MetricBlankTerms {
    double d;
    double P;               // the single-precision pitch, widened
    double es;              // fundamental deviation (negative, 0 for h)
    double minusTd2;        // the grade's pitch-diameter tolerance, negative
    double fAlpha;          // flank-angle term
    double fP;              // pitch-error term
    double fG;              // ring-gauge term
    double c1, c2, c3, c4;  // offsets of the rolled profile's crest and root
};

// Stops with the position's message (e below 0.45, f below 0.3), and with "螺纹无参数" where the
// tables hold no tolerance for the thread (an unknown position or grade, no es interval, grades 7
// and 8 on small threads, no Td2).
MetricBlankTerms metricBlankTerms(const MetricBlankInput& in);

// One limit of the rolled profile: what rollingBlankDiameter takes.
struct RolledLimit {
    double d2;
    double da;
    double df;
};

struct MetricBlankLimits {
    double P;         // the single-precision pitch, widened
    double es;        // fundamental deviation (negative, 0 for h)
    double minusTd2;  // the grade's pitch-diameter tolerance, negative
    double t;         // coating thickness
    RolledLimit maximum;
    RolledLimit minimum;
};

// The rolled profile's limits for a coating thickness t.
MetricBlankLimits metricBlankLimits(const MetricBlankTerms& terms, double t);

// The blank of one limit of the rolled profile (rollingBlankDiameter), or none where the limit's
// root diameter is 0 or less: a coating too thick for the thread, or a pitch too coarse for its
// diameter, leaves no core to roll the thread on, and the formula, which squares the root diameter,
// would give the blank of a profile that does not exist.
std::optional<double> rolledBlankDiameter(double P, const RolledLimit& limit);

// The empirical blank diameters as the window writes them (default text): the pitch-diameter limits
// of the uncoated thread widened by 0.3·Td2, each brought to three decimals, less 4·t. A blank of 0
// or less (a coating too thick for the thread) is no blank: its text is empty.
struct EmpiricalBlank {
    std::string maximum;
    std::string minimum;
};
EmpiricalBlank empiricalBlankDiameters(double d, const MetricBlankLimits& limits);

}  // namespace varnuk::rolling
