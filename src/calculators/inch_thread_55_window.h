#pragma once

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {

// 49.牙形角55°英制螺纹: the main dimensions of a 55° inch thread from its nominal size and threads per
// inch, with the tap drill of the listed sizes, the theoretical wire and M over a chosen wire.
class Form49 : public ui::Window {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form49";
    Form49();

  private:
    void computeImperialThread55();

    ui::TextBox* txtw1;
    ui::TextBox* txtw2;
    ui::TextBox* txtw3;
    ui::TextBox* txtw4;
    ui::CommandButton* Command1;
    ui::TextBox* w5;
    ui::TextBox* w6;
    ui::TextBox* w7;
    ui::TextBox* w8;
    ui::TextBox* w9;
    ui::TextBox* w10;
    ui::TextBox* w11;
    ui::TextBox* w12;
    ui::TextBox* w13;
    ui::TextBox* w14;
    ui::TextBox* txtw18;
    ui::TextBox* w16;
    ui::Label* WireNote0;
};

}  // namespace varnuk
