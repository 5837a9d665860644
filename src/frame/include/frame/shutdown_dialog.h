// The warning that counts down the seconds before the computer is shut down. It performs no
// system action itself: it ticks once a second and emits countdownEnded when time is up.
#pragma once

#include <cstdint>
#include <memory>

#include <QWidget>

#include "frame/base_frame_decorator.h"

namespace Ui {
class ShutdownDialog;
}

class CShutdownDialog : public QWidget, public CDecorableForm {
    Q_OBJECT
public:
    enum Action { Hibernation = 2, Standby = 3, Shutdown = 4, Reboot = 5 };

    CShutdownDialog(CBaseFrameDecorator* host, QWidget* parent);
    ~CShutdownDialog() override;

    // Sets title and message, then puts the dialog into its frame.
    void setAction(int action, std::uint64_t seconds);
    void startCountdown();

    std::uint64_t remainingSeconds() const { return m_seconds; }

signals:
    void countdownEnded();

private slots:
    void on_timerTimeout();
    void on_btnCancelClicked();

private:
    void connectSignals();
    void updateTitle();
    void updateMessage();

    std::unique_ptr<Ui::ShutdownDialog> ui;
    int m_action = 0;
    std::uint64_t m_seconds = 0;
    bool m_ended = false;
};
