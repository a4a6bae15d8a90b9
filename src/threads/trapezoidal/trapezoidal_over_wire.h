#pragma once

// Over-wire measurement of trapezoidal (30°) threads: the lead angle, the small-angle value M and the
// large-lead-angle value, and the rule that chooses between them. Both tabs of the trapezoidal
// window use π = 3.1415926 here (the best wire keeps 3.1415).

#include <optional>
#include <string>

namespace varnuk::trapezoidal {

inline constexpr double OverWirePi = 3.1415926;

// Lead angle in degrees: atan(n × P / (π × d2)) × 180 / π. Stops on d2 = 0.
double trapezoidalLeadAngle(double pitch, int starts, double pitchDiameter);

// Whether the lead angle, taken as its three-decimal text shows it, is above 3°: 3.0004 shows 3.000
// and still takes the small-angle form.
bool usesLargeLeadAngle(double leadAngleDegrees);

// The 30° small-angle form: (d2 + 4.864 w) − 1.866 P.
double smallAngleM(double pitchDiameter, double wire, double pitch);

// One corrected step of the wire-contact solution for half angle 15°, its angle functions rounded to
// six decimals, y = −(L w) / (2 R(r)), every step in double precision. Stops on a zero lead.
double largeLeadAngleM(double pitchDiameter, double pitch, int starts, double wire);

// The external thread's M as its box receives it, from the pitch diameter as shown: the large-angle
// value to three decimals where the lead angle of that diameter takes it, else the small-angle value
// as its default text. The large-angle value is worked first either way.
std::string externalOverWireText(double pitchDiameter, double pitch, int starts, double wire);

// The pitch diameter d − 0.5 P as the external thread's box shows it: its default text in two
// decimals.
double shownPitchDiameter(double pitchDiameter);

// The wire for each plug gauge where it measures that plug, else nothing: no M is worked from it.
// Each plug is judged by its own crest with the 30° flanks and the pitch P, not the lead (FrameWires):
// the NOT GO plug, cut 0.1 P above its pitch line, takes only wires that touch its flanks below that
// crest.
struct PlugWires {
    std::optional<double> go;
    std::optional<double> notGo;
};

// The external thread's M text and lead angle from the pitch diameter as shown. M is the text of
// externalOverWireText, or empty without a wire that measures the thread (judged with the trapezoidal
// profile and the pitch P, not the lead). Stops where the pitch diameter is 0.
struct ExternalOverWire {
    std::string m;
    double leadAngle = 0;
};
ExternalOverWire externalOverWire(double pitchDiameter, double pitch, int starts,
                                  std::optional<double> measuringWire);

// A plug gauge's M from its pitch diameter as shown: the large-angle value rounded to three decimals
// where `leadAngle` (of the basic pitch diameter, one for both plugs) takes it, else the small-angle
// value. The large-angle value is worked first either way.
double plugOverWireM(double pitchDiameter, double pitch, int starts, double wire, double leadAngle);

// Both plug gauges' M values with the one lead angle, of the basic pitch diameter D2, that chooses
// their method; each M from its plug's pitch diameter as shown (plugOverWireM), and only over a wire
// that measures that plug (PlugWires). Stops where D2 is 0.
struct PlugOverWire {
    double leadAngle = 0;
    std::optional<double> goM;
    std::optional<double> notGoM;
};
PlugOverWire plugOverWire(double basicPitchDiameter, double goPitchDiameter, double notGoPitchDiameter,
                          double pitch, int starts, const PlugWires& wires);

}  // namespace varnuk::trapezoidal
