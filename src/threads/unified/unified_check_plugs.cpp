#include "threads/unified/unified_check_plugs.h"

#include "common/checked.h"
#include "common/numbers.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/three_wire.h"

namespace varnuk::unified {

namespace {

constexpr double mm = MillimetresPerInch;

std::optional<double> cellValue(std::span<const CheckPlugCell> table, double n, double D) {
    const CheckPlugCell* cell =
        lastMatch(table, [&](const CheckPlugCell& c) { return c.n.matches(n) && c.D.contains(D); });
    if (!cell) return std::nullopt;
    return cell->value;
}

std::string r3(double x) {
    return formatNumber(x, "0.000");
}

}  // namespace

std::optional<float> ringPitchTolerance(double n, double D) {
    const std::optional<double> value = cellValue(RingPitchTolerance, n, D);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> checkPlugMajorTolerance(double n, double D) {
    return cellValue(CheckPlugMajorTolerance, n, D);
}

std::optional<double> checkPlugPitchTolerance(double n, double D) {
    return cellValue(CheckPlugPitchTolerance, n, D);
}

const CheckPlugOffsetRow* checkPlugOffsets(double n) {
    return lastMatch(CheckPlugOffsets, [&](const CheckPlugOffsetRow& row) { return row.n.matches(n); });
}

CheckPlugTolerances checkPlugToleranceTables(double n, double D) {
    CheckPlugTolerances t;
    t.TR = ringPitchTolerance(n, D);
    if (const CheckPlugOffsetRow* row = checkPlugOffsets(n)) {
        t.oG = row->go;
        t.oN = row->notGo;
    }
    t.TM = checkPlugMajorTolerance(n, D);
    t.TC = checkPlugPitchTolerance(n, D);
    return t;
}

CheckPlugResult checkPlugs(const CheckPlugInput& input) {
    const double D = input.D;
    const double n = input.n;
    CheckPlugResult result{};
    result.LE = engagementLength(D, n);
    result.Td2 = unroundedPitchDiameterTolerance(D, result.LE, n);
    const CheckPlugTolerances t = checkPlugToleranceTables(n, D);
    // A check plug worked with a tolerance of 0 would be a wrong gauge.
    result.complete = t.complete();
    if (!result.complete) return result;

    const double TR = static_cast<double>(*t.TR);
    const double oG = *t.oG, oN = *t.oN, TM = *t.TM, TC = *t.TC;
    result.Text32 = r3(TC);
    result.Text31 = r3(TM);
    result.Text39 = r3(TC);

    const double p = divide(1, n);
    const double Td2 = result.Td2;
    const UnifiedClassFactors& factors = classFactors(input.unifiedClass);
    const bool allowance = factors.allowance != 0;
    const double dmax = allowance ? D - factors.allowance * Td2 : D;
    const double d2 = allowance ? (D - p * 0.64952) - factors.allowance * Td2 : D - p * 0.64952;
    const double d2max = static_cast<double>(toSingle(strictNumber(formatNumber(d2, "0.0000"))));
    const double TPD = Td2 * factors.pitchTolerance;
    const double TPDmm = TPD * mm;
    const double TR15 = 1.5 * TR;
    const double base = mm * d2max;
    const double P5 = (p / 5) * mm;
    const double thread = mm * (p / 1.732);

    const double major[6] = {
        (dmax + TM / mm) * mm, ((P5 + (base - TR)) + TC / 2) + TM, ((P5 + (base - TR)) + oG) + TM,
        mm * dmax + TM,        (mm * dmax - TPDmm) + TM,           (mm * dmax - TPDmm) + TM,
    };
    const double pitch[6] = {
        (((base - TR15) - 0.5 * TR) - oG) + TC, ((base - TR15) + 0.5 * TR) + 0.5 * TC,
        ((base - TR15) + 0.5 * TR) + oG,        (((base - TPDmm) - 0.5 * TR) - oN) + TC,
        ((base - TPDmm) + 0.5 * TR) + 0.5 * TC, ((base - TPDmm) + oN) + TC,
    };
    const double goMinor = mm * ((d2max - TR / mm) - p / 1.732);
    const double notGoMinor = mm * ((d2max - TPD) - p / 1.732);
    const double minor[6] = {(base - 2 * TR) - thread, goMinor, goMinor, notGoMinor, notGoMinor, notGoMinor};
    const double P = divide(mm, n);
    // Each plug by its own crest and root: the truncated ones refuse wires that measure the full plug.
    FrameWires wires(P, input.w);
    const char* const codes[6] = {"TT", "TZ", "TS", "ZT", "ZZ", "ZS"};
    bool anyMeasured = false;
    for (int row = 0; row < 6; ++row) {
        const auto i = static_cast<std::size_t>(row);
        CheckPlugRow& out = result.rows[i];
        out.major = r3(major[row]);
        out.pitch = r3(pitch[row]);
        // M from the pitch diameter as its box shows it, and the plug judged by the diameters shown.
        const std::string shownMinor = r3(minor[row]);
        const bool measured =
            wires.measuresGauge(codes[row], SixtyDegreeProfile,
                                {strictNumber(out.major), strictNumber(out.pitch), strictNumber(shownMinor)});
        anyMeasured = anyMeasured || measured;
        out.overWire = measured ? r3(threeWireM(strictNumber(out.pitch), input.w, P, 60, 3.1415)) : "";
        out.minor = shownMinor;
    }
    result.wireNote = wires.note();
    if (!anyMeasured) result.Text39.clear();
    return result;
}

}  // namespace varnuk::unified
