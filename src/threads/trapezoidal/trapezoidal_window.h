#pragma once

#include <string>
#include <vector>

#include "threads/trapezoidal/trapezoidal_tolerances.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk::trapezoidal {
struct RingGaugeInputs;
struct RingGaugeLimits;
}  // namespace varnuk::trapezoidal

namespace varnuk {

// 19.米制梯形螺纹(执行GB2005标准)-可输入任意参数计算: metric trapezoidal 30° threads of any size and
// number of starts, with the GB/T 5796.4 tolerances from the tables where the standard lists the size
// and from the ISO formulas elsewhere. Tab 0 computes the external thread with its over-wire value,
// lead angle, profile and GO and NOT GO ring gauges; tab 1 the internal thread with its GO and NOT GO
// plug gauges and their over-wire values. The window opens on tab 0.
class Form19 : public ui::Window {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form19";
    Form19();

    void load() override;

  private:
    // The messages of a diameter and a pitch that give no thread, on either tab.
    static constexpr const char* DiameterMessage = "请输入公称直径";
    static constexpr const char* PitchMessage = "请输入螺距";

    void buildExternalTab(QWidget* page);
    void buildExternalInputs(QWidget* page);
    void buildExternalResults(QWidget* page);
    void buildRingFrames(QWidget* page);
    void buildInternalTab(QWidget* page);
    // Both build into the container Frame5 that holds the internal tab's controls.
    void buildInternalInputs(QWidget* tab);
    void buildPlugFrame(QWidget* tab);

    trapezoidal::ExternalClass selectedExternalClass() const;
    trapezoidal::InternalClass selectedInternalClass() const;

    void computeExternalThread();
    void writeFundamentalDeviation(trapezoidal::ExternalClass cls, double pitch);
    // The rings' sizes and worked lines; a GO ring that cannot be made leaves its frame empty.
    void writeRingGauges(const trapezoidal::RingGaugeInputs& in, bool goRingMade);
    void writeGoRing(const trapezoidal::RingGaugeInputs& in, const trapezoidal::RingGaugeLimits& r,
                     const std::string& es);
    std::vector<ui::TextBox*> goRingBoxes() const;
    void clearRingGauges();

    void computeInternalThread();
    void writeInternalLimits(double D, double P, double ac, double td1);
    std::vector<QWidget*> internalGaugeBoxes() const;

    ui::TabDialog* SSTab1;
    QWidget* externalPage;
    QWidget* internalPage;

    // Tab 0 "外螺纹参数(梯形螺纹牙形角30°)".
    ui::TextBox *t1, *t2;
    ui::ComboBox *Combo1, *txtd01;
    ui::CommandButton *Command5, *Command2, *Command4;
    ui::TextBox *Text15, *Text16;
    ui::OptionButton *Op7h, *Op7e, *Op8e, *Op8c;
    ui::TextBox *t3, *t5, *t6, *t7, *t8, *t9, *t34;
    ui::TextBox *t16, *t17, *t18;
    ui::Label* WireNote0;
    ui::TextBox* Text103;
    ui::TextBox *Text10, *Text1;
    ui::ListBox* L1;
    // GO ring gauge and its worked lines.
    ui::TextBox *Text70, *Text25, *Text26;
    ui::TextBox *Text39, *Text24, *Text28, *Text29, *Text30, *Text33;
    ui::TextBox *Text32, *Text23, *Text34, *Text36;
    ui::TextBox *Text22, *Text37, *Text38;
    // NOT GO ring gauge and its worked lines.
    ui::TextBox *Text5, *Text27, *Text35;
    ui::TextBox *Text110, *Text120, *Text44, *Text45, *Text46, *Text47;
    ui::TextBox *Text140, *Text19, *Text40, *Text41, *Text42, *Text43, *Text48;
    ui::TextBox *Text20, *Text51, *Text69;

    // Tab 1 "内螺纹参数(梯形螺纹牙形角30°)".
    ui::TextBox *Text3, *Text4;
    ui::ComboBox *Combo2, *txtd02;
    ui::CommandButton *Command6, *Command1, *Command3;
    ui::TextBox *Text18, *Text17;
    ui::OptionButton *Op7, *Op8, *Op9;
    ui::TextBox *txtT10, *txtT11, *txtTT12, *txtT13, *txtT14;
    // GO and NOT GO plug gauges.
    ui::TextBox *txtT23, *txtT24, *Text6, *txtT28, *txtT27, *Text8, *txtT40;
    ui::TextBox *txtT25, *txtT26, *Text7, *txtT31, *txtT30, *Text9, *txtT41;
    // The four formula rows.
    ui::TextBox *Text65, *Text66, *Text67, *Text68;
    ui::TextBox *Text64, *Text58, *Text57, *Text56;
    ui::TextBox *Text63, *Text62, *Text61, *Text60, *Text59;
    ui::TextBox *Text52, *Text53, *Text54, *Text55;
    ui::TextBox* Text101;
    ui::Label* WireNote1;
};

}  // namespace varnuk
