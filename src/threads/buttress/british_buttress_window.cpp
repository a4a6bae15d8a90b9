#include <optional>

#include "common/numbers.h"
#include "threads/buttress/buttress_profiles.h"
#include "threads/buttress/buttress_sizes.h"
#include "threads/buttress/buttress_thread_window.h"
#include "threads/buttress/buttress_tolerances.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_stops.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace buttress;

namespace {

const ButtressWindowPlan BritishPlan{
    Form38::Name,
    "38.英制锯齿形螺纹(B.S.Buttress)",
    "英制锯齿形螺纹外螺纹参数",
    "英制锯齿形螺纹内螺纹参数",
    "输入螺纹尺寸(承载牙侧角7°.非承载牙侧角45°)",
    "外螺纹参数(英制锯齿形螺纹)(单位mm)",
    "输入尺寸(承载牙侧角7°.非承载牙侧角45°)",
    "内螺纹参数(单位mm)",
    true,
    {{"Op4", "紧密级"}, {"Op5", "中等级"}, {"Op6", "自由级"}},
    0,
    {{"Op1", "紧密级"}, {"Op2", "中等级"}, {"Op3", "自由级"}},
    0,
    buttress::BritishButtressProfile,
};

}  // namespace

Form38::Form38() : ButtressThreadWindow(BritishPlan) {}

void Form38::showBestWire(double n) {
    ui::writeText(Text16, defaultNumberText(inchButtressBestWire(n)));
}

// Lengths in inches, shown in mm; the deviations are magnitudes behind the "-" labels.
void Form38::computeExternalThread() {
    // The inputs and the pitch come before the first write: no number, or a diameter or number of
    // threads per inch of 0 or less, leaves every result as it was.
    const double D = ui::requireSize(t1);
    const double n = ui::requireSize(t2);
    const double w = ui::requireNumber(txtd01);
    const std::optional<float> medium = bsButtressTolerance(D, n);
    const double p = inchPitch(n);
    const ButtressExternalSizes sizes = britishButtressExternalSizes(D, p);
    requireThreadCore(sizes.minor);
    // A wire that cannot stand on both flanks over the crest gives no M, nor limits of M, and no
    // message: the note under M names the wires that measure.
    const bool wireMeasures = wireCanMeasure(varnuk::BritishButtressProfile, inchesToMm(p), w);

    showWireNote(varnuk::BritishButtressProfile, inchesToMm(p), w);
    ui::writeText(t3, defaultNumberText(sizes.major));
    writeExternalSizes(sizes);

    const double E = strictNumber(t6->str());
    ui::writeText(t16, wireMeasures ? defaultNumberText(britishButtressOverWire(E, w, p)) : std::string());

    // A size the table does not hold has no tolerance, and a tolerance of 0 would show a thread
    // without one: the diameters and M stand, the deviation boxes are emptied, and the click ends
    // with the message.
    if (!medium) {
        ui::formatOwnText(t16, "0.000");
        ui::emptyAndStop({Text2, t5, t7, t17, t8, t18}, NoThreadDataMessage);
    }
    const float T = *medium;

    // Every class takes the same allowance; the class factor widens only the tolerance.
    const double es = ButtressAllowance(T);
    ui::writeText(Text2, defaultNumberText(es));
    if (externalClassIs(0)) ui::writeText(t5, defaultNumberText(bsLowerDeviation(es, T, BsClass::Close)));
    if (externalClassIs(1)) ui::writeText(t5, defaultNumberText(bsLowerDeviation(es, T, BsClass::Medium)));
    if (externalClassIs(2)) ui::writeText(t5, defaultNumberText(bsLowerDeviation(es, T, BsClass::Free)));
    ui::writeText(t7, Text2->str());
    ui::writeText(t17, wireMeasures ? Text2->str() : std::string());
    ui::writeText(t8, t5->str());
    ui::writeText(t18, wireMeasures ? t5->str() : std::string());

    ui::formatOwnText({Text2, t16, t17, t18, t5, t7, t8}, "0.000");
}

void Form38::computeInternalThread() {
    const double n = ui::requireSize(Text4);
    const double D = ui::requireSize(Text3);
    const std::optional<float> medium = bsButtressTolerance(D, n);
    const ButtressInternalSizes sizes = britishButtressInternalSizes(D, n);
    requireThreadCore(sizes.minor);
    ui::writeText(Text5, defaultNumberText(sizes.major));
    writeInternalSizes(sizes);

    // No tolerance: the diameters stand, the tolerance boxes are emptied, then the message.
    if (!medium) {
        ui::formatOwnText(Text5, "0.000");
        ui::emptyAndStop({Text8, Text9}, NoThreadDataMessage);
    }
    const float T = *medium;
    if (internalClassIs(0)) ui::writeText(Text8, defaultNumberText(bsClassTolerance(T, BsClass::Close)));
    // The medium class writes the single-precision cell itself (at most 7 digits).
    if (internalClassIs(1)) ui::writeText(Text8, defaultNumberText(T));
    if (internalClassIs(2)) ui::writeText(Text8, defaultNumberText(bsClassTolerance(T, BsClass::Free)));
    ui::writeText(Text9, Text8->str());

    ui::formatOwnText({Text5, Text8, Text9}, "0.000");
}

}  // namespace varnuk
