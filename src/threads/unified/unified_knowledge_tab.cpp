// Tab 2 of Form20, "螺纹知识": the standard series list, the notes on the series and the picture of
// the tolerance zones.

#include <QStringList>
#include <string>
#include <vector>

#include "threads/unified/unified_series.h"

#include "threads/unified/unified_frames.h"
#include "threads/unified/unified_window.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

namespace {

using namespace ui::grid;
using namespace unified_layout;

constexpr int SeriesHeight = 4800;
constexpr int NoteWidth = (ContentWidth - Margin) / 2;
constexpr int NoteHeight = 1500;
constexpr int RightLeft = Margin + NoteWidth + Margin;
constexpr int FirstNoteTop = below(Margin, SeriesHeight);
constexpr int SecondNoteTop = below(FirstNoteTop, NoteHeight);

}  // namespace

void Form20::buildKnowledgeTab(QWidget* page) {
    auto* series = ui::frame(page, ui::arrayName("Frame300", 24), QStringLiteral("标准系列"),
                             {Margin, Margin, NoteWidth, SeriesHeight});
    QStringList sizes;
    for (const unified::UnifiedSeriesRow& row : unified::UnifiedSeriesTable) {
        sizes << ui::toQString(row.size);
    }
    L1 = ui::listBox(series, QStringLiteral("L1"), {Margin, FirstRow, 2400, SeriesHeight - FirstRow - Margin},
                     sizes);
    T1 = ui::textArea(series, QStringLiteral("T1"),
                      {Margin + 2400 + Margin, FirstRow, 1950, SeriesHeight - FirstRow - Margin});
    T1->makeReadOnly();

    const auto note = [&](int index, const char* text, const ui::Twips& area) {
        ui::label(page, ui::arrayName("lblMD", index), QString::fromUtf8(text), area)
            ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    note(20,
         "    "
         "1.UN与UNR的区别:UNR仅应用于外螺纹.UN螺纹规定了平的或任选的圆型牙底轮廓,"
         "而UNR螺纹只规定了圆型牙底轮廓.  ",
         {Margin, FirstNoteTop, NoteWidth, NoteHeight});
    note(13,
         "    "
         "2.UNC(粗牙)、UNF(细牙)、UNEF(超细牙)、UN(不变螺距系列,有每英寸4、6、8、12、16、20、28和32牙共8种)"
         "和UNS("
         "特殊的螺距直径组合).",
         {RightLeft, FirstNoteTop, NoteWidth, NoteHeight});
    note(21,
         "    "
         "3.粗牙螺纹系列一般用于螺钉.螺栓和螺母的大批量生产中.细牙螺纹系列用于要求螺栓.螺母的强度较高的场合."
         "超细牙螺纹系列特别适于进行微调的设备和螺纹部件.",
         {Margin, SecondNoteTop, NoteWidth, NoteHeight});
    OLE1 = ui::embeddedPackage(page, QStringLiteral("OLE1"), QStringLiteral("中径公差带位置"),
                               QStringLiteral("unified_tolerance_zones.png"),
                               {RightLeft + 1200, SecondNoteTop, 1800, 900});

    ui::showListRow(L1, {T1}, unified::UnifiedSeriesRowCount, [](int row) {
        return std::vector<std::string>{std::string(unified::UnifiedSeriesTable[row].series)};
    });
    // The list is the page's input; the box beside it shows the series of its row, and Tab reaches it
    // from the list, as it is read, before the package below.
    ui::readingTabOrder(page);
}

}  // namespace varnuk
