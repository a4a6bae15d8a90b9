#pragma once

// The part of a disc of radius R that a flat at the signed distance c from the centre cuts off, and
// the weight of a prism of that section. Each caller keeps its own π: πa turns the angle into degrees,
// πs forms the sector area. With πa = πs the area is exactly R²·arccos(c/R) − c·√(R² − c²); the
// angle shown carries the difference of πa from π.

namespace varnuk {

struct SegmentPi {
    double angle;   // degrees = radians · 180 / πa
    double sector;  // sector area = θ · R²·πs / 360
};

// The centre angle in degrees, 2·arccos(c/R) with the arccos formed through the arc tangent. Stops on
// R = 0 and on |c| ≥ R (no segment).
double segmentAngle(double R, double c, double piAngle);

// The segment's area from its angle (as the caller holds it): the sector less the triangle under the
// chord.
double segmentArea(double R, double c, double angle, double piSector);

// The chord, √(R² − c²) twice.
double segmentChord(double R, double c);

// The arc, R × (angle × 0.017453) with the angle in degrees as the caller holds it.
double segmentArc(double R, double angle);

struct CircularSegment {
    double angle;   // degrees
    double area;    // mm², times the caller's factor
    double weight;  // kg
};

// The whole calculation; `areaFactor` multiplies the area before the length, the specific gravity and
// the unit factor (two equal flats are one call with the factor 2).
CircularSegment circularSegmentWeight(double R, double c, double t, double density, const SegmentPi& pi,
                                      double areaFactor = 1);

// The weight of a prism of length t on an area: t · (ρ · A) · 10⁻⁶.
double segmentPrismWeight(double area, double t, double density);

}  // namespace varnuk
