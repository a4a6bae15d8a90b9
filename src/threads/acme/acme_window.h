#pragma once

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {

enum class AcmeClass;

// 21.ACME螺纹(ASME B1.5-1997): general-purpose ACME threads (29°, inch sizes, classes 2G, 3G and 4G):
// the external thread with its over-wire value and profile, and the internal thread with its GO and
// NOT GO thread plug gauges; a fraction-to-decimal converter and the way to the reference window.
class Form21 : public ui::Window {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form21";
    Form21();

    void load() override;

  private:
    void buildExternalPage(QWidget* page);
    void buildInternalPage(QWidget* page);
    void computeExternalThread();
    void computeInternalThread();
    void convertFraction();
    AcmeClass externalClass() const;
    AcmeClass internalClass() const;

    ui::TabDialog* SSTab1;

    // Tab 0, external thread.
    ui::TextBox* txtmd;
    ui::TextBox* txtw4;
    ui::ComboBox* txtd01;
    ui::OptionButton* Op1;
    ui::OptionButton* Op2;
    ui::OptionButton* Op3;
    ui::CommandButton* Command5;
    ui::CommandButton* Command101;
    ui::CommandButton* Command6;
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
    ui::TextBox* W15;
    ui::TextBox* w16;
    ui::TextBox* W17;
    ui::TextBox* w18;
    ui::TextBox* Text1;
    ui::TextBox* w50;
    ui::TextBox* w51;
    ui::TextBox* Text101;
    ui::Label* WireNote0;  // why M is empty: the wires that measure this thread
    ui::TextBox* txtsz10;
    ui::TextBox* txtsz30;
    ui::TextBox* Text1000;
    ui::TextBox* text3000;
    ui::TextBox* text4000;
    ui::TextBox* Text1100;
    ui::CommandButton* Command1000;

    // Tab 1, internal thread and plug gauges.
    ui::TextBox* txtw100;
    ui::TextBox* txtw200;
    ui::TextBox* txtw300;
    ui::TextBox* txtw400;
    ui::ComboBox* txtd02;
    ui::OptionButton* Op10;
    ui::OptionButton* Op20;
    ui::OptionButton* Op30;
    ui::CommandButton* Command4;
    ui::CommandButton* Command10;
    ui::CommandButton* Command2;
    ui::TextBox* w20;
    ui::TextBox* w21;
    ui::TextBox* w22;
    ui::TextBox* w23;
    ui::TextBox* w24;
    ui::TextBox* w25;
    ui::TextBox* w26;
    ui::TextBox* w27;
    ui::TextBox* w28;
    ui::TextBox* w29;
    ui::TextBox* w30;
    ui::TextBox* w31;
    ui::TextBox* A1;
    ui::TextBox* A2;
    ui::TextBox* A3;
    ui::TextBox* A4;
    ui::TextBox* A5;
    ui::TextBox* A6;
    ui::TextBox* A7;
    ui::TextBox* A8;
    ui::TextBox* A10;
    ui::TextBox* A11;
    ui::TextBox* A12;
    ui::TextBox* A13;
    ui::TextBox* w32;
    ui::TextBox* w33;
    ui::TextBox* Text3;
    ui::TextBox* Text7;
    ui::TextBox* Text10;
    ui::TextBox* Text11;
    ui::Label* WireNote1;  // why a plug's M is empty: the wires that measure both plugs
    ui::TextBox* txtT1;
    ui::TextBox* txtT2;
    ui::CommandButton* Command1;
};

// 42.ACME螺纹有关资料: the standard series, the tolerance classes and the tolerances of multi-start
// ACME threads, as tables.
class Form42 : public ui::Window {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form42";
    Form42();

  private:
    ui::TabDialog* SSTab1;
};

}  // namespace varnuk
