#include "threads/trapezoidal/trapezoidal_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QWidget>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/layout.h"

namespace varnuk::trapezoidal_drawings {

namespace {

// A drawing whose profile lines are drawn thick and its other lines thin, as drawings show a
// contour against its dimensions.
class Sketch : public QWidget, public ui::LineArt {
  public:
    enum class Style { Thick, Thin, Dashed, CentreLine, Dimension };
    struct Stroke {
        int x1, y1, x2, y2;
        Style style;
    };
    struct Caption {
        int x, y;
        QString text;
    };

    explicit Sketch(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    Sketch& add(int x1, int y1, int x2, int y2, Style style) {
        strokes_.push_back({x1, y1, x2, y2, style});
        return *this;
    }
    Sketch& caption(int x, int y, const QString& text) {
        captions_.push_back({x, y, text});
        return *this;
    }
    // A section: 45° hatching inside the outline, one direction for the whole part.
    Sketch& section(std::vector<QPoint> outline) {
        sections_.push_back(std::move(outline));
        return *this;
    }

    void paintInk(QPainter& painter) const override { paint(painter, true); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint(painter, false);
    }

  private:
    void paint(QPainter& painter, bool inkOnly) const {
        painter.setRenderHint(QPainter::Antialiasing);
        for (const std::vector<QPoint>& outline : sections_) hatch(painter, outline);
        painter.setFont(font());
        for (const Stroke& s : strokes_) {
            if (inkOnly && s.style == Style::Dimension) continue;
            QPen pen(Qt::black, s.style == Style::Thick ? 2.0 : 1.0);
            if (s.style == Style::Dashed && !inkOnly) pen.setStyle(Qt::DashLine);
            if (s.style == Style::CentreLine && !inkOnly) pen.setStyle(Qt::DashDotLine);
            painter.setPen(pen);
            const QPointF a = point(s.x1, s.y1);
            const QPointF b = point(s.x2, s.y2);
            painter.drawLine(a, b);
            if (s.style == Style::Dimension) {
                arrowHead(painter, a, b);
                arrowHead(painter, b, a);
            }
        }
        painter.setPen(Qt::black);
        for (const Caption& c : captions_) painter.drawText(point(c.x, c.y), c.text);
    }

    static void hatch(QPainter& painter, const std::vector<QPoint>& outline) {
        QPolygonF area;
        for (const QPoint& p : outline) area << point(p.x(), p.y());
        const QRectF bounds = area.boundingRect();
        painter.save();
        QPainterPath clip;
        clip.addPolygon(area);
        painter.setClipPath(clip);
        painter.setPen(QPen(Qt::black, 1.0));
        // Lines x + y = c, rising to the right.
        constexpr double spacing = 12.0;
        for (double c = std::floor((bounds.left() + bounds.top()) / spacing) * spacing;
             c <= bounds.right() + bounds.bottom(); c += spacing) {
            painter.drawLine(QPointF(c - bounds.bottom(), bounds.bottom()),
                             QPointF(c - bounds.top(), bounds.top()));
        }
        painter.restore();
    }
    static QPointF point(int x, int y) {
        return {static_cast<double>(x) / ui::TwipsPerPixel, static_cast<double>(y) / ui::TwipsPerPixel};
    }
    static void arrowHead(QPainter& painter, QPointF tip, QPointF from) {
        const QPointF d = tip - from;
        const double length = std::hypot(d.x(), d.y());
        if (length < 1e-9) return;
        const QPointF u = d / length;
        const QPointF n(-u.y(), u.x());
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - u * 6.0 + n * 2.0);
        head.lineTo(tip - u * 6.0 - n * 2.0);
        head.closeSubpath();
        painter.fillPath(head, Qt::black);
    }

    std::vector<Stroke> strokes_;
    std::vector<Caption> captions_;
    std::vector<std::vector<QPoint>> sections_;
};

using Style = Sketch::Style;

}  // namespace

ToothSketchBoxes externalToothSketch(QWidget* frame, const ui::Twips& area) {
    auto* sketch = new Sketch(frame);
    sketch->setObjectName(QStringLiteral("Frame6Sketch"));
    ui::place(sketch, area);
    // The 30° profile true to its proportions: pitch 2000, crest flat 0.366·P, flanks 15° off the
    // radial over the height h3 = 0.5·P + ac (ac drawn as 0.06·P), so the root flat comes out at
    // 0.366·P − 0.536·ac.
    constexpr int CrestLevel = 780, RootLevel = 1900;
    constexpr int Run = 300;  // (RootLevel − CrestLevel) · tan 15°
    constexpr int CrestFlat = 732, RootFlat = 668;
    constexpr int FirstRoot = 1080;
    constexpr int FlankFoot = FirstRoot + 200;
    constexpr int CrestLeft = FlankFoot + Run, CrestRight = CrestLeft + CrestFlat;
    constexpr int RootLeft = CrestRight + Run, RootRight = RootLeft + RootFlat;
    constexpr int NextCrest = RootRight + Run;
    sketch->add(FirstRoot, RootLevel, FlankFoot, RootLevel, Style::Thick)
        .add(FlankFoot, RootLevel, CrestLeft, CrestLevel, Style::Thick)
        .add(CrestLeft, CrestLevel, CrestRight, CrestLevel, Style::Thick)
        .add(CrestRight, CrestLevel, RootLeft, RootLevel, Style::Thick)
        .add(RootLeft, RootLevel, RootRight, RootLevel, Style::Thick)
        .add(RootRight, RootLevel, NextCrest, CrestLevel, Style::Thick)
        .add(NextCrest, CrestLevel, NextCrest + 400, CrestLevel, Style::Thick);

    // The height h3 from the crest to the root, off the crest and the first root carried left; its
    // box stands left of the line.
    constexpr int HeightLine = 900;
    sketch->add(CrestLeft - 60, CrestLevel, HeightLine - 90, CrestLevel, Style::Thin)
        .add(FirstRoot - 60, RootLevel, HeightLine - 90, RootLevel, Style::Thin)
        .add(HeightLine, CrestLevel, HeightLine, RootLevel, Style::Dimension);

    // The root flat's width, its extension lines rising through the groove to the line above the
    // teeth; its box stands on the line.
    constexpr int WidthLine = 660;
    sketch->add(RootLeft, RootLevel - 60, RootLeft, WidthLine - 90, Style::Thin)
        .add(RootRight, RootLevel - 60, RootRight, WidthLine - 90, Style::Thin)
        .add(RootLeft, WidthLine, RootRight, WidthLine, Style::Dimension);

    using ui::grid::BoxHeight;
    constexpr int heightBoxWidth = 510, widthBoxWidth = 540;
    return {{area.left + HeightLine - 60 - heightBoxWidth,
             area.top + (CrestLevel + RootLevel - BoxHeight) / 2, heightBoxWidth, BoxHeight},
            {area.left + (RootLeft + RootRight - widthBoxWidth) / 2, area.top + WidthLine - 45 - BoxHeight,
             widthBoxWidth, BoxHeight}};
}

void internalProfilePicture(QWidget* page, const QString& name, const ui::Twips& area) {
    auto* sketch = new Sketch(page);
    sketch->setObjectName(name);
    ui::place(sketch, area);
    // Levels: the nut's outer edge, its root (D4), the screw's crest, the pitch line (D2), the nut's
    // crest (D1) and the axis; two pitches of the 30° profile (flanks 15° off the radial).
    constexpr int Outer = 300, Root = 600, ScrewCrest = 840, Pitch = 1200, Crest = 1800, Axis = 3900;
    constexpr int Flank = 322;  // 1200 × tan 15°
    // The nut in section, its band and its teeth one part: hatched as one, in one direction.
    std::vector<QPoint> nut{{300, Outer}, {4900, Outer}, {4900, Root}};
    for (int start : {2300, 300}) {
        nut.insert(nut.end(), {{start + 2000, Root},
                               {start + 2000 - Flank, Crest},
                               {start + 600 + Flank, Crest},
                               {start + 600, Root}});
    }
    nut.push_back({300, Root});
    sketch->section(nut);
    for (int start : {300, 2300}) {
        sketch->add(start, Root, start + 600, Root, Style::Thick)
            .add(start + 600, Root, start + 600 + Flank, Crest, Style::Thick)
            .add(start + 600 + Flank, Crest, start + 2000 - Flank, Crest, Style::Thick)
            .add(start + 2000 - Flank, Crest, start + 2000, Root, Style::Thick);
    }
    sketch->add(4300, Root, 4900, Root, Style::Thick);
    sketch->add(300, Outer, 4900, Outer, Style::Thick)
        .add(300, Outer, 300, Root, Style::Thick)
        .add(4900, Outer, 4900, Root, Style::Thick);
    // The mating screw's crest under the nut's root, and the crest clearance ac between them.
    sketch->add(300, ScrewCrest, 900, ScrewCrest, Style::Dashed)
        .add(2300, ScrewCrest, 2900, ScrewCrest, Style::Dashed);
    sketch->add(2600, Root, 2600, ScrewCrest, Style::Dimension).caption(2660, 790, QStringLiteral("ac"));
    // Pitch line and axis, chain lines through the section.
    sketch->add(150, Pitch, 5100, Pitch, Style::CentreLine).add(150, Axis, 5250, Axis, Style::CentreLine);
    // The pitch between two crests.
    sketch->add(1600, Crest + 60, 1600, 2460, Style::Thin)
        .add(3600, Crest + 60, 3600, 2460, Style::Thin)
        .add(1600, 2370, 3600, 2370, Style::Dimension)
        .caption(2520, 2310, QStringLiteral("P"));
    // The three diameters, drawn from the axis (half their size on this scale), each letter just
    // right of its own line.
    sketch->add(3978, Crest, 3978, Axis, Style::Dimension)
        .add(3978, Crest, 4100, Crest, Style::Thin)
        .caption(4020, 3000, QStringLiteral("D1"));
    sketch->add(4400, Pitch, 4400, Axis, Style::Dimension).caption(4440, 3300, QStringLiteral("D2"));
    sketch->add(4900, Root, 5250, Root, Style::Thin)
        .add(5040, Root, 5040, Axis, Style::Dimension)
        .caption(5080, 3600, QStringLiteral("D4"));
}

}  // namespace varnuk::trapezoidal_drawings
