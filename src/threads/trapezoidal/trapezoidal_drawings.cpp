#include "threads/trapezoidal/trapezoidal_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QWidget>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/controls.h"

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

    void paintInk(QPainter& painter) const override { paint(painter, true); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint(painter, false);
    }

  private:
    void paint(QPainter& painter, bool inkOnly) const {
        painter.setRenderHint(QPainter::Antialiasing);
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
};

using Style = Sketch::Style;

}  // namespace

void externalToothSketch(QWidget* frame, const ui::Twips& area) {
    auto* sketch = new Sketch(frame);
    sketch->setObjectName(QStringLiteral("Frame6Sketch"));
    ui::place(sketch, area);
    // Flank, crest, flank, root and the next flank (Line13 to Line17).
    sketch->add(90, 1290, 450, 420, Style::Thick)
        .add(450, 420, 810, 420, Style::Thick)
        .add(810, 420, 1110, 1260, Style::Thick)
        .add(1110, 1260, 1410, 1260, Style::Thick)
        .add(1410, 1260, 1800, 420, Style::Thick);
    // The root level carried left, the height dimension and the root flat's extension lines.
    sketch->add(1170, 1260, 570, 1260, Style::Thin)
        .add(690, 420, 690, 1290, Style::Dimension)
        .add(1110, 1260, 1110, 270, Style::Thin)
        .add(1410, 1260, 1410, 270, Style::Thin);
}

void internalProfilePicture(QWidget* page, const QString& name, const ui::Twips& area) {
    auto* sketch = new Sketch(page);
    sketch->setObjectName(name);
    ui::place(sketch, area);
    // Levels: the nut's outer edge, its root (D4), the screw's crest, the pitch line (D2), the nut's
    // crest (D1) and the axis; two pitches of the 30° profile (flanks 15° off the radial).
    constexpr int Outer = 300, Root = 600, ScrewCrest = 780, Pitch = 1200, Crest = 1800, Axis = 3900;
    constexpr int Flank = 322;  // 1200 × tan 15°
    for (int start : {300, 2300}) {
        sketch->add(start, Root, start + 600, Root, Style::Thick)
            .add(start + 600, Root, start + 600 + Flank, Crest, Style::Thick)
            .add(start + 600 + Flank, Crest, start + 2000 - Flank, Crest, Style::Thick)
            .add(start + 2000 - Flank, Crest, start + 2000, Root, Style::Thick);
    }
    sketch->add(4300, Root, 4900, Root, Style::Thick);
    // The nut's body above the profile, hatched.
    sketch->add(300, Outer, 4900, Outer, Style::Thick)
        .add(300, Outer, 300, Root, Style::Thick)
        .add(4900, Outer, 4900, Root, Style::Thick);
    for (int x = 420; x < 4900; x += 240) sketch->add(x, Root, x + 180, Outer, Style::Thin);
    // The mating screw's crest under the nut's root: the crest clearance ac.
    sketch->add(300, ScrewCrest, 900, ScrewCrest, Style::Dashed)
        .add(2300, ScrewCrest, 2900, ScrewCrest, Style::Dashed);
    sketch->add(2600, Root, 2600, ScrewCrest, Style::Thin).caption(2660, 870, QStringLiteral("ac"));
    // Pitch line and axis.
    sketch->add(150, Pitch, 5100, Pitch, Style::Dashed).add(150, Axis, 5250, Axis, Style::CentreLine);
    // The pitch between two crests.
    sketch->add(1600, Crest, 1600, 2460, Style::Thin)
        .add(3600, Crest, 3600, 2460, Style::Thin)
        .add(1600, 2370, 3600, 2370, Style::Dimension)
        .caption(2520, 2310, QStringLiteral("P"));
    // The three diameters, drawn from the axis (half their size on this scale).
    sketch->add(4900, Root, 5250, Root, Style::Thin)
        .add(4980, Root, 4980, Axis, Style::Dimension)
        .caption(5010, 3000, QStringLiteral("D4"));
    sketch->add(4320, Pitch, 4320, Axis, Style::Dimension).caption(4350, 3300, QStringLiteral("D2"));
    sketch->add(3978, Crest, 3978, Axis, Style::Dimension)
        .add(3978, Crest, 4100, Crest, Style::Thin)
        .caption(3700, 3600, QStringLiteral("D1"));
}

}  // namespace varnuk::trapezoidal_drawings
