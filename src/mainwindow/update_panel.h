// The update panel at the foot of the window: a message, the download's progress bar and
// the what's-new / restart button. The window chooses the words (they are translated in
// its context); the panel shows them, and its look follows from what it says.
#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QProgressBar;
class QWidget;

// What the panel says. Every message but Downloaded keeps the green look and the what's-new
// button; Downloaded turns the panel orange and its button offers the restart.
enum class EUpdateMessage { None, Countdown, Downloading, Announced, Downloaded };

class CUpdatePanel {
public:
    // The panel's widgets, taken from the window's form.
    struct SWidgets {
        QWidget* panel = nullptr;
        QWidget* bottomLine = nullptr;
        QWidget* content = nullptr;
        QWidget* progressRow = nullptr;
        QProgressBar* progress = nullptr;
        QLabel* message = nullptr;
        QAbstractButton* button = nullptr;
    };

    explicit CUpdatePanel(const SWidgets& widgets) : m_w(widgets) {}

    QAbstractButton* button() const { return m_w.button; }
    QProgressBar* progressBar() const { return m_w.progress; }

    void show();
    void hide();
    // Puts the message's words, look and progress bar in place; number is the countdown's
    // seconds, kept so that the words can be said again in another language.
    void setMessage(EUpdateMessage message, const QString& text, const QString& buttonText, int number = 0);
    EUpdateMessage message() const { return m_message; }
    int number() const { return m_number; }

private:
    SWidgets m_w;
    EUpdateMessage m_message = EUpdateMessage::None;
    int m_number = 0;
};
