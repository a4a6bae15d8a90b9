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

const ButtressWindowPlan AmericanPlan{
    Form37::Name,
    "37.美制锯齿形螺纹(BUTT)",
    "美制锯齿形螺纹外螺纹参数",
    "美制锯齿形螺纹内螺纹参数",
    "输入螺纹尺寸(承载牙侧角7°.非承载牙侧角45°)",
    "外螺纹参数(美制锯齿形螺纹)(单位mm)",
    "输入尺寸(承载牙侧角7°.非承载牙侧角45°)",
    "内螺纹参数(单位mm)",
    true,
    {{"Op2A", "2A"}, {"Op3A", "3A"}},
    1,
    {{"Op2B", "2B"}, {"Op3B", "3B"}},
    0,
    buttress::AmericanButtressProfile,
};

}  // namespace

Form37::Form37() : ButtressThreadWindow(AmericanPlan) {}

void Form37::showBestWire(double n) {
    ui::writeText(Text16, defaultNumberText(inchButtressBestWire(n)));
}

// Lengths in inches, shown in mm; the deviations are magnitudes behind the "-" labels.
void Form37::computeExternalThread() {
    // The inputs, the pitch and its tolerance come before the first write: no number, or a diameter or
    // number of threads per inch of 0 or less, leaves every result as it was.
    const double D = ui::requireSize(t1);
    const double p = inchPitch(ui::requireSize(t2));
    const double G = ui::requireNumber(txtd01);
    // A wire that cannot stand on both flanks over the crest gives no M, nor limits of M, and no
    // message: the note under M names the wires that measure.
    const bool wireMeasures = wireCanMeasure(varnuk::AmericanButtressProfile, inchesToMm(p), G);
    const std::optional<double> T2 = buttressPitchTolerance(D, p);
    const ButtressExternalSizes sizes = americanButtressExternalSizes(D, p);
    requireThreadCore(sizes.minor);

    showWireNote(varnuk::AmericanButtressProfile, inchesToMm(p), G);
    ui::writeText(t3, defaultNumberText(sizes.major));
    writeExternalSizes(sizes);

    const double E = strictNumber(t6->str());
    ui::writeText(t16, wireMeasures ? defaultNumberText(americanButtressOverWire(E, G, p)) : std::string());

    // Both classes take the allowance of the class-2 tolerance; class 3 narrows only the tolerance.
    // A diameter outside the bands has no tolerance: the deviation boxes are emptied.
    if (!T2) {
        ui::writeText(Text2, "");
        ui::writeText(t5, "");
    }
    std::optional<AmericanClass> cls;
    if (T2 && externalClassIs(0)) cls = AmericanClass::Two;
    if (T2 && externalClassIs(1)) cls = AmericanClass::Three;
    if (cls) {
        ui::writeText(Text2, defaultNumberText(americanButtressAllowance(*T2)));
        ui::writeText(
            t5, defaultNumberText(americanButtressLowerDeviation(strictNumber(Text2->str()), *T2, *cls)));
    }
    ui::writeText(t7, Text2->str());
    ui::writeText(t17, wireMeasures ? Text2->str() : std::string());
    ui::writeText(t8, t5->str());
    ui::writeText(t18, wireMeasures ? t5->str() : std::string());

    ui::formatOwnText({Text2, t16, t17, t18, t5, t7, t8}, "0.000");
}

void Form37::computeInternalThread() {
    const double p = inchPitch(ui::requireSize(Text4));
    const double D = ui::requireSize(Text3);
    const std::optional<double> T2 = buttressPitchTolerance(D, p);
    const ButtressInternalSizes sizes = americanButtressInternalSizes(D, p);
    requireThreadCore(sizes.minor);
    ui::writeText(Text5, defaultNumberText(sizes.major));
    writeInternalSizes(sizes);

    // The tolerance in mm.
    std::optional<double> T;
    if (T2 && internalClassIs(0)) T = americanButtressInternalTolerance(*T2, AmericanClass::Two);
    if (T2 && internalClassIs(1)) T = americanButtressInternalTolerance(*T2, AmericanClass::Three);
    ui::formatOwnText(Text5, "0.000");
    if (T) {
        ui::writeNumber(Text8, *T, "0.000");
        ui::writeNumber(Text9, *T, "0.000");
    } else {
        // A diameter outside the bands has no tolerance: no earlier thread's value stays.
        ui::writeText(Text8, "");
        ui::writeText(Text9, "");
    }
}

}  // namespace varnuk
