// The Language menu and the language switch: the menu's actions, the texts the window sets
// outside its form, the switch asked for by the menu or by the options window, and the
// "Language" written to the shared settings at once.
#include "mainwindow/main_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSignalMapper>

#include "engine/download_helper.h"
#include "foundation/log.h"
#include "frame/base_frame_decorator.h"
#include "language/translators.h"
#include "listview/list_view_sink.h"
#include "online/advertisement_banner.h"
#include "zorvat/zorvat.h"
#include "window_state.h"

namespace {

// The names of the shipped presets are read from the preset file at run time; listed here
// so that every translation file carries them.
const char* const kPresetTexts[] = {
    QT_TRANSLATE_NOOP("MainForm", "Convert to"),
    QT_TRANSLATE_NOOP("MainForm", "Download"),
    QT_TRANSLATE_NOOP("MainForm", "Original quality"),
    QT_TRANSLATE_NOOP("MainForm", "Lame Insane quality 320 Kbps"),
    QT_TRANSLATE_NOOP("MainForm", "Lame Extreme quality (~240 kb/s)"),
    QT_TRANSLATE_NOOP("MainForm", "Standard quality"),
    QT_TRANSLATE_NOOP("MainForm", "Economy (smaller file)"),
    QT_TRANSLATE_NOOP("MainForm", "Lossless"),
    QT_TRANSLATE_NOOP("MainForm", "High quality"),
    QT_TRANSLATE_NOOP("MainForm", "Highest quality (500 kb/s)"),
    QT_TRANSLATE_NOOP("MainForm", "128 kb/s for legacy devices"),
    QT_TRANSLATE_NOOP("MainForm", "Audio book"),
    QT_TRANSLATE_NOOP("MainForm", "Audio book (small file)"),
};

} // namespace

QStringList MainForm::presetTranslationSources()
{
    QStringList texts;
    for (const char* text : kPresetTexts)
        texts << QString::fromUtf8(text);
    return texts;
}

void MainForm::createLanguageMenu()
{
    getTranslationFiles();
    // Looked up only so that every translation file carries them; the first is each
    // language's own name.
    (void)QCoreApplication::translate(
        "SupportLanguages", "English",
        "Here you need to write how the name of your language is written in your language. "
        "Example: If you are a translator of German, you need to write Deutsch here (not "
        "Englisch).");
    (void)QCoreApplication::translate("MainFormClass", "Download");
    addLanguageActions();
    onSwitchLanguage(QString::fromStdString(m_settings.common.getString("Language", "en")));
}

void MainForm::addLanguageActions()
{
    if (m_languageMapper)
        return;
    m_languageMapper = new QSignalMapper(this);
    // Qt 5.15 emits both; the older name is deprecated, the newer one serves everywhere.
    connect(m_languageMapper, &QSignalMapper::mappedString, this, &MainForm::onSwitchLanguage);
    for (const QString& code : m_translators->availableLanguages()) {
        const QString name = m_translators->translate(code);
        if (name.isEmpty() || name == QLatin1String("DUITN"))
            continue;
        auto* action = new QAction(name, this);
        action->setCheckable(true);
        m_languageMapper->setMapping(action, code);
        connect(action, &QAction::triggered, m_languageMapper, qOverload<>(&QSignalMapper::map));
        languageMenu()->addAction(action);
    }
}

QString MainForm::languageCodeFromName(const QString& name)
{
    for (const QString& code : m_translators->availableLanguages())
        if (m_translators->translate(code) == name)
            return code;
    return QStringLiteral("en");
}

int MainForm::switchOptionsLanguage(QString sLang)
{
    // The options window that asked stays open through its own switch.
    m_optionsWindow->languageSwitch = true;
    onSwitchLanguage(languageCodeFromName(sLang));
    m_optionsWindow->languageSwitch = false;
    return 0;
}

void MainForm::onSwitchLanguage(QString param)
{
    const QString code = param.isEmpty() ? QStringLiteral("en") : param;
    if (!m_translators->setLanguage(code))
        SAFFREL_LOG(7, "MainForm") << "translate error";

    fillPresetCombo();
    // The refill chose "LastPreset" without the box's slot; the helper was made before the
    // box was filled, so it learns the chosen preset here.
    handPresetToDownloadHelper();
    retranslateTexts();
    refreshListView(2);

    const std::string utf8 = code.toUtf8().toStdString();
    m_settings.common.setString("Language", utf8);
    if (m_listSink)
        m_listSink->setLanguage(utf8);
    // The partner banner filters its entries by the language and retranslates its caption.
    if (m_ad->banner) {
        m_ad->banner->setLanguage(utf8);
        m_ad->banner->retranslate();
    }

    const QString ownName = m_translators->translate(code);
    for (QAction* action : languageMenu()->actions())
        action->setChecked(!ownName.isEmpty() && action->text() == ownName);

    saveLanguageSetting();

    if (!m_optionsWindow->languageSwitch && m_optionsWindow->form)
        discardOptionsForm();
}

void MainForm::handPresetToDownloadHelper()
{
    Tier0::TSmartPtr<Zorvat::IPreset> preset;
    if (getCurrentPreset(preset) != 0 || !preset)
        return;
    getDownloadHelper()->setConversionPreset(preset);
    m_handedPreset = preset;
}

void MainForm::saveLanguageSetting()
{
    if (m_settings.commonUnreadable) {
        SAFFREL_LOG(3, "MainForm") << "not saving the language: " << m_settings.common.path()
                                   << " could not be read at start";
        return;
    }
    ConfigFile copy(m_settings.common);
    copy.load();
    copy.setString("Language", m_settings.common.getString("Language", "en"));
    const int rc = copy.save();
    if (rc != kCfgOk)
        SAFFREL_LOG(3, "MainForm") << "saveLanguageSetting | " << copy.path() << " | " << rc;
}
