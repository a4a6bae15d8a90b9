#include <gtest/gtest.h>

#include <QTextLayout>
#include <QTextOption>

#include "ui/layout.h"
#include "ui/window.h"

namespace varnuk::ui {
namespace {

// The lines a wrapping label shows, laid out the way QLabel lays out plain text.
QStringList shownLines(const Label* label) {
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

struct PhraseCase {
    const char* what;
    QStringList phrases;
    QString blanks;  // between the phrases in the label's text
};

TEST(BreakBetweenPhrases, ANoteBreaksOnlyBetweenItsPhrasesOneALine) {
    const PhraseCase cases[] = {
        {"two notes kept apart by blanks",
         {QStringLiteral("  注:1、当最大直径-最小直径大于0.1时，应通过提高最小直径尺寸。"),
          QStringLiteral("2、本软件执行GB/T18685-2002标准。")},
         QString(21, QLatin1Char(' '))},
        {"three rules of nearly one length, no blank between them",
         {QStringLiteral("   中径公差3、4对应大径4;"), QStringLiteral("中径公差5、6、7对应大径6;"),
          QStringLiteral("中径公差8、9对应大径8.")},
         QString()},
    };
    for (const PhraseCase& c : cases) {
        SCOPED_TRACE(c.what);
        Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 12000, 3000);
        constexpr int designWidth = 9000;
        Label* note = label(&window, QString(), c.phrases.join(c.blanks), {0, 0, designWidth, 1200});
        breakBetweenPhrases(note, c.phrases);

        QStringList wanted;
        for (const QString& phrase : c.phrases) wanted << phrase.trimmed();
        EXPECT_EQ(shownLines(note), wanted);
        EXPECT_LT(note->width(), toPixels(designWidth));
        EXPECT_EQ(note->text(), c.phrases.join(c.blanks));
    }
}

TEST(BreakBetweenPhrases, ALabelTooNarrowForAPhraseKeepsItsWidth) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 12000, 3000);
    const QStringList phrases{QStringLiteral("中径公差3、4对应大径4;"),
                              QStringLiteral("中径公差5、6、7对应大径6;")};
    Label* note = label(&window, QString(), phrases.join(QString()), {0, 0, 900, 1200});
    const int width = note->width();
    breakBetweenPhrases(note, phrases);
    EXPECT_EQ(note->width(), width);
}

}  // namespace
}  // namespace varnuk::ui
