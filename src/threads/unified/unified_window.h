#pragma once

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {

namespace unified {
enum class UnifiedClass;
enum class GaugeStandard;
}  // namespace unified

// 20.美制统一螺纹: Unified inch threads (60°, classes 1A to 3B). Tab 0 computes the external thread with
// its over-wire value, lead angle and GO and NOT GO thread ring gauges under ASME B1.2-1983 or
// JB/T 10865-2008; tab 1 holds the internal thread with its plug gauges and tapping data; tab 2 the
// standard series and notes; tab 3 the check plugs of the ring gauges.
class Form20 : public ui::Window {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form20";
    Form20();

    void load() override;

  private:
    void buildExternalTab(QWidget* page);
    void buildInternalTab(QWidget* page);
    void buildKnowledgeTab(QWidget* page);
    void buildCheckPlugTab(QWidget* page);

    void computeExternalThread();
    void computeInternalThread();
    void computeCheckPlugs();
    unified::UnifiedClass internalClass() const;
    unified::UnifiedClass checkPlugClass() const;
    unified::UnifiedClass externalClass() const;
    unified::GaugeStandard externalStandard() const;
    // Empties the 36 boxes of the two ring frames.
    void emptyRingGauges();

    ui::TabDialog* SSTab1;
    QWidget* externalPage;
    QWidget* internalPage;
    QWidget* knowledgePage;
    QWidget* checkPlugPage;

    // Tab 0 "外螺纹(牙形角60°)".
    ui::TextBox* txtsz10;  // threads per inch of the best-wire frame
    ui::TextBox* txtsz30;  // theoretical wire
    ui::CommandButton* Command9;
    ui::OptionButton *Op1, *Op2, *Op3;
    ui::TextBox* txtw1;
    ui::TextBox* txtw4;
    ui::ComboBox* txtd01;
    ui::TextBox *w5, *w6, *w7, *w8, *w9, *w10, *w11, *w12;
    ui::TextBox *Text5, *w34, *Text2, *Text4, *Text13, *w13, *w14;
    ui::Label* WireNote0;  // why M is empty: the wires that measure this thread
    ui::CommandButton *Command1, *Command4, *Command6;
    ui::OptionButton *Option4, *Option5;
    // GO ring frame and its working lines.
    ui::TextBox *Text16, *Text15, *Text300, *Text600, *Text1200, *Text700, *Text1400, *Text22;
    ui::TextBox *Text25, *Text26, *Text28, *Text29, *Text30, *Text33, *Text34, *Text36, *Text11, *Text12;
    // NOT GO ring frame and its working lines.
    ui::TextBox *Text17, *Text142, *Text800, *Text900, *Text100, *Text1000, *Text400, *Text20;
    ui::TextBox *Text27, *Text35, *Text44, *Text45, *Text46, *Text47, *Text40, *Text41, *Text42, *Text48;

    // Tab 1 "内螺纹(牙形角60°)".
    ui::TextBox* txtT1;  // threads per inch of the best-wire frame
    ui::TextBox* txtT2;  // theoretical wire
    ui::OptionButton *Op10, *Op20, *Op30;
    ui::OptionButton *Op7, *Op6;
    ui::TextBox* txtw100;
    ui::TextBox* txtw400;
    ui::ComboBox* txtd02;
    ui::CommandButton *Command3, *Command10, *Command2;
    ui::TextBox *Text1, *w15, *w16, *w17, *w18, *w19, *k, *Text8, *Text6, *w23, *w24, *w25;
    ui::TextBox *w29, *w30, *w31;
    ui::TextBox *Text18, *Text140, *Text19, *Text21;
    ui::TextBox *A1, *A4, *A5, *A13, *A7, *A10, *A3, *A12, *A11, *A8;
    ui::TextBox *w32, *Text3, *w33, *Text7, *Text10, *Text9;
    ui::TextBox *Text65, *Text67, *Text68, *Text63, *Text61, *Text64, *Text58;
    ui::Label* WireNote1;  // why a plug's M is empty: the wires that measure both plugs

    // Tab 2 "螺纹知识".
    ui::ListBox* L1;
    ui::TextArea* T1;
    ui::EmbeddedPackage* OLE1;

    // Tab 3 "校对螺纹塞规".
    ui::TextBox* Text120;   // threads per inch of the best-wire frame
    ui::TextBox* Text1010;  // theoretical wire
    ui::TextBox *txtText43, *txtText42, *txtText41, *txtText40;
    ui::ComboBox* txtd03;
    ui::OptionButton *Option1, *Option2, *Option3;
    ui::CommandButton *Command5, *Command8, *Command7;
    // The grid of CheckPlugCode: row tt, tz, ts, zt, zz, zs; column 1 major, 2 pitch, 22 M, 3 minor.
    ui::TextBox *tt1, *tt2, *tt22, *tt3;
    ui::TextBox *tz1, *tz2, *tz22, *tz3;
    ui::TextBox *ts1, *ts2, *ts22, *ts3;
    ui::TextBox *zt1, *zt2, *zt22, *zt3;
    ui::TextBox *zz1, *zz2, *zz22, *zz3;
    ui::TextBox *zs1, *zs2, *zs22, *zs3;
    ui::TextBox *Text31, *Text32, *Text39;
    ui::Label* WireNote2;  // why a check plug's M is empty: the wires that measure the plugs
};

}  // namespace varnuk
