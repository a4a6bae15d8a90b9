#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {

struct StubAcmeWorkedLimits;

// 18.STUB ACME(ASMEB1.8-1988标准): Stub ACME threads (29°, short profile, class 2G). The first tab
// sizes any thread by formula: external and internal limits, the GO and NOT GO thread plug gauges,
// the lead angle and the over-wire values; the second shows the 23 standard sizes.
class Form18 : public ui::Window {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form18";
    Form18();

    void load() override;

  private:
    void buildFormulaPage(QWidget* page);
    void buildGaugeFrame(QWidget* page);
    void buildSeriesPage(QWidget* page);
    // Which Ms the wire gives, their method and their large-lead-angle texts, worked out before the
    // click's first write.
    struct OverWirePlan {
        bool external;    // the wire measures the thread; else no M is written
        bool go, notGo;   // the wire measures each plug, by its own crest and root
        bool smallAngle;  // the external thread's lead angle is at most 3°
        std::string externalLarge, goLarge, notGoLarge;
    };

    void computeStubAcme();
    void writeLimits(const StubAcmeWorkedLimits& limits, double T, double D, double n);
    // The NOT GO plug's boxes stay empty where it cannot be made.
    void writeGauges(double D, double n, const OverWirePlan& plan, bool notGoMade);
    void writeOverWireValues(double D, double n, double w, double allowance, const OverWirePlan& plan);
    void formatResults();

    ui::TabDialog* SSTab1;

    // Tab 0: the formula.
    ui::TextBox* txtT1;
    ui::TextBox* txtT2;
    ui::TextBox* txtmd;
    ui::TextBox* txts4;
    ui::ComboBox* txtd01;
    ui::TextBox* s5;
    ui::TextBox* s6;
    ui::TextBox* s7;
    ui::TextBox* s8;
    ui::TextBox* s9;
    ui::TextBox* s10;
    ui::TextBox* s11;
    ui::TextBox* s12;
    ui::TextBox* s13;
    ui::TextBox* s14;
    ui::TextBox* s15;
    ui::TextBox* s16;
    ui::TextBox* s17;
    ui::TextBox* s18;
    ui::TextBox* s19;
    ui::TextBox* s20;
    ui::TextBox* s21;
    ui::TextBox* s22;
    ui::TextBox* s23;
    ui::TextBox* s24;
    ui::TextBox* s25;
    ui::TextBox* s26;
    ui::TextBox* s27;
    ui::TextBox* s28;
    ui::TextBox* w50;
    ui::TextBox* Text101;
    ui::Label* WireNote0;  // why M is empty: the wires that measure this thread
    ui::CommandButton* Command2;
    ui::CommandButton* Command5;
    ui::CommandButton* Commandacme;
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
    ui::Label* WireNote1;  // why a plug's M is empty: the wires that measure both plugs

    // Tab 1: the standard series.
    ui::ListBox* ListN;
    ui::CommandButton* Command1;
    ui::TextBox* N[26];  // N[1] to N[25]; N[0] is unused
};

}  // namespace varnuk
