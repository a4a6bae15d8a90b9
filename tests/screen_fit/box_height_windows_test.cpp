// Every registered window's text boxes and combo boxes stand the grid's one box height, on every page.

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "app/start_up.h"
#include "layout_check.h"
#include "test_support.h"
#include "ui/geometry.h"
#include "ui/layout.h"
#include "ui/window.h"

namespace varnuk {
namespace {

using ui::WindowRegistry;

// The boxes the design places where the grid's height has no room, by window: the flange data
// window's two, and the check-plug rows' tolerances, each under its fixed "0" in the top of its row.
const std::map<QString, QStringList> LowerBoxes = {
    {QStringLiteral("Form16"), {QStringLiteral("Text20"), QStringLiteral("Text23")}},
    {QStringLiteral("Form15"),
     {QStringLiteral("Text20"), QStringLiteral("Text21"), QStringLiteral("Text22"),
      QStringLiteral("Text23")}},
};

class BoxHeightWindowsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { registerAllWindows(); }
    ~BoxHeightWindowsTest() override { test::closeAllWindows(); }
    test::RecordingServices services;
};

TEST_F(BoxHeightWindowsTest, EveryBoxStandsTheGridsHeight) {
    for (const QString& name : WindowRegistry::instance().names()) {
        ui::Window* window = WindowRegistry::instance().open(name);
        ASSERT_NE(window, nullptr) << name.toStdString();
        const auto lower = LowerBoxes.find(name);
        for (const QWidget* box :
             snapshots::boxesNotOfHeight(window, ui::grid::BoxHeight / ui::TwipsPerPixel)) {
            if (lower == LowerBoxes.end() || !lower->second.contains(box->objectName()))
                ADD_FAILURE() << name.toStdString() << ": " << snapshots::describe(box).toStdString() << " "
                              << box->height();
        }
        window->close();
        test::settle();
    }
}

}  // namespace
}  // namespace varnuk
