// Initialisation after construction: helpers, options, menus, title, statistics switches,
// default format; then the window is shown.
#include "mainwindow/main_form.h"

#include <fstream>
#include <iterator>

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include "foundation/log.h"
#include "foundation/product.h"
#include "foundation/text_format.h"
#include "frame/base_frame_decorator.h"
#include "frame/form_styles.h"
#include "frame/widget_styles.h"
#include "language/translators.h"
#include "online/stat_sender.h"
#include "window_state.h"

namespace {

bool hasOptimization(int productId)
{
    return productId == 3 || productId == 5 || productId == 60 || productId == 61;
}

} // namespace

void MainForm::getTranslationFiles()
{
    delete m_translators;
    m_translators = new lang::CTranslators(QStringList{QStringLiteral("brenlo_%1.qm")}, nullptr);
}

void MainForm::syncOptimization()
{
    // The speed test fetches videos from outside sites and shows a modal banner: it runs
    // only when its result is used, that is while "AdaptiveAlgoritm" is on.
    const bool wanted =
        hasOptimization(m_productId) && m_settings.app.getBool("AdaptiveAlgoritm", true);
    if (wanted && !m_optimization) {
        m_optimization = std::make_shared<CDownloadOptimization>(this, &m_settings.app);
        connect(m_optimization.get(), &CDownloadOptimization::waitOptimizationBannerRequested, this,
                &MainForm::onWaitOptimizationBannerRequested);
    } else if (!wanted && m_optimization) {
        // A test under way stops; the banner goes with it.
        m_optimization.reset();
        onWaitOptimizationBannerRequested(false);
    }
}

void MainForm::init()
{
    getPlaylistDetectHelper();
    getDetectHelper();
    getDownloadHelper();

    syncOptimization();

    const std::string advType = m_settings.app.getString("AdvType", "");
    m_advVariant = advType == "t06a" ? 0 : advType == "t06b" ? 1 : -1;
    if (m_advVariant == 0)
        autoDownloadAction()->setVisible(false);

    m_settings.common.setInt("TotalLaunchCounter",
                             m_settings.common.getInt("TotalLaunchCounter", 0) + 1);
    saveCommonConfig();

    m_optionsWindow->languageNames.clear();
    for (const QString& code : m_translators->availableLanguages()) {
        const std::string name = m_translators->translate(code).toStdString();
        if (name.empty() || name == "DUITN")
            continue;
        if (!m_optionsWindow->languageNames.empty())
            m_optionsWindow->languageNames += "=";
        m_optionsWindow->languageNames += name;
    }

    createSettingsMenu();
    setDefaultOptions();
    // The options change no progress divisor: the downloading helper keeps the 1 it was
    // made with.
    applyOptions();
    readTestModeFile();

    saveListAction()->setVisible(false);
    containerBox()->setVisible(false);
    setTopBarLink();
    showListView();

    emit window_loaded();

    setTitleText(QString::fromStdString(getProductDisplayName(m_productId) + " v. "
                                        + getAppVersionString(true)));

    loadConfig(m_settings.common, m_settings.commonUnreadable);
    // The refreshes run in the background; the switches are drawn when they have ended
    // (main_form_stats.cpp). The first-start hits wait in their sender until then.
    makeStatSenders(m_settings.common.getDouble("StatAllUrlsProbability", 0));
    if (m_settings.app.getBool("StatFirstStart", true)) {
        m_settings.app.setBool("StatFirstStart", false);
        saveAppConfig();
        send_stats(statManager(), 0, "&ea=mac", "first_start");
        send_stats(statManager(), 2, "", "");
    }

    m_mainTimer->setInterval(1000);
    m_mainTimer->start();
    loadConfigValues();
    createLanguageMenu();

    if (m_productId != 5 && m_productId != 61
        && m_settings.app.getString("DefaultFormat", "") == "audio")
        m_settings.app.setString("DefaultFormat", "720p HD");
    initDefaultFormat();
    m_optionsWindow->formatNames = getDefaultFormatNames();

    // The preset box is connected here rather than with the rest of the form, so that no
    // index change reaches the window while it is built; a refill lets go of the connection
    // for the while (fillPresetCombo).
    connect(presetBox(), qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainForm::on_cmbPresetCurrentIndexChanged);
    // Conversions need a chosen preset: the box is filled (and stays connected once).
    fillPresetCombo();
    m_playlistWindow->itemCounts.clear();

    // No registry of the maker's other programs exists here: the list names this one only.
    SendEvent("start", "", "apps_installed", getProductCode(kThisProductId));
}

int MainForm::afterInit()
{
    // The window is an ordinary top-level window of the task bar, not a dialog of the
    // (never shown) frame that owns it.
    winId();
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    // The menus open over the white window: a thin border keeps them apart from it.
    topMenuBar()->setStyleSheet(makeMenuStyleSheet(0)
                                 + QStringLiteral("QMenu { border: 1px solid #DFDFDF; }"));
    if (m_frame)
        m_frame->showForm(false);
    else
        show();
    return 0;
}

void MainForm::createSettingsMenu()
{
    if (m_menus->settings)
        return;
    m_menus->settings = new QMenu(this);
    m_menus->settings->setAttribute(Qt::WA_MouseTracking);
    m_menus->settings->setStyleSheet(makeMenuStyleSheet(1));
    m_menus->autoDownload = new QAction(m_menus->settings);
    m_menus->checkUpdates = new QAction(m_menus->settings);
    m_menus->options = new QAction(m_menus->settings);
    connect(m_menus->autoDownload, &QAction::triggered, this,
            &MainForm::on_actionAutodownloadTriggered);
    connect(m_menus->checkUpdates, &QAction::triggered, this,
            &MainForm::on_actionCheckForUpdatesTriggered);
    connect(m_menus->options, &QAction::triggered, this,
            &MainForm::on_actionOptionsTriggered);
    m_menus->settings->addAction(m_menus->autoDownload);
    m_menus->settings->addAction(m_menus->checkUpdates);
    m_menus->settings->addMenu(helpMenu());
    m_menus->settings->addSeparator();
    m_menus->settings->addAction(m_menus->options);
    m_menus->settings->addSeparator();
    // Texts until the language switch gives them theirs.
    m_menus->autoDownload->setText(autoDownloadAction()->text());
    m_menus->checkUpdates->setText(checkUpdatesAction()->text());
    m_menus->options->setText(optionsAction()->text());
}

void MainForm::readTestModeFile()
{
    if (!QFileInfo::exists(QString::fromStdString(m_testMarkerPath)))
        return;
    std::ifstream in(m_testMarkerPath, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m_testMode = false;
    if (content.find("@qmvx") != std::string::npos && !m_arguments.empty())
        m_testMode = true;
}

void MainForm::setTitleText(const QString& text)
{
    if (m_frame)
        m_frame->setTitle(text);
    else
        setWindowTitle(text);
}

void MainForm::loadConfigValues()
{
    const std::string current = getProgramVersion();
    if (m_settings.app.getString("Version", "") == current)
        return;
    if (!m_settings.app.contains("OutFileNameLengthLimit"))
        m_settings.app.setInt("OutFileNameLengthLimit", 100);
    m_settings.app.setInt("NumberOfConnections", 10);
    m_settings.app.setString("Version", current);
    m_settings.app.setBool("ShutdownComputerWhenDone", false);
}

void MainForm::applyMenuStyleSheet()
{
    centralWidget()->setStyleSheet(getFormStyleSheet(FormKind::MainWindow, 0));
    if (m_scaleFactor == 1.0f)
        return;
    const QString size = QString::number(m_scaleFactor * 14.0, 'g', 6);
    const QString css = QStringLiteral("QMenu::right-arrow{image: url(%1arrow_right.png); width:")
                            .arg(QStringLiteral(":/brenlo/"))
                        + size + QStringLiteral("px; height:") + size + QStringLiteral("px; }");
    setStyleSheet(styleSheet() + css);
    topMenuBar()->setStyleSheet(css);
}

void MainForm::on_windowLoaded()
{
    if (m_settings.app.getBool("AutoUpdate", true))
        checkNewVersion(false);
}

void MainForm::on_actionExitClicked()
{
    sendCloseHit();
    if (m_frame)
        m_frame->closeForm();
    else
        close();
}

QMenu* MainForm::settingsMenu() const
{
    return m_menus->settings;
}

void MainForm::showEvent(QShowEvent* e)
{
    if (centralWidget()->styleSheet().isEmpty())
        applyMenuStyleSheet();
    QMainWindow::showEvent(e);
    emit firstShow();
}
