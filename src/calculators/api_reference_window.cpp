#include "calculators/api_reference_window.h"

#include <QTextCursor>
#include <algorithm>

#include "calculators/api_reference_drawings.h"
#include "calculators/api_reference_tables.h"
#include "calculators/wellhead_glossary.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::Twips;

namespace {

constexpr int WindowWidth = 12000;
constexpr int WindowHeight = 9000;
constexpr Twips TabArea{60, 60, 11880, 8880};
// A picture that fills a page.
constexpr Twips PageArea{120, 120, 11580, 8040};

// A search text of thousands of characters would give a message nobody can read and that takes long
// to lay out: the message shows its first characters only.
constexpr qsizetype ShownSearchCharacters = 40;

QString shownSearchText(const QString& text) {
    // Twice as many UTF-16 units hold at least that many characters; one more unit tells whether
    // any follow.
    const QList<uint> head = QStringView(text).left(2 * ShownSearchCharacters + 1).toUcs4();
    if (head.size() <= ShownSearchCharacters) return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(head.constData()), ShownSearchCharacters) +
           QChar(0x2026);
}

}  // namespace

Form40::Form40() : Window(Name, QStringLiteral("40.API有关资料"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    buildThreadMarkingPage(SSTab1->addPage(QStringLiteral("螺纹标识")));
    drawTemperatureRatings(
        ui::drawing(SSTab1->addPage(QStringLiteral("额定温度")), QStringLiteral("Image6"), PageArea));
    buildGlossaryPage(SSTab1->addPage(QStringLiteral("英文查找")));
    drawMaterialClasses(
        ui::drawing(SSTab1->addPage(QStringLiteral("材料应用")), QStringLiteral("Image1"), PageArea));
    drawMaterialDesignations(
        ui::drawing(SSTab1->addPage(QStringLiteral("材料要求")), QStringLiteral("Image7"), PageArea));
    SSTab1->setCurrentIndex(0);

    ui::onClick(cmdFind, [this] { findText(); });
    ui::onClick(cmdFindNext, [this] { findNextText(); });
}

void Form40::buildThreadMarkingPage(QWidget* page) {
    auto* Frame1 =
        ui::frame(page, QStringLiteral("Frame1"), QStringLiteral("2008标准"), {120, 120, 5700, 8040});
    drawThreadMarkings(ui::drawing(Frame1, QStringLiteral("Image4"), {120, 300, 5460, 7620}),
                       threadTypeCodes2008(), QStringLiteral("2-7/8 EU"));
    auto* Frame2 =
        ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("2002标准"), {6000, 120, 5700, 8040});
    drawThreadMarkings(ui::drawing(Frame2, QStringLiteral("Image5"), {120, 300, 5460, 7620}),
                       threadTypeCodes2002(), QStringLiteral("2-7/8 UP TBG"));
}

void Form40::buildGlossaryPage(QWidget* page) {
    drawChristmasTree(ui::drawing(page, QStringLiteral("Image2"), {120, 60, 11580, 2790}));
    auto* Frame3 =
        ui::frame(page, QStringLiteral("Frame3"), QStringLiteral("API常用英语"), {120, 2880, 11580, 5280});
    txtSource = ui::textArea(Frame3, QStringLiteral("txtSource"), {120, 300, 11340, 4080},
                             QString::fromStdU16String(apiGlossaryText()));
    txtSource->makeReadOnly();
    // Word-list entries line up in two columns: Chinese term, tab, English term.
    txtSource->setTabStopDistance(txtSource->fontMetrics().horizontalAdvance(QStringLiteral("中")) * 9);
    constexpr int searchRow = 4560;
    Text1111 =
        ui::labelledBox(Frame3, QStringLiteral("Text1111"), QStringLiteral("请输入英文大写字母"), searchRow,
                        {ui::grid::Margin, 2280, 2460, 3000}, {}, {QStringLiteral("Label1")});
    cmdFind =
        ui::rowButton(Frame3, QStringLiteral("cmdFind"), QStringLiteral("查  找"), 5700, searchRow, 1500);
    cmdFindNext = ui::rowButton(Frame3, QStringLiteral("cmdFindNext"), QStringLiteral("查找下一个"), 7380,
                                searchRow, 1500);

    // Enter in the search box searches from the start; in the glossary, where a find leaves the
    // keyboard on the match, it finds the next one. Before a find with a search word there is nothing
    // to look for again: Enter in the glossary does nothing.
    setDefaultButton(cmdFind, Frame3);
    setDefaultButton(cmdFindNext, txtSource, [this] { return !search_.searchText().empty(); });
    // The keyboard starts in the search box; the glossary it searches comes last.
    ui::readingTabOrder(page, {txtSource});
}

void Form40::findText() {
    search_.findFromStart(txtSource->toPlainText().toStdU16String(), Text1111->text().toStdU16String());
    showSearchResult();
}

void Form40::findNextText() {
    search_.findNext();
    showSearchResult();
}

void Form40::showSearchResult() {
    if (search_.foundAt() == 0) {
        const QString searchText = shownSearchText(QString::fromStdU16String(search_.searchText()));
        ui::showMessage(QStringLiteral("查找结束 \"") + searchText + QLatin1Char('"'),
                        QStringLiteral("查找"));
        return;
    }
    // The search runs on the text taken by the last "查  找"; the box may have been edited since and be
    // shorter, so the selection stops at its end.
    const auto length = static_cast<std::size_t>(txtSource->document()->characterCount() - 1);
    const std::size_t start = std::min(search_.foundAt() - 1, length);
    const std::size_t end = std::min(start + search_.searchText().size(), length);
    QTextCursor cursor(txtSource->document());
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    txtSource->setTextCursor(cursor);
    txtSource->setFocus();
}

}  // namespace varnuk
