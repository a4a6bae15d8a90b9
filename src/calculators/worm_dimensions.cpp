#include "calculators/worm_dimensions.h"

#include <cmath>

#include "calculators/worm_tables.h"
#include "common/checked.h"
#include "threads/shared/measuring_wires.h"

namespace varnuk {

namespace {

// The worm's π in lengths; the conversion of the lead angle to degrees uses 3.1415926.
constexpr double Pi = 3.1415;
// tan 20°, the axial profile angle.
constexpr double TanProfileAngle = 0.3639;
// Radians per degree, as the normal profile angle is turned into degrees.
constexpr double RadiansPerDegree = 0.01745;

}  // namespace

DegreesMinutesSeconds toDegreesMinutesSeconds(float angle) {
    const double g = angle;
    const double degrees = wholeFloor(g);
    const double minutesWithFraction = (g - degrees) * 60;
    const double minutes = wholeFloor(minutesWithFraction);
    DegreesMinutesSeconds dms{toInt32(degrees), toInt32(minutes),
                              toInt32((minutesWithFraction - minutes) * 60)};
    // 59.5″ and more round to a full minute: show it there, never as 60″.
    if (dms.seconds == 60) {
        dms.seconds = 0;
        ++dms.minutes;
    }
    if (dms.minutes == 60) {
        dms.minutes = 0;
        ++dms.degrees;
    }
    return dms;
}

WormDimensions archimedeanWorm(const WormInput& in) {
    const double d1 = in.referenceDiameter;
    const double m = in.module;
    const double z1 = in.starts;
    WormDimensions r{};

    const std::optional<float> wire = wireForModule(in.module);

    const double gamma = std::atan(divide(z1, divide(d1, m)));
    r.leadAngle = toDegreesMinutesSeconds(toSingle(gamma * 180 / 3.1415926));

    // tan γ once more as m·z1/d1, and cos γ from it.
    const double cosGamma = std::cos(std::atan(divide(m * z1, d1)));

    r.toothHeight = toSingle(2.2 * m);
    r.normalPitch = toSingle(Pi * m * cosGamma);
    const float normalAngle = toSingle(std::atan(TanProfileAngle * cosGamma));
    r.normalProfileAngle = toSingle(normalAngle / RadiansPerDegree);
    r.wire = wire;
    r.wireRange = measuringWireRange(ArchimedeanWormProfile, Pi * m);
    // A wire that cannot stand on both flanks over the crest of the axial profile gives no M.
    if (wire && wireCanMeasure(ArchimedeanWormProfile, Pi * m, *wire)) {
        // The normal-section three-wire form: tan αn = 0.3639 × cos γ.
        r.overWire = toSingle((d1 + (divide(1, std::sin(normalAngle)) + 1) * *wire) -
                              divide(1, TanProfileAngle * cosGamma) * (r.normalPitch / 2.0));
    }
    r.normalChordalThickness = toSingle((Pi * m * cosGamma) / 2);
    r.diameterQuotient = toSingle(divide(d1, m));
    r.tipDiameter = toSingle((m + m) + d1);
    r.rootDiameter = toSingle(d1 - 2.4 * m);
    r.axialPitch = toSingle(Pi * m);
    r.axialThickness = toSingle(Pi * m / 2);
    r.crestWidth = toSingle(0.843 * m);
    r.rootWidth = toSingle(0.697 * m);
    r.chordalHeight = in.module;
    return r;
}

}  // namespace varnuk
