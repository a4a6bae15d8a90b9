#include "weights/parts/bolt_nut_weight_window.h"

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/parts/bolt_nut_weights.h"

namespace varnuk {

using ui::Twips;
namespace grid = ui::grid;

namespace {

constexpr int WindowWidth = 7200;
constexpr int WindowHeight = 3360;
constexpr Twips TabArea{60, 60, 7080, 3240};

constexpr int FrameTop = 120;
constexpr int FrameHeight = grid::frameHeight(4);
constexpr Twips InputFrame{120, FrameTop, 3300, FrameHeight};
constexpr Twips ResultFrame{3540, FrameTop, 3300, FrameHeight};
constexpr ui::RowColumns InputColumns{grid::Margin, 660, grid::Margin + 660 + grid::Gap, 1500, 600};
constexpr ui::RowColumns ResultColumns{grid::Margin, 1140, grid::Margin + 1140 + grid::Gap, 1320, 450};

// A bolt-set weight to one decimal; a size without a nut leaves its nut boxes empty.
void writeSetWeight(ui::TextBox* box, const std::optional<double>& weight) {
    if (!weight) return ui::writeText(box, {});
    ui::writeSize(box, *weight, "0.0");
}

// The weights of the bolts alone, with one nut and with two, in that order. The sizes and the count
// are read above 0, so no weight comes out below 0.
void writeSetWeights(const BoltSetWeights& w, ui::TextBox* bolts, ui::TextBox* oneNut, ui::TextBox* twoNuts) {
    writeSetWeight(bolts, w.bolts);
    writeSetWeight(oneNut, w.oneNut);
    writeSetWeight(twoNuts, w.twoNuts);
}

// The metric and the inch page differ only in their sizes, names and captions.
struct BoltSetNames {
    const char* input;
    const char* size;
    const char* length;
    QString lengthUnit;
    const char* sets;
    const char* result;
    QString resultCaption;
    const char* twoNuts;
    const char* oneNut;
    const char* bolts;
    const char* compute;
};

struct BoltSetPage {
    ui::ComboBox* size;
    ui::TextBox* length;
    ui::TextBox* sets;
    ui::TextBox* twoNuts;
    ui::TextBox* oneNut;
    ui::TextBox* bolts;
    ui::CommandButton* compute;
};

BoltSetPage buildBoltSetPage(QWidget* page, const QStringList& sizes, const BoltSetNames& n) {
    BoltSetPage built{};
    auto* input = ui::frame(page, QString::fromUtf8(n.input), QStringLiteral("输入参数"), InputFrame);
    built.size = ui::labelledCombo(input, QString::fromUtf8(n.size), QStringLiteral("规格"), grid::rowTop(0),
                                   InputColumns, sizes);
    built.size->setCurrentIndex(-1);
    built.size->put("");
    built.length = ui::labelledBox(input, QString::fromUtf8(n.length), QStringLiteral("长度"),
                                   grid::rowTop(1), InputColumns, n.lengthUnit);
    built.sets = ui::labelledBox(input, QString::fromUtf8(n.sets), QStringLiteral("套数"), grid::rowTop(2),
                                 InputColumns);

    auto* result = ui::frame(page, QString::fromUtf8(n.result), n.resultCaption, ResultFrame);
    const QString kg = QStringLiteral("Kg");
    built.twoNuts = ui::labelledBox(result, QString::fromUtf8(n.twoNuts), QStringLiteral("螺栓及双母"),
                                    grid::rowTop(0), ResultColumns, kg);
    built.oneNut = ui::labelledBox(result, QString::fromUtf8(n.oneNut), QStringLiteral("螺栓及单母"),
                                   grid::rowTop(1), ResultColumns, kg);
    built.bolts = ui::labelledBox(result, QString::fromUtf8(n.bolts), QStringLiteral("单螺栓"),
                                  grid::rowTop(2), ResultColumns, kg);
    built.compute = ui::rowButton(result, QString::fromUtf8(n.compute), QStringLiteral("显示重量"),
                                  ResultColumns.boxLeft, grid::rowTop(3), ResultColumns.boxWidth);
    static_cast<ui::Window*>(page->window())->setDefaultButton(built.compute, page);
    ui::readingTabOrder(page, {built.twoNuts, built.oneNut, built.bolts});
    return built;
}

}  // namespace

Form31::Form31() : Window(Name, QStringLiteral("31.螺栓螺母重量计算"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    buildMetricPage(SSTab1->addPage(QStringLiteral("公制(GB/T 22513)")));
    buildInchPage(SSTab1->addPage(QStringLiteral("英制(ANSI18.2.2)")));
    SSTab1->setCurrentIndex(0);

    ui::onClick(Command1, [this] { computeMetric(); });
    ui::onClick(Command4, [this] { computeInch(); });
}

void Form31::buildMetricPage(QWidget* page) {
    QStringList sizes;
    for (const MetricNut& row : MetricNutWeightTable) sizes << QString::fromStdString(metricSizeItem(row));
    const BoltSetPage built =
        buildBoltSetPage(page, sizes,
                         {"Frame1", "Combo1", "Text1", QStringLiteral("mm"), "Text2", "Frame2",
                          QStringLiteral("显示车加工重量"), "Text3", "Text4", "Text5", "Command1"});
    Combo1 = built.size;
    Text1 = built.length;
    Text2 = built.sets;
    Text3 = built.twoNuts;
    Text4 = built.oneNut;
    Text5 = built.bolts;
    Command1 = built.compute;
}

void Form31::buildInchPage(QWidget* page) {
    QStringList sizes;
    for (std::size_t i = FirstListedInchNut; i < InchNutCount; ++i)
        sizes << ui::toQString(InchNutWeightTable[i].size);
    const BoltSetPage built =
        buildBoltSetPage(page, sizes,
                         {"Frame3", "Combo2", "Text6", QStringLiteral("英寸"), "Text7", "Frame4",
                          QStringLiteral("显示重量"), "Text8", "Text9", "Text10", "Command4"});
    Combo2 = built.size;
    Text6 = built.length;
    Text7 = built.sets;
    Text8 = built.twoNuts;
    Text9 = built.oneNut;
    Text10 = built.bolts;
    Command4 = built.compute;
}

void Form31::computeMetric() {
    // An empty size reads 0, which is no bolt.
    const double d = accepted(metricSizeDiameter(Combo1->str()), Accept::Size);
    const double L = ui::lenientReadSize(Text1);
    const double n = ui::lenientReadSize(Text2);
    writeSetWeights(metricBoltSetWeights(d, L, n), Text5, Text4, Text3);
}

void Form31::computeInch() {
    const InchNut* size = inchNut(Combo2->str());
    if (!size) stopWith({});
    const double L = ui::lenientReadSize(Text6);
    const double n = ui::lenientReadSize(Text7);
    writeSetWeights(inchBoltSetWeights(*size, L, n), Text10, Text9, Text8);
}

}  // namespace varnuk
