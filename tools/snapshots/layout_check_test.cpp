#include "layout_check.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "threads/trapezoidal/trapezoidal_drawings.h"
#include "ui/controls.h"
#include "ui/hatching.h"

namespace varnuk::snapshots {
namespace {

using ui::Twips;

struct ClipCase {
    const char* what;
    std::function<QWidget*(QWidget*)> build;
    bool clipped;
};

class LayoutCheck : public testing::Test {
  protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        window_->resize(800, 600);
        window_->show();
    }
    std::unique_ptr<QWidget> window_;
};

TEST_F(LayoutCheck, FindsTextThatDoesNotFitItsControl) {
    const QString longText = QStringLiteral("米制普通螺纹的标准系列与公差");
    const ClipCase cases[] = {
        {"label, one line that fits",
         [](QWidget* p) {
             return ui::label(p, "a", QStringLiteral("输入磅"), {0, 0, 1200, 270});
         },
         false},
        {"label, wrapped over two lines that fit",
         [&](QWidget* p) {
             return ui::label(p, "a", longText, {0, 0, 1500, 600});
         },
         false},
        {"label, wrapped but too low for its lines",
         [&](QWidget* p) {
             return ui::label(p, "a", longText, {0, 0, 1500, 270});
         },
         true},
        {"label, a latin word wider than the label",
         [](QWidget* p) {
             return ui::label(p, "a", QStringLiteral("Millimetres"), {0, 0, 300, 600});
         },
         true},
        {"label, too low for one line",
         [](QWidget* p) {
             return ui::label(p, "a", QStringLiteral("磅"), {0, 0, 600, 120});
         },
         true},
        {"button that fits",
         [](QWidget* p) {
             return ui::button(p, "a", QStringLiteral("计 算"), {0, 0, 1200, 450});
         },
         false},
        {"button too narrow",
         [&](QWidget* p) {
             return ui::button(p, "a", longText, {0, 0, 1200, 450});
         },
         true},
        {"option button too narrow",
         [](QWidget* p) {
             return ui::optionButton(p, "a", QStringLiteral("外螺纹中径"), {0, 0, 900, 270});
         },
         true},
        {"option button that fits",
         [](QWidget* p) {
             return ui::optionButton(p, "a", QStringLiteral("外螺纹"), {0, 0, 1500, 270});
         },
         false},
        {"check box too narrow",
         [](QWidget* p) {
             return ui::checkBox(p, "a", QStringLiteral("细牙螺纹"), {0, 0, 700, 270});
         },
         true},
        {"frame caption wider than the frame",
         [&](QWidget* p) {
             return ui::frame(p, "a", longText, {0, 0, 1500, 1000});
         },
         true},
        {"frame caption that fits",
         [](QWidget* p) {
             return ui::frame(p, "a", QStringLiteral("重量转换"), {0, 0, 3000, 1000});
         },
         false},
        {"text box with a text too long for it",
         [](QWidget* p) {
             return ui::textBox(p, "a", {0, 0, 600, 315}, QStringLiteral("123456789.123"));
         },
         true},
        {"text box with a text that fits",
         [](QWidget* p) {
             return ui::textBox(p, "a", {0, 0, 1080, 315}, QStringLiteral("25.400"));
         },
         false},
        {"text box too low for its font",
         [](QWidget* p) {
             return ui::textBox(p, "a", {0, 0, 1080, 150}, QStringLiteral("25.400"));
         },
         true},
        {"empty text box",
         [](QWidget* p) {
             return ui::textBox(p, "a", {0, 0, 100, 100});
         },
         false},
    };
    for (const ClipCase& c : cases) {
        QWidget* control = c.build(window_.get());
        EXPECT_EQ(textClipped(control), c.clipped) << c.what;
        delete control;
    }
}

TEST_F(LayoutCheck, FindsSiblingsLyingOnEachOther) {
    QWidget* p = window_.get();
    auto* box = ui::textBox(p, "txtA", {0, 0, 1080, 315});
    ui::label(p, "lblOnBox", QStringLiteral("毫米"), {600, 0, 400, 270});
    ui::button(p, "cmdApart", QStringLiteral("计算"), {3000, 3000, 900, 450});
    // Neighbours whose twips meet exactly may share a pixel after rounding.
    ui::textBox(p, "txtTouching", {1080 + 500 + 7, 0, 1080, 315});
    ui::label(p, "lblBeforeTouching", QStringLiteral("英寸"), {1080 + 7, 0, 500, 270});
    // Boxes on a line drawing or a picture are by design.
    ui::drawing(p, "Drawing1", {0, 0, 6000, 6000});
    ui::picture(p, "Picture1", {0, 0, 6000, 6000});
    // A hidden control overlaps nothing a user sees.
    ui::textBox(p, "txtHidden", {0, 0, 1080, 315})->hide();

    const auto overlaps = overlappingSiblings(p);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0].first, box);
    EXPECT_EQ(overlaps[0].second->objectName(), QStringLiteral("lblOnBox"));
}

TEST_F(LayoutCheck, ALineThatBreaksForALabelOrAHatchUnderABoxCounts) {
    struct InkCase {
        const char* what;
        std::function<void(ui::Drawing*)> draw;
        std::function<QWidget*(QWidget*)> place;
        bool onInk;
    };
    auto label = [](QWidget* p) {
        return ui::label(p, "lbl", QStringLiteral("输入距离"), {1000, 1000, 1100, 270});
    };
    auto box = [](QWidget* p) { return ui::textBox(p, "txt", {1000, 1000, 780, 315}); };
    const InkCase cases[] = {
        {"a label beside a line", [](ui::Drawing* d) { d->line(1000, 1400, 2100, 1400); }, label, false},
        {"a label a level line runs through", [](ui::Drawing* d) { d->line(800, 1135, 2300, 1135); }, label,
         true},
        {"a label a slanted line crosses", [](ui::Drawing* d) { d->line(900, 900, 2200, 1400); }, label,
         true},
        {"a label on a line that breaks for it",
         [](ui::Drawing* d) {
             d->line(800, 1135, 2300, 1135).knockOut({1000, 1000, 1100, 270});
         },
         label, false},
        {"a box on its own dimension line", [](ui::Drawing* d) { d->dimension(600, 1157, 2200, 1157); }, box,
         false},
        {"a box on a centre line", [](ui::Drawing* d) { d->dashedLine(1390, 700, 1390, 1600); }, box, true},
        {"a box on hatching",
         [](ui::Drawing* d) {
             ui::hatch(d, {800, 800, 1200, 800}, ui::HatchDirection::Rising);
         },
         box, true},
    };
    for (const InkCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto holder = std::make_unique<QWidget>(window_.get());
        holder->setGeometry(0, 0, 300, 200);
        holder->show();
        c.draw(ui::drawing(holder.get(), "Drawing1", {0, 0, 4500, 3000}));
        QWidget* control = c.place(holder.get());
        const std::vector<QWidget*> found = controlsOnInk(holder.get());
        EXPECT_EQ(found.size(), c.onInk ? 1u : 0u);
        if (c.onInk && !found.empty()) {
            EXPECT_EQ(found.front(), control);
        }
    }
}

TEST_F(LayoutCheck, NamesUnnamedControlsByContainerAndText) {
    auto* frame = ui::frame(window_.get(), "Frame6", QStringLiteral("重量转换"), {0, 0, 3000, 1000});
    auto* unnamed = ui::label(frame, QString(), QStringLiteral("输入磅"), {0, 0, 600, 270});
    EXPECT_EQ(describe(unnamed), QStringLiteral("Frame6/\"输入磅\""));
    EXPECT_EQ(describe(frame), QStringLiteral("Frame6"));
}

TEST_F(LayoutCheck, FindsControlsCrossingTheirFramesBorder) {
    QWidget* p = window_.get();
    auto* titled = ui::frame(p, "Frame1", QStringLiteral("三针测量M值计算"), {0, 0, 4500, 1500});
    auto* plain = ui::frame(p, "Frame2", QString(), {0, 1800, 4500, 1500});
    struct Case {
        const char* what;
        QWidget* control;
        bool crossing;
    };
    const Case cases[] = {
        {"a box well inside", ui::textBox(titled, "inside", {120, 360, 1000, 315}), false},
        {"a note cut by the bottom border",
         ui::label(titled, "note", QStringLiteral("实际三针≥理论三针"), {120, 1300, 2000, 300}), true},
        {"a unit past the right border",
         ui::label(titled, "unit", QStringLiteral("mm"), {4200, 360, 600, 270}), true},
        {"a check box on the caption line", ui::checkBox(titled, "onCaption", QString(), {3500, 0, 400, 240}),
         false},
        {"a box wholly outside (hidden on purpose)", ui::textBox(titled, "away", {-1500, 300, 600, 315}),
         false},
        {"a line drawing over the whole frame", ui::drawing(titled, "Drawing1", {0, 0, 4500, 1500}), false},
        {"a box over the top border of a frame without caption",
         ui::textBox(plain, "overTop", {120, -60, 1000, 315}), true},
        {"a box inside a frame without caption", ui::textBox(plain, "inPlain", {120, 120, 1000, 315}), false},
        {"a control outside any frame", ui::textBox(p, "free", {5000, 0, 1000, 315}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(crossesFrameBorder(c.control), c.crossing);
    }
    QWidget* hidden = ui::label(titled, "hidden", QStringLiteral("x"), {120, 1300, 2000, 300});
    hidden->hide();
    EXPECT_FALSE(crossesFrameBorder(hidden));
}

TEST_F(LayoutCheck, FindsControlsAboveTheirCaptionedFramesTopBorder) {
    QWidget* p = window_.get();
    auto* titled = ui::frame(p, "Fra6(0)", QStringLiteral("命令"), {0, 0, 4500, 1200});
    auto* plain = ui::frame(p, "Frame2", QString(), {0, 1500, 4500, 1200});
    struct Case {
        const char* what;
        QWidget* control;
        bool above;
    };
    const Case cases[] = {
        {"a button standing on the caption band, above the border line",
         ui::button(titled, "Command3", QStringLiteral("先清除"), {180, 180, 705, 330}), true},
        {"a box whose top edge sits a few pixels above the border line",
         ui::textBox(titled, "txtT1", {1020, 255, 705, 315}), true},
        {"a button below the border line",
         ui::button(titled, "Command6", QStringLiteral("打印"), {1800, 420, 555, 315}), false},
        {"a box at the usual first row, the border's pixel away after rounding",
         ui::textBox(titled, "Text12", {2700, 300, 705, 315}), false},
        {"a box wholly outside its frame (hidden on purpose)",
         ui::textBox(titled, "away", {-1500, 180, 600, 315}), false},
        {"a button near the top of a frame without caption",
         ui::button(plain, "Command1", QStringLiteral("计算"), {180, 60, 705, 330}), false},
        {"a control outside any frame", ui::button(p, "free", QStringLiteral("a"), {5000, 0, 705, 330}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(aboveFrameBorder(c.control), c.above);
    }
}

// A part sketch in the style the windows use: an outline, its hatched section, the centre line, a
// dimension line with its letter and a leader.
ui::Drawing* partSketch(QWidget* parent) {
    auto* d = ui::drawing(parent, "Drawing1", {0, 0, 9000, 6000});
    d->penWidth(2).rectangle({600, 600, 4500, 2400}).penWidth(1);
    ui::hatch(d, {600, 600, 4500, 1200}, ui::HatchDirection::Rising);
    d->dashedLine(300, 2400, 5400, 2400);
    d->dimension(600, 4200, 5100, 4200).text(2700, 4050, QStringLiteral("L"));
    d->arrow(7500, 1500, 5100, 2700);
    return d;
}

TEST_F(LayoutCheck, FindsLabelsAndBoxesOnADrawingsInk) {
    struct Case {
        const char* what;
        std::function<QWidget*(QWidget*)> build;
        bool onInk;
    };
    const Case cases[] = {
        {"a box across the outline",
         [](QWidget* p) {
             return ui::textBox(p, "onOutline", {4800, 1950, 900, 315});
         },
         true},
        {"a box on the hatched section",
         [](QWidget* p) {
             return ui::textBox(p, "onHatch", {1500, 900, 900, 315});
         },
         true},
        {"a box on the centre line",
         [](QWidget* p) {
             return ui::textBox(p, "onCentre", {1500, 2250, 900, 315});
         },
         true},
        {"a combo on the outline",
         [](QWidget* p) {
             return ui::comboBox(p, "comboOnOutline", {450, 1950, 900, 315}, {QStringLiteral("6g")});
         },
         true},
        {"a box standing on its own dimension line",
         [](QWidget* p) {
             return ui::textBox(p, "onDimension", {3300, 4050, 900, 315});
         },
         false},
        {"a box on the leader's line",
         [](QWidget* p) {
             return ui::textBox(p, "onLeader", {6150, 1950, 900, 315});
         },
         false},
        {"a box on the drawing's dimension letter",
         [](QWidget* p) {
             return ui::textBox(p, "onLetter", {2550, 3750, 600, 315});
         },
         true},
        {"a box clear of the ink",
         [](QWidget* p) {
             return ui::textBox(p, "clear", {1500, 1950, 900, 315});
         },
         false},
        {"a box whose edge only meets the outline",
         [](QWidget* p) {
             return ui::textBox(p, "touching", {1500, 3000, 900, 315});
         },
         false},
        {"a label whose text lies on the centre line",
         [](QWidget* p) {
             return ui::label(p, "labelOnCentre", QStringLiteral("中径"), {1500, 2280, 1200, 270});
         },
         true},
        {"a one-letter label on the centre line",
         [](QWidget* p) {
             return ui::label(p, "letterOnCentre", QStringLiteral("t"), {4200, 2280, 600, 270});
         },
         true},
        {"a label whose letters stand just below the outline that crosses its line of text",
         [](QWidget* p) {
             return ui::label(p, "letterBelow", QStringLiteral("a"), {1500, 2955, 600, 270});
         },
         false},
        {"a label whose area but not its text reaches the outline",
         [](QWidget* p) {
             return ui::label(p, "labelShort", QStringLiteral("d"), {3600, 2520, 1200, 600});
         },
         false},
        {"a box beside the drawing",
         [](QWidget* p) {
             return ui::textBox(p, "away", {9300, 900, 900, 315});
         },
         false},
    };
    partSketch(window_.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* control = c.build(window_.get());
        const std::vector<QWidget*> expected =
            c.onInk ? std::vector<QWidget*>{control} : std::vector<QWidget*>{};
        EXPECT_EQ(controlsOnInk(window_.get()), expected);
        delete control;
    }
}

TEST_F(LayoutCheck, SeesTheInkOfSketchesWindowsPaintThemselves) {
    // The trapezoidal tooth: a box on its height dimension stands there by design, one on the crest
    // hides the profile.
    auto* frame = new QWidget(window_.get());
    frame->resize(300, 160);
    trapezoidal_drawings::externalToothSketch(frame, {0, 0, 4320, 2220});
    frame->show();
    ui::textBox(frame, "onHeight", {750, 1200, 300, 240});
    EXPECT_TRUE(controlsOnInk(window_.get()).empty());
    auto* onCrest = ui::textBox(frame, "onCrest", {1800, 690, 300, 180});
    EXPECT_EQ(controlsOnInk(window_.get()), std::vector<QWidget*>{onCrest});
}

TEST_F(LayoutCheck, LooksAtInkOnlyWhereTheUserSeesIt) {
    // A drawing and a box in a frame that cuts off the part of the box lying on the outline.
    auto* frame = ui::frame(window_.get(), "Frame1", QString(), {0, 0, 6000, 3000});
    auto* d = ui::drawing(frame, "Drawing1", {0, 0, 9000, 6000});
    d->line(0, 3300, 9000, 3300);
    ui::textBox(frame, "cutOff", {1500, 2850, 900, 600});
    EXPECT_TRUE(controlsOnInk(window_.get()).empty());
    // A box on a drawing of another tab page: the drawing is not shown with the box.
    auto* tabs = ui::tabDialog(window_.get(), "SSTab1", {0, 4500, 6000, 3000});
    QWidget* first = tabs->addPage(QStringLiteral("一"));
    QWidget* second = tabs->addPage(QStringLiteral("二"));
    ui::drawing(second, "Drawing2", {0, 0, 6000, 2400})->line(0, 600, 6000, 600);
    ui::textBox(first, "onOtherPage", {300, 450, 900, 315});
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(controlsOnInk(window_.get()).empty());
}

TEST_F(LayoutCheck, FindsControlsTabReachesOutsideTheWindow) {
    QWidget* p = window_.get();
    auto* frame = ui::frame(p, "Frame3", QString(), {0, 0, 6000, 4000});
    auto* away = ui::textBox(frame, "txtPassword", {-1500, 300, 600, 315});
    EXPECT_TRUE(focusableOutside(away));
    EXPECT_TRUE(focusableOutside(ui::button(p, "below", QStringLiteral("a"), {0, 9500, 900, 450})));
    EXPECT_FALSE(focusableOutside(ui::textBox(frame, "inside", {120, 300, 600, 315})));
    EXPECT_FALSE(focusableOutside(ui::textBox(p, "partly", {11700, 0, 900, 315})));
    EXPECT_FALSE(focusableOutside(ui::label(p, "label", QStringLiteral("a"), {-1500, 0, 600, 315})));
    away->setFocusPolicy(Qt::NoFocus);
    EXPECT_FALSE(focusableOutside(away));
}

}  // namespace
}  // namespace varnuk::snapshots
