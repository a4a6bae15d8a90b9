#include "calculators/thread_designation_window.h"

#include "calculators/thread_codes.h"
#include "ui/window_helpers.h"

namespace varnuk {

namespace {

template <std::size_t N>
QStringList listItems(const std::array<std::string_view, N>& texts) {
    QStringList items;
    for (std::string_view text : texts) items << ui::toQString(text);
    return items;
}

QStringList threadCodeItems() {
    QStringList items;
    for (const ThreadCode& code : ThreadCodeTable) {
        items << ui::toQString(code.item);
    }
    return items;
}

// showThreadCode: one output box, the description of the row.
std::vector<std::string> threadCodeText(int row) {
    return {std::string(ThreadCodeTable.at(static_cast<std::size_t>(row)).text)};
}

}  // namespace

Form4::Form4() : Window(Name, QStringLiteral("4.各种螺纹代号查询"), 5790, 6855) {
    List1 = ui::listBox(this, QStringLiteral("List1"), {180, 180, 5430, 2370}, threadCodeItems());
    // Long descriptions wrap onto further lines; the box has no scroll bars.
    Text1 = ui::textArea(this, QStringLiteral("Text1"), {180, 2820, 5445, 1425});
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->makeReadOnly();
    List2 = ui::listBox(this, QStringLiteral("List2"), {180, 4470, 5445, 2220}, listItems(StandardsBodyList));

    ui::showListRow(List1, {Text1}, ThreadCodeCount, threadCodeText);
    // The description between the lists is read where it stands: top list, description, bottom list.
    ui::readingTabOrder(this);
}

}  // namespace varnuk
