#pragma once

class QApplication;

namespace varnuk::ui {

// The program's look, the same in the program, its tests and its snapshots: a plain style whose
// focus frame (the buttons' outline, #26709E) marks every control that takes the keyboard, a Chinese
// font at 9 points, and Qt's own texts (standard buttons, the text boxes' context menu) in Chinese.
void applyAppearance(QApplication& app);

// Loads Qt's zh_CN translations into the application; false where they are not installed (the
// texts stay English then).
bool loadChineseQtTexts(QApplication& app);

}  // namespace varnuk::ui
