// The binding between the option keys and the controls of the options window: loading the
// controls from the two settings maps and writing them back.
#include <cstdlib>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "foundation/config_file.h"
#include "options/options.h"
#include "ui_options.h"

namespace {

// Each key is also the object name of a check box in the form. It is loaded as checked only when
// its stored value is "1", and it is written back with setBool. The lookups use the child without
// a check, so every key must have its control.
const char* const kCheckBoxKeys[] = {
    "AlwaysConvertToMp3", "ConvertMaximizeCompability", "LimitDownload3ThreadsAvg",
    "SkipDownloading", "KeepOriginalFiles", "EnableDownloadingVP9Video", "AutoDownload",
    "AutoUpdate", "AutoPasteUrls", "CreateITunesPlaylist", "SaveCovers", "NumberingInOutFN",
    "OriginalTitleInOutFN", "DownloadDateOutputName", "UploadDateOutputName",
    "AuthorNameOutputName", "ResolutionStandartOutputName", "Sounds",
    "ShutdownComputerWhenDone", "DownloadSubtitles", "AdaptiveAlgoritm"};
// Loaded with atoi, so stored text that is not a number gives 0.
const char* const kSpinBoxKeys[] = {"VideoCountLimitForPlaylists", "OutFileNameLengthLimit",
                                    "NumberOfConnections", "NumberOfConnectionsThroughProxy"};
const char* const kLineEditKeys[] = {"OutputFolder", "ProxyAddress", "ProxyPort", "ProxyUser",
                                     "ProxyPw", "NamePrefix", "NamePostfix"};
// The position of the manual entry in the proxy type list. Only for this type are the address,
// port, user and password written back.
constexpr int kManualProxy = 2;

// The stored value of key, the program settings first; false when neither map holds it.
bool readStored(ConfigFile* settings, ConfigFile* common, const char* key, std::string& value)
{
    // A null map is skipped. When both maps hold the key, the program settings' value is used.
    for (ConfigFile* cfg : {settings, common}) {
        if (cfg && cfg->contains(key)) {
            value = cfg->getString(key, "");
            return true;
        }
    }
    return false;
}

// Text as stored: UTF-8, cut at a NUL, without line breaks, which would split the
// key=value line in the settings file.
std::string storedText(const QString& text)
{
    std::string out = text.toStdString();
    // find gives npos when there is no NUL, and substr(0, npos) keeps the whole text.
    out = out.substr(0, out.find('\0'));
    std::string clean;
    clean.reserve(out.size());
    for (char c : out)
        if (c != '\n' && c != '\r')
            clean += c;
    return clean;
}

// What stands in front of " (" in a separator entry; -1 when the entry has none.
int separatorEnd(const QString& item)
{
    // For an item such as "_ (x)" this gives 1, so the prefix is "_". An item starting with " ("
    // gives 0, an empty prefix, which is stored as "EMPTY".
    return item.indexOf(QLatin1String(" ("));
}

} // namespace

// A control whose key neither map holds keeps the value it already shows.
void Options::updateControlsUsingDataFromMap()
{
    std::string value;
    for (const char* key : kCheckBoxKeys)
        if (readStored(m_pSettings, m_pCommonSettings, key, value))
            findChild<QCheckBox*>(QLatin1String(key))->setChecked(value == "1");
    for (const char* key : kSpinBoxKeys)
        if (readStored(m_pSettings, m_pCommonSettings, key, value))
            findChild<QSpinBox*>(QLatin1String(key))->setValue(atoi(value.c_str()));
    for (const char* key : kLineEditKeys)
        if (readStored(m_pSettings, m_pCommonSettings, key, value))
            findChild<QLineEdit*>(QLatin1String(key))
                ->setText(QString::fromUtf8(value.substr(0, value.find('\0')).c_str()));

    QComboBox* format = m_pUi->DefaultFormat;
    // The stored "-1p" selects the item "audio"; any other value needs an item with the same text.
    // With no match, the current entry stays.
    if (m_pSettings && m_pSettings->contains("DefaultFormat") && format->count() > 0) {
        const std::string stored = m_pSettings->getString("DefaultFormat", "");
        for (int i = 0; i < format->count(); ++i) {
            const std::string item = format->itemText(i).toStdString();
            if (stored == "-1p" ? item == "audio" : item == stored) {
                format->setCurrentIndex(i);
                break;
            }
        }
    }

    QComboBox* proxy = m_pUi->ProxyType;
    if (m_pCommonSettings && m_pCommonSettings->contains("ProxyType") && proxy->count() > 0) {
        const int type = atoi(m_pCommonSettings->getString("ProxyType", "").c_str());
        for (int i = 0; i < proxy->count(); ++i) {
            // proxyTypeFromText gives an item's position in this same list, so the stored number
            // selects the item at that position. A number outside the list changes nothing.
            if (proxyTypeFromText(proxy->itemText(i)) == type) {
                proxy->setCurrentIndex(i);
                break;
            }
        }
    }

    // The stored value is used directly as the list position.
    if (m_pSettings && m_pSettings->contains("BrowserSourceForCookies"))
        m_pUi->BrowserSourceForCookies->setCurrentIndex(
            atoi(m_pSettings->getString("BrowserSourceForCookies", "").c_str()));

    QComboBox* separator = m_pUi->SeparatorForOutFN;
    if (m_pSettings && m_pSettings->contains("SeparatorForOutFN")) {
        // An empty stored separator is first rewritten to "_" in the settings themselves, so it
        // selects the entry whose prefix is "_".
        if (m_pSettings->getString("SeparatorForOutFN", "").empty())
            m_pSettings->setString("SeparatorForOutFN", "_");
        const std::string stored = m_pSettings->getString("SeparatorForOutFN", "");
        for (int i = 0; i < separator->count(); ++i) {
            const QString item = separator->itemText(i);
            const int end = separatorEnd(item);
            if (end < 0)
                continue;
            const std::string prefix = item.left(end).toStdString();
            // Entries without " (" can never be selected. "EMPTY" matches the entry with nothing
            // in front of " (".
            if (stored == prefix || (stored == "EMPTY" && prefix.empty())) {
                separator->setCurrentIndex(i);
                break;
            }
        }
    }

    QComboBox* date = m_pUi->DateFormatForOutFN;
    if (m_pSettings && m_pSettings->contains("DateFormatForOutFN") && date->count() > 0) {
        const std::string stored = m_pSettings->getString("DateFormatForOutFN", "");
        for (int i = 0; i < date->count(); ++i) {
            if (date->itemText(i).toStdString() == stored) {
                date->setCurrentIndex(i);
                break;
            }
        }
    }
}

void Options::infoUi2Map()
{
    // Without both maps nothing is written, so edits made in the window are not kept.
    if (!m_pSettings || !m_pCommonSettings)
        return;
    for (const char* key : kCheckBoxKeys)
        m_pSettings->setBool(key, findChild<QCheckBox*>(QLatin1String(key))->isChecked());
    for (const char* key : kSpinBoxKeys)
        m_pSettings->setInt(key, findChild<QSpinBox*>(QLatin1String(key))->value());
    for (const char* key : {"OutputFolder", "NamePrefix", "NamePostfix"})
        m_pSettings->setString(key, storedText(findChild<QLineEdit*>(QLatin1String(key))->text()));
    // The shown text is stored as it is, so the "audio" entry is written as "audio", not as "-1p".
    m_pSettings->setString("DefaultFormat", storedText(m_pUi->DefaultFormat->currentText()));

    const int proxyType = proxyTypeFromText(m_pUi->ProxyType->currentText());
    m_pCommonSettings->setInt("ProxyType", proxyType);
    // For any other proxy type, the stored address, port, user and password stay as they were.
    if (proxyType == kManualProxy) {
        for (const char* key : {"ProxyAddress", "ProxyPort", "ProxyUser", "ProxyPw"})
            m_pCommonSettings->setString(
                key, storedText(findChild<QLineEdit*>(QLatin1String(key))->text()));
    }

    m_pSettings->setInt("BrowserSourceForCookies",
                        browserCodeFromName(m_pUi->BrowserSourceForCookies->currentText()));

    const QString separator = m_pUi->SeparatorForOutFN->currentText();
    const int end = separatorEnd(separator);
    // An entry without " (" writes nothing, and the old separator stays stored.
    if (end >= 0) {
        const std::string prefix = separator.left(end).toStdString();
        m_pSettings->setString("SeparatorForOutFN", prefix.empty() ? "EMPTY" : prefix);
    }
    m_pSettings->setString("DateFormatForOutFN", storedText(m_pUi->DateFormatForOutFN->currentText()));
}

int Options::proxyTypeFromText(const QString& text) const
{
    // Text missing from the list gives 0, the type of the first entry.
    const int index = m_pUi->ProxyType->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index < 0 ? 0 : index;
}
