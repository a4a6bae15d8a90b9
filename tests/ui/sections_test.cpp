// Sections of parts: one part's rectangles hatch and outline as one area, its bores stay open with
// their walls drawn, and hatching inside a circle stays inside it and its clip.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "ui/controls.h"
#include "ui/sections.h"

namespace varnuk::ui {
namespace {

// The drawing's pixels: 1 pixel is 15 twips.
class Sections : public ::testing::Test {
  protected:
    Sections() : window_(std::make_unique<QWidget>()) {
        window_->resize(400, 300);
        drawing_ = drawing(window_.get(), QStringLiteral("Drawing1"), {0, 0, 6000, 4500});
    }
    QImage render() const {
        QImage image(drawing_->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        drawing_->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // The share of the pixels from (x, y0) to (x, y1) (pixels) that carry ink.
    static double inkedUpright(const QImage& image, int x, int y0, int y1) {
        int inked = 0;
        for (int y = y0; y <= y1; ++y) inked += qAlpha(image.pixel(x, y)) > 96;
        return static_cast<double>(inked) / (y1 - y0 + 1);
    }
    static int inkIn(const QImage& image, const QRect& area) {
        int inked = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) inked += qAlpha(image.pixel(x, y)) > 96;
        }
        return inked;
    }
    std::unique_ptr<QWidget> window_;
    Drawing* drawing_ = nullptr;
};

TEST_F(Sections, OnePartsRectanglesMeetWithoutALineAndItsBoreStaysOpen) {
    // A flange (x 20–40 px, y 20–120) and a body (x 40–160, y 40–100), bored through (y 60–80).
    section(drawing_, {{300, 300, 300, 1500}, {600, 600, 1800, 900}}, {{300, 900, 2100, 300}});
    const QImage image = render();
    // The flange's face above the body is outline; where flange and body meet there is none, only
    // the hatching crossing.
    EXPECT_GT(inkedUpright(image, 40, 22, 38), 0.9);
    EXPECT_LT(inkedUpright(image, 40, 42, 58), 0.5);
    // The bore: no ink inside it, its walls drawn along it.
    EXPECT_EQ(inkIn(image, QRect(22, 62, 136, 16)), 0);
    int wall = 0;
    for (int x = 22; x < 158; ++x) wall += qAlpha(image.pixel(x, 60)) > 96;
    EXPECT_GT(wall, 130);
    // The material is hatched.
    EXPECT_GT(inkIn(image, QRect(42, 42, 116, 16)), 40);
}

TEST_F(Sections, HatchingInACircleStaysInsideItAndItsClip) {
    // A disc about (100, 100) px of radius 60, hatched right of x = 120 only.
    const Twips clip{1800, 0, 4200, 4500};
    hatchCircle(drawing_, 1500, 1500, 900, HatchDirection::Rising, 150, &clip);
    const QImage image = render();
    EXPECT_EQ(inkIn(image, QRect(0, 0, 118, 300)), 0);
    EXPECT_EQ(inkIn(image, QRect(163, 0, 200, 300)), 0);
    EXPECT_GT(inkIn(image, QRect(122, 60, 36, 80)), 30);
}

TEST_F(Sections, AKnockedOutAreaKeepsNoLine) {
    drawing_->line(0, 1500, 6000, 1500).knockOut({1500, 1350, 600, 300});
    const QImage image = render();
    EXPECT_EQ(inkIn(image, QRect(101, 91, 38, 18)), 0);
    EXPECT_GT(inkIn(image, QRect(10, 95, 80, 10)), 60);
}

}  // namespace
}  // namespace varnuk::ui
