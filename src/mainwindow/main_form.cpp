#include "mainwindow/main_form.h"

#include <cctype>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include "engine/conv_helper.h"
#include "engine/download_helper.h"
#include "engine/playlist_parser.h"
#include "foundation/constants.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/product.h"
#include "foundation/text_format.h"
#include "frame/base_frame_decorator.h"
#include "frame/event_filters.h"
#include "language/translators.h"
#include "mainwindow/command_switches.h"
#include "mainwindow/country_lookup.h"
#include "net/dl2.h"
#include "net/partial_journal.h"
#include "online/stat_controller.h"
#include "online/update_controller.h"
#include "completion_sound.h"
#include "engine_helpers.h"
#include "update_panel.h"
#include "window_state.h"
#include "ui_mainform.h"

int getProductId()
{
    return kThisProductId;
}

MainForm::MainForm(std::vector<std::string> args, CBaseFrameDecorator* frame)
    : CInterprocessCommunicationApp(args, frame ? frame->hostWidget() : nullptr),
      m_switches(std::make_unique<SCommandSwitches>()), m_frame(frame),
      ui(std::make_unique<Ui_MainFormClass>()),
      m_productId(getProductId()), m_helpers(std::make_unique<CEngineHelpers>(&m_settings.app)),
      m_playlistWindow(std::make_unique<SPlaylistWindowState>()),
      m_optionsWindow(std::make_unique<SOptionsWindowState>()),
      m_help(std::make_unique<SHelpState>()), m_menus(std::make_unique<SWindowMenus>()),
      m_ad(std::make_unique<SAdBannerState>()),
      m_sound(std::make_unique<CCompletionSound>(this)), m_close(std::make_unique<SCloseState>())
{
    m_update = std::make_unique<CUpdateController>(m_productId, m_settings.app);
    m_stats = std::make_unique<CStatController>(m_productId, m_settings.app, m_settings.common);
    // A later start only hands its command line over: it reads and writes nothing.
    if (isOtherInstanceRunning())
        return;

    const std::string dataFolder = getAppFolder(kFolderUserData, -1);
    m_settings.app.setPath(joinPath(dataFolder, getProductIdentifier(m_productId) + ".cfg"));
    loadConfig(m_settings.app, m_settings.appUnreadable);
    m_settings.common.setPath(joinPath(dataFolder, "common.cfg"));
    loadConfig(m_settings.common, m_settings.commonUnreadable);

    m_pItems = &m_itemList;
    std::string maker = "Quarnex";
    for (char& c : maker)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    m_testMarkerPath = QCoreApplication::applicationDirPath().toStdString() + maker + ".cc";

    buildForm();
    m_mainTimer = new QTimer();
    connectSignals();
    m_mainTimer->start(m_mainTimer->interval());

    const std::string location = get_user_location();
    if (!location.empty())
        m_settings.common.setString("Location", location);
    m_settings.common.setString("ClientGuid", getClientGuid());

    m_clipboard = QGuiApplication::clipboard();
    getTranslationFiles();
    setupShortcuts();

    setAcceptDrops(true);
    ui->scrollArea->setAcceptDrops(true);
    ui->scrollAreaWidgetContents->installEventFilter(this);
    ui->wgtNewVerCont->installEventFilter(this);
    createListView();

    ui->actionChangeAccount->setVisible(false);
    SAFFREL_LOG(7, "MainForm") << formatString(200, "============ %s %s ==========================",
                                               getProductIdentifier(m_productId).c_str(),
                                               getAppVersionString(false).c_str());
    loadPresets();

    ui->scrollArea->hide();
    ui->wgtNewVersion->hide();
    installMouseFilters();

    if (m_frame)
        m_frame->attachForm(this, 0, true, false, false, true, Qt::WindowActive, 0, true, true);
    // The menus live in the window's own top bar, which therefore stays shown.
    ui->wgtSocialBtns->hide();

    const int rc = dl2_init(getProductGroup(m_productId));
    if (rc != 0)
        SAFFREL_LOG(3, "MainForm") << "dl2_init return error:" << rc;
    // Before any download starts: the partial files of downloads that a killed process left
    // are removed, and this process's are recorded from here on.
    net::startPartialJournal(dataFolder);

    m_stats->open();
}

MainForm::~MainForm()
{
    // From here on no child of the window reaches its members.
    disconnectChildren(this);
    // The optimisation's worker asks isIdle about the helpers: it ends before they go.
    m_optimization.reset();
    if (isOtherInstanceRunning())
        return;
    if (!m_testMode)
        writeUnfinishedList();
    joinLogCollection();
    // This window's conversions and subtitles stop; the queue lives on for later windows.
    stopSubtitleWork();
    cancelConversions();
    destroyListView();
    delete m_countryLookup;
    m_countryLookup = nullptr;
    m_helpers->destroy();
    // Every worker that wrote a picture has ended: the pictures of the list go.
    m_playlistWindow->pictures.reset();
    for (const SpSItem& item : m_itemList.items())
        if (item)
            removeItemPictures(*item);
    if (m_mainTimer)
        m_mainTimer->stop();
    closeUpdates();
    closeStatistics();
    removeAdBanner();
    delete m_translators;
    delete m_firstShowTimer;
    delete m_mainTimer;
}

bool MainForm::helpersExist() const
{
    return m_helpers->exist();
}

void MainForm::loadConfig(ConfigFile& config, bool& unreadable)
{
    CSettingsFiles::load(config, unreadable);
    // A file that cannot be read is never written in this run.
    if (unreadable)
        warnSettingsNotSaved(config.path());
}

void MainForm::saveConfig(const ConfigFile& config, bool unreadable)
{
    if (!CSettingsFiles::save(config, unreadable))
        warnSettingsNotSaved(config.path());
}

void MainForm::saveAppConfig()
{
    saveConfig(m_settings.app, m_settings.appUnreadable);
}

void MainForm::saveCommonConfig()
{
    saveConfig(m_settings.common, m_settings.commonUnreadable);
}

void MainForm::warnSettingsNotSaved(const std::string& path)
{
    if (m_settingsWarned)
        return;
    m_settingsWarned = true;
    const QString text = tr("The settings cannot be saved to %1.").arg(QString::fromStdString(path))
                         + QLatin1Char('\n')
                         + tr("Changes to the settings will be lost when the program closes.");
    // Queued: at start the window is not shown yet, and the box belongs in front of it.
    QMetaObject::invokeMethod(
        this, [this, text] { prompts().inform(this, windowTitle(), text); }, Qt::QueuedConnection);
}

void MainForm::buildForm()
{
    ui->setupUi(this);
    // The menus are always inside the window, whatever the desktop offers.
    ui->menuBar->setNativeMenuBar(false);
    // The empty-list panel fits the window: the drop frame keeps the room its picture and
    // captions need, and the copy hint above it takes what is left.
    ui->dropFrame->setMinimumHeight(ui->dropFrame->sizeHint().height());
    ui->dropWidget->setMinimumHeight(0);
    ui->lblCopyPasteLinkHere->setText(tr("Copy %1 link and paste it here").arg(QStringLiteral("YouTube")));
    m_updatePanel = std::make_unique<CUpdatePanel>(CUpdatePanel::SWidgets{
        ui->wgtNewVersion, ui->wgtBottomLine, ui->wgtNewVerCont, ui->wgtPrgBarNewVer,
        ui->prgBarDownNewVer, ui->lblPleaseWait, ui->btnWhatsNewDownNewVer});
}

void MainForm::connectSignals()
{
    // The window's own signals; the first show disconnects itself (main_form_stats.cpp).
    connect(this, &MainForm::firstShow, this, &MainForm::onFirstShow);
    connect(this, &MainForm::window_loaded, this, &MainForm::on_windowLoaded,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    // A context-menu request pastes like the Paste button. The window keeps Qt's default
    // context-menu policy, so a right click never emits it: the press opens the list's menu
    // (mousePressEvent), once.
    connect(this, &QWidget::customContextMenuRequested, this, [this] { on_addButtonClicked(); });
    connect(m_mainTimer, &QTimer::timeout, this, &MainForm::on_mainWindowTimerTimeout);

    // The menus and buttons of the form. The paste slot's own argument asks for the dialogs,
    // so the signals' checked flag never reaches it.
    connect(ui->menuFile, &QMenu::aboutToShow, this, &MainForm::on_menuFileAboutToShow);
    connect(ui->menuFile, &QMenu::aboutToHide, this, &MainForm::on_menuFileAboutToHide);
    connect(ui->actionPaste_URL, &QAction::triggered, this, [this] { on_addButtonClicked(); });
    connect(ui->actionExit, &QAction::triggered, this, &MainForm::on_actionExitClicked);
    connect(ui->actionOptions, &QAction::triggered, this, &MainForm::on_actionOptionsTriggered);
    connect(ui->actionOpenOutputFolder, &QAction::triggered, this, &MainForm::on_openOutputFolder);
    connect(ui->actionOpenList, &QAction::triggered, this, &MainForm::on_actionOpenListTriggered);
    connect(ui->actionSaveList, &QAction::triggered, this, &MainForm::on_actionSaveListTriggered);
    connect(ui->actionRemoveAll, &QAction::triggered, this, &MainForm::on_actionRemoveAllTriggered);
    connect(ui->actionAutodownload, &QAction::triggered, this,
            &MainForm::on_actionAutodownloadTriggered);
    connect(ui->actionChangeDefaultOutputFolder, &QAction::triggered, this,
            &MainForm::on_actionChangeDefaultOutputFolderTriggered);
    connect(ui->actionMore_free_software, &QAction::triggered, this,
            &MainForm::on_actionMoreFreeSoftwareTriggered);
    connect(ui->actionCheck_for_updates, &QAction::triggered, this,
            &MainForm::on_actionCheckForUpdatesTriggered);
    connect(ui->actionLogReport, &QAction::triggered, this, &MainForm::on_actionLogReportTriggered);
    connect(ui->actionLearn_how_to_use, &QAction::triggered, this,
            &MainForm::on_actionLearnHowToUseTriggered);
    connect(ui->actionCollectLogs, &QAction::triggered, this,
            &MainForm::on_actionCollectLogsTriggered);
    connect(ui->actionAbout, &QAction::triggered, this, &MainForm::on_actionAboutTriggered);
    connect(ui->addFromClientArea_Button, &QAbstractButton::clicked, this,
            [this] { on_addButtonClicked(); });
    connect(ui->actionPasteTestURL, &QAction::triggered, this,
            &MainForm::on_actionPasteTtestURLTriggered);
    connect(ui->btnCloseNewVer, &QAbstractButton::clicked, this,
            &MainForm::on_btnCloseNewVerClicked);

    // The collaborators made with the window.
    connectUpdates();
    connect(m_stats.get(), &CStatController::commonConfigChanged, this, &MainForm::saveCommonConfig);
    // The process's one conversion queue reports from the transcoder's threads, so the slots
    // run queued here. Connected once for the window's life; the close disconnects it.
    ConvHelper* queue = getConvHelper();
    connect(queue, &ConvHelper::conversionStart, this, &MainForm::onConversionStart);
    connect(queue, &ConvHelper::conversionCompleted, this, &MainForm::onConversionComplete);
    connect(queue, &ConvHelper::conversionError, this, &MainForm::onConversionError);
    connect(queue, &ConvHelper::conversionProgress, this, &MainForm::onConversionProgress);
    connect(queue, &ConvHelper::conversionFullComplete, this, &MainForm::onConversionFullComplete);
}

void MainForm::setupShortcuts()
{
    ui->actionPaste_URL->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_V));
    m_shortcutMainAction = std::make_shared<QShortcut>(QKeySequence(Qt::CTRL + Qt::Key_D), this,
                                                       nullptr, nullptr, Qt::WindowShortcut);
    connect(m_shortcutMainAction.get(), &QShortcut::activated, this,
            &MainForm::on_mainActionButtonClicked);
    ui->actionTest->setShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_G));
    ui->actionPasteTestURL->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_E));
    ui->actionPasteTestURL->setVisible(false);
    ui->actionCheck_for_updates->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_U));
    ui->actionCollectLogs->setShortcut(QKeySequence(Qt::CTRL + Qt::ALT + Qt::Key_L));
    ui->actionRemoveAll->setShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_L));
    ui->actionOptions->setShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_O));
    // A button outside a dialog takes Space only: Enter presses the focused one too.
    auto* keyClick = new CKeyClickFilter(this);
    for (QPushButton* button :
         {ui->addFromClientArea_Button, ui->btnWhatsNewDownNewVer, ui->btnCloseNewVer})
        button->installEventFilter(keyClick);
}

void MainForm::installMouseFilters()
{
    auto* restart = new CClickFilter(this);
    ui->wgtNewVersion->installEventFilter(restart);
    connect(restart, &CClickFilter::clicked, this, &MainForm::on_RestartNowClicked);

    auto* addClick = new CClickFilter(this);
    ui->addButton->installEventFilter(addClick);
    connect(addClick, &CClickFilter::clicked, this, [this] { on_addButtonClicked(); });

    auto* mainClick = new CClickFilter(this);
    ui->mainActionButton->installEventFilter(mainClick);
    connect(mainClick, &CClickFilter::clicked, this, &MainForm::on_mainActionButtonClicked);

    auto* addCursor = new CCursorEventFilter(this);
    ui->addButton->installEventFilter(addCursor);
    connect(addCursor, &CCursorEventFilter::mouseMove, this, &MainForm::on_addButtonMouseMove);
    connect(addCursor, &CCursorEventFilter::mouseLeft, this, &MainForm::on_addButtonMouseLeft);
    connect(addCursor, &CCursorEventFilter::mousePressed, this, &MainForm::on_addButtonPressed);
    connect(addCursor, &CCursorEventFilter::mouseReleased, this, &MainForm::on_addButtonReleased);

    auto* mainCursor = new CCursorEventFilter(this);
    ui->mainActionButton->installEventFilter(mainCursor);
    connect(mainCursor, &CCursorEventFilter::mouseMove, this,
            &MainForm::on_mainActionButtonMouseMove);
    connect(mainCursor, &CCursorEventFilter::mouseLeft, this,
            &MainForm::on_mainActionButtonMouseLeft);
    connect(mainCursor, &CCursorEventFilter::mousePressed, this,
            &MainForm::on_mainActionButtonPressed);
    connect(mainCursor, &CCursorEventFilter::mouseReleased, this,
            &MainForm::on_mainActionButtonReleased);
}

void MainForm::setButtonState(QWidget* button, const char* state)
{
    button->setProperty("state", QString::fromLatin1(state));
    // An empty own sheet makes the window's sheet, which keys on "state", apply again.
    button->setStyleSheet(QString());
}

void MainForm::on_addButtonMouseMove()
{
    setButtonState(ui->addButton, "h");
}

void MainForm::on_addButtonMouseLeft()
{
    setButtonState(ui->addButton, "");
}

void MainForm::on_addButtonPressed()
{
    setButtonState(ui->addButton, "p");
}

void MainForm::on_addButtonReleased()
{
    setButtonState(ui->addButton, "");
}

void MainForm::on_mainActionButtonMouseMove()
{
    setButtonState(ui->mainActionButton, "h");
}

void MainForm::on_mainActionButtonMouseLeft()
{
    setButtonState(ui->mainActionButton, "");
}

void MainForm::on_mainActionButtonPressed()
{
    setButtonState(ui->mainActionButton, "p");
}

void MainForm::on_mainActionButtonReleased()
{
    setButtonState(ui->mainActionButton, "");
}

void MainForm::on_menuFileAboutToShow()
{
    ui->actionTest->setVisible(false);
}

void MainForm::on_menuFileAboutToHide()
{
    ui->actionTest->setVisible(true);
}

// The texts the form cannot carry itself, then the form's own.
void MainForm::retranslateTexts()
{
    if (m_menus->autoDownload)
        m_menus->autoDownload->setText(tr("Auto-download"));
    if (m_menus->checkUpdates)
        m_menus->checkUpdates->setText(tr("Check for updates"));
    if (m_menus->options)
        m_menus->options->setText(tr("Settings"));
    // The mnemonic marks the word itself: a leading blank would be underlined and claim
    // Alt+Space, which belongs to the window manager.
    ui->menuFile->setTitle(QStringLiteral("&") + tr("File"));
    ui->lblCopyPasteLinkHere->setText(
        tr("Copy %1 link and paste it here").arg(QStringLiteral("YouTube")));
    ui->actionChangeAccount->setText(tr("Change %1 account").arg(QStringLiteral("YouTube")));
    ui->retranslateUi(this);
    retranslateUpdatePanel();
}

void MainForm::setTopBarLink()
{
    const std::string link = kSiteBase + "?app=" + getProductCode(kThisProductId) + "&src=topbarlnk";
    ui->lblCompanyUrl->setText(
        QStringLiteral("<p><a href=\"%1\"><span style=\"text-decoration: underline; "
                       "color:#1158ce;\">%2</span></a></p>")
            .arg(QString::fromStdString(link).toHtmlEscaped(),
                 QString::fromStdString(kSiteHost).toHtmlEscaped()));
}

QMenu* MainForm::languageMenu() const
{
    return ui->menuLanguage;
}

CScrollAreaEx* MainForm::listScrollArea() const
{
    return ui->scrollArea;
}

QWidget* MainForm::listContents() const
{
    return ui->scrollAreaWidgetContents;
}

QWidget* MainForm::dropHere() const
{
    return ui->wgtDropHere;
}

QWidget* MainForm::contentWidget() const
{
    return ui->contentWidget;
}

QWidget* MainForm::bannerContainer() const
{
    return ui->wgtBanner;
}

QComboBox* MainForm::presetBox() const
{
    return ui->cmbPreset;
}

QComboBox* MainForm::containerBox() const
{
    return ui->cmbContainers;
}

QMenuBar* MainForm::topMenuBar() const
{
    return ui->menuBar;
}

QAction* MainForm::saveListAction() const
{
    return ui->actionSaveList;
}

QAction* MainForm::autoDownloadAction() const
{
    return ui->actionAutodownload;
}

QAction* MainForm::collectLogsAction() const
{
    return ui->actionCollectLogs;
}

QAction* MainForm::checkUpdatesAction() const
{
    return ui->actionCheck_for_updates;
}

QAction* MainForm::optionsAction() const
{
    return ui->actionOptions;
}

QMenu* MainForm::helpMenu() const
{
    return ui->menuHelp;
}
