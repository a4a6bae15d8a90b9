#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "threads/metric/plug_gauges.h"
#include "threads/metric/ring_gauges.h"
#include "threads/metric/tolerance_class.h"
#include "threads/shared/thread_stops.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {

// 15.标准-米制普通螺纹(执行GB2003标准): metric ISO 60° threads of the standard sizes from the
// GB/T 197 tables. Tab 0 computes the external thread with its over-wire value, lead angle and GO
// and NOT GO ring gauges; tab 1 the internal thread with its plug gauges and tapping data; tab 2 the
// check plugs of the ring gauges. The window opens on tab 1.
class Form15 : public ui::Window {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form15";
    Form15();

    void load() override;

  private:
    void buildExternalTab(QWidget* page);
    void buildInternalTab(QWidget* page);
    void buildCheckPlugTab(QWidget* page);

    // The tolerances of one press, held as negative numbers, and the ring-gauge row they pick.
    struct GradeTolerances {
        double minusTd;
        double minusTd2;
        RingGaugeTolerances gauge;
    };

    // A press that finds no data for its thread ends here: every text box of its `page` but those
    // `kept` (its inputs, and the values it has already written for them) is emptied, then the message.
    [[noreturn]] void noThreadDataOn(QWidget* page, std::initializer_list<QWidget*> kept,
                                     const std::string& message = NoThreadDataMessage);

    void computeExternalThread();
    // Writes es into mm4 and gives the position; a position without a deviation for this pitch stops
    // the press with its own message.
    TolerancePosition writeFundamentalDeviation(float pitch);
    GradeTolerances lookUpGradeTolerances(ToleranceGrade grade, double d, float pitch);
    void writeRingGauges(double d, double pitch, double minusTd2, const RingGaugeTolerances& gauge);
    void writeWorkingLines(double pitch, double minusTd2, const RingGaugeTolerances& gauge);
    void writeRingBlanks(double d, float pitch);

    void computeInternalThread();
    // The thread's own limits and tapping data, which need no gauge, and their patterns.
    void writeInternalLimits(double D, float pitch, double td1);
    void formatInternalLimits();
    void writeInternalResults(double D, float pitch, double wire, double td1, double td2, double allowance,
                              const PlugGaugeTolerances& gauge);
    void writePlugGaugeBlank(double D, float pitch);

    void computeCheckPlugs();

    ui::TabDialog* SSTab1;
    QWidget* externalPage;
    QWidget* internalPage;
    QWidget* checkPlugPage;

    // Tab 0 "外螺纹参数(米制普通螺纹)".
    ui::TextBox* Text4;  // pitch of the best-wire frame
    ui::TextBox* Text3;  // theoretical wire
    ui::TextBox* txtd;
    ui::TextBox* txte;
    ui::ComboBox* txtd01;
    ui::ComboBox* Combo1;  // grade
    ui::ComboBox* Combo2;  // position
    ui::TextBox *mm3, *mm4, *mm5, *mm6, *mm7, *mm8, *mm9, *mm10, *mm11, *mm12;
    ui::TextBox* Text120;  // lead angle
    ui::Label* WireNote0;  // the wires that measure, where the chosen one gives no M
    ui::CommandButton* Command3;
    ui::CommandButton* Command4;
    ui::CommandButton* Command8;
    // GO ring gauge, its blank and its working lines.
    ui::TextBox *Text1, *Text2, *Text7, *Text5, *Text8, *Text9, *Text17, *Text6;
    ui::TextBox *Text25, *Text26, *Text27;
    ui::TextBox *Text28, *Text29, *Text30, *Text33;
    ui::TextBox *Text34, *Text35, *Text36;
    ui::TextBox *Text37, *Text38;
    // NOT GO ring gauge, its blank and its working lines.
    ui::TextBox *Text16, *Text15, *Text12, *Text14, *Text11, *Text10, *Text18, *Text13;
    ui::TextBox *Text40, *Text41, *Text42, *cc;
    ui::TextBox *Text44, *Text45, *Text46, *Text47;
    ui::TextBox *Text48, *Text49, *Text50, *Text51, *Text69;

    // Tab 1 "内螺纹参数(米制普通螺纹)".
    ui::TextBox* m1;  // pitch of the best-wire frame
    ui::TextBox* m2;  // theoretical wire
    ui::TextBox* txta;
    ui::TextBox* txtb;
    ui::ComboBox* txtd02;
    ui::ComboBox* Combo4;  // grade
    ui::OptionButton* OpG;
    ui::OptionButton* OpH;
    ui::CommandButton* Command1;
    ui::CommandButton* Command5;
    ui::CommandButton* Command2;
    // The thread's limits with the deviations of its pitch and minor diameters.
    ui::TextBox *m6, *m7, *m30, *EI, *m9, *m10, *EI1;
    // Tapping data.
    ui::TextBox *m11, *m12, *m13, *m14, *m15;
    // GO and NOT GO plug gauges, the blank on the sketch and the four working lines.
    ui::TextBox *m16, *m17, *m18, *m19, *m20, *m21, *m22;
    ui::TextBox *m23, *m24, *m25, *m26, *m27, *m28, *m29;
    ui::TextBox *l, *dd1, *tl2, *zl2;
    ui::TextBox *Text65, *Text66, *Text67, *Text68;
    ui::TextBox *Text64, *Text58, *Text57, *Text56;
    ui::TextBox *Text63, *Text62, *Text61, *Text60, *Text59;
    ui::TextBox *Text52, *Text53, *Text54, *Text55;
    QWidget* plugGaugeFrame;  // "螺纹规参数": the sizes, the blank and the working lines of both plugs
    ui::Label* WireNote1;     // the wires that measure both plugs, where the chosen one misses one

    // Tab 2 "校对螺纹塞规参数".
    ui::TextBox* Text19;   // pitch of the best-wire frame
    ui::TextBox* Text101;  // theoretical wire
    ui::TextBox* txtZ;
    ui::TextBox* txtX;
    ui::ComboBox* txtd03;
    ui::ComboBox* Combo5;  // grade
    ui::ComboBox* Combo3;  // position
    ui::CommandButton* Command6;
    ui::CommandButton* Command9;
    ui::CommandButton* Command7;
    // The grid of CheckPlugCode: row tt, tz, ts, zt, zz, zs; column 1 major, 2 pitch, 3 minor, 22 M.
    ui::TextBox *tt1, *tt2, *tt3, *tt22;
    ui::TextBox *tz1, *tz2, *tz3, *tz22;
    ui::TextBox *ts1, *ts2, *ts3, *ts22;
    ui::TextBox *zt1, *zt2, *zt3, *zt22;
    ui::TextBox *zz1, *zz2, *zz3, *zz22;
    ui::TextBox *zs1, *zs2, *zs3, *zs22;
    // Tolerances: of the TT, ZT, ZZ and ZS majors; of the TZ and TS majors; of the pitch and M columns.
    ui::TextBox *Text20, *Text21, *Text22, *Text23;
    ui::TextBox *Text31, *Text32, *Text39;
    ui::TextArea* Text24;    // the gauge requirements
    QWidget* checkPlugGrid;  // the grid with its tolerance boxes
    ui::Label* WireNote2;    // the wires that measure all six plugs, where the chosen one misses one
};

}  // namespace varnuk
