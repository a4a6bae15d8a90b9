#include "stale_results.h"

namespace varnuk::test {
namespace {

// Form32's metric tab after M10x1.5 6h, its inch tab after 1/2-13 2A. Every row is a thread the tables
// hold nothing for, or one that leaves no blank.
const std::vector<Input> Metric = {
    {"txtd", "10"}, {"txte", "1.5"}, {"Text101", "0"}, {"Combo1", "6"}, {"Combo2", "h"}};

std::vector<Input> metric(const char* d, const char* P, const char* grade, const char* position) {
    return {{"txtd", d}, {"txte", P}, {"Text101", "0"}, {"Combo1", grade}, {"Combo2", position}};
}

// M10x1.5 6h under a coating.
std::vector<Input> coated(const char* t) {
    return {{"txtd", "10"}, {"txte", "1.5"}, {"Text101", t}, {"Combo1", "6"}, {"Combo2", "h"}};
}

// {title, window, page, first inputs, second inputs, button, message}
const StaleCase Cases[] = {
    {"metric: position e below pitch 0.45", "Form32", 0, Metric, metric("4", "0.45", "6", "e"), "Command3",
     "螺距<0.45,基本偏差e级的螺纹无参数"},
    {"metric: position f below pitch 0.325", "Form32", 0, Metric, metric("4", "0.32", "6", "f"), "Command3",
     "螺距<0.3,基本偏差f级的螺纹无参数"},
    {"metric: position g has no deviation at pitch 0.1", "Form32", 0, Metric, metric("10", "0.1", "6", "g"),
     "Command3", "螺纹无参数"},
    {"metric: position G is no item", "Form32", 0, Metric, metric("10", "1.5", "6", "G"), "Command3",
     "螺纹无参数"},
    {"metric: grade 9 has no tolerances", "Form32", 0, Metric, metric("10", "1.5", "9", "h"), "Command3",
     "螺纹无参数"},
    {"metric: grade 8 has no d 10 with pitch 0.75", "Form32", 0, Metric, metric("10", "0.75", "8", "h"),
     "Command3", "螺纹无参数"},
    {"metric: grade 7 has no d 2 with pitch 0.25", "Form32", 0, Metric, metric("2", "0.25", "7", "h"),
     "Command3", "螺纹无参数"},
    {"metric: d 400 lies in no band", "Form32", 0, Metric, metric("400", "1", "6", "h"), "Command3",
     "螺纹无参数"},
    // A blank of no real thread is none: its boxes are emptied, without a message.
    {"metric: a coating too thick for the thread", "Form32", 0, Metric, coated("100"), "Command3", ""},
    {"metric: a coating that leaves the smallest limit no root", "Form32", 0, Metric, coated("2.24"),
     "Command3", ""},
    {"inch: a diameter too small for its threads per inch",
     "Form32",
     1,
     {{"txtw1", "0"}, {"txtw2", "1"}, {"txtw3", "2"}, {"txtw4", "13"}, {"Op2", "on"}},
     {{"txtw1", "0"}, {"txtw2", "1"}, {"txtw3", "16"}, {"txtw4", "8"}, {"Op2", "on"}},
     "Command10",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Rolling, StaleResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
