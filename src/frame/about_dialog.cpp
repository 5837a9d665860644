/*
 * Builds a frameless About dialog with a fixed font size for each label, shows the product's name
 * and version, and turns its social buttons into web addresses that carry the chosen language as a
 * query value. The owner has to call connectSignals for the buttons to work, and setProduct before
 * setLanguage so that the version text has a value. moveToCenter puts the dialog over its parent.
 */
#include "frame/about_dialog.h"

#include <QLayout>
#include <QUrl>

#include "frame_resources.h"
#include "foundation/constants.h"
#include "foundation/product.h"
#include "frame/base_frame_decorator.h"
#include "frame/web_opener.h"
#include "frame/widget_styles.h"
#include "ui_about_dialog.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    initFrameResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->lblWorlds1->setStyleSheet(makeFontStyleSheet(11));
    ui->lblAppName->setStyleSheet(makeFontStyleSheet(11));
    ui->lblVersion->setStyleSheet(makeFontStyleSheet(10));
    ui->lblFollowUs->setStyleSheet(makeFontStyleSheet(10));
    ui->lblCopyright->setStyleSheet(makeFontStyleSheet(9));
    ui->btnOk->setStyleSheet(QStringLiteral("border-style: solid;border-width: 1px;border-radius: "
                                            "2px; border-color: #777684;background-color: "
                                            "#777684;color: white; ")
                             + makeFontStyleSheet(10));
}

AboutDialog::~AboutDialog() = default;

// This is kept out of the constructor: until the owner calls it, none of the five buttons does
// anything.
void AboutDialog::connectSignals()
{
    connect(ui->btnFacebook, &QPushButton::clicked, this, &AboutDialog::onBtnFacebookClicked);
    connect(ui->btnTwitter, &QPushButton::clicked, this, &AboutDialog::onBtnTwitterClicked);
    connect(ui->btnGPlus, &QPushButton::clicked, this, &AboutDialog::onBtnGPlusClicked);
    connect(ui->btnOk, &QPushButton::clicked, this, &AboutDialog::onBtnOkClicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &AboutDialog::onBtnCloseClicked);
}

void AboutDialog::setProduct(int productId, const std::string& version)
{
    m_productId = productId;
    // The version is only stored here; it reaches its label on the next setLanguage call.
    m_version = version;
    ui->lblAppName->setText(QString::fromLatin1(getProductDisplayName(productId).c_str()));
}

void AboutDialog::setLanguage(const std::string& language)
{
    m_language = language;
    // This reads m_version, so a setLanguage before any setProduct shows the word with an empty
    // version after it.
    ui->lblVersion->setText(tr("Version") + QLatin1Char(' ')
                            + QString::fromStdString(m_version));
    ui->retranslateUi(this);
    // This runs after the texts are set, since the translated texts decide the height the layout
    // needs.
    fitHeightToTexts();
}

void AboutDialog::fitHeightToTexts()
{
    // The dialog is designed 459 pixels high, but line heights differ by font and script
    // (CJK and Thai lines are taller); squeezed, the layout would cut into the picture and
    // the button row, so the dialog grows by what its texts need beyond the design.
    const int needed = layout()->minimumSize().height();
    // A layout that needs 430 pixels leaves the dialog at the design height; one that needs 500
    // makes the dialog 500 high.
    setFixedHeight(qMax(kDesignHeight, needed));
}

void AboutDialog::moveToCenter()
{
    // Without a parent the dialog stays where it is; otherwise it is centred on the window the
    // user sees, not aligned to its top.
    if (parentWidget())
        placeWindow(this, parentWidget(), false);
}

void AboutDialog::openSocialLink(const std::string& base)
{
    // The language comes from the settings file; escaped it stays one query value.
    const QString address = QString::fromLatin1(base.c_str())
                            + QString::fromLatin1(QUrl::toPercentEncoding(
                                QString::fromStdString(m_language)));
    // A language of "pt BR" is appended as "pt%20BR", straight after the base address with no
    // separator added.
    openWebAddress(address);
}

void AboutDialog::onBtnFacebookClicked()
{
    openSocialLink(kFacebookUrl);
}

void AboutDialog::onBtnTwitterClicked()
{
    openSocialLink(kTwitterUrl);
}

void AboutDialog::onBtnGPlusClicked()
{
    openSocialLink(kGooglePlusUrl);
}

void AboutDialog::onBtnOkClicked()
{
    close();
}

void AboutDialog::onBtnCloseClicked()
{
    close();
}
