/*
 * Supplies the StaleResults test with two-click cases for the metric thread windows: a good set of
 * inputs, then a set that ends in a stop message. Small builders turn size, grade and position
 * into one tab's input list, naming every control the matching first list names, so the second
 * typing replaces all of the first. The first lists shared through metric_inputs.h are inline
 * variables defined ahead of the table, so they are initialized before it copies them.
 */
#include "metric_inputs.h"
#include "stale_results.h"

namespace varnuk::test {
namespace {

using namespace metric_inputs;

// Form15's external tab after M16x2 6g, its internal tab after M16x2 6H and its check plugs after
// M16x2 6h; Form22's external tab after M10x1.25 6g and its internal tab after M16x2 6H. Every row
// is a stop for want of data: a position or grade that is no item, a pitch below a position's first
// pitch, a diameter and pitch without a tolerance, or a thread beyond the gauge tables.
const std::vector<Input> External15 = {
    {"txtd", "16"}, {"txte", "2"}, {"Combo1", "6"}, {"Combo2", "g"}, {"txtd01", "1.157"}};

// Grade and position are texts, listed in the combo or not. The lookup in enter() is exact and
// case-sensitive, so "E" does not pick an item "e" but goes to put(), which is how a value that is
// no item reaches the window.
std::vector<Input> external15(const char* d, const char* P, const char* grade, const char* position) {
    // The same five controls as External15. One left out would keep the first click's text in one
    // run and the window's default in the fresh run, so the two would compare different inputs.
    return {{"txtd", d}, {"txte", P}, {"Combo1", grade}, {"Combo2", position}, {"txtd01", "1.157"}};
}
// `option` is "OpH" or "OpG".
std::vector<Input> internal15(const char* D, const char* P, const char* grade, const char* option = "OpH") {
    // Internal15 names no option, so the first click uses the window's own choice and the second
    // sets it here. enter() clicks an option button without reading its text, hence the empty one.
    return {{"txta", D}, {"txtb", P}, {"Combo4", grade}, {"txtd02", "1.157"}, {option, ""}};
}
std::vector<Input> checkPlugs15(const char* d, const char* P, const char* grade, const char* position) {
    return {{"txtZ", d}, {"txtX", P}, {"Combo5", grade}, {"Combo3", position}, {"txtd03", "1.157"}};
}
std::vector<Input> external22(const char* grade, const char* position) {
    // The size stays at External22's 10 x 1.25, so grade 2 or position G is the one change from
    // the first click.
    return {{"txtd", "10"}, {"e", "1.25"}, {"Combo1", grade}, {"Combo2", position}, {"txtd01", "0.724"}};
}
std::vector<Input> internal22(const char* D, const char* P, const char* grade, const char* option = "OpH") {
    // Sizes are passed as text so that a pitch such as 0.0348691114638627 reaches put() digit for
    // digit.
    return {{"m3", D}, {"m4", P}, {"Combo4", grade}, {"txtd02", "1.157"}, {option, ""}};
}

// The test compares whole messages, so these must match the window's text exactly, encoded in
// UTF-8 as QString::fromStdString expects.
constexpr char NoData[] = "螺纹无参数";
// Expected for position e at pitch 0.45, on the external tab and on the check plugs.
constexpr char NoE[] = "螺距<0.5,基本偏差e级的螺纹无参数";
constexpr char NoF[] = "螺距<0.35,基本偏差f级的螺纹无参数";

// {title, window, page, first inputs, second inputs, button, message}
const StaleCase Cases[] = {
    // Form15, external thread.
    {"external: position E is no item", "Form15", 0, External15, external15("16", "2", "6", "E"), "Command3",
     NoData},
    {"external: position e below pitch 0.5", "Form15", 0, External15, external15("4", "0.45", "6", "e"),
     "Command3", NoE},
    {"external: position f below pitch 0.35", "Form15", 0, External15, external15("2", "0.3", "6", "f"),
     "Command3", NoF},
    {"external: position g has no deviation at pitch 0.55", "Form15", 0, External15,
     external15("10", "0.55", "6", "g"), "Command3", NoData},
    {"external: grade 9 is no item", "Form15", 0, External15, external15("20", "2.5", "9", "g"), "Command3",
     NoData},
    {"external: grade 8 has no pitch 0.75", "Form15", 0, External15, external15("10", "0.75", "8", "g"),
     "Command3", NoData},
    {"external: grade 7 has no d 2.8 with pitch 0.25", "Form15", 0, External15,
     external15("2.8", "0.25", "7", "h"), "Command3", NoData},
    {"external: M10x2 has no pitch-diameter tolerance", "Form15", 0, External15,
     external15("10", "2", "6", "h"), "Command3", NoData},

    // Form15, internal thread.
    {"internal: M100x8 grade 8 has no plug-gauge band after M16x2",
     "Form15",
     1,
     Internal15,
     {{"txta", "100"}, {"txtb", "8"}, {"Combo4", "8"}, {"txtd02", "1.157"}},
     "Command1",
     NoData},
    {"internal: M100x8 grade 8 with G has no plug-gauge band", "Form15", 1, Internal15,
     internal15("100", "8", "8", "OpG"), "Command1", NoData},
    {"internal: grade 9 is no item", "Form15", 1, Internal15, internal15("16", "2", "9"), "Command1", NoData},
    {"internal: grade 5 stops below pitch 0.225", "Form15", 1, Internal15, internal15("1.2", "0.2", "5"),
     "Command1", NoData},
    {"internal: position G has no deviation at pitch 0.9", "Form15", 1, Internal15,
     internal15("10", "0.9", "6", "OpG"), "Command1", NoData},
    {"internal: grade 8 at M30x1 stops after its deviation", "Form15", 1, Internal15,
     internal15("30", "1", "8", "OpG"), "Command1", NoData},
    {"internal: d 0.99 lies in no band", "Form15", 1, Internal15, internal15("0.99", "0.2", "4"), "Command1",
     NoData},

    // Form15, check plugs.
    {"check plugs: grade 9, d 200, P 8 lies beyond the ring-gauge bands after M16x2",
     "Form15",
     2,
     CheckPlugs15,
     {{"txtZ", "200"}, {"txtX", "8"}, {"Combo5", "9"}, {"Combo3", "h"}, {"txtd03", "1.157"}},
     "Command6",
     NoData},
    {"check plugs: position H is no item", "Form15", 2, CheckPlugs15, checkPlugs15("16", "2", "6", "H"),
     "Command6", NoData},
    {"check plugs: position e below pitch 0.5", "Form15", 2, CheckPlugs15,
     checkPlugs15("4", "0.45", "6", "e"), "Command6", NoE},
    {"check plugs: position f below pitch 0.35", "Form15", 2, CheckPlugs15,
     checkPlugs15("2", "0.3", "6", "f"), "Command6", NoF},
    {"check plugs: position g has no deviation at pitch 0.9", "Form15", 2, CheckPlugs15,
     checkPlugs15("10", "0.9", "6", "g"), "Command6", NoData},
    {"check plugs: grade 2 is no item", "Form15", 2, CheckPlugs15, checkPlugs15("16", "2", "2", "h"),
     "Command6", NoData},
    {"check plugs: grade 8 stops at d 11.2 with pitch 0.75", "Form15", 2, CheckPlugs15,
     checkPlugs15("11.2", "0.75", "8", "h"), "Command6", NoData},
    {"check plugs: d 355.1 lies in no band", "Form15", 2, CheckPlugs15, checkPlugs15("355.1", "8", "6", "h"),
     "Command6", NoData},

    // Form22.
    {"formulas, external: grade 2 is no item", "Form22", 0, External22, external22("2", "g"), "Command3",
     NoData},
    {"formulas, external: position G is no item", "Form22", 0, External22, external22("6", "G"), "Command3",
     NoData},
    {"formulas, internal: grade 9 is no item", "Form22", 1, Internal22, internal22("16", "2", "9"),
     "Command1", NoData},
    {"formulas, internal: D 400, P 8, grade 8 lies above the last gauge band", "Form22", 1, Internal22,
     internal22("400", "8", "8"), "Command1", NoData},
    {"formulas, internal: the same with G", "Form22", 1, Internal22, internal22("400", "8", "8", "OpG"),
     "Command1", NoData},
    {"formulas, internal: a TD2 of 0.024 lies below the first gauge band", "Form22", 1, Internal22,
     internal22("10", "0.0348691114638627", "4"), "Command1", NoData},
};

// Tests are numbered by place in the table, so a row inserted in the middle renumbers those after
// it; the printed title identifies a row.
INSTANTIATE_TEST_SUITE_P(Metric, StaleResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
