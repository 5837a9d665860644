#include "online/update_available_form.h"

#include <QDesktopServices>
#include <QUrl>

#include "foundation/constants.h"
#include "foundation/product.h"
#include "frame/event_filters.h"
#include "online/advertisement_config.h"
#include "online/update_download.h"
#include "ui_update_available_form.h"

QStringList releaseNoteLines(const QString& releaseNotes)
{
    QString text = releaseNotes;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

void openWebAddress(const QString& address)
{
    if (isOpenableAdAddress(address.toStdString()))
        QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

UpdateAvailableForm::UpdateAvailableForm(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::UpdateAvailableForm>()), m_sDownloadBase(kMacServerBase)
{
    m_ui->setupUi(this);
    m_ui->labelURLVeltrano->setText(
        QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline; color:#000000;\">%2</span></a>")
            .arg(QString::fromStdString(kSiteBase).toHtmlEscaped(), QString::fromStdString(kSiteHost).toHtmlEscaped()));
    auto* iconFilter = new CClickFilter(this);
    m_ui->wgtIcon->installEventFilter(iconFilter);

    connect(m_ui->btnAskLater, &QPushButton::clicked, this, &UpdateAvailableForm::on_btnAskLaterClicked);
    connect(m_ui->btnInstallUpdate, &QPushButton::clicked, this, &UpdateAvailableForm::on_btnInstallUpdateClicked);
    connect(iconFilter, &CClickFilter::clicked, this, &UpdateAvailableForm::on_wgtIconClicked);
    connect(m_ui->labelProgramName, &QLabel::linkActivated, this,
            &UpdateAvailableForm::on_labelProgramNameLinkActivated);
    connect(m_ui->labelURLVeltrano, &QLabel::linkActivated, this,
            &UpdateAvailableForm::on_labelURLVeltranoLinkActivated);
}

UpdateAvailableForm::~UpdateAvailableForm() = default;

int UpdateAvailableForm::showForProduct(const QString& releaseNotes, int productId)
{
    m_nProductId = productId;
    return showReleaseNotes(releaseNotes, QString::fromUtf8(getProductDisplayName(productId).c_str()));
}

void UpdateAvailableForm::fillReleaseNotes(const QString& releaseNotes, const QString& productName)
{
    m_ui->labelProgramName->setText(m_ui->labelProgramName->text().arg(productName.toHtmlEscaped()));
    // The notes are plain text: each line is escaped, so markup shows as written.
    for (const QString& line : releaseNoteLines(releaseNotes)) {
        const QString paragraph = QStringLiteral(
                                      "<p style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; "
                                      "margin-right:0px; -qt-block-indent:0; text-indent:0px; "
                                      "line-height:120%;\"><span style=\"font-size:12pt;\">%1</span></p>")
                                      .arg(line.toHtmlEscaped());
        m_ui->browsWhatsNew->setHtml(m_ui->browsWhatsNew->toHtml() + paragraph);
    }
}

int UpdateAvailableForm::showReleaseNotes(const QString& releaseNotes, const QString& productName)
{
    fillReleaseNotes(releaseNotes, productName);
    exec();
    return m_nResult;
}

QString UpdateAvailableForm::productDownloadUrl() const
{
    return QString::fromStdString(update::downloadPageUrl(m_nProductId, m_sDownloadBase));
}

void UpdateAvailableForm::on_btnAskLaterClicked()
{
    m_nResult = kAskLater;
    close();
}

void UpdateAvailableForm::on_btnInstallUpdateClicked()
{
    m_nResult = kGetNewVersion;
    close();
}

void UpdateAvailableForm::on_labelProgramNameLinkActivated(const QString&)
{
    openProductDownload();
}

void UpdateAvailableForm::on_labelURLVeltranoLinkActivated(const QString&)
{
    openWebAddress(QString::fromStdString(kSiteBase));
}

void UpdateAvailableForm::on_wgtIconClicked()
{
    openProductDownload();
}

void UpdateAvailableForm::openProductDownload()
{
    openWebAddress(productDownloadUrl());
}
