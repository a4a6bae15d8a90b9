#include "machining_time/grinding_window.h"

#include "common/shapes.h"
#include "machining_time/grinding_times.h"
#include "machining_time/machining_time_frames.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace machining_time;
using namespace machining_time_frames;
using ui::grid::FirstRow;
using ui::grid::WideRowPitch;

namespace {

constexpr int TabWidth = 7800;
constexpr int TabHeight = 5520;
constexpr int FrameWidth = TabWidth - 360;
constexpr int LabelWidth = 1800;
constexpr int BoxWidth = 1080;
constexpr int RightColumn = 3540;
constexpr int RightLabelWidth = 1560;

int row(int n) {
    return ui::grid::rowTop(n, WideRowPitch);
}

}  // namespace

Form26::Form26() : Window(Name, QStringLiteral("26.磨床加工工时计算"), TabWidth + 240, TabHeight + 240) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), {120, 120, TabWidth, TabHeight});
    QWidget* loading = SSTab1->addPage(QStringLiteral("装卸工时"));
    ui::label(loading, QStringLiteral("Label11"), QStringLiteral("磨床加工可不考虑装卸工时"),
              {360, 360, FrameWidth - 480, ui::grid::LabelHeight});
    buildCylindricalTab(SSTab1->addPage(QStringLiteral("外磨床工时")));
    buildSurfaceTab(SSTab1->addPage(QStringLiteral("平磨工时")));
    buildInternalTab(SSTab1->addPage(QStringLiteral("磨内孔工时")));

    ui::onClick(Command1, [this] { computeSurface16(); });
    ui::onClick(Command2, [this] { computeSurface08(); });
    ui::onClick(Command3, [this] { computeCylindrical(); });
    ui::onClick(Command4, [this] { computeFace(); });
    ui::onClick(Command5, [this] { computeInternal(); });
}

void Form26::buildCylindricalTab(QWidget* page) {
    const int outerHeight = ui::grid::frameHeight(3, WideRowPitch);
    auto* Frame3 = ui::frame(page, QStringLiteral("Frame3"), QStringLiteral("磨外圆工时计算"),
                             {120, 120, FrameWidth, outerHeight});
    std::vector<ui::TextBox*> boxes =
        labelledColumn(Frame3, 120, row(0), LabelWidth, BoxWidth, WideRowPitch,
                       {{"Text14", QStringLiteral("输入工件总长"), "Label1(14)"},
                        {"Text13", QStringLiteral("输入工件最小直径"), "Label1(13)"},
                        {"Text15", QStringLiteral("输入磨削直径"), "Label1(15)"}});
    Text14 = boxes[0], Text13 = boxes[1], Text15 = boxes[2];
    boxes = labelledColumn(Frame3, RightColumn, row(0), RightLabelWidth, BoxWidth, WideRowPitch,
                           {{"Text12", QStringLiteral("输入磨削长度"), "Label1(12)"},
                            {"Text11", QStringLiteral("粗糙度1.6工时"), "Label1(11)"}});
    Text12 = boxes[0], Text11 = boxes[1];
    Command3 = ui::rowButton(Frame3, QStringLiteral("Command3"), QStringLiteral("计 算"),
                             RightColumn + RightLabelWidth, row(2), BoxWidth);

    const int faceTop = 120 + outerHeight + 120;
    const int faceHeight = ui::grid::frameHeight(1);
    auto* Frame5 = ui::frame(page, QStringLiteral("Frame5"), QStringLiteral("磨端面工时计算"),
                             {120, faceTop, FrameWidth, faceHeight});
    int right = 0;
    boxes = inputRow(Frame5, 120, FirstRow, 840,
                     {{"Text16", QStringLiteral("磨削端面大径"), "Label1(16)"},
                      {"Text17", QStringLiteral("磨削单边高度"), "Label1(17)"},
                      {"Text18", QStringLiteral("工时"), "Label1(18)"}},
                     &right);
    Text16 = boxes[0], Text17 = boxes[1], Text18 = boxes[2];
    Command4 =
        ui::rowButton(Frame5, QStringLiteral("Command4"), QStringLiteral("计 算"), right, FirstRow, 960);

    auto* Frame4 = ui::frame(page, QStringLiteral("Frame4"), QStringLiteral("说明"),
                             {120, faceTop + faceHeight + 120, FrameWidth, 780});
    ui::label(Frame4, QStringLiteral("Label3"), QStringLiteral("2.磨锥外圆K=1.25."),
              {240, 330, FrameWidth - 480, ui::grid::LabelHeight});

    setDefaultButton(Command3, Frame3);
    setDefaultButton(Command4, Frame5);
    ui::readingTabOrder(page, {Text11, Text18});
}

void Form26::buildSurfaceTab(QWidget* page) {
    const int height = ui::grid::frameHeight(4, WideRowPitch);
    struct Surface {
        const char* frame;
        const char* caption;
        Field fields[4];
        const char* button;
    };
    const Surface surfaces[] = {
        {"Frame1",
         "表面粗糙度1.6",
         {{"Text1", QStringLiteral("输入磨削长度"), "Label1(0)"},
          {"Text2", QStringLiteral("输入磨削宽度"), "Label1(1)"},
          {"Text3", QStringLiteral("输入磨削余量"), "Label1(5)"},
          {"Text4", QStringLiteral("工 时"), "Label1(2)"}},
         "Command1"},
        {"Frame2",
         "表面粗糙度0.8",
         {{"Text6", QStringLiteral("输入磨削长度"), "Label1(6)"},
          {"Text7", QStringLiteral("输入磨削宽度"), "Label1(7)"},
          {"Text8", QStringLiteral("输入磨削余量"), "Label1(4)"},
          {"Text9", QStringLiteral("工 时"), "Label1(8)"}},
         "Command2"},
    };
    int top = 120;
    std::vector<ui::TextBox*> results;
    for (const Surface& s : surfaces) {
        auto* frame = ui::frame(page, QString::fromLatin1(s.frame), QString::fromUtf8(s.caption),
                                {120, top, FrameWidth, height});
        const std::vector<ui::TextBox*> boxes =
            labelledColumn(frame, 120, row(0), LabelWidth, BoxWidth, WideRowPitch,
                           {s.fields[0], s.fields[1], s.fields[2], s.fields[3]});
        auto* button = ui::rowButton(frame, QString::fromLatin1(s.button), QStringLiteral("计 算"),
                                     120 + LabelWidth + BoxWidth + 360, row(3));
        setDefaultButton(button, frame);
        results.push_back(boxes[3]);
        if (s.button == surfaces[0].button) {
            Text1 = boxes[0], Text2 = boxes[1], Text3 = boxes[2], Text4 = boxes[3], Command1 = button;
        } else {
            Text6 = boxes[0], Text7 = boxes[1], Text8 = boxes[2], Text9 = boxes[3], Command2 = button;
        }
        top += height + 120;
    }
    ui::readingTabOrder(page, {results.begin(), results.end()});
}

void Form26::buildInternalTab(QWidget* page) {
    auto* Frame7 = ui::frame(page, QStringLiteral("Frame7"), QStringLiteral("磨内孔工时计算"),
                             {120, 120, FrameWidth, ui::grid::frameHeight(3, WideRowPitch)});
    std::vector<ui::TextBox*> boxes =
        labelledColumn(Frame7, 120, row(0), LabelWidth, BoxWidth, WideRowPitch,
                       {{"Text19", QStringLiteral("输入磨削直径"), "Label1(19)"},
                        {"Text20", QStringLiteral("输入磨削余量"), "Label1(20)"}});
    Text19 = boxes[0], Text20 = boxes[1];
    boxes = labelledColumn(Frame7, RightColumn, row(0), RightLabelWidth, BoxWidth, WideRowPitch,
                           {{"Text22", QStringLiteral("输入磨削长度"), "Label1(22)"},
                            {"Text23", QStringLiteral("粗糙度1.6工时"), "Label1(23)"}});
    Text22 = boxes[0], Text23 = boxes[1];
    Command5 = ui::rowButton(Frame7, QStringLiteral("Command5"), QStringLiteral("计 算"),
                             RightColumn + RightLabelWidth, row(2), BoxWidth);
    setDefaultButton(Command5, page);
    ui::readingTabOrder(page, {Text23});
}

void Form26::computeSurface16() {
    const double l = ui::requireAmount(Text1);
    const double b = ui::requireSize(Text2);
    const double a = ui::requireAmount(Text3);
    showTime(Text4, surfaceGrinding16Time(l, b, a), "0.0");
}

void Form26::computeSurface08() {
    const double l = ui::requireAmount(Text6);
    const double b = ui::requireSize(Text7);
    const double a = ui::requireAmount(Text8);
    showTime(Text9, surfaceGrinding08Time(l, b, a), "0.0");
}

void Form26::computeCylindrical() {
    CylindricalGrinding job{};
    job.totalLength = ui::requireSize(Text14);
    job.smallestDiameter = ui::requireSize(Text13);
    job.diameter = ui::requireSize(Text15);
    job.length = ui::requireAmount(Text12);
    // The ground length lies on the workpiece.
    requireWithin(job.length, job.totalLength);
    showTime(Text11, cylindricalGrindingTime(job), "0.0");
}

void Form26::computeFace() {
    const double d = ui::requireSize(Text16);
    const double h = ui::requireSize(Text17);
    // The face runs from its outer diameter in towards the axis, and no further.
    requireWithin(h, d / 2);
    showTime(Text18, faceGrindingTime(d, h), "0.0");
}

void Form26::computeInternal() {
    const double d = ui::requireSize(Text19);
    const double l = ui::requireAmount(Text22);
    const double a = ui::requireAmount(Text20);
    showTime(Text23, internalGrindingTime(d, l, a), "0.0");
}

}  // namespace varnuk
