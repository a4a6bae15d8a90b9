#include "layout_check.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk::snapshots {

namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int LineEditTextMargin = 2;

// Rounding twips to pixels may let neighbours touch by a pixel; that is not an overlap anyone sees.
constexpr int OverlapTolerance = 1;

bool labelClipped(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull()) return false;
    const int margin = label->margin();
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize needed;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label->wordWrap()) document.setTextWidth(area.width());
        needed = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    } else {
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        needed = label->fontMetrics().boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, text).size();
    }
    return needed.width() > area.width() || needed.height() > area.height();
}

bool buttonClipped(const QAbstractButton* button) {
    const QString text = button->text();
    if (text.isEmpty()) return false;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    QRect area = button->style()->subElementRect(contents, &option, button);
    if (!option.icon.isNull()) area.adjust(option.iconSize.width() + 4, 0, 0, 0);
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, text);
    return needed.width() > area.width() || needed.height() > area.height();
}

bool frameCaptionClipped(const QGroupBox* frame) {
    const QString title = frame->title();
    if (title.isEmpty()) return false;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = title;
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (frame->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (frame->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect label =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const int textRight = label.left() + frame->fontMetrics().size(Qt::TextShowMnemonic, title).width();
    return label.left() < 0 || textRight > frame->width() || label.bottom() >= frame->height();
}

bool lineEditClipped(const QLineEdit* box) {
    const QString text = box->displayText();
    if (text.isEmpty()) return false;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect area = box->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                           .marginsRemoved(box->textMargins());
    const QFontMetrics metrics = box->fontMetrics();
    if (metrics.horizontalAdvance(text) > area.width() - 2 * LineEditTextMargin) return true;
    // The box centres a line of the font's height and cuts what leaves its area; only ink counts.
    const int baseline = area.top() + (area.height() - metrics.height() + 1) / 2 + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline);
    return ink.top() < area.top() || ink.bottom() > area.bottom();
}

bool overlapCandidate(const QWidget* widget) {
    if (!widget->isVisible() || widget->isWindow()) return false;
    if (qobject_cast<const ui::Drawing*>(widget) || qobject_cast<const ui::Picture*>(widget)) return false;
    if (qobject_cast<const QTabBar*>(widget->parentWidget())) return false;
    if (qobject_cast<const QComboBox*>(widget->parentWidget())) return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLabel*>(widget);
}

QString shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) return box->text();
    return {};
}

}  // namespace

bool textClipped(const QWidget* control) {
    if (qobject_cast<const ui::Picture*>(control)) return false;
    if (const auto* label = qobject_cast<const QLabel*>(control)) return labelClipped(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return !qobject_cast<const QTabBar*>(button->parentWidget()) && buttonClipped(button);
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) return frameCaptionClipped(frame);
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        return !qobject_cast<const QComboBox*>(box->parentWidget()) && lineEditClipped(box);
    }
    return false;
}

std::vector<std::pair<QWidget*, QWidget*>> overlappingSiblings(const QWidget* parent) {
    std::vector<QWidget*> candidates;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && overlapCandidate(widget)) candidates.push_back(widget);
    }
    std::vector<std::pair<QWidget*, QWidget*>> overlaps;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        for (std::size_t j = i + 1; j < candidates.size(); ++j) {
            const QRect common = candidates[i]->geometry() & candidates[j]->geometry();
            if (common.width() > OverlapTolerance && common.height() > OverlapTolerance) {
                overlaps.emplace_back(candidates[i], candidates[j]);
            }
        }
    }
    return overlaps;
}

namespace {

bool inked(const QImage& image, int x, int y) {
    return image.valid(x, y) && qAlpha(image.pixel(x, y)) > 96;
}

// The ink under `area` (drawing pixels) that no level or upright line running across it accounts for.
int strayInk(const QImage& image, const QRect& area) {
    std::vector<bool> levelRow(area.height()), uprightColumn(area.width());
    for (int j = 0; j < area.height(); ++j) {
        int count = 0;
        for (int i = 0; i < area.width(); ++i) count += inked(image, area.left() + i, area.top() + j);
        levelRow[j] = count * 10 >= area.width() * 4;
    }
    for (int i = 0; i < area.width(); ++i) {
        int count = 0;
        for (int j = 0; j < area.height(); ++j) count += inked(image, area.left() + i, area.top() + j);
        uprightColumn[i] = count * 10 >= area.height() * 4;
    }
    int stray = 0;
    for (int j = 0; j < area.height(); ++j) {
        for (int i = 0; i < area.width(); ++i) {
            // A line's antialiased neighbours belong to it.
            const bool nearLevel =
                levelRow[j] || (j > 0 && levelRow[j - 1]) || (j + 1 < area.height() && levelRow[j + 1]);
            const bool nearUpright = uprightColumn[i] || (i > 0 && uprightColumn[i - 1]) ||
                                     (i + 1 < area.width() && uprightColumn[i + 1]);
            if (!nearLevel && !nearUpright && inked(image, area.left() + i, area.top() + j)) ++stray;
        }
    }
    return stray;
}

int inkUnder(const QImage& image, const QRect& area) {
    int count = 0;
    for (int j = area.top(); j <= area.bottom(); ++j) {
        for (int i = area.left(); i <= area.right(); ++i) count += inked(image, i, j);
    }
    return count;
}

}  // namespace

std::vector<QWidget*> controlsOnInk(const QWidget* parent) {
    // A few pixels of ink: the end of a line that stops at a box, an arrow's tip touching its edge.
    constexpr int LabelTolerance = 2;
    constexpr int BoxTolerance = 12;
    std::vector<QWidget*> found;
    for (QObject* child : parent->children()) {
        auto* drawing = qobject_cast<ui::Drawing*>(child);
        if (!drawing || !drawing->isVisible()) continue;
        QImage image(drawing->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        drawing->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        for (QObject* other : parent->children()) {
            auto* control = qobject_cast<QWidget*>(other);
            if (!control || control == drawing || !control->isVisible()) continue;
            const QRect place = control->geometry().translated(-drawing->pos());
            if (!place.intersects(image.rect())) continue;
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                if (label->text().isEmpty() || label->autoFillBackground() || !label->pixmap().isNull())
                    continue;
                const int flags =
                    static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
                const QRect text = label->fontMetrics()
                                       .boundingRect(label->contentsRect(), flags, label->text())
                                       .translated(place.topLeft())
                                       .adjusted(1, 2, -1, -2);
                if (inkUnder(image, text) > LabelTolerance) found.push_back(control);
            } else if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)) {
                if (strayInk(image, place.adjusted(2, 2, -2, -2) & image.rect()) > BoxTolerance)
                    found.push_back(control);
            }
        }
    }
    return found;
}

std::vector<QWidget*> controlsOnInkOnEveryPage(QWidget* window) {
    std::vector<QWidget*> found;
    auto collect = [&] {
        for (QWidget* parent : window->findChildren<QWidget*>()) {
            if (!parent->isVisible()) continue;
            for (QWidget* control : controlsOnInk(parent)) {
                if (std::find(found.begin(), found.end(), control) == found.end()) found.push_back(control);
            }
        }
    };
    const QList<QTabWidget*> tabControls = window->findChildren<QTabWidget*>();
    if (tabControls.isEmpty()) collect();
    for (QTabWidget* tabs : tabControls) {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            collect();
        }
        tabs->setCurrentIndex(shown);
    }
    return found;
}

std::vector<QWidget*> boxesNotOfHeight(const QWidget* window, int pixels) {
    std::vector<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (qobject_cast<const QComboBox*>(widget->parentWidget())) continue;
        const bool box = qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
        if (box && widget->height() != pixels) found.push_back(widget);
    }
    return found;
}

QRect frameBorder(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (frame->isFlat()) option.features |= QStyleOptionFrame::Flat;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
}

bool crossesFrameBorder(const QWidget* control) {
    const auto* frame = qobject_cast<const QGroupBox*>(control->parentWidget());
    if (!frame || control->isWindow() || !control->isVisible()) return false;
    if (qobject_cast<const ui::Drawing*>(control)) return false;  // draws only its own lines
    constexpr int LineWidth = 1;
    const QRect border = frameBorder(frame);
    // Inside the border lines; the caption stands on the top line, so a control may reach up to it.
    QRect inside = border.adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth);
    if (!frame->title().isEmpty()) inside.setTop(0);
    const QRect area = control->geometry();
    if (!area.intersects(frame->rect())) return false;
    return !inside.adjusted(-OverlapTolerance, -OverlapTolerance, OverlapTolerance, OverlapTolerance)
                .contains(area);
}

bool focusableOutside(const QWidget* control) {
    if (control->isWindow() || !control->isVisible()) return false;
    if ((control->focusPolicy() & Qt::TabFocus) == 0) return false;
    return ui::outsideVisibleArea(control);
}

QString describe(const QWidget* control) {
    if (!control->objectName().isEmpty()) return control->objectName();
    QString text = shownText(control).simplified();
    if (text.size() > 16) text = text.left(16) + QStringLiteral("...");
    QString container;
    for (const QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            container = w->objectName() + QLatin1Char('/');
            break;
        }
    }
    const QString what = text.isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                        : QLatin1Char('"') + text + QLatin1Char('"');
    return container + what;
}

}  // namespace varnuk::snapshots
