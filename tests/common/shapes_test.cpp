#include "common/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/calculation_stop.h"

namespace varnuk {
namespace {

struct Case {
    const char* what;
    std::function<void(const std::string&)> check;
    bool exists;
};

TEST(Shapes, PartsThatCannotExistStopWithTheBoxMessage) {
    const double nan = std::nan("");
    const Case cases[] = {
        {"bore 50 in 90", [](auto& m) { requireInside(50, 90, m); }, true},
        {"no bore in 90", [](auto& m) { requireInside(0, 90, m); }, true},
        {"bore 90 in 90", [](auto& m) { requireInside(90, 90, m); }, false},
        {"bore 120 in 90", [](auto& m) { requireInside(120, 90, m); }, false},
        {"bore NaN", [=](auto& m) { requireInside(nan, 90, m); }, false},
        {"wall 10 of side 100", [](auto& m) { requireWall(10, 100, m); }, true},
        {"wall 0 of side 100", [](auto& m) { requireWall(0, 100, m); }, true},
        {"wall 49.99 of side 100", [](auto& m) { requireWall(49.99, 100, m); }, true},
        {"wall 50 of side 100", [](auto& m) { requireWall(50, 100, m); }, false},
        {"wall 80 of side 100", [](auto& m) { requireWall(80, 100, m); }, false},
        {"wall -1 of side 100", [](auto& m) { requireWall(-1, 100, m); }, false},
        {"step 200 of 600", [](auto& m) { requireWithin(200, 600, m); }, true},
        {"step 600 of 600", [](auto& m) { requireWithin(600, 600, m); }, true},
        {"step 601 of 600", [](auto& m) { requireWithin(601, 600, m); }, false},
        {"root 0.1", [](auto& m) { requireCore(0.1, m); }, true},
        {"root 0", [](auto& m) { requireCore(0, m); }, false},
        {"root -95", [](auto& m) { requireCore(-95, m); }, false},
        {"profile 60°", [](auto& m) { requireProfileAngle(60, m); }, true},
        {"profile 179.9°", [](auto& m) { requireProfileAngle(179.9, m); }, true},
        {"profile 0°", [](auto& m) { requireProfileAngle(0, m); }, false},
        {"profile 180°", [](auto& m) { requireProfileAngle(180, m); }, false},
        {"profile -40°", [](auto& m) { requireProfileAngle(-40, m); }, false},
        {"profile 200°", [](auto& m) { requireProfileAngle(200, m); }, false},
        {"half angle 0° (a cylinder)", [](auto& m) { requireConeHalfAngle(0, m); }, true},
        {"half angle 30°", [](auto& m) { requireConeHalfAngle(30, m); }, true},
        {"half angle -1°", [](auto& m) { requireConeHalfAngle(-1, m); }, false},
        {"half angle 90°", [](auto& m) { requireConeHalfAngle(90, m); }, false},
        {"half angle 120°", [](auto& m) { requireConeHalfAngle(120, m); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.exists) {
            EXPECT_NO_THROW(c.check("请输入直径"));
            continue;
        }
        try {
            c.check("请输入直径");
            ADD_FAILURE() << "no stop";
        } catch (const CalculationStopped& stop) {
            EXPECT_EQ(stop.message(), "请输入直径");
        }
    }
}

}  // namespace
}  // namespace varnuk
