#pragma once

// The vertical mill's times. Its results divide by accuracy: "无精度要求" (no precision required) and
// "有精度要求" (precision required). Dimensions in mm, times in minutes.

namespace varnuk::machining_time {

struct AccuracyTimes {
    double plain;    // 无精度要求
    double precise;  // 有精度要求
};

// Face milling with a carbide cutter head:
// (2.75 × L + 8 × B + 0.029 × L × B + 323) / 1000 and (7.7 × L + 22.3 × B + 0.063 × L × B + 1360) / 1000.
AccuracyTimes carbideFaceMillingTimes(double length, double width);
// Face milling with a high-speed-steel end mill:
// (2.84 × L + 1.05 × B + 0.1 × L × B + 627) / 1000 and (8.1 × L + 3.8 × B + 0.27 × L × B + 3190) / 1000.
AccuracyTimes endMillFaceMillingTimes(double length, double width);
// A general keyway, in minutes without a divisor: (0.037 × L + 0.0028 × b × b + 1.124) × t^0.2857.
// Stops on a negative depth, which has no real power.
double generalKeywayTime(double length, double width, double depth);
// Its precise time: K × the plain time as its box holds it.
inline constexpr double GeneralKeywayPreciseFactor = 1.2;
// A standard keyway, in minutes: L × (0.0012 × b + 0.045) + 2.7 and L × (0.0019 × b + 0.077) + 2.9.
AccuracyTimes standardKeywayTimes(double length, double width);
// Drilling: (12.88 × d + 10.8 × h + 0.6 × d × h + 1328) / 1000.
double millDrillingTime(double diameter, double depth);
// Milling a square: (72 × D + 42.57 × L + 0.19 × D × L + 1030) / 1000.
double squareMillingTime(double diameter, double length);
// Milling a hexagon: (21 × D + 3.4 × D × L − 7.4 × L + 2017) / 1000; below 0 for small diameters
// with long lengths, where the window shows no time.
double hexagonMillingTime(double diameter, double length);

}  // namespace varnuk::machining_time
