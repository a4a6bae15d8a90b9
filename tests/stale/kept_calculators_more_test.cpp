/*
 * Builds the KeptResults cases for the general calculators in Form6, Form8, Form13 and Form14: a
 * good click, then inputs that must stop the same button with a message. One table puts text that
 * is no number into a box of each listed frame. The other joins sizes of 0 or less with
 * combinations that are impossible only together, such as a hypotenuse no longer than a leg, and
 * with profile angles at or beyond their limits. Small generator functions write out the
 * repetitive groups, and they run while the second table is initialized.
 */
#include "stale_results.h"

#include <string>
#include <utility>
#include <vector>

namespace varnuk::test {
namespace {

// Every compute button of the general calculators but the triangle and hexagon solvers of Form6,
// whose boxes are their inputs and results at once. {title, window, page, good inputs, bad inputs,
// button, message}, or everyBox: the same value in every box the click reads, then "abc" in one.
const std::vector<KeptCase> Cases = {
    everyBox("公英制尺寸转换 公英制尺寸转换小程序1: txttext4000 that is no number", "Form6", 0, "Command1000",
             {"txtText1000", "txttext3000", "txttext4000"}, {"txttext4000", "abc"}),
    everyBox("公英制尺寸转换 公英制尺寸转换小程序2: txtqel2 that is no number", "Form6", 0, "Command4",
             {"txtqel1", "txtqel2"}, {"txtqel2", "abc"}),
    everyBox("公英制尺寸转换 Frame3: Text002 that is no number", "Form6", 0, "Command12",
             {"Text001", "Text002"}, {"Text002", "abc"}),
    everyBox("公英制尺寸转换 Frame4: Text02 that is no number", "Form6", 0, "Command13", {"Text03", "Text02"},
             {"Text02", "abc"}),
    everyBox("角度转换 角度转换1: c3 that is no number", "Form6", 1, "Command101", {"c1", "c2", "c3"},
             {"c3", "abc"}),
    everyBox("角度转换 角度转换2: c440 that is no number", "Form6", 1, "Command121", {"c440"},
             {"c440", "abc"}),
    everyBox("角度转换 角度转换3: qel55 that is no number", "Form6", 1, "Command789", {"qel55"},
             {"qel55", "abc"}),
    everyBox("角度转换 角度转换4: x1 that is no number", "Form6", 1, "Command1", {"x1"}, {"x1", "abc"}),
    everyBox("参数计算1 勾股计算: Text3 that is no number", "Form6", 2, "Command2", {"Text2", "Text3"},
             {"Text3", "abc"}),
    everyBox("螺距：MM/牙 三针直径计算: sz2 that is no number", "Form8", 0, "Command3", {"sz1", "sz2"},
             {"sz2", "abc"}),
    everyBox("螺距：MM/牙 三针测量M值计算: sz7 that is no number", "Form8", 0, "Command2",
             {"sz4", "sz5", "sz7"}, {"sz7", "abc"}),
    everyBox("螺距：牙/英寸 三针直径计算: sz20 that is no number", "Form8", 1, "Command6", {"sz10", "sz20"},
             {"sz20", "abc"}),
    everyBox("螺距：牙/英寸 三针测量M值计算: sz70 that is no number", "Form8", 1, "Command5",
             {"sz40", "sz50", "sz70"}, {"sz70", "abc"}),
    everyBox("多线大螺旋角螺纹 三针直径计算: Text7 that is no number", "Form8", 2, "Command9",
             {"Text6", "Text7"}, {"Text7", "abc"}),
    everyBox("多线大螺旋角螺纹 多线螺纹、大螺旋角螺纹三针测量M值计算: txtn that is no number", "Form8", 2,
             "Command101", {"txtd2", "txtt", "txtr", "txtn"}, {"txtn", "abc"}),
    everyBox("螺栓设计: m7 that is no number", "Form13", -1, "Command1", {"m1", "m2", "m3", "m5", "m6", "m7"},
             {"m7", "abc"}),
    everyBox("变载荷(脉动变化)还要通过疲劳校核: m11 that is no number", "Form13", -1, "Command2",
             {"m1", "m2", "m3", "m6", "m8", "m9", "m11"}, {"m11", "abc"}),
    {"compression spring, the worked example: a stroke that is no number",
     "Form14",
     -1,
     {{"txtCombo2", "2.5"},
      {"txtCombo1", "20"},
      {"txtA10", "79"},
      {"txtA12", "50"},
      {"txtA13", "100"},
      {"txtA14", "250"},
      {"txtA21", "12"}},
     {{"txtA21", "abc"}},
     "Command1",
     "请输入参数"},
};

// The worked spring: d 2.5, D2 20, G 79, H1 50, F1 100, F2 250, stroke 12.
const std::vector<Input> GoodSpring = {{"txtCombo2", "2.5"}, {"txtCombo1", "20"}, {"txtA10", "79"},
                                       {"txtA12", "50"},     {"txtA13", "100"},   {"txtA14", "250"},
                                       {"txtA21", "12"}};

// Takes a std::string because springSizes assembles titles at run time. Each case gets its own
// copy of GoodSpring, which a caller may then alter without touching the others.
KeptCase spring(const std::string& title, std::vector<Input> bad) {
    return {
        "compression spring: " + title, "Form14", -1, GoodSpring, std::move(bad), "Command1", "请输入参数"};
}

// Yields 20 cases: 6 boxes with 2 values each, one negative preload, six impossible combinations
// and the boundary case.
std::vector<KeptCase> springSizes() {
    std::vector<KeptCase> cases;
    // txtA13, the preload, is left out on purpose: 0 is valid there, so only its negative value is
    // added after the loop.
    for (const char* box : {"txtCombo2", "txtCombo1", "txtA10", "txtA12", "txtA14", "txtA21"}) {
        for (const char* impossible : {"0", "-5"}) {
            cases.push_back(spring(std::string(box) + " " + impossible, {{box, impossible}}));
        }
    }
    // No preload is a spring; a load below 0 is none.
    cases.push_back(spring("txtA13 -5", {{"txtA13", "-5"}}));
    // Sizes that give no spring together.
    cases.push_back(spring("a wire as thick as the mean diameter", {{"txtCombo2", "20"}}));
    // With a mean diameter of 20, a wire of 20 leaves an inner diameter of 20 − 20 = 0, and this
    // one gives 20 − 25 = −5.
    cases.push_back(spring("a wire thicker than the mean diameter", {{"txtCombo2", "25"}}));
    // The smallest load stays at 100 from the good click, so the difference over the stroke is 100
    // − 100 = 0.
    cases.push_back(spring("equal working loads", {{"txtA14", "100"}}));
    // Here the difference turns negative: 50 − 100 = −50.
    cases.push_back(spring("a largest load below the smallest", {{"txtA14", "50"}}));
    cases.push_back(spring("a stroke longer than the installed height", {{"txtA21", "60"}}));
    // The same rule as the case before, reached through the other box: the height drops to 10
    // under the good stroke of 12, where before the stroke rose to 60 over the height of 50.
    cases.push_back(spring("an installed height shorter than the stroke", {{"txtA12", "10"}}));
    // A stroke of the whole installed height is the boundary that still computes.
    KeptCase whole =
        spring("a stroke of the whole installed height, then a longer one", {{"txtA21", "50.5"}});
    // Relies on txtA21 being the last entry of GoodSpring; if the order there changes, this
    // overwrites another box. The good click now has stroke 50 at height 50, and the bad one
    // exceeds it by 0.5.
    whole.good.back() = {"txtA21", "50"};
    cases.push_back(whole);
    return cases;
}

// Every frame of Form8 that reads a profile angle: the same value in every box, the angle typed after
// it. An angle outside 0°–180° has no flanks to measure; one just inside still computes.
struct AngleFrame {
    // Used as the start of the case title, before the two angles.
    std::string title;
    int page;
    std::string button;
    // The boxes that all receive the same value in the good click. The angle box stays out, since
    // it needs a value of its own.
    std::vector<std::string> boxes;
    // Name of the box that takes the angle, not an angle itself.
    std::string angle;
};

// Every row belongs to Form8, so the window is not stored. The M frames also list their wire box
// (d01, Combo1, txtd0).
const AngleFrame AngleFrames[] = {
    {"螺距：MM/牙 三针直径计算", 0, "Command3", {"sz1"}, "sz2"},
    {"螺距：MM/牙 三针测量M值计算", 0, "Command2", {"sz4", "d01", "sz7"}, "sz5"},
    {"螺距：牙/英寸 三针直径计算", 1, "Command6", {"sz10"}, "sz20"},
    {"螺距：牙/英寸 三针测量M值计算", 1, "Command5", {"sz40", "Combo1", "sz70"}, "sz50"},
    {"多线大螺旋角螺纹 三针直径计算", 2, "Command9", {"Text6"}, "Text7"},
    {"多线大螺旋角螺纹 多线螺纹、大螺旋角螺纹三针测量M值计算",
     2,
     "Command101",
     {"txtd2", "txtt", "txtd0", "txtn"},
     "txtr"},
};

// Six frames times six pairs give 36 cases. The pairs 1 then 0 and 179 then 180 put a click that
// computes right beside each limit, so a limit moved inward by more than a degree would fail the
// good click.
std::vector<KeptCase> profileAngles() {
    // {the good click's angle, the angle typed over it}
    const std::pair<const char*, const char*> angles[] = {
        {"60", "-40"}, {"60", "200"}, {"60", "-1"}, {"1", "0"}, {"179", "180"}, {"179", "-60"},
    };
    std::vector<KeptCase> cases;
    for (const AngleFrame& f : AngleFrames) {
        for (const auto& [good, bad] : angles) {
            // A title ends like "angle 180 after 179", the bad angle first.
            KeptCase c = everyBox(f.title + ": angle " + bad + " after " + good, "Form8", f.page, f.button,
                                  f.boxes, {f.angle, bad});
            // everyBox knows the angle only as the bad input, so the good angle has to be added
            // here; without it the good click would have no angle from this table.
            c.good.push_back({f.angle, good});
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

// The triangle and the hexagon of Form6 fill every box a click leaves empty, so after the good click
// the bad one empties the boxes it would fill again beside the impossible size it types.
KeptCase solver(const std::string& title, const std::string& button, std::vector<Input> good,
                std::vector<Input> bad) {
    // The button comes before the inputs in the parameters but after them in KeptCase. Window and
    // tab are fixed, as both solvers sit on the same tab of Form6.
    return {"参数计算1 " + title, "Form6", 2, std::move(good), std::move(bad), button, "请输入参数"};
}

// Gives 20 cases: seven for each of 0 and -5, four angles and two hypotenuses. Results of the good
// click remain in their boxes, so each bad list must also say which of them to empty.
std::vector<KeptCase> triangleAndHexagon() {
    std::vector<KeptCase> cases;
    for (const char* impossible : {"0", "-5"}) {
        const std::string is = std::string(" ") + impossible;
        const std::vector<Input> legAndAngle = {{"Text31", "3"}, {"Text41", "30"}};
        // The angle of 30 stays from the good click, so the solver is given the impossible leg and
        // that angle, nothing else.
        cases.push_back(solver("直角三角形: leg a" + is, "Command11", legAndAngle,
                               {{"Text31", impossible}, {"Text11", ""}, {"Text21", ""}}));
        // Leg a was typed in the good click and must be emptied here, or it would still describe a
        // valid triangle together with the angle.
        cases.push_back(solver("直角三角形: leg b" + is, "Command11", legAndAngle,
                               {{"Text11", impossible}, {"Text31", ""}, {"Text21", ""}}));
        cases.push_back(solver("直角三角形: hypotenuse" + is, "Command11", legAndAngle,
                               {{"Text21", impossible}, {"Text31", ""}, {"Text11", ""}}));
        // Empties the angle as well, which leaves the two legs as the only givens: 0 or -5 beside
        // 4.
        cases.push_back(solver("直角三角形: both legs, leg a" + is, "Command11", legAndAngle,
                               {{"Text31", impossible}, {"Text11", "4"}, {"Text21", ""}, {"Text41", ""}}));
        const std::vector<Input> side = {{"Text310", "10"}};
        // One size fixes a hexagon: side 10 gives 20 across corners and about 17.32 across flats.
        // Both are emptied, so that only the impossible side is left to work from.
        cases.push_back(solver("六边形: side" + is, "CommandL", side,
                               {{"Text310", impossible}, {"Text110", ""}, {"Text210", ""}}));
        cases.push_back(solver("六边形: across corners" + is, "CommandL", side,
                               {{"Text210", impossible}, {"Text110", ""}, {"Text310", ""}}));
        cases.push_back(solver("六边形: across flats" + is, "CommandL", side,
                               {{"Text110", impossible}, {"Text210", ""}, {"Text310", ""}}));
    }
    // An angle A that no right triangle has.
    for (const char* angle : {"0", "-5", "90", "120"}) {
        // Leg a keeps its 3. The values 0 and 90 are the limits themselves, -5 and 120 lie beyond
        // them.
        cases.push_back(solver(std::string("直角三角形: angle ") + angle, "Command11",
                               {{"Text31", "3"}, {"Text41", "30"}},
                               {{"Text41", angle}, {"Text11", ""}, {"Text21", ""}}));
    }
    // A hypotenuse as long as a leg leaves the other leg no length.
    cases.push_back(solver("直角三角形: a hypotenuse as long as leg a", "Command11",
                           {{"Text31", "3"}, {"Text41", "30"}},
                           {{"Text21", "3"}, {"Text11", ""}, {"Text41", ""}}));
    // Leg a would be √(4² − 4²) = 0. All four boxes are set, because the good click has filled or
    // typed each of them.
    cases.push_back(solver("直角三角形: a hypotenuse as long as leg b", "Command11",
                           {{"Text31", "3"}, {"Text41", "30"}},
                           {{"Text21", "4"}, {"Text11", "4"}, {"Text31", ""}, {"Text41", ""}}));
    return cases;
}

// Calls the generators during static initialization, so GoodSpring and AngleFrames must be defined
// above it. In each impossibleSizes call the first list names the boxes to fill and the second
// those where 0 or less must stop. The angle boxes sz2, sz5, sz20, sz50, Text7 and txtr appear
// only in the first, as profileAngles covers their limits.
const std::vector<KeptCase> ImpossibleSizes = joined({
    impossibleSizes("参数计算1 勾股计算", "Form6", 2, "Command2", {"Text2", "Text3"}, {{"Text2"}, {"Text3"}}),
    triangleAndHexagon(),
    impossibleSizes("螺距：MM/牙 三针直径计算", "Form8", 0, "Command3", {"sz1", "sz2"}, {{"sz1"}}),
    impossibleSizes("螺距：MM/牙 三针测量M值计算", "Form8", 0, "Command2", {"sz4", "sz5", "d01", "sz7"},
                    {{"sz4"}, {"d01"}, {"sz7"}}),
    impossibleSizes("螺距：牙/英寸 三针直径计算", "Form8", 1, "Command6", {"sz10", "sz20"}, {{"sz10"}}),
    impossibleSizes("螺距：牙/英寸 三针测量M值计算", "Form8", 1, "Command5",
                    {"sz40", "sz50", "Combo1", "sz70"}, {{"sz40"}, {"Combo1"}, {"sz70"}}),
    impossibleSizes("多线大螺旋角螺纹 三针直径计算", "Form8", 2, "Command9", {"Text6", "Text7"}, {{"Text6"}}),
    impossibleSizes("多线大螺旋角螺纹 多线螺纹、大螺旋角螺纹三针测量M值计算", "Form8", 2, "Command101",
                    {"txtd2", "txtt", "txtr", "txtd0", "txtn"}, {{"txtd2"}, {"txtt"}, {"txtd0"}, {"txtn"}}),
    impossibleSizes("螺栓设计", "Form13", -1, "Command1", {"m1", "m2", "m3", "m5", "m6", "m7"},
                    {{"m1"}, {"m2"}, {"m3"}, {"m5"}, {"m6"}, {"m7"}}),
    impossibleSizes("变载荷(脉动变化)还要通过疲劳校核", "Form13", -1, "Command2",
                    {"m1", "m2", "m3", "m6", "m8", "m9", "m11"},
                    {{"m1"}, {"m2"}, {"m3"}, {"m6"}, {"m8"}, {"m9"}, {"m11"}}),
    springSizes(),
    profileAngles(),
});

INSTANTIATE_TEST_SUITE_P(Calculators, KeptResults, testing::ValuesIn(Cases));
// Kept under its own prefix, so a filter can run the impossible sizes without the cases of text
// that is no number.
INSTANTIATE_TEST_SUITE_P(CalculatorSizes, KeptResults, testing::ValuesIn(ImpossibleSizes));

}  // namespace
}  // namespace varnuk::test
