#pragma once

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {

// 22.非标-米制普通螺纹(公式计算): metric 60° threads of any diameter and pitch, external and internal,
// with their tolerances from the ISO formulas instead of the standard's tables; the internal tab adds
// the thread plug gauges and the tapping data.
class Form22 : public ui::Window {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form22";
    Form22();

    void load() override;

  private:
    void buildExternalPage(QWidget* page);
    void buildInternalPage(QWidget* page);
    void computeExternalThread();
    void computeInternalThread();

    ui::TabDialog* SSTab1;
    QWidget* externalPage;
    QWidget* internalPage;
    QWidget* plugGaugeFrame;  // "螺纹规参数": the sizes of both plugs

    // External tab.
    ui::TextBox* txtd;
    ui::TextBox* e;
    ui::ComboBox* txtd01;
    ui::ComboBox* Combo1;
    ui::ComboBox* Combo2;
    ui::TextBox* Text4;
    ui::TextBox* Text3;
    ui::TextBox* mm3;
    ui::TextBox* mm4;
    ui::TextBox* mm5;
    ui::TextBox* mm6;
    ui::TextBox* mm7;
    ui::TextBox* mm8;
    ui::TextBox* mm9;
    ui::TextBox* mm10;
    ui::TextBox* mm11;
    ui::TextBox* mm12;
    ui::Label* WireNote0;  // the wires that measure, where the chosen one gives no M
    ui::TextBox* Text5;
    ui::TextBox* Text6;
    ui::TextBox* Text7;
    ui::TextBox* Text8;
    ui::CommandButton* Command3;
    ui::CommandButton* Command4;
    ui::CommandButton* Command8;

    // Internal tab.
    ui::TextBox* m1;
    ui::TextBox* m2;
    ui::TextBox* m3;
    ui::TextBox* m4;
    ui::ComboBox* txtd02;
    ui::ComboBox* Combo4;
    ui::OptionButton* OpH;
    ui::OptionButton* OpG;
    ui::TextBox* m6;
    ui::TextBox* m7;
    ui::TextBox* m8;
    ui::TextBox* m9;
    ui::TextBox* m10;
    ui::TextBox* m11;
    ui::TextBox* m12;
    ui::TextBox* m13;
    ui::TextBox* m14;
    ui::TextBox* m15;
    ui::TextBox* m16;
    ui::TextBox* m17;
    ui::TextBox* m18;
    ui::TextBox* m19;
    ui::TextBox* m20;
    ui::TextBox* m21;
    ui::TextBox* m22;
    ui::TextBox* m23;
    ui::TextBox* m24;
    ui::TextBox* m25;
    ui::TextBox* m26;
    ui::TextBox* m27;
    ui::TextBox* m28;
    ui::TextBox* m29;
    ui::TextBox* m50;
    ui::TextBox* m51;
    ui::Label* WireNote1;  // the wires that measure both plugs, where the chosen one misses one
    ui::CommandButton* Command1;
    ui::CommandButton* Command2;
    ui::CommandButton* Command5;
};

}  // namespace varnuk
