#pragma once

// The forged bodies of wellhead tees and crosses, per rated pressure, main bore and branch bore: a
// block a × b × a with the main bore through its height b and the branch bore along its edge a, and
// the weight of the studs and single nuts of its end connections. One key serves both windows; a
// window without a row for the key has no stud-and-nut weight there.

#include <optional>

#include "weights/wellhead/wellhead_keys.h"

namespace varnuk::wellhead {

struct TeeCrossBodyRow {
    PressureRating pressure;
    NominalBore main;
    NominalBore branch;
    int bodyEdge;    // a: w60 and w62
    int bodyHeight;  // b: w61, along the main bore
    int mainBore;    // Text1
    int branchBore;  // Text2
    // kg: two run connections and one branch connection of the tee, two and two of the cross.
    std::optional<double> teeStudNutWeight;
    std::optional<double> crossStudNutWeight;
};

namespace body_rows {
using P = PressureRating;
using B = NominalBore;
inline constexpr std::optional<double> NoRow = std::nullopt;

// The 3-1/8 bore is 80 at 5000 PSI and 78 at the other pressures; the 7-1/16 bore is 180.
// clang-format off
inline constexpr TeeCrossBodyRow TeeCrossBodyTable[] = {
    // pressure  main          branch        a    b    Text1 Text2 S tee  S cross
    {P::Psi2000,  B::In3_1_8,   B::In2_1_16,  229, 178, 78,  52,  7,     8.6},
    {P::Psi2000,  B::In3_1_8,   B::In3_1_8,   229, 229, 78,  78,  8.1,   10.8},

    {P::Psi3000,  B::In3_1_8,   B::In2_1_16,  254, 229, 78,  52,  11.4,  15.2},
    {P::Psi3000,  B::In3_1_8,   B::In3_1_8,   254, 254, 78,  78,  11.4,  15.2},
    {P::Psi3000,  B::In4_1_16,  B::In2_1_16,  254, 254, 103, 52,  20.4,  24.2},
    {P::Psi3000,  B::In4_1_16,  B::In3_1_8,   311, 254, 103, 78,  20.4,  24.2},
    {P::Psi3000,  B::In4_1_16,  B::In4_1_16,  311, 311, 103, 103, 24.9,  33.2},
    {P::Psi3000,  B::In5_1_8,   B::In4_1_16,  370, 311, 130, 103, 29.7,  38},
    {P::Psi3000,  B::In5_1_8,   B::In5_1_8,   370, 370, 130, 130, 32.1,  42.8},

    {P::Psi5000,  B::In2_1_16,  B::In2_1_16,  229, 229, 52,  52,  11.4,  15.2},
    {P::Psi5000,  B::In2_9_16,  B::In2_1_16,  254, 229, 65,  52,  15.6,  19.4},
    {P::Psi5000,  B::In2_9_16,  B::In2_9_16,  254, 254, 65,  65,  17.7,  23.6},
    {P::Psi5000,  B::In3_1_8,   B::In2_1_16,  279, 229, 80,  52,  20.4,  24.2},
    {P::Psi5000,  B::In3_1_8,   B::In2_9_16,  279, 279, 80,  65,  22.5,  28.4},
    {P::Psi5000,  B::In3_1_8,   B::In3_1_8,   279, 279, 80,  80,  24.9,  33.2},
    {P::Psi5000,  B::In4_1_16,  B::In2_1_16,  330, 229, 103, 52,  25.8,  29.6},
    {P::Psi5000,  B::In4_1_16,  B::In2_9_16,  330, 254, 103, 65,  27.9,  33.8},
    {P::Psi5000,  B::In4_1_16,  B::In3_1_8,   330, 279, 103, 80,  30.3,  38.6},
    {P::Psi5000,  B::In4_1_16,  B::In4_1_16,  330, 330, 103, 103, 33,    44},
    {P::Psi5000,  B::In5_1_8,   B::In2_1_16,  387, 311, 130, 52,  40.2,  44},
    {P::Psi5000,  B::In5_1_8,   B::In2_9_16,  387, 311, 130, 65,  42.3,  48.2},
    {P::Psi5000,  B::In5_1_8,   B::In4_1_16,  405, 405, 130, 103, 47.4,  58.4},
    {P::Psi5000,  B::In5_1_8,   B::In5_1_8,   405, 405, 130, 130, 54.6,  72.8},
    {P::Psi5000,  B::In7_1_16,  B::In2_1_16,  395, 215, 180, 52,  50.8,  54.6},
    {P::Psi5000,  B::In7_1_16,  B::In2_9_16,  395, 245, 180, 65,  52.9,  58.8},
    {P::Psi5000,  B::In7_1_16,  B::In4_1_16,  395, 310, 180, 103, 58,    69},
    {P::Psi5000,  B::In7_1_16,  B::In7_1_16,  460, 460, 180, 180, 70.5,  94},

    {P::Psi10000, B::In1_13_16, B::In1_13_16, 222, 222, 46,  46,  8.1,   10.8},
    {P::Psi10000, B::In2_1_16,  B::In1_13_16, 222, 222, 52,  46,  8.1,   10.8},
    {P::Psi10000, B::In2_1_16,  B::In2_1_16,  222, 222, 52,  52,  8.1,   10.8},
    {P::Psi10000, B::In2_9_16,  B::In1_13_16, 260, 229, 65,  46,  10.3,  13},
    {P::Psi10000, B::In2_9_16,  B::In2_1_16,  260, 229, 65,  52,  10.3,  13},
    {P::Psi10000, B::In2_9_16,  B::In2_9_16,  260, 260, 65,  65,  11.4,  15.2},
    {P::Psi10000, B::In3_1_8,   B::In1_13_16, 298, 229, 78,  46,  14.9,  17.6},
    {P::Psi10000, B::In3_1_8,   B::In2_1_16,  298, 229, 78,  52,  14.9,  17.6},
    {P::Psi10000, B::In3_1_8,   B::In2_9_16,  298, 260, 78,  65,  16,    NoRow},
    {P::Psi10000, B::In3_1_8,   B::In3_1_8,   298, 298, 78,  78,  18.3,  24.4},
    {P::Psi10000, B::In4_1_16,  B::In1_13_16, 349, 229, 103, 46,  20.3,  23},
    {P::Psi10000, B::In4_1_16,  B::In2_1_16,  349, 229, 103, 52,  20.3,  23},
    {P::Psi10000, B::In4_1_16,  B::In2_9_16,  349, 260, 103, 65,  21.4,  25.2},
    {P::Psi10000, B::In4_1_16,  B::In3_1_8,   349, 298, 103, 78,  23.7,  29.8},
    {P::Psi10000, B::In4_1_16,  B::In4_1_16,  349, 349, 103, 103, 26.4,  35.2},
    {P::Psi10000, B::In5_1_8,   B::In1_13_16, 394, 267, 130, 46,  30.3,  33},
    {P::Psi10000, B::In5_1_8,   B::In2_1_16,  394, 267, 130, 52,  30.3,  33},
    {P::Psi10000, B::In5_1_8,   B::In2_9_16,  394, 267, 130, 65,  NoRow, 34.6},  // S cross 34.6 as printed, not the sum 35.2
    {P::Psi10000, B::In5_1_8,   B::In3_1_8,   394, 343, 130, 78,  33.7,  39.8},
    {P::Psi10000, B::In5_1_8,   B::In4_1_16,  394, 343, 130, 103, 36.4,  45.2},
    {P::Psi10000, B::In5_1_8,   B::In5_1_8,   394, 394, 130, 130, 41.4,  55.2},
    {P::Psi10000, B::In7_1_16,  B::In1_13_16, 480, 185, 180, 46,  61.7,  64.4},
    {P::Psi10000, B::In7_1_16,  B::In2_1_16,  480, 185, 180, 52,  61.7,  NoRow},  // main bore 180 as in every 7-1/16 row
    {P::Psi10000, B::In7_1_16,  B::In3_1_8,   480, 270, 180, 78,  65.1,  71.2},
    {P::Psi10000, B::In7_1_16,  B::In4_1_16,  480, 315, 180, 103, 67.8,  76.6},
    {P::Psi10000, B::In7_1_16,  B::In7_1_16,  550, 550, 180, 180, 88.5,  118},

    {P::Psi15000, B::In1_13_16, B::In1_13_16, 254, 254, 46,  46,  10.8,  14.4},
    {P::Psi15000, B::In2_1_16,  B::In1_13_16, 254, 254, 52,  46,  11.2,  14.8},
    {P::Psi15000, B::In2_1_16,  B::In2_1_16,  254, 254, 52,  52,  11.4,  15.2},
    {P::Psi15000, B::In2_9_16,  B::In1_13_16, 279, 279, 65,  46,  15.8,  19.4},
    {P::Psi15000, B::In2_9_16,  B::In2_1_16,  279, 279, 65,  52,  16,    NoRow},
    {P::Psi15000, B::In2_9_16,  B::In2_9_16,  279, 279, 65,  65,  18.3,  24.4},
    {P::Psi15000, B::In3_1_8,   B::In1_13_16, 321, 321, 78,  46,  20.6,  24.2},
    {P::Psi15000, B::In3_1_8,   B::In2_1_16,  321, 321, 78,  52,  20.8,  24.6},
    {P::Psi15000, B::In3_1_8,   B::In2_9_16,  321, 321, 78,  65,  23.1,  NoRow},
    {P::Psi15000, B::In3_1_8,   B::In3_1_8,   321, 321, 78,  78,  25.5,  34},
    {P::Psi15000, B::In4_1_16,  B::In1_13_16, 387, 387, 103, 46,  32.4,  36},
    {P::Psi15000, B::In4_1_16,  B::In2_1_16,  387, 387, 103, 52,  32.6,  36.4},
    {P::Psi15000, B::In4_1_16,  B::In2_9_16,  387, 387, 103, 65,  34.9,  41},
    {P::Psi15000, B::In4_1_16,  B::In3_1_8,   387, 387, 103, 78,  37.3,  45.8},
    {P::Psi15000, B::In4_1_16,  B::In4_1_16,  387, 387, 103, 103, 43.2,  57.6},
    {P::Psi15000, B::In5_1_8,   B::In4_1_16,  470, 470, 130, 103, 72.4,  NoRow},
    {P::Psi15000, B::In5_1_8,   B::In5_1_8,   470, 470, 130, 130, 87,    116},
    {P::Psi15000, B::In7_1_16,  B::In1_13_16, 505, 210, 180, 46,  86.6,  90.2},
    {P::Psi15000, B::In7_1_16,  B::In7_1_16,  600, 600, 180, 180, 124.5, 166},
};
// clang-format on

// The studs and nuts of one flanged connection, kg, from which the S columns above are summed.
struct FlangeStudNutWeight {
    PressureRating pressure;
    NominalBore bore;
    double weight;
};

// clang-format off
inline constexpr FlangeStudNutWeight FlangeStudNutWeights[] = {
    {P::Psi2000,  B::In2_1_16,  1.6},  {P::Psi2000,  B::In3_1_8,   2.7},
    {P::Psi3000,  B::In2_1_16,  3.8},  {P::Psi3000,  B::In3_1_8,   3.8},  {P::Psi3000,  B::In4_1_16,  8.3},
    {P::Psi3000,  B::In5_1_8,   10.7,},
    {P::Psi5000,  B::In2_1_16,  3.8},  {P::Psi5000,  B::In2_9_16,  5.9},  {P::Psi5000,  B::In3_1_8,   8.3},
    {P::Psi5000,  B::In4_1_16,  11},   {P::Psi5000,  B::In5_1_8,   18.2}, {P::Psi5000,  B::In7_1_16,  23.5},
    {P::Psi10000, B::In1_13_16, 2.7},  {P::Psi10000, B::In2_1_16,  2.7},  {P::Psi10000, B::In2_9_16,  3.8},
    {P::Psi10000, B::In3_1_8,   6.1},  {P::Psi10000, B::In4_1_16,  8.8},  {P::Psi10000, B::In5_1_8,   13.8},
    {P::Psi10000, B::In7_1_16,  29.5,},
    {P::Psi15000, B::In1_13_16, 3.6},  {P::Psi15000, B::In2_1_16,  3.8},  {P::Psi15000, B::In2_9_16,  6.1},
    {P::Psi15000, B::In3_1_8,   8.5},  {P::Psi15000, B::In4_1_16,  14.4}, {P::Psi15000, B::In5_1_8,   29},
    {P::Psi15000, B::In7_1_16,  41.5,},
};
// clang-format on
}  // namespace body_rows

using body_rows::FlangeStudNutWeight;
using body_rows::FlangeStudNutWeights;
using body_rows::TeeCrossBodyTable;

// The row of a key, or nullptr where the table has none. A window then reads its own S column.
const TeeCrossBodyRow* teeCrossBody(PressureRating pressure, NominalBore main, NominalBore branch);

// The body volume in mm³, as the windows compute it from the boxes they read back:
// a·b·t − b·3.1415·(d1/2)² − a·3.1415·(d2/2)²·0.85 / divisor, in this step order. The branch bore
// of a tee runs from one face to the main bore (divisor 2); a cross's runs through (divisor 1).
double bodyVolume(double a, double b, double t, double mainBore, double branchBore, double branchDivisor);

// kg at the fixed specific gravity 7.6: V / 1 000 000 × 7.6, the division first.
double bodyWeight(double volume);

// The weight with the studs and nuts: the body's weight + theirs.
double weightWithStudsAndNuts(double bodyWeight, double studNutWeight);

}  // namespace varnuk::wellhead
