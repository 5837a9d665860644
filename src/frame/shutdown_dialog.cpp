/*
 * A countdown form hosted in a decorator frame. setAction stores the action and seconds, sets the
 * title and message, and attaches the form to its frame; startCountdown then runs the first tick
 * at once. Each later tick lowers the seconds by one, refreshes the message and schedules the next
 * tick a second later through a single-shot timer tied to this object, so a destroyed form gets no
 * further ticks. At zero the form emits countdownEnded and closes through its frame. Cancel closes
 * the same way but never emits the signal.
 */
#include "frame/shutdown_dialog.h"

#include <QPointer>
#include <QTimer>

#include "frame_resources.h"
#include "frame/widget_styles.h"
#include "ui_shutdown_dialog.h"

CShutdownDialog::CShutdownDialog(CBaseFrameDecorator* host, QWidget* parent)
    : QWidget(parent), ui(new Ui::ShutdownDialog)
{
    initFrameResources();
    ui->setupUi(this);
    connectSignals();
    m_decorator = host;
    ui->widget->setStyleSheet(QStringLiteral("#btnCancel{padding-right: 25px;padding-left: 25px;}"));
    ui->lblMessageText->setStyleSheet(makeFontStyleSheet(8));
    ui->btnCancel->setStyleSheet(makeFontStyleSheet(8));
}

CShutdownDialog::~CShutdownDialog() = default;

void CShutdownDialog::connectSignals()
{
    connect(ui->btnCancel, &QPushButton::clicked, this, &CShutdownDialog::on_btnCancelClicked);
}

void CShutdownDialog::setAction(int action, std::uint64_t seconds)
{
    m_action = action;
    m_seconds = seconds;
    updateTitle();
    updateMessage();
    // The frame copies the title now, so it has to be set first.
    if (m_decorator)
        m_decorator->attachForm(this, 2, true, true, false, true, Qt::WindowActive, 0, true,
                                false);
}

void CShutdownDialog::startCountdown()
{
    // A slot connected to countdownEnded may destroy the form during this first tick; the guard
    // stops the frame from being shown for a form that no longer exists.
    QPointer<CShutdownDialog> self(this);
    on_timerTimeout();
    // A countdown of 0 seconds has ended (and closed the frame) in that first tick.
    if (self && m_decorator && !m_ended)
        m_decorator->showForm(false);
}

void CShutdownDialog::on_timerTimeout()
{
    // Worked example: starting at 3 shows 2 at once, then 1 and 0 at one-second steps, and the
    // tick after 0 ends it, about three seconds after startCountdown.
    if (m_seconds == 0) {
        m_ended = true;
        QPointer<CShutdownDialog> self(this);
        emit countdownEnded();
        // A receiver of the signal may have deleted the form, so no member is touched after that.
        if (!self)
            return;
        // Close through the frame, so that the frame goes away with the form instead of
        // staying open, empty, until the program ends.
        if (m_decorator)
            m_decorator->closeForm();
        else
            close();
        return;
    }
    --m_seconds;
    updateMessage();
    QTimer::singleShot(1000, this, &CShutdownDialog::on_timerTimeout);
}

void CShutdownDialog::on_btnCancelClicked()
{
    if (m_decorator)
        m_decorator->closeForm();
    else
        close();
}

void CShutdownDialog::updateTitle()
{
    QString title;
    switch (m_action) {
    case Hibernation:
        title = tr("Hibernation");
        break;
    case Standby:
        title = tr("Standby");
        break;
    case Reboot:
        title = tr("Reboot");
        break;
    // Any action without its own case, Shutdown included, gets the title Shutdown.
    default:
        title = tr("Shutdown");
        break;
    }
    setWindowTitle(title);
}

void CShutdownDialog::updateMessage()
{
    QString message;
    switch (m_action) {
    case Hibernation:
        message = tr("The system will enter a hibernation in %1 seconds.");
        break;
    case Standby:
        message = tr("The system will enter a standby in %1 seconds.");
        break;
    case Shutdown:
        message = tr("The system will shut down in %1 seconds.");
        break;
    case Reboot:
        message = tr("The system will reboot in %1 seconds.");
        break;
    // Unlike the title, an action outside the four known ones gets no fallback wording, only this
    // message without a number.
    default:
        ui->lblMessageText->setText(tr("Unknown action!"));
        return;
    }
    ui->lblMessageText->setText(message.arg(static_cast<qulonglong>(m_seconds)));
}
