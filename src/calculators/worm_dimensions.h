#pragma once

// The dimensions of an Archimedean worm with a 20° axial profile angle. Inputs and results are held in
// single precision; the expressions between them are evaluated in double precision.

#include <optional>

#include "threads/shared/measuring_wires.h"

namespace varnuk {

struct WormInput {
    float referenceDiameter;  // d1, 分度圆直径
    float module;             // m, 轴向模数
    float starts;             // z1, 头数
};

// A lead angle in whole degrees, minutes and seconds.
struct DegreesMinutesSeconds {
    int degrees;
    int minutes;
    int seconds;
};

struct WormDimensions {
    float tipDiameter;                // 顶圆直径 da
    float rootDiameter;               // 根圆直径 df
    float axialPitch;                 // 轴向齿距 px
    float axialThickness;             // 轴向齿厚 sx
    float normalPitch;                // 法向螺距 pn
    float normalProfileAngle;         // 法向齿形角 αn, degrees
    float normalChordalThickness;     // 法向弦齿厚 sn
    float diameterQuotient;           // 特性系数 q
    float chordalHeight;              // 弦齿高
    float crestWidth;                 // 齿顶宽
    float rootWidth;                  // 齿根宽
    float toothHeight;                // 齿高 h
    DegreesMinutesSeconds leadAngle;  // 螺旋升角 γ
    std::optional<float> wire;        // 三针直径, from the module's row
    std::optional<float> overWire;    // M值 in the normal section; needs a wire that can measure
    WireRange wireRange;              // the wires that measure the worm, mm
};

// Splits an angle in degrees into whole degrees, minutes and seconds: degrees and minutes rounded
// down, seconds rounded to the nearest whole (halves to the even one); seconds that round to 60 carry
// into the minutes, and 60 minutes into the degrees.
DegreesMinutesSeconds toDegreesMinutesSeconds(float degrees);

// Stops (CalculationStopped) on a module or reference diameter of 0.
WormDimensions archimedeanWorm(const WormInput& input);

}  // namespace varnuk
