#pragma once

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {

// 11.阿基米德蜗杆: the dimensions of an Archimedean worm with a 20° profile from its reference
// diameter, axial module and number of starts, with the measuring wire and M in the normal section.
class Form11 : public ui::Window {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form11";
    Form11();

  private:
    void computeWorm();

    ui::TextBox* txtdf;
    ui::TextBox* txtmc;
    ui::TextBox* txtz1;
    ui::CommandButton* Command2;
    ui::CommandButton* Command1;
    ui::TextBox* txtde1;
    ui::TextBox* txtdi1;
    ui::TextBox* txtText1;
    ui::TextBox* txttn;
    ui::TextBox* txtan;
    ui::TextBox* txtq;
    ui::TextBox* txtsn;
    ui::TextBox* txthx;
    ui::TextBox* txtsc;
    ui::TextBox* txtf;
    ui::TextBox* txtw;
    ui::TextBox* txth;
    ui::TextBox* txtd0;
    ui::TextBox* txtc10;
    ui::TextBox* txtc20;
    ui::TextBox* txtc30;
    ui::TextBox* txtm5;
    ui::Label* WireNote0;
};

}  // namespace varnuk
