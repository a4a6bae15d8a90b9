#include "app/converters.h"

#include <QPalette>

#include "app/amount_in_capitals.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::Twips;

namespace {

// Kilograms per pound, exactly.
constexpr double KilogramsPerPound = 0.45359237;

// One converter row: caption, input box and its unit, then "=", the result box and its unit.
constexpr ui::RowColumns InputColumns{ui::grid::Margin, 1200, ui::grid::Margin + 1200, 1080, 480};
constexpr ui::RowColumns ResultColumns{InputColumns.unitLeft() + 480, 240, InputColumns.unitLeft() + 720,
                                       1080, 480};

struct Row {
    ui::TextBox* input;
    ui::TextBox* result;
};

Row converterRow(QWidget* frame, int top, const QString& caption, const char* inputName,
                 const QString& inputUnit, const char* resultName, const QString& resultUnit) {
    auto* input = ui::labelledBox(frame, inputName, caption, top, InputColumns, inputUnit);
    auto* result = ui::labelledBox(frame, resultName, QStringLiteral("="), top, ResultColumns, resultUnit);
    return {input, result};
}

// Single-precision length conversion: the value and its product are held as floats; the result is
// written with seven significant digits, then re-read and rounded to three decimals.
void convertLength(const Row& row, double factor, bool divideByFactor) {
    ui::liveResult(row.input, row.result, Accept::AnyNumber, [=](double number) {
        const float value = toSingle(number);
        const float converted = toSingle(divideByFactor ? static_cast<double>(value) / factor
                                                        : static_cast<double>(value) * factor);
        ui::writeText(row.result, blankLedNumberText(converted));
        ui::formatOwnText(row.result, "0.000");
    });
}

}  // namespace

ui::Frame* buildInchMmConverter(QWidget* parent, int left, int top) {
    auto* frame = ui::frame(parent, QStringLiteral("Frame4"), QStringLiteral("公英制尺寸转换"),
                            {left, top, ConverterWidth, InchMmConverterHeight});
    const Row inch = converterRow(frame, 300, QStringLiteral("输入英制尺寸"), "txtT1", QStringLiteral("英寸"),
                                  "txtT2", QStringLiteral("MM"));
    const Row mm = converterRow(frame, 300 + ui::grid::RowPitch, QStringLiteral("输入公制尺寸"), "txtT3",
                                QStringLiteral("MM"), "txtT4", QStringLiteral("英寸"));
    convertLength(inch, MillimetresPerInch, false);
    convertLength(mm, MillimetresPerInch, true);
    return frame;
}

ui::Frame* buildPoundKgConverter(QWidget* parent, int left, int top) {
    auto* frame = ui::frame(parent, QStringLiteral("Frame6"), QStringLiteral("重量转换"),
                            {left, top, ConverterWidth, PoundKgConverterHeight});
    const Row row = converterRow(frame, 300, QStringLiteral("输入磅"), "Text12", QStringLiteral("LBS"),
                                 "Text13", QStringLiteral("Kg"));
    ui::liveResult(row.input, row.result, Accept::AnyNumber, [row](double pounds) {
        ui::writeNumber(row.result, pounds * KilogramsPerPound, "0.000");
    });
    return frame;
}

ui::Frame* buildAmountInCapitals(QWidget* parent, int left, int top) {
    auto* frame = ui::frame(parent, QStringLiteral("Frame1"), QStringLiteral("小写转换成大写"),
                            {left, top, ConverterWidth, AmountInCapitalsHeight});
    auto* amount = ui::labelledBox(frame, QStringLiteral("text2"), QStringLiteral("输入小写金额："), 300,
                                   {ui::grid::Margin, 1500, ui::grid::Margin + 1500, 2400});
    amount->setMaxLength(15);
    auto* capitals = ui::textBox(frame, QStringLiteral("Text1"), {120, 720, 5220, ui::grid::BoxHeight});
    QPalette blue = capitals->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    capitals->setPalette(blue);
    // An amount it cannot spell empties the words: the previous amount's would stand beside it.
    ui::onChange(amount, [amount, capitals] {
        ui::writeText(capitals, readCapitalAmount(amount->str()).value_or(""));
    });
    return frame;
}

std::vector<QWidget*> converterResults(QWidget* container) {
    std::vector<QWidget*> results;
    for (const char* name : {"txtT2", "txtT4", "Text13", "Text1"}) {
        if (auto* box = container->findChild<QWidget*>(QString::fromLatin1(name))) results.push_back(box);
    }
    return results;
}

}  // namespace varnuk
