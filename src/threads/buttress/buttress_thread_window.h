#pragma once

// The plan of the three buttress thread windows: one tab dialog with the external thread on tab 0 and
// the internal thread on tab 1, the same frames and control names in all three. The windows differ
// in their captions and units, their tolerance classes, and what their compute buttons and best-wire
// box compute (each window's own, in its own file).

#include <vector>

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {

struct WireProfile;

namespace buttress {
struct ButtressProfile;
struct ButtressExternalSizes;
struct ButtressInternalSizes;
}  // namespace buttress

// What one buttress window shows where the plan leaves it to the window.
struct ButtressWindowPlan {
    const char* name;
    const char* caption;
    const char* externalTab;
    const char* internalTab;
    const char* inputFrame;          // Frame3(0)
    const char* externalFrame;       // Frame3(2)
    const char* internalInputFrame;  // Frame3(5)
    const char* internalFrame;       // Frame3(3)
    // The inch windows take D in inches and the pitch in threads per inch, show "-" before their
    // external deviations (magnitudes) and the upper deviation of the major diameter in Text2.
    bool inch;
    struct Option {
        const char* name;
        const char* caption;
    };
    std::vector<Option> externalOptions;
    int externalDefault;
    std::vector<Option> internalOptions;
    int internalDefault;
    const buttress::ButtressProfile& profile;
};

class ButtressThreadWindow : public ui::Window {
    Q_OBJECT
  public:
    void load() override;

  protected:
    explicit ButtressThreadWindow(const ButtressWindowPlan& plan);

    // The option selected among the external (internal) class options, by its place in the plan's list.
    bool externalClassIs(int index) const;
    bool internalClassIs(int index) const;

    // The external pitch and minor diameters and the sketch values (t6, t9, Text10, Text1), and the
    // internal pitch and minor diameters (Text6, Text7), each as its default text.
    void writeExternalSizes(const buttress::ButtressExternalSizes& sizes);
    void writeInternalSizes(const buttress::ButtressInternalSizes& sizes);
    // The note under M: empty where the wire (mm) measures the thread of this profile and pitch (mm),
    // else the wires that do.
    void showWireNote(const WireProfile& profile, double pitchMm, double wire);

    virtual void computeExternalThread() = 0;
    virtual void computeInternalThread() = 0;
    // Writes Text16 from the pitch (threads per inch in the inch windows) that Text15 gives.
    virtual void showBestWire(double pitch) = 0;

    ui::TabDialog* SSTab1;
    QWidget* externalPage;
    QWidget* internalPage;

    // Tab 0.
    ui::TextBox *Text15, *Text16;
    ui::CommandButton *Command2, *Command4;
    ui::TextBox *t1, *t2;
    ui::ComboBox* txtd01;
    std::vector<ui::OptionButton*> externalOptions;
    ui::TextBox *t3, *t5, *t6, *t7, *t8, *t9;
    ui::TextBox* t34 = nullptr;  // the metric window only
    ui::TextBox *t16, *t17, *t18;
    ui::Label* WireNote0;
    ui::TextBox *Text10, *Text1;

    // Tab 1.
    ui::TextBox *Text3, *Text4;
    ui::CommandButton *Command1, *Command3;
    std::vector<ui::OptionButton*> internalOptions;
    ui::TextBox *Text5, *Text6, *Text9, *Text7, *Text8;

    // Tab 1 in the metric window (the upper deviation of the internal pitch diameter), tab 0 in the
    // inch windows (the upper deviation of the external major diameter).
    ui::TextBox* Text2;

  private:
    void buildExternalTab(const ButtressWindowPlan& plan);
    void buildInternalTab(const ButtressWindowPlan& plan);
};

// 35.米制锯齿形螺纹(B): metric buttress threads, load flank 3°, clearance flank 30°, in mm, with the
// tolerances of the tables by diameter band and pitch.
class Form35 final : public ButtressThreadWindow {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form35";
    Form35();

  private:
    void computeExternalThread() override;
    void computeInternalThread() override;
    void showBestWire(double pitch) override;
};

// 37.美制锯齿形螺纹(BUTT): American buttress threads, 7°/45°, D in inches and threads per inch,
// results in mm, with the pitch-diameter tolerance by formula.
class Form37 final : public ButtressThreadWindow {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form37";
    Form37();

  private:
    void computeExternalThread() override;
    void computeInternalThread() override;
    void showBestWire(double pitch) override;
};

// 38.英制锯齿形螺纹(B.S.Buttress): British Standard buttress threads, 7°/45°, D in inches and threads
// per inch, results in mm, with the pitch-diameter tolerance from the table by diameter band and
// threads per inch.
class Form38 final : public ButtressThreadWindow {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form38";
    Form38();

  private:
    void computeExternalThread() override;
    void computeInternalThread() override;
    void showBestWire(double pitch) override;
};

}  // namespace varnuk
