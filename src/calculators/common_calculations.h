#pragma once

// Formulas of the everyday shop calculations: inch sizes and inch limits in millimetres, roots,
// angle conversions, the right triangle and the regular hexagon. Every π stands as its calculation
// writes it.

#include <string>

namespace varnuk {

// Whole inches, numerator and denominator of an inch size typed as "w-a/b", each held in single
// precision: w + a / b exactly (mixedInchDiameter), so that 0-5/8 is 0.625. A zero numerator needs no
// denominator, and the whole converts whatever its sign; a negative numerator and a non-zero numerator
// over an empty, zero or negative denominator are no way to write an inch size and stop the
// calculation.
double mixedInchSize(float whole, float numerator, float denominator);
// The millimetres of an inch size as the converter shows them: x × 25.4 rounded to three decimals.
// Stops beyond the double range.
double inchSizeInMm(double inches);

// Two inch limits, in either order, as millimetre limits; every value held in single precision.
struct InchLimitsMm {
    float lower;
    float mean;
    float upper;
    float width;  // upper - lower
    float half;   // half the width, around the mean
};
InchLimitsMm inchLimitsInMm(float first, float second);

// Degrees, minutes and seconds as decimal degrees.
double decimalDegrees(double degrees, double minutes, double seconds);

// The index-th root as exp(ln(radicand) / index): stops for a radicand of zero or below and for
// index 0.
double rootOf(double radicand, double index);

// With π as 3.1415926.
double radiansOf(double degrees);
double degreesOf(double radians);

// The angle in degrees whose tangent is opposite / adjacent (π as 3.1415926); stops for a zero
// adjacent leg.
double angleOfLegs(double opposite, double adjacent);

// √(a² + b²).
double hypotenuseOf(double a, double b);

// 60° in radians, with π as 3.1415926 written into the literal.
inline constexpr double HexagonAngle = 188.495556 / 180;

// The boxes of a calculation that reads back what it writes. A step reads a box's text (strictly: a
// text that is no number stops, and so does a typed size of LargestInput or more) and writes its
// result as text, so a later step reads the rounded value an earlier step wrote, whatever its size.
// The boxes receive the texts only once the last step has run: a stop anywhere leaves every box as it
// was. The window hands over its boxes, a test plain strings.
template <class Cell>
class TextCells {
  public:
    virtual std::string text(Cell cell) const = 0;
    virtual void write(Cell cell, const std::string& text) = 0;

  protected:
    ~TextCells() = default;
};

// Degrees, minutes and seconds in, decimal degrees out (default text).
enum class DmsCell { Degrees, Minutes, Seconds, Decimal };
void dmsToDecimalDegrees(TextCells<DmsCell>& cells);

// An angle as whole degrees, whole minutes and seconds. The magnitude is split; seconds that show
// as 60.000 with three decimals carry into the minutes, and 60 minutes into the degrees, so 10.7°
// reads 10° 42′ 0.000″ rather than 10° 41′ 60.000″. A negative angle carries its sign on the first
// part that is not zero: −8.5° is −8° 30′, −0.5° is 0° −30′ (never −9° 30′, which reads as −9.5°).
struct DmsParts {
    double degrees;
    double minutes;
    double seconds;
};
DmsParts dmsParts(double decimalDegrees);

// Decimal degrees in; dmsParts out, as default texts, in the order degrees, minutes, seconds.
void decimalDegreesToDms(TextCells<DmsCell>& cells);

// The right triangle: leg a along the bottom, leg b upright, hypotenuse c and the angle A between a
// and c, in degrees. Six blocks in a fixed order, each for one pair of unknown boxes; a block runs
// only where both its boxes are empty and fills them rounded to "0.000", so with two sizes given
// exactly one block runs, and later blocks read back the rounded texts. A side of 0 or less, given or
// read back (a hypotenuse no longer than the given leg leaves the other leg 0), and an angle A that is
// not between 0° and 90° give no triangle: the calculation stops.
enum class TriangleCell { LegA, LegB, HypotenuseC, AngleA };
void solveRightTriangle(TextCells<TriangleCell>& cells);

// The regular hexagon: side s, width across corners D, width across flats S. Three blocks in a
// fixed order with the rule of the right triangle: any one size gives the other two, and a size of 0
// or less stops.
enum class HexagonCell { Side, AcrossCorners, AcrossFlats };
void solveHexagon(TextCells<HexagonCell>& cells);

}  // namespace varnuk
