#pragma once

// Three-wire measurement of threads: the wire sizes on offer, the theoretical (best) wire, the
// over-wire value M for a small lead angle and for a large one, the lead angle, and the pitch of an
// inch thread typed in threads per inch. Every window keeps its own π literal and passes it in.

#include <array>
#include <string>

namespace varnuk {

// The wire diameters in mm that every wire combo box offers, written exactly as the items show them.
inline constexpr std::array<const char*, 51> ThreeWireSizeList = {
    "0.118", "0.142", "0.17",  "0.185", "0.201", "0.232", "0.25",  "0.26",  "0.291", "0.343", "0.402",
    "0.433", "0.461", "0.511", "0.572", "0.724", "0.742", "0.796", "0.866", "1.008", "1.047", "1.157",
    "1.302", "1.441", "1.553", "1.591", "1.732", "1.833", "2.02",  "2.05",  "2.071", "2.217", "2.311",
    "2.595", "2.886", "3.106", "3.177", "3.287", "3.31",  "3.468", "3.55",  "3.58",  "3.666", "4.091",
    "4.12",  "4.141", "4.211", "4.4",   "4.773", "5.15",  "6.212"};

// π in the best-wire frames, and the π of the best wire and M where a window passes none.
inline constexpr double BestWirePi = 3.1415;

// The wire combo's text when a window opens.
inline constexpr const char* DefaultWireSize = "0.118";

// The half profile angle in radians: ((α / 2) × π) / 180.
double halfAngleRadians(double profileAngleDegrees, double pi);

// The same divided by 180 before the multiplication by π: ((α / 2) / 180) × π, as the large-lead-angle
// steps of the general windows form β. The two orders can differ in the last bit.
double halfAngleRadiansDividedFirst(double profileAngleDegrees, double pi);

// Theoretical wire d0 = P / (cos β × 2) for the pitch P in mm and the profile angle α in degrees,
// β = ((α / 2) × π) / 180.
double bestWireDiameter(double pitch, double profileAngleDegrees, double pi = BestWirePi);

// Over-wire value for a small lead angle: M = (d2 + w × (1 / sin β + 1)) − (P / 2) × (1 / tan β).
double threeWireM(double pitchDiameter, double wire, double pitch, double profileAngleDegrees,
                  double pi = BestWirePi);

// The pitch in mm of n threads per inch: 25.4 / n.
double threadsPerInchPitch(double threadsPerInch);
// The pitch in inches of n threads per inch: 1 / n. Stops on n = 0.
double inchPitch(double threadsPerInch);

// The diameter in inches of a whole and a fraction: whole + numerator / denominator, exactly, so that
// 0 + 5/8 is the same size as 0.625. An empty fraction (numerator 0) adds nothing whatever the
// denominator, so a whole size needs no fraction. A fraction is written with a numerator above 0 over
// a denominator above 0: a negative numerator, and a numerator over an empty, zero or negative
// denominator, are no way to write an inch size, and the calculation stops with the given message.
// The whole is the caller's: a size stops where the sum is 0 or less, a converter converts it.
// Stops too where the quotient leaves the double range.
double mixedInchDiameter(double whole, double numerator, double denominator, const char* message);

// How a window forms the best wire of an inch thread from n threads per inch: in single precision
// (n and the wire held as float, the wire written as its blank-led 7-digit text) or in double
// precision (the wire's default text).
enum class WirePrecision { Single, Double };

// The text an inch best-wire box receives first: bestWireDiameter of 25.4 / n in the given precision.
// Stops on n = 0.
std::string inchBestWireText(double threadsPerInch, double profileAngleDegrees, double pi,
                             WirePrecision precision);

// Lead angle in degrees: arctan((P × n) / (π × d2)) × 180 / π.
double leadAngle(double pitch, double starts, double pitchDiameter, double pi);

// The over-wire value of a thread with a large lead angle or several starts: one corrected step of
// the solution for the contact between a wire and the helicoidal flank. The windows that use it
// differ in a few details, which are the options below; the steps and their order are the same.
struct LargeLeadAngleInput {
    double pitchDiameter;  // d2, mm
    double pitch;          // P, mm
    double starts;         // n; the lead is L = n × P
    double wire;           // w, mm
    double halfAngle;      // β in radians, as the window computes it
    double pi;             // the window's π literal
};

struct LargeLeadAngleOptions {
    // β and its cosine, sine and tangent rounded to six decimals (and used at that value).
    bool roundAngles = true;
    // y(r) = −(L × w) / (divisor × R(r)); the general form divides by 2.
    double yDivisor = 2;
    // Which wire-centre ordinate is held in single precision before it is used: none, y at the
    // starting radius, or y at the corrected radius.
    enum class SinglePrecisionY { None, AtStart, AtCorrected };
    SinglePrecisionY singlePrecisionY = SinglePrecisionY::AtCorrected;
};

// M in mm, unrounded. Stops (CalculationStopped) on a zero lead, a zero flank angle and the other
// zero divisors of the steps.
double largeLeadAngleM(const LargeLeadAngleInput& input, const LargeLeadAngleOptions& options = {});

// The values largeLeadAngleM passes through on its way to M, for a page that shows the solution step
// by step. Angles and their functions are the values the steps use (rounded where the options say).
struct LargeLeadAngleSteps {
    double halfAngle;  // β
    double cosine;     // c
    double sine;       // s
    double tangent;    // g
    double u1;         // first approximation of the contact parameter
    double lead;       // L = n × P
    double r1, x1, y1;
    double cPrime, c1, deltaC, deltaU;
    double u2;  // second approximation
    double r2, x2, y2;
    double m;  // the over-wire value, unrounded
};
LargeLeadAngleSteps largeLeadAngleSteps(const LargeLeadAngleInput& input,
                                        const LargeLeadAngleOptions& options = {});

// The two values a thread window shows for cutting a thread, in mm.
struct ThreadToolData {
    double threadHeight;  // 牙形(实际)高度: crest to root
    double toolTipWidth;  // 刀尖宽度
};

}  // namespace varnuk
