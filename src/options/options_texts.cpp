// What the options window shows beyond its stored values: the run-time texts, the language
// switch, the rows it hides, the meta options, the network page and the file-name sample.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

#include "foundation/config_file.h"
#include "foundation/constants.h"
#include "frame/web_opener.h"
#include "language/translators.h"
#include "options/options.h"
#include "options/out_file_name.h"
#include "ui_options.h"

namespace {

QString g_sampleTitle;
std::vector<std::pair<int, QString>> g_browsers;

const char kProxyFaqPath[] = "guides/faq/youtube-blocked-video-not-available-in-your-country.htm";
constexpr int kFileNamePage = 4;

void splitInto(QComboBox* combo, const std::string& text, char separator)
{
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        combo->addItem(QString::fromStdString(text.substr(start, end - start)));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// A combo box measures its entries once, when it is first shown, and keeps that width when
// they change: after a switch of language each box measures its new entries, as it does on
// a fresh start. Changing the adjust policy is the way Qt offers to drop the kept width.
void remeasureComboBoxes(QWidget* root)
{
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        const QComboBox::SizeAdjustPolicy policy = combo->sizeAdjustPolicy();
        combo->setSizeAdjustPolicy(policy == QComboBox::AdjustToContents
                                       ? QComboBox::AdjustToContentsOnFirstShow
                                       : QComboBox::AdjustToContents);
        combo->setSizeAdjustPolicy(policy);
    }
}

} // namespace

QString Options::sampleTitle()
{
    return g_sampleTitle;
}

void Options::retranslate()
{
    m_pUi->retranslateUi(this);
    const std::string language =
        m_pCommonSettings ? m_pCommonSettings->getString("Language", "") : std::string();
    retranslateDynamicTexts(language);
    remeasureComboBoxes(this);
    fitPageWordsBelowPictures();
    if (m_decorator)
        m_decorator->setTitle(windowTitle());
}

// The page buttons share a header of fixed height, where a picture of full size and its word
// overlap a little: harmless while the word's ink stays below the font's ascent. Marks some
// scripts set above their letters (Thai tone marks, drawn by a fallback font) reach higher
// and into the picture; then every picture is made as much smaller as the words' lines need,
// and the same for all buttons so they still look alike.
void Options::fitPageWordsBelowPictures()
{
    Ui_options& ui = *m_pUi;
    QLabel* const pictures[] = {ui.lblImgGeneral, ui.lblImgOutput, ui.lblImgFilename,
                                ui.lblImgTags,    ui.lblImgNetwork, ui.lblImgAdvanced};
    QLabel* const words[] = {ui.lblTextGeneral, ui.lblTextOutput, ui.lblTextFilename,
                             ui.lblTextTags,    ui.lblTextNetwork, ui.lblTextAdvanced};
    if (!m_pictureMaximum.isValid()) {
        m_pictureMinimum = pictures[0]->minimumSize();
        m_pictureMaximum = pictures[0]->maximumSize();
    }
    bool marksAbove = false;
    int wordHeight = 0;
    for (QLabel* word : words) {
        word->ensurePolished();
        QPainterPath ink;
        ink.addText(0, 0, word->font(), word->text());
        marksAbove = marksAbove || -ink.boundingRect().top() > QFontMetrics(word->font()).ascent();
        wordHeight = std::max(wordHeight, word->sizeHint().height());
    }
    int pictureHeight = m_pictureMinimum.height();
    if (marksAbove) {
        // The room inside a button: the strip's height less its margins and the button's.
        const QMargins strip = ui.wgtReleaseNotesItems->layout()->contentsMargins();
        const QMargins button = ui.wgtGeneral->layout()->contentsMargins();
        const int stripHeight =
            std::max(ui.wgtReleaseNotesItems->minimumHeight(), ui.wgtFormHeader->maximumHeight());
        const int room = stripHeight - strip.top() - strip.bottom() - button.top() - button.bottom();
        pictureHeight = std::min(pictureHeight, std::max(1, room - wordHeight));
    }
    for (QLabel* picture : pictures) {
        if (marksAbove && pictureHeight < m_pictureMinimum.height()) {
            picture->setMinimumSize(m_pictureMinimum.width(), pictureHeight);
            picture->setMaximumSize(m_pictureMaximum.width(), pictureHeight);
        } else {
            picture->setMinimumSize(m_pictureMinimum);
            picture->setMaximumSize(m_pictureMaximum);
        }
    }
}

void Options::retranslateDynamicTexts(const std::string& language)
{
    const QString code = QString::fromStdString(language);
    const QString path = code.isEmpty() || code == QLatin1String("en")
                             ? QString()
                             : QString::fromLatin1(QUrl::toPercentEncoding(code)) + QLatin1Char('/');
    const QString link = QStringLiteral("<html><head/><body><p><a href=\"")
                         + QString::fromStdString(kSiteBase) + path + QLatin1String(kProxyFaqPath)
                         + QStringLiteral("\"><span style=\" text-decoration: underline; "
                                          "color:#0000ff;\">%1</span></a></p></body></html>");
    m_pUi->lnklHowToFind->setText(link.arg(tr("How to find a proxy server?").toHtmlEscaped()));

    g_sampleTitle = tr("Original YouTube title");
    m_pUi->lblOriginalTitleInOutFN->setText(g_sampleTitle);
    m_pUi->lblSampleText->setText(g_sampleTitle);
    on_fileNameParamsChanged();
    applyShowFlags();

    fillBrowserList();
    m_pUi->BrowserSourceForCookies->clear();
    for (const auto& entry : g_browsers)
        m_pUi->BrowserSourceForCookies->addItem(entry.second);
}

void Options::applyShowFlags()
{
    Ui_options& ui = *m_pUi;
    ui.btnShowSystemSettings->hide();
    // The box is hidden, and its label with it: nothing on screen may change a setting
    // nobody can see.
    ui.CreateITunesPlaylist->hide();
    ui.lblCreateITunesPlaylist->hide();
    for (QWidget* w : {ui.wgtUploadDateOutputName, ui.wgtAuthorNameOutputName,
                       ui.wgtOverrideExistingFiles, ui.wgtCreateFolderForPlaylist,
                       ui.wgtCreateM3UPlaylist, ui.wgtSeparateEnumeration,
                       ui.wgtReverseEnumeration, ui.wgtReplaceUmlauts, ui.wgtTags})
        w->hide();
    for (QWidget* line : {static_cast<QWidget*>(ui.lnFilename), static_cast<QWidget*>(ui.lineBeginDebug),
                          static_cast<QWidget*>(ui.lineEndDebug)})
        line->hide();
    ui.wgtMaxItemsInPlaylist->show();
    ui.wgtAutoUpdate->show();
    const bool adaptive = m_pSettings && m_pSettings->getBool("AdaptiveAlgoritm", false);
    ui.wgtNumberOfConnections->setVisible(!adaptive);
    ui.wgtAlwaysConvertToMp3->setVisible(isMetaShown(m_mapViewOptions, "Show_AlwaysConvertToMp3"));
    ui.wgtConvertMaximizeCompability->setVisible(
        isMetaShown(m_mapViewOptions, "Show_ConvertMaximizeCompability"));
}

bool Options::isMetaShown(const std::map<std::string, std::string>& meta, const std::string& key)
{
    const auto it = meta.find(key);
    return it == meta.end() || it->second.empty() || it->second != "0";
}

std::string Options::getMetaOption(const std::string& key) const
{
    const auto it = m_mapViewOptions.find(key);
    return it == m_mapViewOptions.end() ? std::string("0") : it->second;
}

void Options::applyMetaOptions(std::map<std::string, std::string> meta)
{
    Ui_options& ui = *m_pUi;
    const auto value = [&meta](const char* key) {
        const auto it = meta.find(key);
        return it == meta.end() ? std::string() : it->second;
    };

    ui.DefaultFormat->clear();
    if (!value("DefaultFormat").empty())
        splitInto(ui.DefaultFormat, value("DefaultFormat"), '\t');
    if (!value("MaxValueNumberOfConnections").empty())
        ui.NumberOfConnections->setMaximum(atoi(value("MaxValueNumberOfConnections").c_str()));

    if (g_browsers.empty())
        fillBrowserList();
    ui.BrowserSourceForCookies->clear();
    for (const auto& entry : g_browsers)
        ui.BrowserSourceForCookies->addItem(entry.second);

    ui.Language->clear();
    if (!value("Language").empty()) {
        splitInto(ui.Language, value("Language"), '=');
        if (meta.count("NativeLanguageName")) {
            const int index = ui.Language->findText(
                QString::fromStdString(meta["NativeLanguageName"]),
                Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                ui.Language->setCurrentIndex(index);
        }
    }
    if (!value("MaxNameLength").empty())
        ui.OutFileNameLengthLimit->setMaximum(atoi(value("MaxNameLength").c_str()));
}

void Options::on_LanguageCurrentIndexChanged(QString sLang)
{
    // What the user changed so far is kept: the reload below shows the stored values.
    infoUi2Map();
    emit sendLang(sLang);

    QString code;
    if (m_pTranslators) {
        const QStringList codes = m_pTranslators->availableLanguages();
        for (const QString& candidate : codes) {
            if (m_pTranslators->translate(candidate) == sLang) {
                code = candidate;
                break;
            }
        }
    }
    if (m_pCommonSettings)
        m_pCommonSettings->setString("Language", code.toStdString());
    retranslate();
    updateControlsUsingDataFromMap();
    // The texts of the new language need a size of their own.
    fitWindow();
}

void Options::on_adaptiveAlgoritmStateChanged(int state)
{
    m_pUi->wgtNumberOfConnections->setVisible(state != Qt::Checked);
}

void Options::on_fileNameParamsChanged()
{
    Ui_options& ui = *m_pUi;
    if (ui.tabWidget->currentIndex() != kFileNamePage)
        return;
    QString separator = ui.SeparatorForOutFN->currentText();
    const int end = separator.indexOf(QLatin1String(" ("));
    if (end >= 0)
        separator.truncate(end);
    const QString dateFormat = ui.DateFormatForOutFN->currentText();
    const auto on = [](const QCheckBox* box) { return box->checkState() == Qt::Checked; };

    const std::string name = makeOutFileName(
        separator.toStdString(), on(ui.DownloadDateOutputName) ? dateFormat.toStdString() : "",
        on(ui.UploadDateOutputName) ? dateFormat.toStdString() : "",
        ui.NamePrefix->text().toStdString(), ui.NamePostfix->text().toStdString(),
        on(ui.NumberingInOutFN) ? 1 : -1, g_sampleTitle.toStdString(), on(ui.OriginalTitleInOutFN),
        on(ui.AuthorNameOutputName) ? tr("Author").toStdString() : "",
        on(ui.ResolutionStandartOutputName) ? "720p" : "");
    ui.lblSampleText->setText(tr("Sample") + QStringLiteral(": #") + QString::fromStdString(name)
                              + QLatin1Char('#'));
}

void Options::on_ProxyTypeCurrentIndexChanged(QString sText)
{
    const int type = proxyTypeFromText(sText);
    m_pUi->ProxyAddress->setEnabled(type == 2);
    m_pUi->ProxyPort->setEnabled(type == 2);
    m_pUi->ProxyUser->setEnabled(type != 0);
    m_pUi->ProxyPw->setEnabled(type != 0);
}

void Options::on_lnklHowToFindLinkActivated(QString sUrl)
{
    openWebAddress(sUrl);
}

void Options::fillBrowserList()
{
    g_browsers.clear();
    g_browsers.emplace_back(0, tr("Default browser"));
    g_browsers.emplace_back(1, QStringLiteral("Firefox"));
    g_browsers.emplace_back(2, QStringLiteral("Chrome"));
    g_browsers.emplace_back(3, QStringLiteral("IE"));
    g_browsers.emplace_back(4, QStringLiteral("Edge"));
    g_browsers.emplace_back(5, QStringLiteral("Opera"));
    g_browsers.emplace_back(6, tr("Most recent cookies"));
}

int Options::browserCodeFromName(const QString& name)
{
    if (g_browsers.empty())
        fillBrowserList();
    for (const auto& entry : g_browsers)
        if (entry.second == name)
            return entry.first;
    return 0;
}

QStringList Options::browserNames()
{
    if (g_browsers.empty())
        fillBrowserList();
    QStringList names;
    for (const auto& entry : g_browsers)
        names << entry.second;
    return names;
}
