#include "threads/unified/unified_internal_thread.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "common/checked.h"
#include "common/numbers.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/three_wire.h"

namespace varnuk::unified {

namespace {

constexpr double mm = MillimetresPerInch;

// The tab's writes in order; each returns the number its box gives back.
class Writes {
  public:
    double number(const char* box, double value) { return text(box, defaultNumberText(value)); }
    double formatted(const char* box, double value, const char* pattern) {
        return text(box, formatNumber(value, pattern));
    }
    double text(const char* box, const std::string& text) {
        list_.push_back({box, text});
        return text.empty() ? 0 : strictNumber(text);
    }
    void empty(std::initializer_list<const char*> boxes) {
        for (const char* box : boxes) list_.push_back({box, ""});
    }
    // Every write of the box made empty: a value copied before the write that it goes with was known.
    void blank(const char* box) {
        for (BoxText& write : list_) {
            if (std::string_view(write.box) == box) write.text.clear();
        }
    }
    std::vector<BoxText> take() { return std::move(list_); }

  private:
    std::vector<BoxText> list_;
};

double rounded(double x, const char* pattern) {
    return strictNumber(formatNumber(x, pattern));
}

// The minor diameter and the tolerance shown with three decimals from 0.138 inch (#6) up.
const char* minorPattern(double D) {
    return D >= 0.138 ? "0.000" : "0.0000";
}

// The candidates of TD1 that every class with the middle-value rule shares: 0.394·p and the formula
// 0.05·p^(2/3) + 0.03·p/D − 0.002.
double firstCandidate(double p) {
    return rounded(0.394 * p, "0.00000000");
}
double secondCandidate(double p, double D) {
    const double p23 = exponential(logarithm(power(p, 2)) / 3);
    return rounded(0.05 * p23 + divide(0.03 * p, D) - 0.002, "0.0000");
}

// k from the minimum minor diameter as ASME B1.1 works it and the tolerance TD1, four decimals.
double maximumMinor(double D, double p, double TD1) {
    return rounded(rounded(D, "0.0000") - rounded(1.08253175 * p, "0.00000000") + TD1, "0.0000");
}

// The thread's values the gauge statements read back.
struct Limits {
    double w16 = 0, w17 = 0, w19 = 0, k = 0, Text8 = 0, w23 = 0;
};

// The minor-diameter row and the plain gauges that gauge it.
constexpr const char* MinorRowBoxes[] = {"k",      "Text8",   "Text6",  "w23",
                                         "Text18", "Text140", "Text19", "Text21"};

class InternalThread {
  public:
    InternalThread(const InternalThreadInput& input, float pitch, const InternalGaugeTolerances& tolerances)
        : in_(input),
          p_(static_cast<double>(pitch)),
          P_(divide(mm, input.n)),
          tol_(tolerances),
          gauges_(plugGaugesComplete(tolerances, input.standard)),
          plugWires_(P_, input.w) {}

    InternalThreadWrites run(double Td2) {
        const double D = in_.D;
        out_.number("Text1", D);
        out_.number("w15", D * mm);
        if (gauges_) {
            A10_ = out_.number("A10", *tol_.TPL);
            out_.text("A12", defaultNumberText(*tol_.TPL));
            A4_ = out_.number("A4", *tol_.diameter);
            A1_ = out_.number("A1", A4_ + mm * D);
        }
        lim_.w17 = out_.formatted("w17", D - rounded(0.64951905 * p_, "0.000000"), "0.0000");
        if (gauges_) {
            out_.text("A13", defaultNumberText(A4_));
            out_.text("Text7", defaultNumberText(A10_));
        }
        lim_.Text8 = out_.formatted("Text8", D - 1.0825 * p_, minorPattern(D));
        out_.number("Text6", mm * lim_.Text8);
        switch (in_.unifiedClass) {
            case UnifiedClass::B1:
                classOneB(Td2);
                break;
            case UnifiedClass::B3:
                classThreeB(Td2);
                break;
            default:
                classTwoB(Td2);
                break;
        }
        if (!gauges_) {
            for (const char* box : PlugGaugeBoxes) out_.text(box, "");
        }
        // 0.25p − 0.4p² turns negative above p = 0.625 in (fewer than 1.6 threads per inch): a tolerance
        // below 0 puts the largest minor diameter under the smallest. Such limits are no pair, and no
        // plain gauge can be made for them.
        const bool minorLimits = !(lim_.w23 < 0 || lim_.k < lim_.Text8);
        if (!minorLimits) {
            for (const char* box : MinorRowBoxes) out_.blank(box);
        }
        // The NOT GO plug's M tolerance was copied before its crest was known; it goes with its M.
        if (gauges_ && !notGoMeasured_) out_.blank("Text7");
        tapping();
        const bool plainGaugesMissing = gauges_ && in_.standard == GaugeStandard::AsmeB1_2 && !minorLimits;
        return {out_.take(), gauges_ ? plugWires_.note() : std::string(), plainGaugesMissing};
    }

  private:
    double pitchMaximum(double factor, double Td2) {
        return out_.formatted("w16", lim_.w17 + factor * Td2, "0.0000");
    }
    void pitchRows() {
        out_.number("w18", mm * lim_.w17);
        lim_.w19 = out_.number("w19", (lim_.w16 - lim_.w17) * mm);
    }

    void classOneB(double Td2) {
        lim_.w16 = pitchMaximum(1.95, Td2);
        goPitch();
        lim_.w19 = out_.number("w19", (lim_.w16 - lim_.w17) * mm);
        notGoMajor(1.732);
        const double added = 0.25 * p_ - 0.4 * power(p_, 2);
        lim_.w23 = out_.number("w23", added * mm);
        out_.number("w18", mm * lim_.w17);
        lim_.k =
            out_.formatted("k", in_.D - 1.0825 * p_ + 0.25 * p_ - 0.4 * power(p_, 2), minorPattern(in_.D));
        standards();
    }

    void classTwoB(double Td2) {
        const double D = in_.D;
        lim_.w16 = pitchMaximum(1.3, Td2);
        pitchRows();
        double TD1 = 0;
        if (D <= 0.25) {
            TD1 = middleValueRule(firstCandidate(p_), secondCandidate(p_, D),
                                  rounded(0.25 * p_ - 0.4 * power(p_, 2), "0.00000000"));
            lim_.k = out_.formatted("k", maximumMinor(D, p_, TD1), "0.0000");
        } else {
            lim_.k = out_.number("k", rounded(D, "0.0000") - rounded(1.08253175 * p_, "0.00000000") +
                                          rounded(0.25 * p_, "0.00000000") -
                                          rounded(0.4 * power(p_, 2), "0.00000000"));
        }
        lim_.k = out_.formatted("k", lim_.k, minorPattern(D));
        // The tolerance k adds: TD1 where the middle value decides, else the B1.1 formula.
        lim_.w23 = out_.number("w23", D <= 0.25 ? TD1 * mm : (0.25 * p_ - 0.4 * power(p_, 2)) * mm);
        goPitch();
        if (gauges_) A3_ = out_.number("A3", lim_.w19 + mm * lim_.w17);
        notGoMajor(1.73205);
        standards();
    }

    void classThreeB(double Td2) {
        lim_.w16 = pitchMaximum(0.975, Td2);
        pitchRows();
        const double third = in_.n >= 13 ? rounded(0.23 * p_ - 1.5 * power(p_, 2), "0.00000000")
                                         : rounded(0.12 * p_, "0.00000000");
        const double TD1 = middleValueRule(firstCandidate(p_), secondCandidate(p_, in_.D), third);
        lim_.k = out_.formatted("k", maximumMinor(in_.D, p_, TD1), "0.0000");
        lim_.w23 = out_.number("w23", TD1 * mm);
        notGoMajor(1.732);
        goPitch();
        standards();
    }

    // The JB/T form of the GO pitch diameter, D2 + 2·TPL, which ASME B1.2 overwrites.
    void goPitch() {
        if (gauges_) A7_ = out_.number("A7", 2 * A10_ + mm * lim_.w17);
    }
    void notGoMajor(double c) {
        if (gauges_) A5_ = out_.number("A5", lim_.w19 + mm * lim_.w17 + (p_ / 4) * c * mm);
    }
    // Each plug by its own crest, from the diameters its M is worked from, and by its root where the
    // tab shows the plugs' minor diameter.
    void judgeWire(std::optional<double> minor) {
        goMeasured_ = plugWires_.measuresGauge("通规", SixtyDegreeProfile, {A1_, A7_, minor});
        notGoMeasured_ = plugWires_.measuresGauge("止规", SixtyDegreeProfile, {A5_, A3_, minor});
    }
    double overWire(double d2) const { return threeWireM(d2, in_.w, P_, 60, 3.1415); }

    void standards() {
        if (!gauges_) return;
        if (in_.standard == GaugeStandard::JbT10865) {
            jbt();
        } else {
            asme();
        }
    }

    void jbt() {
        const double minor = out_.number("A11", (lim_.w17 - divide(p_, squareRoot(3))) * mm);
        out_.number("A8", minor);
        if (in_.unifiedClass == UnifiedClass::B1) A3_ = out_.number("A3", lim_.w19 + mm * lim_.w17);
        if (in_.unifiedClass == UnifiedClass::B3) A3_ = out_.number("A3", mm * lim_.w16);
        judgeWire(minor);
        const double w32 = goMeasured_ ? out_.number("w32", overWire(A7_)) : out_.text("w32", "");
        const double w33 = notGoMeasured_ ? out_.number("w33", overWire(A3_)) : out_.text("w33", "");
        out_.text("Text10", goMeasured_ ? defaultNumberText(w32 - 2 * A10_) : "");
        out_.text("Text9", notGoMeasured_ ? defaultNumberText(w33 - 2 * A10_) : "");
        out_.text("Text3", goMeasured_ ? defaultNumberText(A10_) : "");
        out_.formatted("Text65", mm * lim_.w17, "0.000");
        out_.formatted("Text67", 1.5 * A10_, "0.000");
        out_.formatted("Text68", A10_, "0.000");
        out_.formatted("Text64", mm * lim_.w17, "0.000");
        out_.formatted("Text58", mm * p_, "0.000");
        out_.formatted("Text63", mm * lim_.w17, "0.000");
        out_.formatted("Text61", lim_.w19, "0.000");
        // The plain gauges are ASME's: a JB/T press shows none of an earlier ASME press.
        out_.empty({"Text18", "Text19", "Text21", "Text140"});
    }

    void asme() {
        // The minor-diameter limits and the worked lines are JB/T's: an ASME press shows none of an
        // earlier JB/T press.
        out_.empty({"A11", "A8", "Text10", "Text9", "Text65", "Text67", "Text68", "Text64", "Text58",
                    "Text63", "Text61"});
        if (in_.unifiedClass != UnifiedClass::B2) A3_ = out_.number("A3", lim_.w19 + mm * lim_.w17);
        A7_ = out_.number("A7", A10_ + mm * lim_.w17);
        judgeWire(std::nullopt);
        out_.text("w32", goMeasured_ ? defaultNumberText(overWire(A7_)) : "");
        out_.text("w33", notGoMeasured_ ? defaultNumberText(overWire(A3_)) : "");
        out_.text("Text3", goMeasured_ ? defaultNumberText(A10_) : "");
        const double T = *tol_.T;
        out_.formatted("Text18", mm * lim_.Text8 + T, "0.000");
        out_.formatted("Text140", T, "0.000");
        out_.formatted("Text19", mm * lim_.k, "0.000");
        out_.formatted("Text21", T, "0.000");
    }

    void tapping() {
        const double D = in_.D;
        out_.number("w29", mm * p_ <= 1 ? (D - p_) * mm : (D - 1.06 * p_) * mm);
        // The drill depth 1.7·D, its 0.7·25.4 taken as the double product 17.779999999999998.
        out_.number("w30", mm * D + 0.7 * mm * D);
        out_.number("w31", (D + 2.5 * p_) * mm);
    }

    InternalThreadInput in_;
    double p_;
    double P_;
    InternalGaugeTolerances tol_;
    bool gauges_;
    Writes out_;
    Limits lim_;
    double A10_ = 0, A4_ = 0, A7_ = 0, A3_ = 0, A1_ = 0, A5_ = 0;
    // The plug frame's wires, and whether they measure the GO and the NOT GO plug.
    FrameWires plugWires_;
    bool goMeasured_ = false, notGoMeasured_ = false;
};

}  // namespace

double middleValueRule(double c1, double c2, double c3) {
    // Units of 0.00001 inch scale all three alike, so the middle one is the same either way.
    const double middle = std::max(std::min(c1, c2), std::min(std::max(c1, c2), c3));
    return rounded(middle, "0.0000");
}

InternalToolData internalToolData(float p) {
    const double pitch = static_cast<double>(p);
    return {0.125 * pitch * mm, 0.63145 * pitch * mm};
}

InternalGaugeTolerances internalGaugeTolerances(double D, double n) {
    return {plainGaugeTolerance(D), gaugeTolerance(InternalThreadGaugePitchToleranceTable, n, D),
            gaugeTolerance(InternalThreadGaugeDiameterToleranceTable, n, D)};
}

bool plugGaugesComplete(const InternalGaugeTolerances& tolerances, GaugeStandard standard) {
    return tolerances.TPL && tolerances.diameter && (standard == GaugeStandard::JbT10865 || tolerances.T);
}

InternalThreadWrites internalThreadWrites(const InternalThreadInput& input, float p) {
    const double LE = engagementLength(input.D, input.n, {AboveSixInches::NineSinglePitches, p});
    const double Td2 = internalPitchDiameterTolerance(input.D, LE, p);
    InternalThread thread(input, p, internalGaugeTolerances(input.D, input.n));
    return thread.run(Td2);
}

}  // namespace varnuk::unified
