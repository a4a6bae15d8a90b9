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

const ButtressWindowPlan MetricPlan{
    Form35::Name,
    "35.米制锯齿形螺纹(B)",
    "外螺纹参数",
    "内螺纹参数",
    "输入螺纹尺寸(承载牙侧角3°.非承载牙侧角30°)",
    "外螺纹参数(米制锯齿形螺纹)",
    "输入尺寸(承载牙侧角3°.非承载牙侧角30°)",
    "内螺纹参数",
    false,
    {{"Op7c", "7c"}, {"Op8c", "8c"}, {"Op9c", "9c"}},
    1,
    {{"Op7A", "7A"}, {"Op8A", "8A"}, {"Op9A", "9A"}},
    2,
    buttress::MetricButtressProfile,
};

// A number written as its default text, or the box emptied where there is none: a pitch or key the
// tables do not hold never leaves an earlier thread's value standing as this thread's.
void writeOrEmpty(ui::TextBox* box, std::optional<double> value) {
    ui::writeText(box, value ? defaultNumberText(*value) : std::string());
}

}  // namespace

Form35::Form35() : ButtressThreadWindow(MetricPlan) {}

void Form35::showBestWire(double pitch) {
    ui::writeText(Text16, defaultNumberText(metricButtressBestWire(pitch)));
}

void Form35::computeExternalThread() {
    // Every input is read before the first write: a box that holds no number, or a size of 0 or less,
    // leaves every result as it was, the copy of the diameter in t3 among them.
    const double P = ui::requireSize(t2);
    const double d = ui::requireSize(t1);
    const double w = ui::requireNumber(txtd01);
    const ButtressExternalSizes sizes = metricButtressExternalSizes(d, P);
    requireThreadCore(sizes.minor);
    // A wire that cannot stand on both flanks over the crest gives no M, nor limits of M, and no
    // message: the note under M names the wires that measure.
    const bool wireMeasures = wireCanMeasure(varnuk::MetricButtressProfile, P, w);

    showWireNote(varnuk::MetricButtressProfile, P, w);
    const std::optional<MetricButtressPitchValues> byPitch = metricButtressPitchValues(P);
    writeOrEmpty(t5, byPitch ? std::optional(byPitch->minusTd) : std::nullopt);
    writeOrEmpty(t7, byPitch ? std::optional(byPitch->es) : std::nullopt);
    ui::writeText(t3, t1->str());

    writeExternalSizes(sizes);

    const double d2 = strictNumber(t6->str());
    ui::writeText(t16, wireMeasures ? defaultNumberText(metricButtressOverWire(d2, w, P)) : std::string());

    ExternalClass cls = ExternalClass::c8;
    if (externalClassIs(0)) cls = ExternalClass::c7;
    if (externalClassIs(1)) cls = ExternalClass::c8;
    if (externalClassIs(2)) cls = ExternalClass::c9;
    const std::optional<ExternalTolerances> tolerances = metricButtressExternalTolerances(cls, d, P);
    // Every key of the class table has one of the fifteen pitches, so t7 holds this run's es here.
    std::optional<ButtressLowerDeviations> lower;
    if (tolerances) lower = metricButtressLowerDeviations(strictNumber(t7->str()), *tolerances);
    writeOrEmpty(t8, lower ? std::optional(lower->pitchDiameter) : std::nullopt);
    writeOrEmpty(t34, lower ? std::optional(lower->minor) : std::nullopt);
    ui::writeText(t17, wireMeasures ? t7->str() : std::string());
    ui::writeText(t18, wireMeasures ? t8->str() : std::string());

    ui::formatOwnText({t16, t17, t18, t34, t5, t7, t8}, "0.000");
}

void Form35::computeInternalThread() {
    // Both inputs are read before the diameter is copied into Text5.
    const double D = ui::requireSize(Text3);
    const double P = ui::requireSize(Text4);
    const ButtressInternalSizes sizes = metricButtressInternalSizes(D, P);
    requireThreadCore(sizes.minor);
    ui::writeText(Text5, Text3->str());
    writeInternalSizes(sizes);

    const std::optional<MetricButtressPitchValues> byPitch = metricButtressPitchValues(P);
    writeOrEmpty(Text8, byPitch ? std::optional(byPitch->td1) : std::nullopt);
    writeOrEmpty(Text9, byPitch ? std::optional(byPitch->ei) : std::nullopt);

    InternalClass cls = InternalClass::A9;
    if (internalClassIs(0)) cls = InternalClass::A7;
    if (internalClassIs(1)) cls = InternalClass::A8;
    if (internalClassIs(2)) cls = InternalClass::A9;
    const std::optional<double> td2 = metricButtressInternalPitchTolerance(cls, D, P);
    // Every key of the class table has one of the fifteen pitches, so Text9 holds this run's EI here.
    writeOrEmpty(Text2,
                 td2 ? std::optional(metricButtressPitchUpperDeviation(strictNumber(Text9->str()), *td2))
                     : std::nullopt);

    ui::formatOwnText({Text2, Text8, Text9}, "0.000");
}

}  // namespace varnuk
