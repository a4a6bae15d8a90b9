#pragma once

// Mass per metre of equal-leg angle steel and of channel steel, one row per list item in list order.

#include <cstddef>
#include <string_view>

namespace varnuk {

struct SteelSection {
    std::string_view item;  // section number, then the section's sizes in mm
    double kilogramsPerMetre;
};

// Item: section number, leg width * thickness.
// clang-format off
inline constexpr SteelSection AngleSteelTable[] = {
    // item           kg/m
    {"2#-20*3",       0.889},
    {"2#-20*4",       1.145},
    {"2.5#-25*3",     1.124},
    {"2.5#-25*4",     1.459},
    {"3#-30*3",       1.373},
    {"3#-30*4",       1.786},
    {"3.6#-36*3",     1.656},
    {"3.6#-36*4",     2.163},
    {"3.6#-36*5",     2.654},
    {"4#-40*3",       1.852},
    {"4#-40*4",       2.422},
    {"4#-40*5",       2.976},
    {"4.5#-45*3",     2.088},
    {"4.5#-45*4",     2.736},
    {"4.5#-45*5",     3.369},
    {"4.5#-45*6",     3.985},
    {"5#-50*3",       2.332},
    {"5#-50*4",       3.059},
    {"5#-50*5",       3.77},
    {"5#-50*6",       4.465},
    {"5.6#-56*3",     2.624},
    {"5.6#-56*4",     3.446},
    {"5.6#-56*5",     4.251},
    {"5.6#-56*8",     6.568},
    {"6.3#-63*4",     3.907},
    {"6.3#-63*5",     4.822},
    {"6.3#-63*6",     5.721},
    {"6.3#-63*8",     7.469},
    {"6.3#-63*10",    9.151},
    {"7#-70*4",       4.372},
    {"7#-70*5",       5.397},
    {"7#-70*6",       6.406},
    {"7#-70*7",       7.398},
    {"7#-70*8",       8.373},
    {"8#-80*5",       6.211},
    {"8#-80*6",       7.376},
    {"8#-80*7",       8.525},
    {"8#-80*8",       9.658},
    {"8#-80*10",      11.874},
    {"9#-90*6",       8.35},
    {"9#-90*7",       9.656},
    {"9#-90*8",       10.946},
    {"9#-90*10",      13.476},
    {"9#-90*12",      15.94},
    {"10#-100*6",     9.366},
    {"10#-100*7",     10.83},
    {"10#-100*8",     12.276},
    {"10#-100*10",    15.12},
    {"10#-100*12",    17.898},
    {"10#-100*14",    20.611},
    {"10#-100*16",    23.257},
};

// Item: section number, height * flange width. The 12.6 item is listed without its hyphen. Its mass
// follows the standard as its neighbours' do (GB/T 707-1988 12.318, GB/T 706-2016 12.3), not the
// misprinted 12.37.
inline constexpr SteelSection ChannelSteelTable[] = {
    // item           kg/m
    {"5#-50*37",      5.44},
    {"6.3#-63*40",    6.63},
    {"8#-80*43",      8.04},
    {"10#-100*48",    10.0},
    {"12.6#126*53",   12.32},
    {"14a#-140*58",   14.53},
    {"14b#-140*60",   16.73},
    {"16a#-160*63",   17.23},
    {"16#-160*65",    19.74},
    {"18a#-180*68",   20.17},
    {"18#-180*70",    22.99},
    {"20a#-200*73",   22.63},
    {"20#-200*75",    25.77},
    {"22a#-220*77",   24.99},
    {"22#-220*79",    28.45},
};
// clang-format on

inline constexpr std::size_t AngleSteelCount = std::size(AngleSteelTable);
inline constexpr std::size_t ChannelSteelCount = std::size(ChannelSteelTable);

// The weight of `count` bars of `length` mm of a section: count × (length × 0.001 × kg/m).
float sectionWeight(float length, double kilogramsPerMetre, double count);

}  // namespace varnuk
