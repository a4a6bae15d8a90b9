#pragma once

// Inputs that are each a number but together describe a part, gauge or thread that cannot exist. A
// window reads each box with its Accept reader (a size above 0, an amount 0 or more) and then checks
// the shape its boxes describe together with these rules, before its first write: each stops the
// calculation with the given message (the window's message for the box, else empty for
// "请输入参数") where no such part exists.

#include <string>

namespace varnuk {

// A bore, hole or inner diameter lies inside the outer one: inner < outer. A bore as wide as the part
// or wider leaves no part.
void requireInside(double inner, double outer, const std::string& message = {});

// A tube's or box's wall leaves a hole: wall < side / 2 (of the smaller side where the section has
// two). A wall of half the side or more is a solid bar, or less than nothing inside.
void requireWall(double wall, double side, const std::string& message = {});

// A step, section or bore length stands inside the length it belongs to: part <= whole.
void requireWithin(double part, double whole, const std::string& message = {});

// A thread's or worm's root diameter (its core) comes out above 0; else it has no core.
void requireCore(double rootDiameter, const std::string& message = {});

// A thread's profile angle, the angle between its flanks, lies strictly between 0° and 180°.
void requireProfileAngle(double degrees, const std::string& message = {});

// A cone's half angle lies from 0° (a cylinder) up to, not including, 90° (a flat disc of no height).
void requireConeHalfAngle(double degrees, const std::string& message = {});

}  // namespace varnuk
