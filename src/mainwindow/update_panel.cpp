#include "update_panel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

void CUpdatePanel::show()
{
    m_w.panel->show();
}

void CUpdatePanel::hide()
{
    m_w.panel->hide();
}

void CUpdatePanel::setMessage(EUpdateMessage message, const QString& text, const QString& buttonText, int number)
{
    m_message = message;
    m_number = number;
    const bool downloaded = message == EUpdateMessage::Downloaded;
    // Without a sheet of their own both take the window's green again.
    m_w.panel->setStyleSheet(downloaded ? QStringLiteral("background-color: rgb(246, 138, 30)") : QString());
    m_w.bottomLine->setStyleSheet(downloaded ? QStringLiteral("background-color: rgb(190, 110, 28)") : QString());
    // Only the downloaded panel answers a click anywhere on it.
    if (downloaded)
        m_w.content->setCursor(Qt::PointingHandCursor);
    else
        m_w.content->unsetCursor();
    m_w.progressRow->setVisible(message == EUpdateMessage::Downloading);
    m_w.message->setText(text);
    m_w.button->setText(buttonText);
}
