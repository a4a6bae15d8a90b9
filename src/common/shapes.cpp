#include "common/shapes.h"

#include "common/calculation_stop.h"

namespace varnuk {

// Each comparison is written so that a NaN, which compares false, stops as well.

void requireInside(double inner, double outer, const std::string& message) {
    if (!(inner < outer)) stopWith(message);
}

void requireWall(double wall, double side, const std::string& message) {
    if (!(wall >= 0 && 2 * wall < side)) stopWith(message);
}

void requireWithin(double part, double whole, const std::string& message) {
    if (!(part <= whole)) stopWith(message);
}

void requireCore(double rootDiameter, const std::string& message) {
    if (!(rootDiameter > 0)) stopWith(message);
}

void requireProfileAngle(double degrees, const std::string& message) {
    if (!(degrees > 0 && degrees < 180)) stopWith(message);
}

void requireConeHalfAngle(double degrees, const std::string& message) {
    if (!(degrees >= 0 && degrees < 90)) stopWith(message);
}

}  // namespace varnuk
