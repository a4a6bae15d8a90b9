#pragma once

// Bolt sets: a bolt taken as a plain round bar of steel at 7.7 g/cm³, with one or two nuts whose
// weights come from the nut table by size.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace varnuk {

struct MetricNut {
    double d;       // nominal diameter, mm
    double weight;  // kg per nut
};

// clang-format off
inline constexpr MetricNut MetricNutWeightTable[] = {
    // d    nut kg
    {16,    0.031},
    {20,    0.084},
    {22,    0.138},
    {24,    0.142},
    {27,    0.196},
    {30,    0.288},
    {33,    0.368},
    {36,    0.485},
    {39,    0.59},
    {42,    0.76},
    {45,    0.95},
    {48,    1.15},
    {50,    1.2},
    {52,    1.38},
    {58,    1.88},
    {64,    2.2},
    {70,    2.6},
    {76,    3.25},
};

struct InchNut {
    std::string_view size;  // the size as typed or listed, ″ being U+2033
    double D;               // bolt diameter used for the bolt weight, mm
    double weight;          // kg per nut
};

// The first row is accepted when typed but not listed among the sizes to pick.
inline constexpr InchNut InchNutWeightTable[] = {
    // size        D mm     nut kg
    {"1/2″",       12.7,    0.04},
    {"5/8″",       13.856,  0.06},
    {"3/4″",       17.017,  0.08},
    {"7/8″",       20.182,  0.125},
    {"1",          23.338,  0.2},
    {"1-1/8″",     26.507,  0.27},
    {"1-1/4″",     29.689,  0.35},
    {"1-3/8″",     32.847,  0.47},
    {"1-1/2″",     36.018,  0.59},
    {"1-5/8″",     39.19,   0.75},
    {"1-3/4″",     42.362,  0.94},
    {"1-7/8″",     45.535,  1.1},
    {"2″",         48.708,  1.3},
    {"2-1/4″",     57,      1.885},
    {"2-1/2″",     63.5,    2.6},
    {"2-3/4″",     70,      3.4},
    {"3″",         76,      4.4},
};
// clang-format on

inline constexpr std::size_t MetricNutCount = std::size(MetricNutWeightTable);
inline constexpr std::size_t InchNutCount = std::size(InchNutWeightTable);
// The inch sizes offered in the size list: every row but the first.
inline constexpr std::size_t FirstListedInchNut = 1;

// The size list item of a metric row: "M16".
std::string metricSizeItem(const MetricNut& row);

// The nominal diameter of a metric size text: the number after an optional leading "M" and the
// blanks after it, read leniently ("M8" 8, "16" 16, "M 20" 20, "" 0). Anything else stops the
// calculation, as the lenient read of a click does ("M", "abc", "M12abc", "7/16", "M1e100", and a
// blank inside the number: "16 16", "M2 0").
double metricSizeDiameter(std::string_view text);

// The metric row of a nominal diameter, or nullptr.
const MetricNut* metricNut(double d);
// The inch row of a typed size, or nullptr: the size as listed, or the row's figures followed by one
// inch mark (", ″, ＂, in or 英寸, blanks before it allowed), so 1", 1 in and 1-1/8" find "1" and
// "1-1/8″". Blanks around the size are dropped.
const InchNut* inchNut(std::string_view size);

struct BoltSetWeights {
    double bolts;                   // the bolts alone
    std::optional<double> oneNut;   // each bolt with one nut (where the size has a nut)
    std::optional<double> twoNuts;  // each bolt with two nuts
};

// `count` metric bolts of diameter d and length L mm, with the nut of the size where it has one.
BoltSetWeights metricBoltSetWeights(double d, double length, double count);
// `count` inch bolts of a listed size and length L in inches.
BoltSetWeights inchBoltSetWeights(const InchNut& size, double length, double count);

}  // namespace varnuk
