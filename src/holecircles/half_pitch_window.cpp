#include "holecircles/half_pitch_window.h"

#include <cmath>
#include <numbers>

#include "ui/geometry.h"

namespace varnuk {

using holecircles::BoxPlacement;
using holecircles::CircleDrawing;
using ui::Twips;

namespace {

constexpr Twips Circle8{1350, 990, 5730, 5595};
constexpr Twips Circle12{1350, 960, 5730, 5595};
constexpr Twips Circle16{1320, 1020, 5730, 5595};

// An angle caption near the centre, on the bisector of the angle it names.
void angleLabel(QWidget* frame, const char* name, const QString& caption, const Twips& circle, double from,
                double to, int distance) {
    const double middle = (from + to) / 2 * std::numbers::pi / 180;
    const int cx =
        circle.left + circle.width / 2 + static_cast<int>(std::lround(distance * std::cos(middle)));
    const int cy =
        circle.top + circle.height / 2 - static_cast<int>(std::lround(distance * std::sin(middle)));
    constexpr int Width = 540;
    constexpr int Height = 270;
    auto* label = ui::label(frame, QString::fromLatin1(name), caption,
                            {cx - Width / 2, cy - Height / 2, Width, Height});
    label->setAlignment(Qt::AlignCenter);
    ui::onPaper(label);
}

}  // namespace

Form33::Form33()
    : Window(Name, QStringLiteral("34.孔中心距计算2"), holecircles::WindowWidth, holecircles::WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"),
                           {0, 0, holecircles::WindowWidth, holecircles::WindowHeight});

    // The large hole marks of the eight holes reach past the ends of their lines.
    QWidget* frame8 =
        buildTab({"8只孔", "Frame1(4)", "X15", "Label6", "Command10", "Command9", "Command4"},
                 holecircles::HalfPitch8, {QStringLiteral("Shape5"), Circle8, 495, true}, {.gap = 120});
    angleLabel(frame8, "Label8", QStringLiteral("22.5°"), Circle8, 0, 22.5, 1500);
    angleLabel(frame8, "Label9", QStringLiteral("45°"), Circle8, 22.5, 67.5, 1200);

    QWidget* frame12 = buildTab({"12只孔", "Frame1(0)", "T25", "Label2", "Command1", "Command2", "Command5"},
                                holecircles::HalfPitch12, {QStringLiteral("Shape1"), Circle12, 360, true},
                                // The one narrower box of the window.
                                {.widths = {{"T13", 660}}});
    angleLabel(frame12, "Label10", QStringLiteral("15°"), Circle12, 0, 15, 1800);
    angleLabel(frame12, "Label11", QStringLiteral("30°"), Circle12, 15, 45, 1500);

    buildTab({"16只孔", "Frame1(5)", "A0", "Label7", "Command11", "Command12", "Command3"},
             holecircles::HalfPitch16, {QStringLiteral("Shape6"), Circle16, 300}, {});

    SSTab1->setCurrentIndex(0);
}

QWidget* Form33::buildTab(const holecircles::TabControls& c, const holecircles::HoleCircleLayout& layout,
                          const CircleDrawing& drawing, const BoxPlacement& placement) {
    return holecircles::buildTab(this, SSTab1, c, layout, drawing, placement, nextLabel_);
}

}  // namespace varnuk
