#include "ui/controls.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "ui/keyboard.h"
#include "ui/services.h"

namespace varnuk::ui {

namespace {

// What a user may type or paste into a box: a number box and a combo's edit take 64 characters, a
// text area 4 000. A text written by code is never cut: the box then takes as many as it was given.
constexpr int TypedBoxLength = 64;
constexpr int TypedAreaLength = 4000;

template <class T>
T* named(T* widget, const QString& name, const Twips& area) {
    widget->setObjectName(name);
    place(widget, area);
    widget->show();
    return widget;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(TypedBoxLength);
    // QLineEdit leaves the caret at the end of a written text, showing its last digits. The user's
    // edits (typing, pasting from the menu, undo) say so by textEdited, just before textChanged.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        userEdit_ = edited_;
        edited_ = false;
        if (!typing_ && !userEdit_) setCursorPosition(0);
        fitText();
    });
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitText();
}

void TextBox::fitText() {
    constexpr qreal SmallestPointSize = 6.5;
    constexpr qreal PointStep = 0.5;
    // QLineEdit keeps a small margin of its own on both sides of the text, and the caret needs a pixel.
    constexpr int LineEditMargins = 2 * 2 + 1;
    if (!ownFont_) {
        if (font().pointSizeF() <= 0) return;  // a font given in pixels is left alone
        ownFont_ = font();
    }
    const QMargins margins = textMargins();
    const int room = contentsRect().width() - margins.left() - margins.right() - LineEditMargins;
    // One measurement per change: a text's width grows with the point size, so the size that fits is
    // found from the width in the box's own font, one step smaller for the rounding of glyph widths.
    const int width = QFontMetrics(*ownFont_).horizontalAdvance(text());
    QFont fitted = *ownFont_;
    if (width > room) {
        const qreal own = ownFont_->pointSizeF();
        const qreal scaled = std::floor(own * std::max(room, 0) / width / PointStep) * PointStep - PointStep;
        fitted.setPointSizeF(std::clamp(scaled, SmallestPointSize, own));
    }
    if (fitted != font()) setFont(fitted);
}

void TextBox::setText(const QString& text) {
    // A text written by code is never cut; the box takes what the user may type, or this text.
    if (text.size() > maxLength()) setMaxLength(static_cast<int>(text.size()));
    QLineEdit::setText(text);
    // QLineEdit re-sets its text on a new length limit, which moves the caret: keep it where it was.
    const int room = std::max(TypedBoxLength, static_cast<int>(this->text().size()));
    if (room != maxLength()) {
        const int caret = cursorPosition();
        setMaxLength(room);
        setCursorPosition(caret);
    }
    if (!typing_) setCursorPosition(0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (keyFilter_ && keyFilter_(event)) {
        event->accept();
        return;
    }
    const QScopedValueRollback<bool> typing(typing_, true);
    QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QScopedValueRollback<bool> typing(typing_, true);
    QLineEdit::inputMethodEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    const QScopedValueRollback<bool> typing(typing_, true);
    QLineEdit::dropEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    if (mouseFilter_ && mouseFilter_(event)) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab and Shift+Tab leave the area as they leave a box: no text here needs a tab character.
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TextArea::put(const std::string& text) {
    const QString value = QString::fromStdString(text);
    written_ = static_cast<int>(value.size());
    // Like every box: writing the text it already holds is no change.
    if (value != toPlainText()) setPlainText(value);
}

void TextArea::makeReadOnly() {
    setReadOnly(true);
    // Read-only alone leaves only the mouse to select: the keyboard selects too, so Ctrl+C copies.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

int TextArea::room() const {
    const int limit = std::max(TypedAreaLength, written_);
    const int selected = static_cast<int>(textCursor().selectedText().size());
    return std::max(0, limit - static_cast<int>(toPlainText().size()) + selected);
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool inserts = !shortcut && !event->text().isEmpty() && event->text().front().isPrint();
    if (inserts && room() < event->text().size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::inputMethodEvent(QInputMethodEvent* event) {
    if (room() < event->commitString().size()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(room()), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    insertPlainText(source->text().left(room()));
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void Label::indentFollowingLines() {
    indentFollowing_ = true;
    update();
}

void Label::paintEvent(QPaintEvent* event) {
    if (!indentFollowing_ || !wordWrap() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QString shown = text();
    qsizetype blanks = 0;
    while (blanks < shown.size() && shown[blanks] == QLatin1Char(' ')) ++blanks;
    const qreal indent = QFontMetricsF(font()).horizontalAdvance(shown.left(blanks));
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());

    QTextLayout layout(shown, font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const qreal left = line.lineNumber() == 0 ? 0 : indent;
        line.setLineWidth(area.width() - left);
        line.setPosition(QPointF(left, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter) top += (area.height() - height) / 2;
    if (alignment() & Qt::AlignBottom) top += area.height() - height;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}

Frame::Frame(QWidget* parent) : QGroupBox(parent) {}

Container::Container(QWidget* parent) : Frame(parent) {}

void Container::paintEvent(QPaintEvent*) {}

namespace {

// Enter on the main keyboard or the keypad, without Shift, Ctrl or Alt.
bool isEnter(const QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    // A new option joins its group's Tab stop at once: a page never shown is in the Tab chain too.
    keepOneTabStop(this);
    connect(this, &QAbstractButton::toggled, this, [this] { keepOneTabStop(this); });
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    // Up and down go down the group's columns, left and right along its rows.
    struct Arrow {
        Qt::Key key;
        int step;
        bool alongRows;
    };
    static constexpr Arrow Arrows[] = {{Qt::Key_Up, -1, false},
                                       {Qt::Key_Down, 1, false},
                                       {Qt::Key_Left, -1, true},
                                       {Qt::Key_Right, 1, true}};
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    for (const Arrow& arrow : Arrows) {
        if (plain && event->key() == arrow.key && moveOptionChoice(this, arrow.step, arrow.alongRows)) return;
    }
    QRadioButton::keyPressEvent(event);
}

void OptionButton::focusInEvent(QFocusEvent* event) {
    // The base gives the Tab stop to the focused option; the group keeps it on its checked one.
    QRadioButton::focusInEvent(event);
    keepOneTabStop(this);
}

void OptionButton::showEvent(QShowEvent* event) {
    QRadioButton::showEvent(event);
    keepOneTabStop(this);
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

ComboBox::ComboBox(QWidget* parent, bool editable) : QComboBox(parent) {
    setEditable(editable);
    // A wheel turned over it on the way down a page takes no keyboard from the box being typed in.
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    if (editable) {
        lineEdit()->setMaxLength(TypedBoxLength);
        // The user types at most TypedBoxLength characters; picking a longer item shows it whole.
        connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
            int longest = TypedBoxLength;
            for (int i = 0; i < count(); ++i)
                longest = std::max(longest, static_cast<int>(itemText(i).size()));
            lineEdit()->setMaxLength(longest);
        });
    }
    connect(this, &QComboBox::activated, this, &ComboBox::picked);
}

void ComboBox::put(const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (isEditable()) {
        if (value.size() > lineEdit()->maxLength()) lineEdit()->setMaxLength(static_cast<int>(value.size()));
        setEditText(value);
        lineEdit()->setCursorPosition(0);  // the text from its first character, as in a text box
    } else {
        setCurrentIndex(findText(value, Qt::MatchExactly));
    }
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // The edit line keeps an Enter that accepts the completion it shows selected; with the completion
    // taken first it lets Enter on to the window's default button.
    if (isEnter(event) && isEditable() && lineEdit()->hasSelectedText()) lineEdit()->end(false);
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != this && !isAncestorOf(focus))) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void ComboBox::pick(int index) {
    if (index < 0 || index >= count()) return;
    setCurrentIndex(index);
    if (isEditable()) setEditText(itemText(index));
    emit picked(index);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::focusInEvent(QFocusEvent* event) {
    if (currentRow() < 0 && count() > 0) {
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    }
    QListWidget::focusInEvent(event);
}

TabDialog::TabDialog(QWidget* parent) : QTabWidget(parent) {
    // Turning to a page puts the keyboard in it; the page a window opens on gets it when the window
    // shows.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (isVisible() && currentWidget()) focusFirstInput(currentWidget());
    });
}

QWidget* TabDialog::addPage(const QString& caption) {
    auto* page = new QWidget;
    addTab(page, caption);
    return page;
}

Drawing::Drawing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Drawing& Drawing::line(int x1, int y1, int x2, int y2) {
    items_.push_back({Kind::Line, x1, y1, x2, y2, {}, penWidth_});
    update();
    return *this;
}

Drawing& Drawing::dashedLine(int x1, int y1, int x2, int y2) {
    items_.push_back({Kind::Dashed, x1, y1, x2, y2, {}, penWidth_});
    update();
    return *this;
}

Drawing& Drawing::hiddenLine(int x1, int y1, int x2, int y2) {
    items_.push_back({Kind::Hidden, x1, y1, x2, y2, {}, penWidth_});
    update();
    return *this;
}

Drawing& Drawing::phantomLine(int x1, int y1, int x2, int y2) {
    items_.push_back({Kind::Phantom, x1, y1, x2, y2, {}, penWidth_});
    update();
    return *this;
}

Drawing& Drawing::rectangle(const Twips& a) {
    items_.push_back({Kind::Rectangle, a.left, a.top, a.left + a.width, a.top + a.height, {}, penWidth_});
    update();
    return *this;
}

Drawing& Drawing::ellipse(const Twips& a) {
    items_.push_back({Kind::Ellipse, a.left, a.top, a.left + a.width, a.top + a.height, {}, penWidth_});
    update();
    return *this;
}

Drawing& Drawing::arc(const Twips& a, int startDegrees, int spanDegrees, Stroke stroke) {
    const Kind kind = stroke == Stroke::Centre    ? Kind::CentreArc
                      : stroke == Stroke::Phantom ? Kind::PhantomArc
                                                  : Kind::Arc;
    items_.push_back(
        {kind, a.left, a.top, a.left + a.width, a.top + a.height, {}, penWidth_, startDegrees, spanDegrees});
    update();
    return *this;
}

Drawing& Drawing::dimension(int x1, int y1, int x2, int y2) {
    items_.push_back({Kind::Dimension, x1, y1, x2, y2, {}, penWidth_});
    update();
    return *this;
}

Drawing& Drawing::dimension(int x1, int y1, int x2, int y2, const QString& letter) {
    items_.push_back({Kind::Dimension, x1, y1, x2, y2, letter, penWidth_});
    update();
    return *this;
}

std::vector<QLine> Drawing::dimensionLines() const {
    std::vector<QLine> lines;
    for (const Item& item : items_) {
        if (item.kind == Kind::Dimension) lines.emplace_back(item.x1, item.y1, item.x2, item.y2);
    }
    return lines;
}

Drawing& Drawing::dimensionRun(int x1, int y1, int x2, int y2) {
    items_.push_back({Kind::DimensionRun, x1, y1, x2, y2, {}, penWidth_});
    update();
    return *this;
}

Drawing& Drawing::arrow(int x1, int y1, int x2, int y2) {
    items_.push_back({Kind::Arrow, x1, y1, x2, y2, {}, penWidth_});
    update();
    return *this;
}

Drawing& Drawing::penWidth(double pixels) {
    penWidth_ = pixels;
    return *this;
}

Drawing& Drawing::text(int x, int y, const QString& text) {
    items_.push_back({Kind::Text, x, y, x, y, text, penWidth_});
    update();
    return *this;
}

namespace {

QPointF pixelPoint(int x, int y) {
    return QPointF(static_cast<double>(x) / TwipsPerPixel, static_cast<double>(y) / TwipsPerPixel);
}

void arrowHead(QPainter& painter, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1e-9) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    constexpr double headLength = 7.0;
    constexpr double headHalfWidth = 2.5;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * headLength + n * headHalfWidth);
    head.lineTo(tip - u * headLength - n * headHalfWidth);
    head.closeSubpath();
    painter.fillPath(head, Qt::black);
}

}  // namespace

Drawing& Drawing::knockOut(const Twips& area) {
    knockOuts_.push_back(area);
    update();
    return *this;
}

void Drawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLayered(painter, false);
}

void Drawing::paintInk(QPainter& painter) const {
    paintLayered(painter, true);
}

void Drawing::paintLayered(QPainter& painter, bool inkOnly) const {
    if (knockOuts_.empty()) {
        paint(painter, inkOnly);
        return;
    }
    // The lines go onto a transparent layer first, so that clearing an area leaves the background.
    const qreal ratio = devicePixelRatioF();
    QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        paint(layerPainter, inkOnly);
        layerPainter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const Twips& area : knockOuts_) {
            layerPainter.fillRect(QRectF(pixelPoint(area.left, area.top),
                                         pixelPoint(area.left + area.width, area.top + area.height)),
                                  Qt::transparent);
        }
    }
    painter.drawImage(QPointF(0, 0), layer);
}

void Drawing::paint(QPainter& painter, bool inkOnly) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    for (const Item& item : items_) {
        if (inkOnly &&
            (item.kind == Kind::Dimension || item.kind == Kind::DimensionRun || item.kind == Kind::Arrow))
            continue;
        const QPointF p1 = pixelPoint(item.x1, item.y1);
        const QPointF p2 = pixelPoint(item.x2, item.y2);
        const Qt::PenStyle style = item.kind == Kind::Dashed || item.kind == Kind::CentreArc ? Qt::DashDotLine
                                   : item.kind == Kind::Hidden                               ? Qt::DashLine
                                   : item.kind == Kind::Phantom || item.kind == Kind::PhantomArc
                                       ? Qt::DashDotDotLine
                                       : Qt::SolidLine;
        painter.setPen(QPen(Qt::black, item.width, inkOnly ? Qt::SolidLine : style));
        painter.setBrush(Qt::NoBrush);
        switch (item.kind) {
            case Kind::Line:
            case Kind::DimensionRun:
            case Kind::Dashed:
            case Kind::Hidden:
            case Kind::Phantom:
                painter.drawLine(p1, p2);
                break;
            case Kind::Rectangle:
                painter.drawRect(QRectF(p1, p2));
                break;
            case Kind::Ellipse:
                painter.drawEllipse(QRectF(p1, p2));
                break;
            case Kind::Arc:
            case Kind::CentreArc:
            case Kind::PhantomArc:
                painter.drawArc(QRectF(p1, p2), item.start * 16, item.span * 16);
                break;
            case Kind::Dimension:
                if (item.text.isEmpty()) {
                    painter.drawLine(p1, p2);
                } else {
                    // The line stops short of the letter's box on either side of the middle.
                    const QPointF middle = (p1 + p2) / 2;
                    const QPointF d = p2 - p1;
                    const double length = std::hypot(d.x(), d.y());
                    const QFontMetricsF metrics(font());
                    QRectF letter(QPointF(), QSizeF(metrics.horizontalAdvance(item.text), metrics.height()));
                    letter.moveCenter(middle);
                    painter.drawText(letter, Qt::AlignCenter, item.text);
                    if (length > 1e-9) {
                        // The gap is as long as the letter's ink along the line, and a little more.
                        const QSizeF ink = metrics.tightBoundingRect(item.text).size();
                        const QPointF u = d / length;
                        const double half =
                            std::abs(u.x()) * ink.width() / 2 + std::abs(u.y()) * ink.height() / 2 + 3;
                        painter.drawLine(p1, middle - u * half);
                        painter.drawLine(middle + u * half, p2);
                    }
                }
                arrowHead(painter, p1, p2);
                arrowHead(painter, p2, p1);
                break;
            case Kind::Arrow:
                painter.drawLine(p1, p2);
                arrowHead(painter, p2, p1);
                break;
            case Kind::Text:
                painter.drawText(p1, item.text);
                break;
        }
    }
}

void onPaper(QWidget* control) {
    QPalette paper = control->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(paper);
    control->setAutoFillBackground(true);
}

Picture::Picture(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    // Until an image comes, the frame is a screenshot we do not ship; an empty frame would look
    // broken, so it says so, quietly, as a package that is not supplied does.
    note_ = new QLabel(QStringLiteral("此截图未随本软件提供"), this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setAlignment(Qt::AlignCenter);
    QPalette quiet = note_->palette();
    quiet.setColor(QPalette::WindowText, Qt::gray);
    note_->setPalette(quiet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(note_);
}

void Picture::setImage(const QString& resourcePath) {
    QPixmap pixmap(resourcePath);
    if (!pixmap.isNull()) {
        setPixmap(pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        setFrameShape(QFrame::NoFrame);
        note_->hide();
    }
}

EmbeddedPackage::EmbeddedPackage(QWidget* parent, const QString& title, const QString& fileName)
    : QFrame(parent), fileName_(fileName) {
    setFrameShape(QFrame::Box);
    // In the Tab chain like a button: Enter or Space opens the package.
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(24, 24));
    icon->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto* caption = new QLabel(title, this);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setWordWrap(true);
    layout->addWidget(icon, 1);
    layout->addWidget(caption, 1);
}

QString EmbeddedPackage::packageFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("packages"));
}

void EmbeddedPackage::open() {
    // Only a plain file name is looked up, and only inside the package folder.
    const QString path = QDir(packageFolder()).filePath(QFileInfo(fileName_).fileName());
    if (fileName_.isEmpty() || !QFileInfo(path).isFile()) {
        showMessage(QStringLiteral("此文件未随本软件提供：") + toolTip());
        return;
    }
    if (!services().launcher->openDocument(path)) {
        showMessage(QStringLiteral("无法打开此文件：") + toolTip());
    }
}

void EmbeddedPackage::mouseDoubleClickEvent(QMouseEvent* event) {
    QFrame::mouseDoubleClickEvent(event);
    emit doubleClicked();
    open();
}

void EmbeddedPackage::keyPressEvent(QKeyEvent* event) {
    const bool space = event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    if (!isEnter(event) && !space) {
        QFrame::keyPressEvent(event);
        return;
    }
    emit doubleClicked();
    open();
}

void EmbeddedPackage::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void EmbeddedPackage::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void EmbeddedPackage::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

TextBox* textBox(QWidget* parent, const QString& name, const Twips& area, const QString& text) {
    auto* box = named(new TextBox(parent), name, area);
    box->setText(text);
    box->setCursorPosition(0);
    return box;
}

TextArea* textArea(QWidget* parent, const QString& name, const Twips& area, const QString& text) {
    auto* box = named(new TextArea(parent), name, area);
    box->setPlainText(text);
    return box;
}

Label* label(QWidget* parent, const QString& name, const QString& caption, const Twips& area) {
    auto* l = named(new Label(parent), name, area);
    l->setText(caption);
    return l;
}

Frame* frame(QWidget* parent, const QString& name, const QString& caption, const Twips& area) {
    auto* f = named(new Frame(parent), name, area);
    f->setTitle(caption);
    return f;
}

Container* container(QWidget* parent, const QString& name, const Twips& area) {
    return named(new Container(parent), name, area);
}

CommandButton* button(QWidget* parent, const QString& name, const QString& caption, const Twips& area) {
    auto* b = named(new CommandButton(parent), name, area);
    b->setText(caption);
    return b;
}

OptionButton* optionButton(QWidget* parent, const QString& name, const QString& caption, const Twips& area,
                           bool checked) {
    auto* o = named(new OptionButton(parent), name, area);
    o->setText(caption);
    o->setChecked(checked);
    return o;
}

CheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const Twips& area,
                   bool checked) {
    auto* c = named(new CheckBox(parent), name, area);
    c->setText(caption);
    c->setChecked(checked);
    return c;
}

ComboBox* comboBox(QWidget* parent, const QString& name, const Twips& area, const QStringList& items,
                   bool editable) {
    auto* c = named(new ComboBox(parent, editable), name, area);
    c->addItems(items);
    if (editable) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    return c;
}

ListBox* listBox(QWidget* parent, const QString& name, const Twips& area, const QStringList& items) {
    auto* l = named(new ListBox(parent), name, area);
    l->addItems(items);
    return l;
}

TabDialog* tabDialog(QWidget* parent, const QString& name, const Twips& area) {
    return named(new TabDialog(parent), name, area);
}

Drawing* drawing(QWidget* parent, const QString& name, const Twips& area) {
    auto* d = named(new Drawing(parent), name, area);
    d->lower();
    return d;
}

Label* labelInLine(Drawing* drawing, const QString& name, const QString& text, const Twips& area) {
    // Over the knocked-out area as the drawing stands, on whole pixels of its parent.
    const QPoint origin = drawing->pos() * TwipsPerPixel;
    Label* l = label(drawing->parentWidget(), name, text,
                     {origin.x() + area.left, origin.y() + area.top, area.width, area.height});
    drawing->knockOut(area);
    return l;
}

Picture* picture(QWidget* parent, const QString& name, const Twips& area, const QString& resourcePath) {
    auto* p = named(new Picture(parent), name, area);
    if (!resourcePath.isEmpty()) p->setImage(resourcePath);
    return p;
}

EmbeddedPackage* embeddedPackage(QWidget* parent, const QString& name, const QString& title,
                                 const QString& fileName, const Twips& area) {
    return named(new EmbeddedPackage(parent, title, fileName), name, area);
}

QString arrayName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string textOf(const QWidget* box) {
    if (const auto* t = qobject_cast<const QLineEdit*>(box)) return t->text().toStdString();
    if (const auto* c = qobject_cast<const QComboBox*>(box)) return c->currentText().toStdString();
    if (const auto* a = qobject_cast<const QPlainTextEdit*>(box)) return a->toPlainText().toStdString();
    if (const auto* l = qobject_cast<const QLabel*>(box)) return l->text().toStdString();
    return {};
}

void setTextOf(QWidget* box, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (auto* t = qobject_cast<TextBox*>(box)) {
        t->setText(value);
    } else if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->setText(value);
        e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<ComboBox*>(box)) {
        c->put(text);
    } else if (auto* a = qobject_cast<TextArea*>(box)) {
        a->put(text);
    } else if (auto* l = qobject_cast<QLabel*>(box)) {
        l->setText(value);
    }
}

}  // namespace varnuk::ui
