// The update panel at the foot of the window: a message, the download's progress bar and
// the what's-new / restart button. The window chooses the words (they are translated in
// its context); the panel only shows them.
#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QProgressBar;
class QWidget;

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

    // The button shows what's new, then offers the restart: the window connects it.
    QAbstractButton* button() const { return m_w.button; }
    QProgressBar* progressBar() const { return m_w.progress; }

    void show();
    void hide();
    void setMessage(const QString& text);
    // A message without a progress bar: the countdown before the download, or a version
    // that is only announced.
    void showMessage(const QString& text);
    // The download under way: the message and the progress bar.
    void showDownloading(const QString& text);
    // The download done: the panel turns orange and its button offers the restart.
    void showDownloaded(const QString& text, const QString& buttonText);

private:
    SWidgets m_w;
};
