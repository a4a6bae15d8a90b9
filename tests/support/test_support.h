#pragma once

// What the widget tests share: settling the event loop, turning the mouse wheel as the window system
// does, and closing every window between tests. The recording services are in recording_services.h.

#include "recording_services.h"

class QWidget;

namespace varnuk::test {

// Runs the pending events, then deletes what was closed (a closed window is deleted later).
void settle();

// Turns the mouse wheel by `notches` (positive: away from the user) with the mouse over the centre
// of `control`, as the window system delivers it: to the control's window, which finds the widget
// under the mouse and gives the keyboard to a control that takes it by the wheel, then the event
// loop. Sending a wheel event straight to a widget skips both.
void turnWheel(QWidget* control, int notches);

// Closes every top-level window, message boxes included, and lets the closed windows go.
void closeAllWindows();

}  // namespace varnuk::test
