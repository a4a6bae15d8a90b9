#pragma once

// The boring mill's base times. Dimensions in mm, times in minutes.

#include <array>

namespace varnuk::machining_time {

// The diameter single-point boring computes with: diameters below 80 are mirrored about 80
// (160 − D), so 60 and 100 give the same time and 80 the shortest.
double singlePointBoringDiameter(double diameter);
// Single-point boring: (9.26·D' + L·(0.494·D' − 12.53) + 2700) / 1000.
double singlePointBoringTime(double diameter, double length);
// Boring and facing with the facing head, without mirroring:
// (5.26·D + L·(0.438·D − 12.28) + 2600) / 1000.
double facingHeadTime(double diameter, double length);
// The one-pass base time of face milling with a carbide cutter head:
// (0.028·B·L + 2.87·L + 7.62·B + 320) / 1000.
double carbideFaceMillingBase(double width, double length);
// The finer roughness columns (Ra 6.3, 3.2, 1.6) of single-point boring and of the facing head:
// factors on the Ra 12.5 time as shown.
inline constexpr std::array<double, 3> SinglePointBoringRoughness{1.58, 1.88, 3.2};
inline constexpr std::array<double, 3> FacingHeadRoughness{1.4, 1.79, 3.1};

// Face milling with the carbide cutter head: the Ra 12.5 column in n passes (0.15 of the base time
// and 0.85 of it for each pass); the finer columns (Ra 6.3, 3.2, 1.6) take the one-pass base time,
// unrounded and without the passes, times 1.1, 1.2 and 1.3.
struct FaceMillingTimes {
    double rough;
    std::array<double, 3> finer;
};
FaceMillingTimes boringMillFaceMillingTimes(double width, double length, double passes);

// Drilling, divided by 800: (0.016·D²·H + 24.4·H + 0.335·D² + 520) / 800.
double boringMillDrillingTime(double diameter, double depth);
// Boring an outside diameter: (5.5·D + L·(0.16·D + 8.38) + 300) / 1000.
double outsideDiameterBoringTime(double diameter, double length);
// Its finer roughness columns (Ra 6.3, 3.2): factors on the Ra 12.5 time as shown, unrounded.
inline constexpr std::array<double, 2> OutsideDiameterBoringRoughness{1.3, 2.07};

}  // namespace varnuk::machining_time
