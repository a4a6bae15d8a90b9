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
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <algorithm>
#include <map>

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk::snapshots {

namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int LineEditTextMargin = 2;

// Rounding twips to pixels may let neighbours touch by a pixel; that is not an overlap anyone sees.
constexpr int OverlapTolerance = 1;

// An antialiased line that only meets a control's edge may reach this many pixels into it.
constexpr int InkMargin = 2;
// The opacity from which a pixel of a drawing counts as ink: a thin line lying between two pixel
// rows paints both at half opacity.
constexpr int InkAlpha = 64;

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

// The frame whose border a control must keep inside: the visible control's own frame, where the
// control is no line drawing (those draw only their own lines) and lies at least partly over it.
const QGroupBox* framing(const QWidget* control) {
    const auto* frame = qobject_cast<const QGroupBox*>(control->parentWidget());
    if (!frame || control->isWindow() || !control->isVisible()) return nullptr;
    if (dynamic_cast<const ui::LineArt*>(control)) return nullptr;
    return control->geometry().intersects(frame->rect()) ? frame : nullptr;
}

// The area inside the frame's border lines, in the frame's pixels.
QRect frameInside(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (frame->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect border =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
    return border.adjusted(option.lineWidth, option.lineWidth, -option.lineWidth, -option.lineWidth);
}

// A widget as it paints itself, without its background and children, in its own pixels.
QImage painted(const QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Painting into an image leaves the widget as it was; QWidget::render is not const only by age.
    const_cast<QWidget*>(widget)->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The row of a frame's top border line, in the frame's pixels. Styles draw it at different heights
// below a caption (on the caption's middle, or under it), so it is found in the frame as painted:
// the row where most columns meet their first ink (the caption takes only some of the columns).
int frameTopLine(const QGroupBox* frame) {
    const QImage image = painted(frame);
    std::map<int, int> columns;  // first row of ink → how many columns
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++columns[y];
                break;
            }
        }
    }
    const auto most = std::max_element(columns.begin(), columns.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == columns.end() ? frameInside(frame).top() - 1 : most->first;
}

// Labels and boxes, the controls a window stands on or beside its drawings.
bool inkCandidate(const QWidget* widget) {
    return overlapCandidate(widget) && !qobject_cast<const QAbstractButton*>(widget);
}

// Whether a control shows only its text over what lies beneath it, as a plain label does.
bool seeThrough(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    return label && label->frameShape() == QFrame::NoFrame && !label->autoFillBackground() &&
           label->pixmap().isNull();
}

// `area` of `widget` (in its pixels) as far as its containers show it, in the pixels of `window`.
QRect shownArea(const QWidget* window, const QWidget* widget, const QRect& area) {
    QRect shown = area.translated(widget->mapTo(window, QPoint(0, 0)));
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        shown &= w->rect().translated(w->mapTo(window, QPoint(0, 0)));
    }
    return shown;
}

// Whether a pixel is drawn, not just the faint fringe an antialiased line leaves beside it.
bool inked(const QImage& image, int x, int y) {
    return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) >= InkAlpha;
}

// Whether `ink` holds ink at some pixel of `area` (in its pixels) where `mask`, placed at
// `maskOrigin`, holds ink too; without a mask, anywhere in `area`.
bool inkUnder(const QImage& ink, const QRect& area, const QImage* mask = nullptr, QPoint maskOrigin = {}) {
    const QRect inside = area & ink.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (inked(ink, x, y) && (!mask || inked(*mask, x - maskOrigin.x(), y - maskOrigin.y())))
                return true;
        }
    }
    return false;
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

bool crossesFrameBorder(const QWidget* control) {
    const QGroupBox* frame = framing(control);
    if (!frame) return false;
    // Inside the border lines; the caption stands on the top line, so a control may reach up to it.
    QRect inside = frameInside(frame);
    if (!frame->title().isEmpty()) inside.setTop(0);
    return !inside.adjusted(-OverlapTolerance, -OverlapTolerance, OverlapTolerance, OverlapTolerance)
                .contains(control->geometry());
}

bool aboveFrameBorder(const QWidget* control) {
    const QGroupBox* frame = framing(control);
    if (!frame || frame->title().isEmpty()) return false;
    // A control may cover the line by the pixel that rounding twips can cost, no more.
    return control->geometry().top() < frameTopLine(frame) - OverlapTolerance;
}

std::vector<QWidget*> controlsOnInk(const QWidget* window) {
    struct Ink {
        QImage image;
        QPoint origin;  // of the drawing, in the window
        QRect shown;    // in the window
    };
    std::vector<Ink> inks;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        const auto* art = dynamic_cast<const ui::LineArt*>(widget);
        if (!art || !widget->isVisible() || widget->size().isEmpty()) continue;
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            art->paintInk(painter);
        }
        inks.push_back({std::move(image), widget->mapTo(window, QPoint(0, 0)),
                        shownArea(window, widget, widget->rect())});
    }
    std::vector<QWidget*> found;
    if (inks.empty()) return found;
    for (QWidget* widget : widgets) {
        if (!inkCandidate(widget)) continue;
        // A label hides the ink its letters cover; a box hides its whole area, less the margin.
        const bool letters = seeThrough(widget);
        const QRect area =
            letters ? widget->rect() : widget->rect().adjusted(InkMargin, InkMargin, -InkMargin, -InkMargin);
        const QRect shown = shownArea(window, widget, area);
        if (std::none_of(inks.begin(), inks.end(),
                         [&](const Ink& ink) { return shown.intersects(ink.shown); })) {
            continue;
        }
        const QImage mask = letters ? painted(widget) : QImage();
        const QPoint origin = widget->mapTo(window, QPoint(0, 0));
        const bool onInk = std::any_of(inks.begin(), inks.end(), [&](const Ink& ink) {
            return inkUnder(ink.image, (shown & ink.shown).translated(-ink.origin), letters ? &mask : nullptr,
                            origin - ink.origin);
        });
        if (onInk) found.push_back(widget);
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
