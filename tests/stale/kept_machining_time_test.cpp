#include "stale_results.h"
#include "weights_inputs.h"

namespace varnuk::test {
namespace {

// The operations whose boxes cannot all hold one value: a thread needs a diameter larger than its
// pitch, a face a diameter of more than twice its height.
const std::vector<Input> TriangularThread20x15x50 = {{"Text30", "20"}, {"Text31", "1.5"}, {"Text9", "50"}};
const std::vector<Input> TrapezoidalThread40x6x100 = {{"Text10", "40"}, {"Text11", "6"}, {"Text12", "100"}};
const std::vector<Input> FaceGrinding200x10 = {{"Text16", "200"}, {"Text17", "10"}};

// Every compute button: the same value in every box it reads (or the inputs above), then "abc" in one
// of them.
const std::vector<KeptCase> Cases = {
    everyBox("车外圆 输入参数: txtText2 that is no number", "Form1", 2, "Command1", {"txtT1", "txtText2"},
             {"txtText2", "abc"}),
    everyBox("车内孔 输入参数: Text21 that is no number", "Form1", 3, "Command2", {"text20", "Text21"},
             {"Text21", "abc"}),
    {"车螺纹 输入参数(三角螺纹): Text9 that is no number",
     "Form1",
     4,
     TriangularThread20x15x50,
     {{"Text9", "abc"}},
     "Command3",
     "请输入参数"},
    {"车螺纹 输入参数(梯形螺纹): Text12 that is no number",
     "Form1",
     4,
     TrapezoidalThread40x6x100,
     {{"Text12", "abc"}},
     "Command4",
     "请输入参数"},
    everyBox("攻螺纹(英制螺纹换算成公制尺寸): Text7 that is no number", "Form5", -1, "Command1",
             {"Text15", "Text12", "Text7"}, {"Text7", "abc"}),
    everyBox("法兰钻孔倒角攻螺纹综合工时(不含装卸工时): Text23 that is no number", "Form5", -1, "Command6",
             {"Text22", "Text23"}, {"Text23", "abc"}),
    everyBox("钻孔: Text13 that is no number", "Form5", -1, "Command3", {"Text9", "Text10", "Text13"},
             {"Text13", "abc"}),
    everyBox("扩孔: Text5 that is no number", "Form5", -1, "Command2", {"Text4", "Text5"}, {"Text5", "abc"}),
    everyBox("铰锥孔: Text19 that is no number", "Form5", -1, "Command5", {"Text18", "Text19"},
             {"Text19", "abc"}),
    everyBox("铰直孔: Text16 that is no number", "Form5", -1, "Command4", {"Text17", "Text16"},
             {"Text16", "abc"}),
    everyBox("车外圆端面 输入参数: Text15 that is no number", "Form12", 1, "Command2", {"Text16", "Text15"},
             {"Text15", "abc"}),
    everyBox("镗内孔 输入参数: Text2 that is no number", "Form12", 2, "Command1", {"Text1", "Text2"},
             {"Text2", "abc"}),
    everyBox("车内外槽 输入参数: Text32 that is no number", "Form12", 3, "Command3",
             {"Text17", "Text18", "Text32"}, {"Text32", "abc"}),
    everyBox("刨倒角: Text10 that is no number", "Form23", -1, "Command3", {"Text9", "Text10"},
             {"Text10", "abc"}),
    everyBox("刨平面: Text12 that is no number", "Form23", -1, "Command1", {"Text1", "Text2", "Text12"},
             {"Text12", "abc"}),
    everyBox("刨垂面: Text13 that is no number", "Form23", -1, "Command4", {"Text14", "Text15", "Text13"},
             {"Text13", "abc"}),
    everyBox("刨直槽: Text22 that is no number", "Form23", -1, "Command5", {"Text21", "Text20", "Text22"},
             {"Text22", "abc"}),
    everyBox("粗刨长方体工时计算(加工六面工时合计): Text50 that is no number", "Form23", -1, "Command6",
             {"Text70", "Text60", "Text50"}, {"Text50", "abc"}),
    everyBox("立铣平面(使用硬质合金刀盘): Text2 that is no number", "Form24", -1, "Command1",
             {"Text1", "Text2"}, {"Text2", "abc"}),
    everyBox("立铣平面(使用高速钢立铣刀): Text19 that is no number", "Form24", -1, "Command5",
             {"Text20", "Text19"}, {"Text19", "abc"}),
    everyBox("立铣四方(使用高速钢铣刀): Text22 that is no number", "Form24", -1, "Command6",
             {"Text21", "Text22"}, {"Text22", "abc"}),
    everyBox("立铣一般键槽(使用高速钢铣刀): Text13 that is no number", "Form24", -1, "Command3",
             {"Text9", "Text10", "Text13"}, {"Text13", "abc"}),
    everyBox("立铣标准键槽(使用高速钢铣刀): Text6 that is no number", "Form24", -1, "Command2",
             {"Text5", "Text6"}, {"Text6", "abc"}),
    everyBox("立铣钻头钻孔(使用高速钢铣刀): Text17 that is no number", "Form24", -1, "Command4",
             {"Text18", "Text17"}, {"Text17", "abc"}),
    everyBox("立铣六方(使用高速钢铣刀): Text25 that is no number", "Form24", -1, "Command7",
             {"Text26", "Text25"}, {"Text25", "abc"}),
    everyBox("平旋盘镗孔及铣面 输入参数: Text15 that is no number", "Form25", 1, "Command2",
             {"Text16", "Text15"}, {"Text15", "abc"}),
    everyBox("单头刀镗孔 输入参数: Text2 that is no number", "Form25", 2, "Command1", {"Text1", "Text2"},
             {"Text2", "abc"}),
    everyBox("硬质合金刀盘铣面 输入参数: Text4 that is no number", "Form25", 3, "Command3",
             {"Text17", "Text18", "Text4"}, {"Text4", "abc"}),
    everyBox("钻孔镗外圆倒角 钻孔时间标准: Text26 that is no number", "Form25", 4, "Command4",
             {"Text25", "Text26"}, {"Text26", "abc"}),
    everyBox("钻孔镗外圆倒角 镗外圆时间标准: Text29 that is no number", "Form25", 4, "Command5",
             {"Text30", "Text29"}, {"Text29", "abc"}),
    everyBox("外磨床工时 磨外圆工时计算: Text12 that is no number", "Form26", 1, "Command3",
             {"Text14", "Text13", "Text15", "Text12"}, {"Text12", "abc"}),
    {"外磨床工时 磨端面工时计算: Text17 that is no number",
     "Form26",
     1,
     FaceGrinding200x10,
     {{"Text17", "abc"}},
     "Command4",
     "请输入参数"},
    everyBox("平磨工时 表面粗糙度1.6: Text3 that is no number", "Form26", 2, "Command1",
             {"Text1", "Text2", "Text3"}, {"Text3", "abc"}),
    everyBox("平磨工时 表面粗糙度0.8: Text8 that is no number", "Form26", 2, "Command2",
             {"Text6", "Text7", "Text8"}, {"Text8", "abc"}),
    everyBox("磨内孔工时 磨内孔工时计算: Text22 that is no number", "Form26", 3, "Command5",
             {"Text19", "Text20", "Text22"}, {"Text22", "abc"}),
    everyBox("刨平侧面 输入参数: Text15 that is no number", "Form30", 1, "Command2", {"Text16", "Text15"},
             {"Text15", "abc"}),
    everyBox("刨斜面 输入参数: Text2 that is no number", "Form30", 2, "Command1", {"Text1", "Text2"},
             {"Text2", "abc"}),
    everyBox("刨直槽 输入参数: Text32 that is no number", "Form30", 3, "Command3",
             {"Text17", "Text18", "Text32"}, {"Text32", "abc"}),
    everyBox("刨T槽 显示工时: Text31 that is no number", "Form30", 4, "Command4",
             {"Text21", "Text22", "Text25", "Text30", "Text31"}, {"Text31", "abc"}),
};

// A compute button, the boxes it reads, and which of them are sizes of the part or tool (a diameter, a
// width, a side of a part: 0 or less stops) and which amounts of work (a length to machine, a depth,
// an allowance, a count: below 0 stops, 0 computes).
struct Operation {
    std::string title;
    std::string window;
    int page;
    std::string button;
    std::vector<std::string> boxes;
    std::vector<SizeBox> sizes;
    std::vector<std::string> amounts;
    std::string value = "10";
    // The good click's inputs where they are not `value` in every box.
    std::vector<Input> good = {};
};

// clang-format off
const std::vector<Operation> Operations = {
    {"车外圆", "Form1", 2, "Command1", {"txtT1", "txtText2", "txtCombo4"}, {{"txtT1"}}, {"txtText2", "txtCombo4"}},
    {"车内孔", "Form1", 3, "Command2", {"text20", "Text21", "Combo1"}, {{"text20"}}, {"Text21", "Combo1"}},
    {"三角螺纹", "Form1", 4, "Command3", {}, {{"Text30"}, {"Text31"}}, {"Text9"}, "", TriangularThread20x15x50},
    {"梯形螺纹", "Form1", 4, "Command4", {}, {{"Text10"}, {"Text11"}}, {"Text12"}, "", TrapezoidalThread40x6x100},
    {"钻孔", "Form5", -1, "Command3", {"Text9", "Text10", "Text13"}, {{"Text9"}}, {"Text10", "Text13"}},
    {"攻螺纹", "Form5", -1, "Command1", {"Text15", "Text12", "Text7"}, {{"Text15"}}, {"Text12", "Text7"}},
    {"扩孔", "Form5", -1, "Command2", {"Text4", "Text5"}, {{"Text4"}}, {"Text5"}},
    {"铰直孔", "Form5", -1, "Command4", {"Text17", "Text16"}, {{"Text17"}}, {"Text16"}},
    {"铰锥孔", "Form5", -1, "Command5", {"Text18", "Text19"}, {{"Text18"}}, {"Text19"}},
    {"法兰", "Form5", -1, "Command6", {"Text22", "Text23"}, {{"Text22"}}, {"Text23"}},
    {"立车外圆端面", "Form12", 1, "Command2", {"Text16", "Text15"}, {{"Text16"}}, {"Text15"}},
    {"立车镗内孔", "Form12", 2, "Command1", {"Text1", "Text2"}, {{"Text1"}}, {"Text2"}},
    {"立车内外槽", "Form12", 3, "Command3", {"Text17", "Text18", "Text32"}, {{"Text17"}, {"Text18"}}, {"Text32"}},
    {"刨平面", "Form23", -1, "Command1", {"Text1", "Text2", "Text12"}, {{"Text2"}}, {"Text1", "Text12"}},
    {"刨垂面", "Form23", -1, "Command4", {"Text14", "Text15", "Text13"}, {}, {"Text14", "Text15", "Text13"}},
    {"刨直槽", "Form23", -1, "Command5", {"Text21", "Text20", "Text22"}, {{"Text20"}}, {"Text21", "Text22"}},
    {"刨倒角", "Form23", -1, "Command3", {"Text9", "Text10"}, {}, {"Text9", "Text10"}},
    {"粗刨长方体", "Form23", -1, "Command6", {"Text70", "Text60", "Text50"}, {{"Text70"}, {"Text60"}, {"Text50"}}, {}},
    {"立铣平面(刀盘)", "Form24", -1, "Command1", {"Text1", "Text2"}, {{"Text2"}}, {"Text1"}},
    {"立铣平面(立铣刀)", "Form24", -1, "Command5", {"Text20", "Text19"}, {{"Text19"}}, {"Text20"}},
    {"一般键槽", "Form24", -1, "Command3", {"Text9", "Text10", "Text13"}, {{"Text10"}}, {"Text9", "Text13"}},
    {"标准键槽", "Form24", -1, "Command2", {"Text5", "Text6"}, {{"Text6"}}, {"Text5"}},
    {"立铣钻孔", "Form24", -1, "Command4", {"Text18", "Text17"}, {{"Text18"}}, {"Text17"}},
    {"立铣四方", "Form24", -1, "Command6", {"Text21", "Text22"}, {{"Text21"}}, {"Text22"}},
    {"立铣六方", "Form24", -1, "Command7", {"Text26", "Text25"}, {{"Text26"}}, {"Text25"}},
    {"平旋盘镗孔及铣面", "Form25", 1, "Command2", {"Text16", "Text15"}, {{"Text16"}}, {"Text15"}},
    {"单头刀镗孔", "Form25", 2, "Command1", {"Text1", "Text2"}, {{"Text1"}}, {"Text2"}},
    {"硬质合金刀盘铣面", "Form25", 3, "Command3", {"Text17", "Text18", "Text4"}, {{"Text17"}}, {"Text18", "Text4"}},
    {"镗床钻孔", "Form25", 4, "Command4", {"Text25", "Text26"}, {{"Text25"}}, {"Text26"}},
    {"镗外圆", "Form25", 4, "Command5", {"Text30", "Text29"}, {{"Text30"}}, {"Text29"}},
    {"磨外圆", "Form26", 1, "Command3", {"Text14", "Text13", "Text15", "Text12"}, {{"Text14"}, {"Text13"}, {"Text15"}}, {"Text12"}},
    {"磨端面", "Form26", 1, "Command4", {}, {{"Text16"}, {"Text17"}}, {}, "", FaceGrinding200x10},
    {"平磨1.6", "Form26", 2, "Command1", {"Text1", "Text2", "Text3"}, {{"Text2"}}, {"Text1", "Text3"}},
    {"平磨0.8", "Form26", 2, "Command2", {"Text6", "Text7", "Text8"}, {{"Text7"}}, {"Text6", "Text8"}},
    {"磨内孔", "Form26", 3, "Command5", {"Text19", "Text22", "Text20"}, {{"Text19"}}, {"Text22", "Text20"}},
    {"刨平侧面", "Form30", 1, "Command2", {"Text16", "Text15"}, {{"Text16"}}, {"Text15"}},
    {"刨斜面", "Form30", 2, "Command1", {"Text1", "Text2"}, {{"Text1"}}, {"Text2"}},
    {"龙门刨直槽", "Form30", 3, "Command3", {"Text17", "Text18", "Text32"}, {{"Text18"}}, {"Text17", "Text32"}},
    {"刨T槽", "Form30", 4, "Command4", {"Text21", "Text22", "Text25", "Text30", "Text31"},
     {{"Text22"}, {"Text30"}, {"Text31"}}, {"Text21", "Text25"}},
};
// clang-format on

// For every operation: "0" and "-5" in each size box, "-5" in each amount box, each typed over a good
// click and stopped with "请输入参数" before any write.
std::vector<KeptCase> impossibleInputs() {
    std::vector<KeptCase> cases;
    for (const Operation& op : Operations) {
        std::vector<KeptCase> operation =
            impossibleSizes(op.title, op.window, op.page, op.button, op.boxes, op.sizes, op.value);
        for (const std::string& amount : op.amounts) {
            operation.push_back(everyBox(op.title + ": " + amount + " -5", op.window, op.page, op.button,
                                         op.boxes, {amount, "-5"}, op.value));
        }
        for (KeptCase& c : operation) {
            if (!op.good.empty()) c.good = op.good;
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

// Sizes that are none only through the rule of their window: a size derived from a typed one, and
// the 0 that an empty, leniently read box gives.
const std::vector<KeptCase> DerivedSizes = {
    // The flange's tap holes are drilled d − 2: a 2 mm thread leaves none.
    everyBox("法兰: Text22 2", "Form5", -1, "Command6", {"Text22", "Text23"}, {"Text22", "2"}),
    // The faces read leniently: an empty width reads 0, which is no width.
    everyBox("刨平面: Text2 empty", "Form23", -1, "Command1", {"Text1", "Text2", "Text12"}, {"Text2", ""}),
    everyBox("刨直槽: Text20 empty", "Form23", -1, "Command5", {"Text21", "Text20", "Text22"},
             {"Text20", ""}),
};

// Sizes that are each a size but together describe no thread or no workpiece: a pitch too coarse for
// the diameter (a metric thread's root lies up to 1.299 P inside its diameter, a trapezoidal thread's
// half a pitch on each side), a ground length longer than the workpiece, a face higher than its radius.
// Some good clicks stand at the boundary that still is one.
// {title, window, page, good inputs, bad inputs, button, message}
const std::vector<KeptCase> Shapes = {
    {"三角螺纹 20 x 1.5: a diameter of 1.9, no core under the pitch",
     "Form1",
     4,
     TriangularThread20x15x50,
     {{"Text30", "1.9"}},
     "Command3",
     "请输入参数"},
    {"三角螺纹 2 x 1.5, just a core: a diameter of 1.9",
     "Form1",
     4,
     with(TriangularThread20x15x50, "Text30", "2"),
     {{"Text30", "1.9"}},
     "Command3",
     "请输入参数"},
    {"三角螺纹 20 x 1.5: a pitch of 5 on a diameter of 6.4",
     "Form1",
     4,
     TriangularThread20x15x50,
     {{"Text30", "6.4"}, {"Text31", "5"}},
     "Command3",
     "请输入参数"},
    {"梯形螺纹 40 x 6: a diameter of 6, as coarse as the pitch",
     "Form1",
     4,
     TrapezoidalThread40x6x100,
     {{"Text10", "6"}},
     "Command4",
     "请输入参数"},
    {"梯形螺纹 40 x 6: a pitch of 44",
     "Form1",
     4,
     TrapezoidalThread40x6x100,
     {{"Text11", "44"}},
     "Command4",
     "请输入参数"},
    {"梯形螺纹 6.1 x 6, just a core: a diameter of 6",
     "Form1",
     4,
     with(TrapezoidalThread40x6x100, "Text10", "6.1"),
     {{"Text10", "6"}},
     "Command4",
     "请输入参数"},
    {"磨外圆, ground over the whole length: a ground length of 10.5 on a workpiece of 10",
     "Form26",
     1,
     {{"Text14", "10"}, {"Text13", "10"}, {"Text15", "10"}, {"Text12", "10"}},
     {{"Text12", "10.5"}},
     "Command3",
     "请输入参数"},
    {"磨外圆 200 long, ground 100: a workpiece of 90",
     "Form26",
     1,
     {{"Text14", "200"}, {"Text13", "40"}, {"Text15", "50"}, {"Text12", "100"}},
     {{"Text14", "90"}},
     "Command3",
     "请输入参数"},
    {"磨端面 200 x 10: a face of 100.5, higher than the radius",
     "Form26",
     1,
     FaceGrinding200x10,
     {{"Text17", "100.5"}},
     "Command4",
     "请输入参数"},
    {"磨端面 200 x 100, the whole face: a diameter of 199",
     "Form26",
     1,
     with(FaceGrinding200x10, "Text17", "100"),
     {{"Text16", "199"}},
     "Command4",
     "请输入参数"},
};

INSTANTIATE_TEST_SUITE_P(MachiningTime, KeptResults, testing::ValuesIn(Cases));
INSTANTIATE_TEST_SUITE_P(MachiningTimeImpossible, KeptResults, testing::ValuesIn(impossibleInputs()));
INSTANTIATE_TEST_SUITE_P(MachiningTimeDerived, KeptResults, testing::ValuesIn(DerivedSizes));
INSTANTIATE_TEST_SUITE_P(MachiningTimeShapes, KeptResults, testing::ValuesIn(Shapes));

}  // namespace
}  // namespace varnuk::test
