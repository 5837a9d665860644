// Opening the options window, discarding it after a language switch, and the slots that
// tune the download list and follow a row's change of the default format.
#include "mainwindow/main_form.h"

#include <algorithm>
#include <cctype>

#include "foundation/product.h"
#include "frame/base_frame_decorator.h"
#include "language/translators.h"
#include "listview/default_format.h"
#include "listview/list_view_mgr.h"
#include "listview/scroll_area_ex.h"
#include "options/options.h"
#include "window_state.h"

// The list texts come from m_optionsWindow; the native name is the translation of the stored
// language, empty when no language is stored.
std::map<std::string, std::string> MainForm::optionsMetaMap()
{
    std::map<std::string, std::string> meta;
    meta["DefaultFormat"] = m_optionsWindow->formatNames;
    meta["Language"] = m_optionsWindow->languageNames;
    meta["MaxNameLength"] = "1024";
    const std::string language = m_settings.common.getString("Language", "");
    meta["NativeLanguageName"] =
        language.empty() ? std::string()
                         : m_translators->translate(language).toUtf8().toStdString();
    meta["MaxValueNumberOfConnections"] = "30";
    meta["Show_AlwaysConvertToMp3"] = "0";
    return meta;
}

int MainForm::showOptionsForm()
{
    const std::map<std::string, std::string> meta = optionsMetaMap();
    // The resource prefix, product identifier and ".ico" are all lower-cased together.
    std::string iconPath = ":/brenlo/" + getProductIdentifier(m_productId) + ".ico";
    std::transform(iconPath.begin(), iconPath.end(), iconPath.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    // The frame and form are made once and reused; init runs on every showing, so the form gets
    // fresh settings and meta each time.
    if (!m_optionsWindow->frame)
        m_optionsWindow->frame = createDummyFrameDecorator(this);
    if (!m_optionsWindow->form) {
        auto* options = new Options(this);
        connect(options, &Options::closeOptionsForm, this, &MainForm::onCloseOptionsForm);
        options->m_decorator = m_optionsWindow->frame;
        connect(options, &Options::sendLang, this, &MainForm::switchOptionsLanguage);
        m_optionsWindow->form = options;
    }
    static_cast<Options*>(m_optionsWindow->form)
        ->init(&m_settings.app, &m_settings.common, meta, iconPath, m_translators);
    return 0;
}

Options* MainForm::optionsForm() const
{
    return static_cast<Options*>(m_optionsWindow->form);
}

void MainForm::discardOptionsForm()
{
    auto* options = static_cast<Options*>(m_optionsWindow->form);
    // The slot is cleared first, so a second call finds nothing to discard.
    m_optionsWindow->form = nullptr;
    if (!options)
        return;
    // Closed through its frame first, so that its edits are written back and taken.
    if (m_optionsWindow->frame && options->isVisible())
        m_optionsWindow->frame->closeForm();
    // Deleted once control is back in the event loop.
    options->deleteLater();
}

void MainForm::onCloseOptionsForm()
{
    // Defaults are fixed first, then applied, then the app file is saved.
    setDefaultOptions();
    applyOptions();
    saveAppConfig();
    // The shared file is the maker's other programs' too: written only when it would change.
    // The text of the last load is no guide, since the language switch writes the file
    // through a copy.
    ConfigFile onDisk;
    onDisk.setPath(m_settings.common.path());
    // A file that fails to load counts as changed and is written.
    if (onDisk.load() != kCfgOk || m_settings.common.serialise() != onDisk.text())
        saveCommonConfig();
}

void MainForm::on_actionOptionsTriggered()
{
    showOptionsForm();
}

void MainForm::onDefaultFormatChanged(int, unsigned long long, QVariant&)
{
    // The shared format object already holds the new code; it is stored and saved, applied to
    // detected rows, and written again.
    const int code = m_defaultFormat.code();
    setDefaultFormatCode(code);
    applyDefaultFormatToItems(code);
    setDefaultFormatInConfig();
}

void MainForm::onUiItemCountChanged(int nValue)
{
    // A negative value means the maximum: -1 asks for 200000 rows, and 250000 is cut to 200000. A
    // larger wanted size leaves the list as it is, and a smaller one trims it from the end.
    constexpr int kMaxItems = 200000;
    const size_t wanted = static_cast<size_t>(nValue < 0 ? kMaxItems : std::min(nValue, kMaxItems));
    if (wanted == m_itemList.items().size())
        return;
    if (wanted < m_itemList.items().size())
        m_itemList.items().resize(wanted);
    if (!m_pListView)
        return;
    m_pListView->syncRows();
    m_pListView->updateViewportSize();
    // An emptied list refreshes with mode 1, as removeAll does; any other size uses mode 2.
    m_pListView->updateItems(wanted == 0 ? 1 : 2);
}

void MainForm::onUiDelayToUpdateViewChanged(int nValue)
{
    // Only 0 to 999 is taken; any other value is ignored without a refresh.
    if (nValue < 0 || nValue > 999)
        return;
    if (listScrollArea())
        listScrollArea()->setScrollInterval(nValue);
    refreshListView(2);
}

void MainForm::onUiAutoFillBackgroundStateChanged(int nState)
{
    // The checked state turns on the view's own background fill.
    if (m_pListView)
        m_pListView->setAutoFillBackground(nState == Qt::Checked);
    refreshListView(2);
}

void MainForm::recieveData(int) {}

void MainForm::on_lblPasteItFromClipboardFilterClicked()
{
    on_addButtonClicked(true);
}

CBaseFrameDecorator* MainForm::optionsFrame() const
{
    return m_optionsWindow->frame;
}
