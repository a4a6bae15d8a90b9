#include "calculators/three_wire_example_window.h"

#include <QFont>
#include <QPalette>

#include "common/numbers.h"
#include "threads/shared/three_wire.h"

namespace varnuk {

using ui::Twips;

namespace {

constexpr int PageWidth = 12705;
constexpr int PageHeight = 9450;

// The example: a four-start thread with a 40° profile, measured over 1.732 mm wires.
constexpr double Pitch = 3.141593;
constexpr double Starts = 4;
constexpr double PitchDiameter = 14.5;
constexpr double ProfileAngle = 40;
constexpr double Wire = 1.732;
// The π of the large-lead-angle steps, used for every value of the page.
constexpr double Pi = 3.1415926;

constexpr int TextLeft = 480;
constexpr int IndentedLeft = 900;
constexpr int LineHeight = 285;
constexpr int LinePitch = 300;

QString value(double v, const char* pattern) {
    return QString::fromStdString(formatNumber(v, pattern));
}

// Lines of text laid out top to bottom; headings stand at the margin, formulas indented below them.
class PageText {
  public:
    PageText(QWidget* page, int top) : page_(page), top_(top) {}

    void heading(const QString& text, const QString& name = {}) { add(text, TextLeft, name); }
    void line(const QString& text, const QString& name = {}) { add(text, IndentedLeft, name); }
    void gap() { top_ += LinePitch / 3; }

  private:
    void add(const QString& text, int left, const QString& name) {
        ui::label(page_, name, text, {left, top_, PageWidth - left - TextLeft, LineHeight});
        top_ += LinePitch;
    }

    QWidget* page_;
    int top_;
};

// Three wires over a thread section, with the dimensions the page names: P, w and M.
void drawMeasurementSketch(ui::Drawing* d, int left, int top) {
    // Profile of the sketch in twips: pitch, crest flat, flank run and root flat; a groove of depth
    // 500 with 20° flanks; wires of radius 280 sit in the grooves and stand 138 above the crests.
    constexpr int p = 900;
    constexpr int crestFlat = 200;
    constexpr int flankRun = 182;
    constexpr int rootFlat = 336;
    constexpr int depth = 500;
    constexpr int r = 280;
    constexpr int centreBelowCrest = 142;
    constexpr int diameter = 1600;
    const int x0 = left + 300;
    const int upperCrest = top + 600;
    const int lowerCrest = upperCrest + diameter;
    const int end = x0 + 3 * p + crestFlat;

    // `grooves` grooves from x, each a crest flat, a flank, a root flat and a flank; `inward` is +1 for
    // the upper edge (grooves go down) and −1 for the lower edge.
    const auto profile = [&](int x, int crest, int inward, int grooves) {
        const int root = crest + inward * depth;
        for (int k = 0; k < grooves; ++k) {
            const int a = x + k * p;
            d->line(a, crest, a + crestFlat, crest);
            d->line(a + crestFlat, crest, a + crestFlat + flankRun, root);
            d->line(a + crestFlat + flankRun, root, a + crestFlat + flankRun + rootFlat, root);
            d->line(a + crestFlat + flankRun + rootFlat, root, a + p, crest);
        }
        d->line(x + grooves * p, crest, end, crest);
    };
    profile(x0, upperCrest, 1, 3);
    // The lower grooves lie half a pitch on.
    d->line(x0, lowerCrest, x0 + p / 2, lowerCrest);
    profile(x0 + p / 2, lowerCrest, -1, 2);
    d->line(x0, upperCrest, x0, lowerCrest);
    d->line(end, upperCrest, end, lowerCrest);
    d->dashedLine(x0 - 240, (upperCrest + lowerCrest) / 2, end + 240, (upperCrest + lowerCrest) / 2);

    // Two wires in neighbouring upper grooves, one in the lower groove between them.
    const int groove0 = x0 + (crestFlat + p) / 2;
    const int upperCentre = upperCrest + centreBelowCrest;
    const int lowerCentre = lowerCrest - centreBelowCrest;
    const auto wire = [&](int cx, int cy) { d->ellipse({cx - r, cy - r, 2 * r, 2 * r}); };
    wire(groove0, upperCentre);
    wire(groove0 + p, upperCentre);
    wire(groove0 + p / 2, lowerCentre);

    // P between the upper wires.
    const int pLine = upperCentre - r - 240;
    d->line(groove0, upperCentre - r - 60, groove0, pLine - 60);
    d->line(groove0 + p, upperCentre - r - 60, groove0 + p, pLine - 60);
    d->dimension(groove0, pLine, groove0 + p, pLine);
    d->text(groove0 + p / 2 - 45, pLine - 60, QStringLiteral("P"));

    // M over the wires, at the right of the section.
    const int mLine = end + 600;
    const int wireTop = upperCentre - r;
    const int wireBottom = lowerCentre + r;
    d->line(groove0 + p, wireTop, mLine + 120, wireTop);
    d->line(groove0 + p / 2, wireBottom, mLine + 120, wireBottom);
    d->dimension(mLine, wireTop, mLine, wireBottom);
    d->text(mLine + 90, (wireTop + wireBottom) / 2 + 60, QStringLiteral("M"));

    // w: a leader to the lower wire.
    d->arrow(groove0 - 700, lowerCentre + 700, groove0 + p / 2 - 200, lowerCentre + 200);
    d->text(groove0 - 880, lowerCentre + 800, QStringLiteral("w"));
}

}  // namespace

Form41::Form41() : Window(Name, QStringLiteral("41.多头螺纹三针测量计算举例"), PageWidth, PageHeight) {
    Picture1 = ui::drawing(this, QStringLiteral("Picture1"), {0, 0, PageWidth, PageHeight});
    ui::onPaper(Picture1);

    const double halfAngle = halfAngleRadiansDividedFirst(ProfileAngle, Pi);
    const LargeLeadAngleSteps s = largeLeadAngleSteps({PitchDiameter, Pitch, Starts, Wire, halfAngle, Pi});
    const double lead = leadAngle(Pitch, Starts, PitchDiameter, Pi);
    const double bestWire = bestWireDiameter(Pitch, ProfileAngle, Pi);
    const double simpleM = threeWireM(PitchDiameter, Wire, Pitch, ProfileAngle, Pi);
    const QString m = value(s.m, "0.000");

    auto* title = ui::label(Picture1, QString(), QStringLiteral("多头螺纹三针测量M值计算举例"),
                            {TextLeft, 300, PageWidth - 2 * TextLeft, 480});
    QFont titleFont = title->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    Picture1->line(TextLeft, 900, PageWidth - TextLeft, 900);

    PageText t(Picture1, 1020);
    t.heading(QStringLiteral("已知条件"));
    t.line(QStringLiteral("螺距 P = %1 mm，线数 n = %2，导程 L = nP = %3 mm")
               .arg(defaultNumberText(Pitch).c_str(), defaultNumberText(Starts).c_str(),
                    value(s.lead, "0.000000")));
    t.line(QStringLiteral("中径 d2 = %1 mm，牙形角 α = %2°，半角 β = α / 2，π 取 %3")
               .arg(defaultNumberText(PitchDiameter).c_str(), defaultNumberText(ProfileAngle).c_str(),
                    defaultNumberText(Pi).c_str()));
    t.gap();
    t.heading(QStringLiteral("一、螺纹升角"));
    t.line(QStringLiteral("ψ = arctan(L / (π d2)) = %1°，大于3°，M值按大螺旋角方法计算")
               .arg(value(lead, "0.000")),
           QStringLiteral("lblLeadAngle"));
    t.gap();
    t.heading(QStringLiteral("二、理论三针"));
    t.line(QStringLiteral("d0 = P / (2 cos β) = %1 mm，选用三针 w = %2 mm（实际三针≥理论三针）")
               .arg(value(bestWire, "0.000"), defaultNumberText(Wire).c_str()),
           QStringLiteral("lblWire"));
    t.gap();
    t.heading(QStringLiteral("三、第一次近似（轴向截面）"));
    t.line(QStringLiteral("β = %1，cos β = %2，sin β = %3，tan β = %4")
               .arg(value(s.halfAngle, "0.000000"), value(s.cosine, "0.000000"), value(s.sine, "0.000000"),
                    value(s.tangent, "0.000000")));
    t.line(QStringLiteral("u1 = 0.5 × [(d2 / cos β − P / (2 sin β)) + w / tan β] = %1")
               .arg(value(s.u1, "0.000")),
           QStringLiteral("lblU1"));
    t.gap();
    t.heading(QStringLiteral("四、第二次近似（修正接触点）"));
    t.line(QStringLiteral("R1 = √(4π²u1² + L²) = %1").arg(value(s.r1, "0.000")));
    t.line(QStringLiteral("x1 = u1 cos β + π w u1 sin β / R1 = %1，y1 = −L w / (2 R1) = %2")
               .arg(value(s.x1, "0.000"), value(s.y1, "0.000")));
    t.line(QStringLiteral("C′ = (π / L) × [(P / 2 − d2 tan β) − 2π w u1 cos β / R1] = %1")
               .arg(value(s.cPrime, "0.00000")));
    t.line(QStringLiteral("C1 = −y1 / x1 − 2π u1 sin β / L = %1").arg(value(s.c1, "0.00000")));
    t.line(QStringLiteral("ΔC = C′ − C1 = %1，Δu = −L ΔC / (2π sin β) = %2")
               .arg(value(s.deltaC, "0.00000"), value(s.deltaU, "0.000")));
    t.line(QStringLiteral("u2 = u1 + Δu = %1").arg(value(s.u2, "0.000")), QStringLiteral("lblU2"));
    t.gap();
    t.heading(QStringLiteral("五、第三次近似（钢针中心位置）"));
    t.line(QStringLiteral("R2 = √(4π²u2² + L²) = %1").arg(value(s.r2, "0.000")));
    t.line(QStringLiteral("x2 = u2 cos β + π w u2 sin β / R2 = %1，y2 = −L w / (2 R2) = %2")
               .arg(value(s.x2, "0.000"), value(s.y2, "0.000")));
    t.gap();
    t.heading(QStringLiteral("六、M值"));
    t.line(QStringLiteral("M = 2 √(x2² + y2²) + w = %1 mm").arg(m), QStringLiteral("lblM"));
    t.gap();
    // The simple formula, for comparison: the difference of the two values as the page shows them.
    const QString simple = value(simpleM, "0.000");
    const double shortfall = strictNumber(m.toStdString()) - strictNumber(simple.toStdString());
    t.heading(
        QStringLiteral(
            "注：按普通公式 M = d2 + w (1 + 1 / sin β) − (P / 2) cot β 得 %1 mm，比上面的结果小 %2 mm；")
            .arg(simple, value(shortfall, "0.000")));
    t.line(QStringLiteral("螺旋升角≥3°时，请在“多线大螺旋角螺纹”页计算。"));

    drawMeasurementSketch(Picture1, 7800, 1000);
}

}  // namespace varnuk
