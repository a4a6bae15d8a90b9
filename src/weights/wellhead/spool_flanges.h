#pragma once

// The end flanges of a same-size wellhead spool, per rated pressure and nominal bore: the flange
// sizes that the spool weight needs and its through holes. The table is kept apart from the flange
// data table; its first four sizes equal that table's, and its holes are the metric holes there
// except in the six rows marked "inch holes", which use the inch holes.

#include <cstddef>

#include "weights/wellhead/wellhead_keys.h"

namespace varnuk::wellhead {

struct SpoolFlangeRow {
    PressureRating pressure;
    NominalBore bore;
    double outsideDiameter;   // W13, and W16 for the other end
    double totalThickness;    // W11, and W12 for the other end
    double hubDiameter;       // W15: the body between the flanges
    double maxBore;           // W14: through the whole spool
    double boltHoleDiameter;  // T18
    double boltHoleCount;     // T17: per flange
};

namespace spool_rows {
using P = PressureRating;
using B = NominalBore;

// From 10000 PSI up, B::In3_1_8 is the 3-1/16 in flange (maximum bore 78.6).
// clang-format off
inline constexpr SpoolFlangeRow SpoolFlangeTable[] = {
    // pressure  bore           W13   W11    W15    W14    T18 T17
    {P::Psi2000, B::In2_1_16,  165,  33.4,  84,    53.2,  20, 8},  // inch holes
    {P::Psi2000, B::In2_9_16,  190,  36.6,  100,   65.9,  23, 8},
    {P::Psi2000, B::In3_1_8,   210,  39.7,  117,   81.8,  23, 8},
    {P::Psi2000, B::In4_1_16,  275,  46.1,  152,   108.7, 26, 8},  // inch holes
    {P::Psi2000, B::In5_1_8,   330,  52.4,  189,   131,   30, 8},
    {P::Psi2000, B::In7_1_16,  355,  55.6,  222,   181.8, 30, 12},
    {P::Psi2000, B::In9,       420,  63.5,  273,   229.4, 33, 12},
    {P::Psi2000, B::In11,      510,  71.5,  343,   280.2, 36, 16},
    {P::Psi2000, B::In13_5_8,  560,  74.7,  400,   346.9, 36, 20},
    {P::Psi2000, B::In16_3_4,  685,  84.2,  495,   426.2, 42, 20},
    {P::Psi2000, B::In21_1_4,  815,  98.5,  610,   540.5, 45, 24},
    {P::Psi2000, B::In26_3_4,  1040, 126.3, 835.8, 680.2, 48, 20},
    {P::Psi2000, B::In30,      1120, 134.2, 931.9, 762.8, 45, 32},

    {P::Psi3000, B::In2_1_16,  215,  46.1,  104.8, 53.2,  25, 8},
    {P::Psi3000, B::In2_9_16,  245,  49.3,  123.8, 65.9,  30, 8},
    {P::Psi3000, B::In3_1_8,   240,  46.1,  127,   81.8,  26, 8},  // inch holes
    {P::Psi3000, B::In4_1_16,  290,  52.4,  158.8, 108.7, 33, 8},
    {P::Psi3000, B::In5_1_8,   350,  58.8,  190.5, 131,   36, 8},
    {P::Psi3000, B::In7_1_16,  380,  63.5,  235,   181.8, 33, 12},
    {P::Psi3000, B::In9,       470,  71.5,  298.5, 229.4, 39, 12},
    {P::Psi3000, B::In11,      545,  77.8,  368.3, 280.2, 39, 16},
    {P::Psi3000, B::In13_5_8,  610,  87.4,  419.1, 346.9, 39, 20},
    {P::Psi3000, B::In16_3_4,  705,  100.1, 508,   426.2, 45, 20},
    {P::Psi3000, B::In20_3_4,  855,  120.7, 622.3, 527.8, 56, 20},
    {P::Psi3000, B::In26_3_4,  1100, 161.2, 870,   680.2, 56, 24},
    {P::Psi3000, B::In30,      1185, 167.1, 970,   762.8, 52, 32},

    {P::Psi5000, B::In2_1_16,  215,  46.1,  104.8, 53.2,  25, 8},
    {P::Psi5000, B::In2_9_16,  245,  49.3,  123.8, 65.9,  30, 8},
    {P::Psi5000, B::In3_1_8,   265,  55.6,  133.3, 81.8,  33, 8},
    {P::Psi5000, B::In4_1_16,  310,  62,    161.9, 108.7, 36, 8},
    {P::Psi5000, B::In5_1_8,   375,  81,    196.8, 131,   42, 8},
    {P::Psi5000, B::In7_1_16,  395,  92.1,  228.6, 181.8, 39, 12},
    {P::Psi5000, B::In9,       485,  103.2, 292.1, 229.4, 45, 12},
    {P::Psi5000, B::In11,      585,  119.1, 368.3, 280.2, 52, 12},
    {P::Psi5000, B::In13_5_8,  675,  112.8, 481,   346.9, 45, 16},
    {P::Psi5000, B::In16_3_4,  770,  130.2, 555.6, 426.2, 52, 16},
    {P::Psi5000, B::In18_3_4,  905,  165.9, 674.7, 477,   56, 20},
    {P::Psi5000, B::In21_1_4,  990,  181,   758.8, 540.5, 56, 24},

    {P::Psi10000, B::In1_13_16, 185,  42.1,  88.9,  46.8,  23, 8},
    {P::Psi10000, B::In2_1_16,  200,  44.1,  100,   53.2,  23, 8},
    {P::Psi10000, B::In2_9_16,  230,  51.2,  120.7, 65.9,  26, 8},  // inch holes
    {P::Psi10000, B::In3_1_8,   270,  58.4,  142.1, 78.6,  30, 8},
    {P::Psi10000, B::In4_1_16,  315,  70.3,  182.6, 104,   33, 8},
    {P::Psi10000, B::In5_1_8,   360,  79.4,  223.8, 131,   33, 12},  // 12 holes, as the flange data has them
    {P::Psi10000, B::In7_1_16,  480,  103.2, 301.6, 180.2, 42, 12},
    {P::Psi10000, B::In9,       550,  123.9, 374.7, 229.4, 42, 16},
    {P::Psi10000, B::In11,      655,  141.3, 450.9, 280.2, 48, 16},
    {P::Psi10000, B::In13_5_8,  770,  168.3, 552.5, 346.9, 52, 20},
    {P::Psi10000, B::In16_3_4,  870,  168.3, 655.6, 426.2, 52, 24},
    {P::Psi10000, B::In18_3_4,  1040, 223.1, 752.5, 477,   62, 24},
    {P::Psi10000, B::In21_1_4,  1145, 241.3, 847.7, 540.5, 68, 24},

    {P::Psi15000, B::In1_13_16, 210,  45.3,  97.6,  46.8,  26, 8},  // inch holes
    {P::Psi15000, B::In2_1_16,  220,  50.8,  111.1, 53.2,  26, 8},  // inch holes
    {P::Psi15000, B::In2_9_16,  255,  57.2,  128.6, 65.9,  30, 8},
    {P::Psi15000, B::In3_1_8,   290,  64.3,  154,   78.6,  33, 8},
    {P::Psi15000, B::In4_1_16,  360,  78.6,  195.3, 104,   39, 8},
    {P::Psi15000, B::In5_1_8,   420,  98.5,  244.5, 131,   42, 12},
    {P::Psi15000, B::In7_1_16,  505,  119.1, 325.4, 180.2, 42, 16},
    {P::Psi15000, B::In9,       650,  146.1, 431.8, 229.4, 52, 16},
    {P::Psi15000, B::In11,      815,  187.4, 584.2, 280.2, 56, 20},
    {P::Psi15000, B::In13_5_8,  885,  204.8, 595.3, 346.9, 62, 20},
    {P::Psi15000, B::In18_3_4,  1160, 255.6, 812.8, 477,   80, 20},

    {P::Psi20000, B::In1_13_16, 255,  63.5,  133.4, 46.8,  30, 8},
    {P::Psi20000, B::In2_1_16,  285,  71.5,  154,   53.2,  33, 8},
    {P::Psi20000, B::In2_9_16,  325,  79.4,  173,   65.9,  36, 8},
    {P::Psi20000, B::In3_1_8,   355,  85.8,  192.1, 78.6,  39, 8},
    {P::Psi20000, B::In4_1_16,  445,  106.4, 242.9, 104,   48, 8},
    {P::Psi20000, B::In7_1_16,  655,  165.1, 385.8, 180.2, 56, 16},
    {P::Psi20000, B::In9,       805,  204.8, 481,   229.4, 68, 16},
    {P::Psi20000, B::In11,      885,  223.9, 566.7, 280.2, 74, 16},
    {P::Psi20000, B::In13_5_8,  1160, 292.1, 693.7, 346.9, 80, 20},
};
// clang-format on
}  // namespace spool_rows

using spool_rows::SpoolFlangeTable;

// The row of a key, or nullptr where the table has none.
const SpoolFlangeRow* spoolFlange(PressureRating pressure, NominalBore bore);

// The inputs of the spool volume, each as read back from its box.
struct SpoolDimensions {
    double outsideDiameter;  // W13
    double totalThickness;   // W11
    double hubDiameter;      // W15
    double maxBore;          // W14
    double holeCount;        // T17
    double holeDiameter;     // T18
    double length;           // W17: overall, both flanges included
};

// A spool is no shorter than its two flanges (thickness + thickness ≤ length; equal, it has no body).
// Shorter, the volume formula would take a negative body: the click stops with "请输入参数".
void requireShape(const SpoolDimensions& d);

// The spool's volume divided by π, in mm³: the two flange discs, the body between them, less the bore
// over the whole length and the holes through both flanges. The terms are summed in the window's own
// order (body first), which the last digit of some weights depends on.
double spoolVolumeOverPi(const SpoolDimensions& d);

// The weight in kg of `count` spools: (((V · 0.000001) · count) · density) · 3.1415, in that order.
double spoolWeight(double volumeOverPi, double count, double density);

}  // namespace varnuk::wellhead
