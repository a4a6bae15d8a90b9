#include "ui/appearance.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

namespace varnuk::ui {

namespace {

// The plain style marks a focused box, combo or button with an outline in its highlight colour, but
// an option, a check box's caption, a list's current row and a package tile with a pale fill that
// can hardly be seen, and a list or a text area not at all. Every control that takes the keyboard
// gets the buttons' outline here.
class FocusFrameStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            if (option->state & State_KeyboardFocusChange) drawFocusFrame(option, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool area = qobject_cast<const QAbstractScrollArea*>(widget);
        if (element == PE_Frame && area && (option->state & State_HasFocus)) drawFocusFrame(option, painter);
    }

    // The colour of the buttons' outline: the highlight, darkened as the plain style darkens it.
    static QColor focusColour(const QPalette& palette) {
        constexpr int Darker = 125;
        constexpr int LargestValue = 160;
        QColor colour = palette.color(QPalette::Highlight).darker(Darker);
        if (colour.value() > LargestValue) colour.setHsv(colour.hue(), colour.saturation(), LargestValue);
        return colour;
    }

  private:
    static void drawFocusFrame(const QStyleOption* option, QPainter* painter) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(focusColour(option->palette));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

}  // namespace

void applyAppearance(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(new FocusFrameStyle(style));
    QFont font;
    font.setFamilies(
        {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
    font.setPointSize(9);
    app.setFont(font);
    app.setApplicationName(QStringLiteral("Varnuk"));
    loadChineseQtTexts(app);
}

bool loadChineseQtTexts(QApplication& app) {
    // Where Qt's translations are installed, or a "translations" folder beside the program where
    // a deployment ships them.
    const QStringList folders{
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

}  // namespace varnuk::ui
