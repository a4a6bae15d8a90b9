#pragma once

#include <optional>

#include "ui/controls.h"
#include "ui/window.h"
#include "weights/wellhead/tee_cross_bodies.h"
#include "weights/wellhead/wellhead_key_frames.h"

namespace varnuk {

// What sets the tee window and the cross window apart; the windows are otherwise one plan.
struct TeeCrossDesign {
    const char* name;
    QString caption;
    QString bodyWeightLabel;
    const wellhead::PressureGroupDesign& pressures;
    // The window's own stud-and-nut column; a key without it has no row in this window.
    std::optional<double> wellhead::TeeCrossBodyRow::*studNutWeight;
    // A tee's branch bore runs to the main bore only (2), a cross's right through the body (1).
    double branchDivisor;
    ui::Drawing* (*drawSection)(QWidget* frame);
};

// The weight of a wellhead tee or cross body from its table row, without and with the studs and
// single nuts of its end connections.
class TeeCrossWeightWindow : public ui::Window {
    Q_OBJECT
  protected:
    explicit TeeCrossWeightWindow(const TeeCrossDesign& design);

  private:
    void buildComputeFrame(QWidget* frame);
    void computeWeight();

    const TeeCrossDesign& design_;
    wellhead::KeyGroup<wellhead::PressureRating> Frame2_0;
    wellhead::KeyGroup<wellhead::NominalBore> Frame1_0;  // main bore
    wellhead::KeyGroup<wellhead::NominalBore> Frame12;   // branch bore

    ui::TextBox* w60;               // body edge a
    ui::TextBox* w61;               // body height b
    ui::TextBox* w62;               // body edge a again, the thickness
    ui::TextBox* Text1;             // main bore
    ui::TextBox* Text2;             // branch bore
    ui::TextBox* Text8;             // body weight, kg
    ui::TextBox* w64;               // with studs and nuts, kg
    ui::CommandButton* Commandw60;  // 计 算
    ui::CommandButton* Command4;    // 清 除
};

// 46.三通重量计算
class Form46 : public TeeCrossWeightWindow {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form46";
    Form46();
};

// 47.四通重量计算
class Form47 : public TeeCrossWeightWindow {
    Q_OBJECT
  public:
    static constexpr const char* Name = "Form47";
    Form47();
};

}  // namespace varnuk
