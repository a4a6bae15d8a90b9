// The two hole-circle windows: every coordinate box stands beside its hole with the sign label of
// its table on its left, the X box above the Y box, and nothing on a tab lies on anything else.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "holecircles/axis_start_window.h"
#include "holecircles/half_pitch_window.h"
#include "holecircles/hole_circle_frames.h"
#include "holecircles/hole_circle_layout.h"
#include "test_support.h"
#include "ui/controls.h"
#include "ui/geometry.h"

namespace varnuk {
namespace {

using holecircles::HoleCircleLayout;

// One page of one window. page is the index in the tab control SSTab1 and circle the rectangle
// around the drawn circle, in twips. The controls are compared by position, so their order must be
// the same in every row: label, input, the two shared buttons, then the extra button of Form33.
struct Tab {
    const char* window;
    int page;
    const char* caption;
    const char* frame;
    const HoleCircleLayout* layout;
    ui::Twips circle;
    // The diameter input and the buttons, which stand at one place on every tab of a window.
    std::vector<const char*> controls;
};

// Shared by most pages; the last two of Form33 have rectangles shifted by 30 twips. The sizes 5730
// and 5595 differ, so the figure is tested as an ellipse and not as a circle.
constexpr ui::Twips Circle{1350, 990, 5730, 5595};

const Tab Tabs[] = {
    {"Form28",
     0,
     "3只孔",
     "Frame1(3)",
     &holecircles::AxisStart3,
     Circle,
     {"Label5", "T99", "Command7", "Command8"}},
    {"Form28",
     1,
     "6只孔",
     "Frame1(1)",
     &holecircles::AxisStart6,
     Circle,
     {"Label3", "T1", "Command4", "Command3"}},
    {"Form28",
     2,
     "8只孔",
     "Frame1(4)",
     &holecircles::AxisStart8,
     Circle,
     {"Label6", "X15", "Command10", "Command9"}},
    {"Form28",
     3,
     "12只孔",
     "Frame1(0)",
     &holecircles::AxisStart12,
     Circle,
     {"Label2", "T25", "Command1", "Command2"}},
    {"Form28",
     4,
     "16只孔",
     "Frame1(5)",
     &holecircles::AxisStart16,
     Circle,
     {"Label7", "A0", "Command11", "Command12"}},
    {"Form28",
     5,
     "20只孔",
     "Frame1(6)",
     &holecircles::AxisStart20,
     Circle,
     {"Label4(1)", "B40", "Command14", "Command13"}},
    {"Form28",
     6,
     "24只孔",
     "Frame1(2)",
     &holecircles::AxisStart24,
     Circle,
     {"Label4(0)", "T94", "Command5", "Command6"}},
    {"Form33",
     0,
     "8只孔",
     "Frame1(4)",
     &holecircles::HalfPitch8,
     Circle,
     {"Label6", "X15", "Command10", "Command9", "Command4"}},
    {"Form33",
     1,
     "12只孔",
     "Frame1(0)",
     &holecircles::HalfPitch12,
     {1350, 960, 5730, 5595},
     {"Label2", "T25", "Command1", "Command2", "Command5"}},
    {"Form33",
     2,
     "16只孔",
     "Frame1(5)",
     &holecircles::HalfPitch16,
     {1320, 1020, 5730, 5595},
     {"Label7", "A0", "Command11", "Command12", "Command3"}},
};

class HoleCircleWindowsTest : public ::testing::Test {
  protected:
    // The member services is constructed before this body runs and destroyed after the destructor
    // body, so it exists for as long as the windows are open.
    HoleCircleWindowsTest() {
        ui::openWindow<Form28>();
        ui::openWindow<Form33>();
        test::settle();
    }
    ~HoleCircleWindowsTest() override { test::closeAllWindows(); }

    // Turns the window to the tab's page and lets the layout settle before anything is measured.
    // The page stays current afterwards, so a test of the opening page must not call this first.
    // The result is null if the page has no frame of that name.
    QWidget* frameOf(const Tab& tab) {
        QWidget* window = ui::WindowRegistry::instance().find(QString::fromLatin1(tab.window));
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        tabs->setCurrentIndex(tab.page);
        test::settle();
        return tabs->widget(tab.page)->findChild<QWidget*>(QString::fromLatin1(tab.frame));
    }

    test::RecordingServices services;
};

// The label of the array Label1 that stands just left of the box, on its row.
const ui::Label* signLabelOf(const QWidget* frame, const QWidget* box) {
    for (const ui::Label* label : frame->findChildren<ui::Label*>()) {
        // The opening bracket belongs to the prefix: without it, names such as Label10 would match
        // as well.
        if (!label->objectName().startsWith(QStringLiteral("Label1("))) continue;
        const QRect g = label->geometry();
        // QRect::right() is the last pixel column inside the rectangle, so the edge is one
        // further. A label at x = 100 with width 20 has right() 119 and touches a box at x = 120.
        // Two pixels of play are allowed here and between the rows.
        if (std::abs(g.right() + 1 - box->x()) <= 2 &&
            std::abs(g.center().y() - box->geometry().center().y()) <= 2) {
            return label;
        }
    }
    return nullptr;
}

double distance(const QRect& area, QPointF point) {
    // The distance along an axis is zero while the point lies within the area's span, so a point
    // inside the area gives 0 and a point 3 pixels beside and 4 above it gives 5.
    const double dx = std::max({area.left() - point.x(), 0.0, point.x() - area.right()});
    const double dy = std::max({area.top() - point.y(), 0.0, point.y() - area.bottom()});
    return std::hypot(dx, dy);
}

// No point of the area lies inside the ellipse drawn in `circle`.
bool outsideEllipse(const QRect& area, const ui::Twips& circle) {
    const double cx = (circle.left + circle.width / 2.0) / ui::TwipsPerPixel;
    const double cy = (circle.top + circle.height / 2.0) / ui::TwipsPerPixel;
    const double a = circle.width / 2.0 / ui::TwipsPerPixel;
    const double b = circle.height / 2.0 / ui::TwipsPerPixel;
    // The area's point nearest the centre, scaled so that the ellipse becomes the unit circle.
    const double x = (std::clamp(cx, double(area.left()), double(area.right() + 1)) - cx) / a;
    // Clamping the centre to the area finds the nearest point on each axis separately, so it stays
    // the nearest after the two axes are scaled differently. An area that covers the centre gives
    // 0 for both and counts as inside.
    const double y = (std::clamp(cy, double(area.top()), double(area.bottom() + 1)) - cy) / b;
    return x * x + y * y >= 1;
}

TEST_F(HoleCircleWindowsTest, TabsCarryTheirCaptionsAndTheWindowsOpenOnTheirFirstPages) {
    for (const Tab& tab : Tabs) {
        QWidget* window = ui::WindowRegistry::instance().find(QString::fromLatin1(tab.window));
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        EXPECT_EQ(tabs->tabText(tab.page), QString::fromUtf8(tab.caption)) << tab.window;
    }
    // Read before any page is turned. Form28 opens on index 6, its 24-hole page, and Form33 on
    // index 0.
    EXPECT_EQ(ui::WindowRegistry::instance().find("Form28")->findChild<QTabWidget*>("SSTab1")->currentIndex(),
              6);
    EXPECT_EQ(ui::WindowRegistry::instance().find("Form33")->findChild<QTabWidget*>("SSTab1")->currentIndex(),
              0);
}

TEST_F(HoleCircleWindowsTest, EveryBoxStandsBesideItsHoleWithItsSignLabel) {
    for (const Tab& tab : Tabs) {
        SCOPED_TRACE(std::string(tab.window) + " " + tab.caption);
        QWidget* frame = frameOf(tab);
        ASSERT_NE(frame, nullptr);
        std::map<double, QRect> groups;
        for (const holecircles::CoordinateBox& entry : tab.layout->boxes) {
            SCOPED_TRACE(entry.name);
            const auto boxes = frame->findChildren<ui::TextBox*>(QString::fromLatin1(entry.name));
            // Searching for all matches instead of the first also catches two boxes with the same
            // name in one frame.
            ASSERT_EQ(boxes.size(), 1);
            const ui::TextBox* box = boxes.front();
            const ui::Label* sign = signLabelOf(frame, box);
            ASSERT_NE(sign, nullptr);
            EXPECT_EQ(sign->text(), QString::fromLatin1(entry.label));

            // A new map entry is a null rectangle, and uniting that with another yields the other
            // one. The group so grows to enclose the boxes of a hole and their sign labels.
            groups[entry.hole] |= box->geometry() | sign->geometry();
        }
        // The end of a hole's line marks the hole. A hole's pair is read by the nearest end, so it
        // stands nearer its own end than any other hole's, within a leader's reach, and outside the
        // circle, where no diameter line runs under it.
        auto end = [&](double degrees) {
            // lineEnd works in twips like the circle, while the widget rectangles are in pixels.
            // Dividing by a double keeps the fraction.
            const QPoint at = holecircles::lineEnd(tab.circle, degrees);
            return QPointF(at.x() / double(ui::TwipsPerPixel), at.y() / double(ui::TwipsPerPixel));
        };
        for (const auto& [degrees, group] : groups) {
            SCOPED_TRACE(degrees);
            const double own = distance(group, end(degrees));
            EXPECT_LT(own, 40);
            for (const auto& other : groups) {
                if (other.first != degrees) {
                    // The five pixels are a margin that keeps the reading clear: a pair 12 pixels
                    // from its own end must be more than 17 from every other end.
                    EXPECT_LT(own + 5, distance(group, end(other.first))) << other.first;
                }
            }
            EXPECT_TRUE(outsideEllipse(group, tab.circle));
        }
        // A hole's X box stands straight above its Y box.
        for (std::size_t i = 0; i + 1 < tab.layout->boxes.size(); ++i) {
            const auto& x = tab.layout->boxes[i];
            const auto& y = tab.layout->boxes[i + 1];
            // Neighbouring entries of different holes are no pair; this also passes over axis
            // holes, which have a single box. The check below needs a hole's X box listed directly
            // before its Y box.
            if (x.hole != y.hole) continue;
            const QWidget* xBox = frame->findChild<QWidget*>(QString::fromLatin1(x.name));
            const QWidget* yBox = frame->findChild<QWidget*>(QString::fromLatin1(y.name));
            EXPECT_EQ(xBox->x(), yBox->x()) << x.name;
            EXPECT_EQ(yBox->y() - xBox->y(), ui::toPixels(holecircles::CoordinateRowPitch)) << x.name;
        }
    }
}

TEST_F(HoleCircleWindowsTest, TheInputAndTheButtonsStandAtOnePlaceOnEveryTab) {
    std::map<std::string, std::vector<QRect>> places;
    for (const Tab& tab : Tabs) {
        QWidget* frame = frameOf(tab);
        std::vector<QRect> place;
        for (const char* name : tab.controls) {
            const QWidget* control = frame->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(control, nullptr) << tab.window << " " << name;
            // Mapped to window coordinates, because positions relative to the frame would hide a
            // frame that stands elsewhere on another page.
            place.emplace_back(control->mapTo(frame->window(), QPoint()), control->size());
        }
        // The first tab of a window stores its places as the reference. For later tabs try_emplace
        // leaves the stored entry alone and returns it for comparison.
        auto [known, added] = places.try_emplace(tab.window, place);
        if (!added) {
            EXPECT_EQ(known->second, place) << tab.window << " " << tab.caption;
        }
    }
    // Both windows keep them at the same place too, the clear button aside.
    const std::vector<QRect>& axisStart = places.at("Form28");
    const std::vector<QRect>& halfPitch = places.at("Form33");
    // The comparison runs over the four controls of Form28. The fifth of Form33, its clear button,
    // comes last in the list and is left out; Form33 must not have fewer entries than Form28.
    EXPECT_TRUE(std::equal(axisStart.begin(), axisStart.end(), halfPitch.begin()));
}

TEST_F(HoleCircleWindowsTest, AHoleOnAnAxisShowsTheZeroOfItsOtherCoordinate) {
    for (const Tab& tab : Tabs) {
        QWidget* frame = frameOf(tab);
        for (const holecircles::CoordinateBox& entry : tab.layout->boxes) {
            // The half-pitch layouts have no such boxes, so the pages of Form33 pass through
            // without a check.
            if (entry.function != holecircles::Function::Radius) continue;
            const QWidget* box = frame->findChild<QWidget*>(QString::fromLatin1(entry.name));
            const bool xBox = entry.axis == holecircles::Axis::X;
            // A hole at 0 or 180 degrees has an X box and needs Y:0 below it; a hole at 90 or 270
            // has a Y box and needs X:0 above it. The X row thus stays on top, as with the full
            // pairs.
            const QString zero = xBox ? QStringLiteral("Y:0") : QStringLiteral("X:0");
            const auto labels = frame->findChildren<ui::Label*>();
            const bool found = std::any_of(labels.begin(), labels.end(), [&](const ui::Label* label) {
                if (label->text() != zero || label->x() != box->x()) return false;
                const int gap =
                    xBox ? label->y() - box->geometry().bottom() : box->y() - label->geometry().bottom();
                // bottom() is the last pixel row inside a widget, so two that just touch have a
                // gap of 1. A negative gap means an overlap or the label on the wrong side.
                return gap >= 0 && gap <= 4;
            });
            EXPECT_TRUE(found) << tab.window << " " << entry.name;
        }
    }
}

TEST_F(HoleCircleWindowsTest, NothingOnATabLiesOnAnythingElseOrOutsideItsFrame) {
    for (const Tab& tab : Tabs) {
        SCOPED_TRACE(std::string(tab.window) + " " + tab.caption);
        QWidget* frame = frameOf(tab);
        std::vector<QWidget*> controls;
        // Takes direct children alone, whose geometries share the frame's coordinates and can be
        // compared without mapping.
        for (QObject* child : frame->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // Drawings are left out because the controls may stand on them; the cast also drops
            // children that are no widgets.
            if (w && !qobject_cast<ui::Drawing*>(w)) controls.push_back(w);
        }
        // Asks for two clear pixels along every edge of the frame.
        const QRect inside = frame->rect().adjusted(2, 2, -2, -2);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(inside.contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
            // Starting at i + 1 tests each pair once and no control against itself.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const QRect common = controls[i]->geometry() & controls[j]->geometry();
                // A shared strip one pixel wide or high is accepted as touching. Rectangles that
                // do not meet have an empty intersection and pass too.
                EXPECT_FALSE(common.width() > 1 && common.height() > 1)
                    << controls[i]->objectName().toStdString() << " on "
                    << controls[j]->objectName().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace varnuk
