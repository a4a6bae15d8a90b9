#pragma once

// What the windows ask of the desktop, behind interfaces with recording doubles for the tests.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QMessageBox;
class QPixmap;
class QWidget;

namespace varnuk::ui {

inline const QString ApplicationTitle = QStringLiteral("Varnuk");

class MessageService {
  public:
    virtual ~MessageService() = default;
    // A modal message with one OK button and no icon.
    virtual void show(const QString& text, const QString& title) = 0;
};

class PrintService {
  public:
    virtual ~PrintService() = default;
    // The window's current image (windowImage) on the default printer, one page, no dialog.
    virtual void print(QWidget* window) = 0;
};

class LaunchService {
  public:
    virtual ~LaunchService() = default;
    // Opens a web address with the desktop's URL handler.
    virtual bool openUrl(const QString& address) = 0;
    // The first program of the list found on the PATH, or an empty text.
    virtual QString findProgram(const QStringList& candidates) = 0;
    // Starts a program with its arguments, without a shell, without waiting.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a file with the desktop's handler for its kind.
    virtual bool openDocument(const QString& path) = 0;
};

struct Services {
    MessageService* messages = nullptr;
    PrintService* printer = nullptr;
    LaunchService* launcher = nullptr;
};

// The services in use: the desktop's by default; tests install the recording doubles.
Services& services();

// The window's image as printing shows it: its whole designed page, also where the window shows
// only part of it in a scroll frame.
QPixmap windowImage(QWidget* window);

// Shows a message with the application's title unless a title is given.
void showMessage(const QString& text, const QString& title = {});

// The message box the desktop's message service shows: one OK button, no icon, and wide enough for
// its title to show in full in the title bar (Qt sizes a message box by its text alone).
std::unique_ptr<QMessageBox> messageBox(const QString& text, const QString& title, QWidget* parent = nullptr);

// Recording doubles.
class RecordingMessages : public MessageService {
  public:
    struct Message {
        QString text;
        QString title;
    };
    void show(const QString& text, const QString& title) override { log.push_back({text, title}); }
    std::vector<Message> log;
};

class RecordingPrinter : public PrintService {
  public:
    void print(QWidget* window) override;
    QStringList printed;  // object names of the printed windows
};

class RecordingLauncher : public LaunchService {
  public:
    bool openUrl(const QString& address) override;
    QString findProgram(const QStringList& candidates) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openDocument(const QString& path) override;

    QStringList launched;           // programs, addresses and documents, in order
    QStringList availablePrograms;  // what findProgram finds; empty means "the first candidate"
    bool pretendNoPrograms = false;
};

}  // namespace varnuk::ui
