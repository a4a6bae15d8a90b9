#include "ui/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace varnuk::ui {

namespace {

class DesktopMessages : public MessageService {
  public:
    void show(const QString& text, const QString& title) override {
        messageBox(text, title, QApplication::activeWindow())->exec();
    }
};

class DesktopPrinter : public PrintService {
  public:
    void print(QWidget* window) override {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            showMessage(QStringLiteral("没有可用的打印机，未能打印。"));
            return;
        }
        const QPixmap image = windowImage(window);
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(window->windowTitle());
        QPainter painter;
        if (!painter.begin(&printer)) {
            showMessage(QStringLiteral("打印失败。"));
            return;
        }
        // The whole window on one page, as large as fits, from the top left.
        const QRect page = painter.viewport();
        const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(page.topLeft(), size), image);
        painter.end();
    }
};

class DesktopLauncher : public LaunchService {
  public:
    bool openUrl(const QString& address) override {
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() ||
            (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
            return false;
        return QDesktopServices::openUrl(url);
    }
    QString findProgram(const QStringList& candidates) override {
        for (const QString& name : candidates) {
            const QString path = QStandardPaths::findExecutable(name);
            if (!path.isEmpty()) return path;
        }
        return {};
    }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        return QProcess::startDetached(program, arguments);
    }
    bool openDocument(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

}  // namespace

std::unique_ptr<QMessageBox> messageBox(const QString& text, const QString& title, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    // Qt sizes a message box by its text and leaves little room for the title. The title bar holds
    // the window's icon and its buttons beside the title, in the desktop's (often bold) title font.
    constexpr int TitleBarButtons = 160;
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    return box;
}

Services& services() {
    static DesktopMessages messages;
    static DesktopPrinter printer;
    static DesktopLauncher launcher;
    static Services current{&messages, &printer, &launcher};
    return current;
}

void showMessage(const QString& text, const QString& title) {
    services().messages->show(text, title.isEmpty() ? ApplicationTitle : title);
}

void RecordingPrinter::print(QWidget* window) {
    windowImage(window);  // as the real printer does: the window must render
    printed << window->objectName();
}

bool RecordingLauncher::openUrl(const QString& address) {
    launched << address;
    return true;
}

QString RecordingLauncher::findProgram(const QStringList& candidates) {
    if (pretendNoPrograms) return {};
    for (const QString& name : candidates) {
        if (availablePrograms.isEmpty() || availablePrograms.contains(name)) return name;
    }
    return {};
}

bool RecordingLauncher::startProgram(const QString& program, const QStringList& arguments) {
    launched << (arguments.isEmpty() ? program
                                     : program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    return true;
}

bool RecordingLauncher::openDocument(const QString& path) {
    launched << path;
    return true;
}

}  // namespace varnuk::ui
