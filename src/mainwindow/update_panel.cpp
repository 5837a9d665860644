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

void CUpdatePanel::setMessage(const QString& text)
{
    m_w.message->setText(text);
}

void CUpdatePanel::showMessage(const QString& text)
{
    m_w.progressRow->hide();
    m_w.message->setText(text);
    m_w.panel->show();
}

void CUpdatePanel::showDownloading(const QString& text)
{
    m_w.message->setText(text);
    m_w.progressRow->show();
}

void CUpdatePanel::showDownloaded(const QString& text, const QString& buttonText)
{
    m_w.panel->setStyleSheet(QStringLiteral("background-color: rgb(246, 138, 30)"));
    m_w.bottomLine->setStyleSheet(QStringLiteral("background-color: rgb(190, 110, 28)"));
    m_w.progressRow->hide();
    m_w.message->setText(text);
    m_w.button->setText(buttonText);
    m_w.content->setCursor(Qt::PointingHandCursor);
}
