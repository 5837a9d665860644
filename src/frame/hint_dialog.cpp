/*
 * A hint dialog. The constructor styles the labels and button and remembers the host frame.
 * setHint fills in the texts and, when there is a host, attaches the dialog to it as a resizable,
 * close-only, left-titled frame with close mode 1 that deletes the dialog on close. showHint then
 * shows it without blocking. OK and Escape close through the host's closeForm, and the guide link
 * opens a page built from the product and language.
 */
#include "frame/hint_dialog.h"

#include <QKeyEvent>
#include <QUrl>

#include "foundation/constants.h"
#include "foundation/product.h"
#include "frame/web_opener.h"
#include "frame/widget_styles.h"
#include "ui_hint_dialog.h"

CHintDialog::CHintDialog(CBaseFrameDecorator* host, QWidget* parent)
    : QDialog(parent), ui(new Ui::HintDialog)
{
    ui->setupUi(this);
    connectSignals();
    m_decorator = host;
    ui->lblTextTitle->setStyleSheet(makeFontStyleSheet(10.5f) + QStringLiteral("font-weight: bold;"));
    ui->lblText->setStyleSheet(makeFontStyleSheet(10.5f));
    ui->lblGuideURL->setStyleSheet(makeFontStyleSheet(10.5f));
    ui->okButton->setStyleSheet(QStringLiteral("color:white;background-color:rgb(0, 187, 125);"
                                               "border:none;padding-right:25px;padding-left:25px; ")
                                + makeFontStyleSheet(10));
}

CHintDialog::~CHintDialog() = default;

void CHintDialog::connectSignals()
{
    connect(ui->okButton, &QPushButton::clicked, this, &CHintDialog::on_okButtonClicked);
    connect(ui->lblGuideURL, &QLabel::linkActivated, this, &CHintDialog::on_lblGuideURLClicked);
}

void CHintDialog::setHint(const QString& title, const QString& text, int productId,
                          const std::string& siteLanguage)
{
    m_productId = productId;
    m_guideLanguage = QString::fromStdString(siteLanguage);
    setWindowTitle(QObject::tr("Paste URL"));
    const QString link = QStringLiteral(
        "<html><head/><body><p><a href=\"%1\"><span style=\"text-decoration: underline; "
        "color:#1158ce; \">%2</span></a></p></body></html>");
    // The slot connected to linkActivated ignores this link's target and builds its own address.
    ui->lblGuideURL->setText(link.arg(QString::fromStdString(kSiteHost))
                                 .arg(QObject::tr("See step by step guide")));
    ui->lblTextTitle->setText(title);
    ui->lblText->setText(text);
    // Without a host the dialog stays a window of its own, with no frame around it.
    if (m_decorator)
        m_decorator->attachForm(this, 2, true, true, false, false, Qt::WindowActive, 1, true,
                                false);
}

void CHintDialog::showHint()
{
    if (m_decorator)
        m_decorator->showForm(false);
    else
        show();
}

void CHintDialog::keyPressEvent(QKeyEvent* event)
{
    // Without a host, Escape does nothing here; QDialog's own handler is not called.
    if (event && event->key() == Qt::Key_Escape && m_decorator)
        m_decorator->closeForm();
}

void CHintDialog::on_okButtonClicked()
{
    if (m_decorator)
        m_decorator->closeForm();
    else
        close();
}

void CHintDialog::on_lblGuideURLClicked()
{
    QString address = QString::fromStdString(getGuidePageUrl(m_productId));
    // The language comes from the settings file: escaped, it can only ever be one path
    // segment. Without a language the plain page is the right one.
    if (m_guideLanguage != QLatin1String("en") && !m_guideLanguage.isEmpty()) {
        const QString base = QString::fromStdString(kSiteBase);
        const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(m_guideLanguage));
        // Every occurrence of the base in the address gets the encoded language and a slash after
        // it; for "de", each base becomes base + "de/".
        address.replace(base, base + segment + QLatin1Char('/'));
    }
    openWebAddress(address);
}
