// The main window and the controller of the application: it decides what to show and whom
// to ask. The state of its flows lives with collaborators: the two settings files
// (CSettingsFiles), the engine helpers (CEngineHelpers), the progress filters
// (CProgressFilter), the completion sound (CCompletionSound), the command-line switches
// (SCommandSwitches) and the records of the dependent windows and menus (window_state.h).
// The form's widgets are known only to main_form.cpp (building the form, its wiring, its
// texts and the few widgets the other files reach through small accessors); the update
// panel's widgets are held by CUpdatePanel (update_panel.h), made with the form.
// One class written in several files by flow: main_form.cpp (construction, teardown),
// main_form_init.cpp (initialisation), main_form_options.cpp (option defaults and application,
// default format), main_form_identity.cpp (country and client id), main_form_engine.cpp (engine
// helpers and presets), main_form_listview.cpp (the download list's wiring), main_form_intake.cpp
// (links in), main_form_detection.cpp (detection results), main_form_list_ops.cpp (what the rows
// ask), main_form_completion.cpp (finished downloads, the sound), main_form_conversion.cpp (the
// conversion queue's reports), main_form_errors.cpp (failures), main_form_subtitles.cpp (subtitle
// files), main_form_presets.cpp (the preset box), main_form_playlists.cpp (parsed playlists and the
// playlist window), main_form_progress.cpp (progress of the rows), main_form_menu.cpp (the context
// menu, saved lists, sorts), main_form_close.cpp (closing, the unfinished links, the shutdown
// countdown), main_form_slots.cpp (slots the later flows fill in).
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QPointer>

#include "engine/download_optimization.h"
#include "engine/item_list.h"
#include "foundation/item.h"
#include "listview/list_view_action_implementer.h"
#include "listview/list_view_form.h"
#include "mainwindow/interprocess_app.h"
#include "mainwindow/progress_filter.h"
#include "mainwindow/settings_files.h"
#include "mainwindow/test_records.h"
#include "online/update_download.h"
#include "tier0/object.h"

class CBaseFrameDecorator;
class CCompletionSound;
class CScrollAreaEx;
class CEngineHelpers;
class CCountryLookup;
class CDownloadHelper;
class CPlaylistParser;
class PlaylistForm;
struct SAdBannerState;
struct SCloseState;
struct SCommandSwitches;
struct SHelpState;
struct SOptionsWindowState;
struct SPlaylistWindowState;
struct SWindowMenus;
class ListViewSink;
class ConvHelper;
class ConvItem;
struct SubtitleWorkState;
class QAction;
class QClipboard;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QShortcut;
class QShowEvent;
class QSignalMapper;
class QThread;
class QTimer;
class Options;
class StatSender;
class CAdvertisementBanner;
class CUpdateController;
class CUpdatePanel;
enum class EUpdateMessage;
class CStatController;
class QCloseEvent;
class Ui_MainFormClass;
namespace Zorvat {
class IPreset;
class IPresetCollection;
}
namespace lang {
class CTranslators;
}

int getProductId();

class MainForm : public CInterprocessCommunicationApp,
                 public IListViewForm,
                 public IListViewActionImplementer,
                 public IOptimizationHelper {
    Q_OBJECT

public:
    MainForm(std::vector<std::string> args, CBaseFrameDecorator* frame);
    ~MainForm() override;

    void init();
    int afterInit();

    // IOptimizationHelper, asked on the optimisation's worker: looks only at the objects
    // that exist and makes none.
    bool isIdle() override;

    // IListViewActionImplementer: the list's context-menu actions.
    void doCopyTitle(SpSItem& item) override;
    void doCopyUrl(SpSItem& item) override;
    int doDownload(const std::string& url) override;
    void doJumpToCurrentItem() override;
    void doOpenUrl(const std::string& url) override;
    void openOutputFolder() override;
    void pasteUrl() override;
    void redownloadFailedVideo() override;
    void removeAll() override;
    void doRemoveItem(SpSItem& item) override;
    void doSaveCurrentList() override;
    void sortItems(int type) override;

    // IListViewForm: what the list's rows ask of the window (main_form_list_ops.cpp).
    void onListEmptyChanged() override;
    void removeItem(SpSItem item) override;
    void onItemDownloadClicked(SpSItem item, int source) override;
    void StartProcessing(SpSItem item) override;
    void onAddPlaylistOrChannel(SpSItem item) override;
    void stopItem(SpSItem item) override;
    void openFolderUrl() override;
    void showPlaylistForm(SpSItem item) override;
    void showItemContextMenu(SpSItem item) override;
    void onItemCheckedChanged() override;
    // A row changed the default format: it is stored, applied to the list and written back.
    void onDefaultFormatChanged(int command, unsigned long long id, QVariant& value) override;

    // Item lookup and bookkeeping.
    int getItemById(uint64_t id, SpSItem& out);
    bool findItem(uint64_t parentId, uint64_t childId, SpSItem& parent, SpSItem& child);
    void pushTaskId(unsigned long id);
    void eraseTaskId(unsigned long id);
    void eraseItem(SpSItem item);
    const std::list<unsigned long>& pendingTaskIds() const { return m_itemList.pendingTaskIds(); }
    std::vector<SpSItem>& items() { return m_itemList.items(); }
    // What the list's rows show and send their commands to.
    ListViewSink* listViewSink() const { return m_listSink; }
    // Refits the list's content and re-lays its visible rows (1: geometry, 2: data).
    void refreshListView(int mode);

    // Link intake (main_form_intake.cpp).
    int addItem(const std::string& url, uint64_t* idOut, bool forceSingle, bool append,
                const SpSItem& reference, int duplicateMode);
    int addItemEx(const std::string& url, uint64_t* idOut, bool forceSingle, bool append,
                  int duplicateMode);
    int addItemFromPlaylist(const std::string& url, bool forceSingle, bool append,
                            int duplicateMode);
    void insertItem(SpSItem item, const SpSItem& reference, bool append);
    void loadListFile(const std::string& path);
    void showNoValidUrlMessage(const std::string& text);
    void processMessage(const QString& text) override;
    void processCommandLine();
    // The link of the test-link action; tests point it at the local site.
    static void setTestUrl(const std::string& url);
    static std::string testUrl();

    // The window's modal questions and messages go through this seam; tests replace it.
    class IPrompts {
    public:
        virtual ~IPrompts() = default;
        virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text,
                              bool defaultYes);
        virtual void inform(QWidget* parent, const QString& title, const QString& text);
    };
    void setPrompts(IPrompts* prompts) { m_prompts = prompts; }

    void showHintDialog(const QString& title, const QString& text);
    QWidget* hintDialog() const { return m_hintDialog; }
    // Copies the item's thumbnail beside its downloaded file when "SaveCovers" is on; does
    // nothing before the download path is known.
    void saveItemCover(const SpSItem& item);
    // Ends the temporary cover saveItemCover made for the item: kept, it becomes the
    // thumbnail beside the item's file, named after it; otherwise it is removed.
    void settleItemCover(const SItem& item, bool keep);

    // Statistics calls; each call is also kept for the tests.
    struct SentStat {
        std::string kind, url, detail;
        int64_t duration = 0;
    };
    void sendPasteUrlStat(const std::string& url, int64_t duration);
    void sendParsingErrorStat(const std::string& url, const std::string& detail);
    void sendPresetStat(const std::string& category);
    const std::vector<SentStat>& sentStats() const { return m_records.stats; }
    // Queues one URL event on its worker and returns at once (main_form_stats.cpp).
    void sendUrlEvent(std::string event);
    // The run's counters, sent at close before the settings are saved.
    void sendDownloadCountStat();
    // Every hit the window gave its two senders in this run, sent or not.
    struct SentHit {
        int kind = 0;
        int mode = 0;
        std::string action, category;
    };
    const std::vector<SentHit>& sentHits() const { return m_records.hits; }
    // "&ea=show" goes once per process, whichever window is shown first; tests that want
    // a fresh window to post it again clear the mark.
    static void resetFirstShowHit();

    // The partner banner under the list (main_form_ads.cpp).
    void createAdBanner();
    void removeAdBanner();
    CAdvertisementBanner* adBanner() const;

    std::string get_user_location();
    std::string getClientGuid();
    void getTranslationFiles();
    void loadPresets();

    void createSettingsMenu();
    void readTestModeFile();
    void setTopBarLink();
    void setTitleText(const QString& text);
    void loadConfigValues();

    void setDefaultOptions();
    void applyOptions();

    void setDefaultFormatCode(int code);
    void initDefaultFormat();
    std::string getDefaultFormatNames();
    std::string getPresetFilePath();
    void applyDefaultFormatToItems(int formatKey);
    void applyMenuStyleSheet();

    CDownloadHelper* getDownloadHelper();
    CDownloadHelper* getPlaylistDetectHelper();
    CDownloadHelper* getDetectHelper();
    CPlaylistParser* getPlaylistParser();
    ConvHelper* getConvHelper();
    int getCurrentPreset(Tier0::TSmartPtr<Zorvat::IPreset>& out);

    // Download completion and the conversion hand-off (main_form_completion.cpp).
    bool isConversionNeeded(const SpSItem& item);
    // False, with out left empty, when the MP3 preset for a sound-only stream cannot be made.
    bool adjustPresetForStream(const SpSItem& item, const Tier0::TSmartPtr<Zorvat::IPreset>& in,
                               Tier0::TSmartPtr<Zorvat::IPreset>& out);
    bool createCustomPreset(const SpSItem& item, Tier0::TSmartPtr<Zorvat::IPreset>& out);
    void completeDownloadedItem(const SpSItem& item);
    void playCompletionSound();
    // How often the completion sound was asked to play; tests read it.
    int soundRequests() const;
    // Finishes a started playlist (state 4 or 7) once all its ticked entries are in 11 or 8,
    // with one sound; true when it did.
    bool finishPlaylistIfDone(const SpSItem& playlist);
    // The retry of failed entries (main_form_retry.cpp): a failed entry is taken again in its
    // own row; a playlist's failed entries are reset where they are.
    void retryFailedEntry(const SpSItem& entry);
    void retryPlaylistEntries(const SpSItem& playlist);
    // The entry of playlist that the engine marked failed with code for want of a job id,
    // not yet given its text; empty when there is none.
    static SpSItem unregisteredFailedEntry(const SItem& playlist, int code);
    // A full disk under the entry's output folder: the text its row shows, and the box
    // (one at a time) with the size of the entry's stream when it is known.
    QString diskFullRowText(const SItem& entry, QString& boxText);
    void showFreeSpaceBox(const QString& text);
    // Ends the picture fetches of the playlist with that id (0: of every playlist).
    void stopPlaylistPictures(uint32_t playlistId);
    // Removes the temporary pictures of an item and of its entries (the list's pictures
    // and the playlist's collage); a user's file is never touched.
    void removeItemPictures(const SItem& item);
    // The conversion flow (main_form_conversion.cpp).
    std::vector<SpSItem> getCheckedChildren(const SItem& playlist);
    // Cancels this window's conversions and waits, bounded, until the queue is idle.
    void cancelConversions();
    // Ends the process's conversion queue for good; main calls it once after the event loop.
    static void shutdownConversionQueue();
    // Subtitles beside the kept file, fetched and written on a worker (main_form_subtitles.cpp).
    void downloadSubtitles(const SpSItem& item);
    // The preset box (main_form_presets.cpp).
    void fillPresetCombo();
    // The Language menu and the switch (main_form_language.cpp).
    void createLanguageMenu();
    void addLanguageActions();
    void retranslateTexts();
    void saveLanguageSetting();
    // The first language whose own name is name, "en" when none is.
    QString languageCodeFromName(const QString& name);
    // The preset names and "Convert to" as the translation files carry them.
    static QStringList presetTranslationSources();
    // Gives the downloading helper the box's current preset without running the box's slot;
    // the preset last handed is kept for the tests.
    void handPresetToDownloadHelper();
    const Tier0::TSmartPtr<Zorvat::IPreset>& handedPreset() const { return m_handedPreset; }
    // The options window (main_form_options_window.cpp), made at the first opening.
    int showOptionsForm();
    Options* optionsForm() const;
    CBaseFrameDecorator* optionsFrame() const;
    std::map<std::string, std::string> optionsMetaMap();
    // Help (main_form_help.cpp): the guide address for the stored language, the archive the
    // log collection writes, and whether a collection is running.
    std::string guidePageUrl();
    static std::string logsArchivePath();
    bool collectingLogs() const;
    QThread* logCollectionWorker() const;
    QWidget* aboutDialog() const;
    // Finishing steps of the list and closing flows.
    void itemFullComplete(const SpSItem& item);
    void startShutdownCountdown();
    // Playlists (main_form_playlists.cpp): the entries of a parsed playlist, and its window.
    void fillPlaylistVideosSimple(const SpSItem& playlist, const std::vector<std::string>& lines);
    PlaylistForm* playlistForm() const;
    // What the engine's reports change in the open playlist window, if one is open.
    void updatePlaylistFormView();
    int contextItemId() const { return m_contextItemId; }
    const std::vector<int>& playlistItemCounts() const;

    // Closing and teardown (main_form_close.cpp). The links of the entries not finished,
    // failed or skipped, one per line, last entry first; the file they go to at teardown.
    std::string getUnfinishedUrls();
    std::string getUserListPath();
    // Stops the three download helpers, the conversion queue and the playlist parser; makes
    // none of them.
    void stopAll();
    // True while a helper, the parser or the conversion queue works, or an entry or a
    // playlist entry is being detected, downloaded, converted or is a running playlist.
    bool isWorkRunning();
    // Takes a download (state 4) or conversion (state 6) report and shows it in the item's
    // row, or its playlist's (main_form_progress.cpp).
    void updateTotalProgress(unsigned long long id, double progress, int state);
    // What the row with that id was last given: progress and remaining seconds.
    using ShownProgress = SShownProgress;
    ShownProgress shownProgress(unsigned long long id) const;
    // The save dialog of both save commands: the proposed path in, the chosen one out (empty
    // when cancelled); tests replace it.
    using SaveDialog = std::function<std::string(QWidget* parent, const std::string& proposed)>;
    static void setSaveDialog(SaveDialog dialog);
    // The countdown's length in seconds (60); tests shorten it.
    static void setShutdownCountdownSeconds(int seconds);
    QWidget* shutdownDialog() const;
    QWidget* waitBanner() const;
    bool closing() const;
    // Entries removed after a delay: {item, countdown}; the main timer does the rest.
    std::vector<std::pair<SpSItem, int>>& removalQueue() { return m_removalQueue; }

    // SendEvent posts nothing (the URL events report links); its calls and the update
    // checks are kept.
    struct SentEvent {
        std::string eventType, src, infoType, info;
    };
    // What this window asked of its statistics and updates, for the tests.
    struct Records {
        CTestRecord<SentHit> hits;
        CTestRecord<SentEvent> events;
        CTestRecord<bool> versionChecks;
        CTestRecord<SentStat> stats;
    };
    void SendEvent(const std::string& eventType, const std::string& src,
                   const std::string& infoType, const std::string& info);
    void checkNewVersion(bool fromMenu);

    // The self-update (main_form_update.cpp).
    std::string getUpdateLocalPath();
    void fillVersionsMenu(const QString& text);
    void startUpdateDownload();
    // Swaps the staged update in; false (logged, state 3) when it could not.
    // tellUser: on failure show the message box and open the download page.
    bool installNewVersion(bool tellUser);
    int updateState() const;
    bool updateCheckRunning() const;
    QMenu* versionsMenu() const;
    // The installation the update replaces; tests name one, else the folder above bin/.
    void setUpdateRoot(const std::string& root);
    std::string updateRoot() const;
    // The archive transfer; tests replace it.
    void setInstallerOps(const SInstallerOps& ops);
    // The installation to start once the window is gone, after "Restart Now?"; main asks
    // for it after the teardown, and it is handed out once.
    static std::string takeRestartRoot();
    const std::vector<SentEvent>& sentEvents() const { return m_records.events; }
    const std::vector<bool>& versionChecks() const { return m_records.versionChecks; }

    // Read access for the start-up checks and the tools built on this window.
    Ui_MainFormClass& form() { return *ui; }
    ConfigFile& appConfig() { return m_settings.app; }
    ConfigFile& commonConfig() { return m_settings.common; }
    const std::map<std::string, std::string>& statConfig() const;
    StatSender* statSender() const;
    StatSender* statManager() const;
    QMenu* settingsMenu() const;
    CCountryLookup* countryLookup() const { return m_countryLookup; }
    bool testMode() const { return m_testMode; }
    int advVariant() const { return m_advVariant; }
    const std::string& testMarkerPath() const { return m_testMarkerPath; }
    std::shared_ptr<CDownloadOptimization> optimization() const { return m_optimization; }
    // Starts the download-speed optimisation when "AdaptiveAlgoritm" is on, ends it when off.
    void syncOptimization();
    bool helpersExist() const;

signals:
    void firstShow();
    // A finished item's subtitles are written (queued from the subtitle worker).
    void subtitlesSaved(ulong id);
    void window_loaded();
    void downloadInstComplete();
    void downloadInstProgress(int, qulonglong);
    void downloadInstError();
    void waitOptimizationBannerRequested(bool);

public slots:
    void onUiItemCountChanged(int nValue);
    void onUiDelayToUpdateViewChanged(int nValue);
    void onUiAutoFillBackgroundStateChanged(int nState);
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void onCloseOptionsForm();
    void onClipboardChanged();
    void onWaitOptimizationBannerRequested(bool bShow);
    void recieveData(int nLang);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private slots:
    void onFirstShow();
    void onAssistantTimerTick();
    void on_openOutputFolder();
    void on_actionRemoveAllTriggered();
    void onSwitchLanguage(QString param);
    void onDownloadError(qulonglong task_id, qulonglong child_id, int err_code);
    void onDownloadProgress(qulonglong taskID, qulonglong childID, double dProgress);
    void onDetectComplete(ulong taskID, ulong childId);
    void onDownloadComplete(ulong taskID, ulong childId);
    void onDownloadFullComplete();
    void onPlaylistDetectComplete(ulong taskID);
    void onPlaylistDownloadComplete(ulong taskID);
    void onCalcDownloadSpeed();
    void onConversionStart(ulong id);
    void onConversionComplete(ulong id);
    void onConversionError(ulong id, int code);
    void onConversionProgress(ulong id, float percent);
    void onConversionFullComplete();
    void onRedownloadPlItem(std::string url);
    void on_windowLoaded();
    void on_ContextMenuRequested(QPoint pos);
    // The default gives moc's argument-less entry, which the paste action and buttons use.
    void on_addButtonClicked(bool show_dialog = true);
    void on_mainActionButtonClicked();
    void on_addButtonMouseMove();
    void on_addButtonMouseLeft();
    void on_mainActionButtonMouseMove();
    void on_mainActionButtonMouseLeft();
    void on_addButtonPressed();
    void on_addButtonReleased();
    void on_mainActionButtonPressed();
    void on_mainActionButtonReleased();
    void on_actionOptionsTriggered();
    void on_actionPasteTtestURLTriggered();
    void on_actionExitClicked();
    void on_menuFileAboutToShow();
    void on_menuFileAboutToHide();
    void on_actionAutodownloadTriggered();
    void on_actionMoreFreeSoftwareTriggered();
    void on_actionCheckForUpdatesTriggered();
    void on_actionChangeDefaultOutputFolderTriggered();
    int on_actionLearnHowToUseTriggered();
    int on_actionCollectLogsTriggered();
    int on_actionAboutTriggered();
    void onCompleteParsePlaylist(uint taskID, int nErrCode, QString buffOutInfo,
                                 QString buffOutUrls);
    void on_actionOpenListTriggered();
    void on_actionSaveListTriggered();
    void on_cmbPresetCurrentIndexChanged(int index);
    void on_actionChangeAccountTriggered();
    void on_downloadInstComplete();
    void on_downloadInstError();
    void on_downloadInstProgress(int nProgress, qulonglong nTaskId);
    void on_downloadnSeveralSecondsTick();
    void on_btnCloseNewVerClicked();
    void on_RestartNowClicked();
    void on_whatsNewClicked();
    void on_actionLogReportTriggered();
    void on_mainWindowTimerTimeout();
    void setDefaultFormatInConfig();
    int switchOptionsLanguage(QString sLang);
    void on_facebookClicked();
    void on_twitterClicked();
    void on_googleClicked();
    void on_lblPasteItFromClipboardFilterClicked();
    bool on_playlistClosed();
    void on_shutdownRequested();
    void onCountryLookupFinished(int code, const QString& country);
    void onSubtitlesSaved(ulong id);
    bool onAdBannerClose();
    void on_advertisementLoaded();

private:
    void buildForm();
    // Every connection of the window to the form and to the objects made with it, made once
    // at construction; objects made later are connected where they are made.
    void connectSignals();
    // Connects a detecting helper's reports, once, when it is made.
    void connectDetector(CDownloadHelper* helper);
    void setupShortcuts();
    void installMouseFilters();
    void setButtonState(QWidget* button, const char* state);
    // The few widgets of the form that the flow files touch (main_form.cpp).
    CScrollAreaEx* listScrollArea() const;
    QWidget* listContents() const;
    QWidget* dropHere() const;
    QWidget* contentWidget() const;
    QWidget* bannerContainer() const;
    QComboBox* presetBox() const;
    QComboBox* containerBox() const;
    QMenuBar* topMenuBar() const;
    QAction* saveListAction() const;
    QAction* autoDownloadAction() const;
    QAction* collectLogsAction() const;
    QAction* checkUpdatesAction() const;
    QAction* optionsAction() const;
    QMenu* languageMenu() const;
    QMenu* helpMenu() const;
    // Loads a settings file; remembers whether it could be read, so that a file that
    // could not be read is never replaced by defaults.
    void loadConfig(ConfigFile& config, bool& unreadable);
    void saveConfig(const ConfigFile& config, bool unreadable);
    void saveAppConfig();
    void saveCommonConfig();
    // Tells the user, once per run, that the settings cannot be saved to path.
    void warnSettingsNotSaved(const std::string& path);
    void startCountryLookup();
    // Makes both senders and starts their refreshes; the probability is the one stored
    // before them.
    void makeStatSenders(double oldAllUrlsProbability);
    void closeStatistics();
    // "&ea=close", once per window.
    void sendCloseHit();
    // The update controller's signals to the panel (main_form_update.cpp).
    void connectUpdates();
    // The panel's words, look and button for what it says; seconds: the countdown's.
    void showUpdateMessage(EUpdateMessage message, int seconds = 0);
    // The panel's button restarts (true) or opens the what's-new menu, never both.
    void connectPanelButton(bool restarts);
    // After a language switch: the panel says what it said, in the new language.
    void retranslateUpdatePanel();
    // The panel once the new version is downloaded: "Restart Now?".
    void showUpdateDownloaded();
    // A version this installation cannot take itself: the panel's message, and the
    // what's-new menu ends with the download page.
    void showUpdateAnnounced();
    // The installer's error in a box; atLastExit: it failed when the program last closed.
    void showUpdateInstallFailed(const QString& error, bool atLastExit);
    void closeUpdates();
    IPrompts& prompts();
    // The intake's two questions, asked through prompts().
    class CIntakeQuestions;
    // Every hit of the window goes through here (it hides the free function of the same
    // name): it is kept in m_records, then queued on the sender.
    int send_stats(StatSender* sender, int mode, const std::string& action,
                   const std::string& category);
    // The list wiring of the constructor and of init.
    void createListView();
    void showListView();
    void destroyListView();
    // Starts the item when it waits ready (or, for a playlist, its first entry came).
    void autoDownload(const SpSItem& entry, unsigned long childId);
    void makePlaylistCollage(const SpSItem& playlist, unsigned long childId);
    // After a child reached 11 or 8: finishes its started playlist when nothing is left open.
    void recountParentPlaylist(const SpSItem& child);
    void stopSubtitleWork();
    // Fetches the playlist's picture on a worker; the path is stored back on the GUI thread
    // while the playlist is still listed.
    void fetchPlaylistPicture(const SpSItem& playlist);
    // The close's first steps: the dependent windows closed, running work stopped without
    // its stop reports.
    void beginClose();
    // Writes the unfinished links atomically; false (logged) when it could not.
    bool writeUnfinishedList();
    // Opens the countdown when one was asked for and nothing works any more.
    void testShutdownCountdown();
    void closeShutdownCountdown();
    void createITunesPlaylist();
    // The list files: where to save, and the atomic write that reports a failure.
    std::string askSaveListPath();
    bool writeListFile(const std::string& path, const std::string& text);
    // Puts text on the clipboard so that the clipboard watcher does not take it as a paste.
    void setOwnClipboardText(const QString& text);
    void finishLogCollection(bool ok, const std::string& reason, const std::string& archive);
    void joinLogCollection();
    void openSocialPage(const std::string& base);
    // Forgets the options window and deletes it later, closing it through its frame first.
    void discardOptionsForm();

    // The test-mode switches of the command line and of a second start's messages.
    std::unique_ptr<SCommandSwitches> m_switches;
    CBaseFrameDecorator* m_frame = nullptr;
    QTimer* m_mainTimer = nullptr;
    QTimer* m_firstShowTimer = nullptr;
    // The form, known only to the files that build, translate and fill it.
    std::unique_ptr<Ui_MainFormClass> ui;
    lang::CTranslators* m_translators = nullptr;
    CSettingsFiles m_settings;
    float m_scaleFactor = 1.0f;
    // The hint dialog deletes itself when closed.
    QPointer<QWidget> m_hintDialog;
    int m_productId = 3;
    Tier0::TSmartPtr<Zorvat::IPresetCollection> m_presetCollection;
    // The download helpers and the playlist parser, made on first use.
    std::unique_ptr<CEngineHelpers> m_helpers;
    std::unique_ptr<SPlaylistWindowState> m_playlistWindow;
    std::shared_ptr<CDownloadOptimization> m_optimization;
    QClipboard* m_clipboard = nullptr;
    int m_advVariant = -1;
    // The self-update's sequence; made first, so that it exists in every window.
    std::unique_ptr<CUpdateController> m_update;
    // The update panel's widgets, made with the form.
    std::unique_ptr<CUpdatePanel> m_updatePanel;
    // The statistics' senders and switches.
    std::unique_ptr<CStatController> m_stats;
    std::unique_ptr<SOptionsWindowState> m_optionsWindow;
    QSignalMapper* m_languageMapper = nullptr;
    std::unique_ptr<SHelpState> m_help;
    Tier0::TSmartPtr<Zorvat::IPreset> m_handedPreset;
    CItemList m_itemList;
    std::unique_ptr<SWindowMenus> m_menus;
    std::shared_ptr<QShortcut> m_shortcutMainAction;
    uint32_t m_pastedLinkCount = 0;
    uint32_t m_pastedPlaylistCount = 0;
    Records m_records;
    std::unique_ptr<SAdBannerState> m_ad;
    std::vector<std::pair<SpSItem, int>> m_removalQueue;
    bool m_testMode = false;
    int m_contextItemId = -1;
    std::string m_testMarkerPath;
    CCountryLookup* m_countryLookup = nullptr;
    std::string m_clientGuid;
    IPrompts* m_prompts = nullptr;
    ListViewSink* m_listSink = nullptr;

    // Completion and conversion.
    std::unique_ptr<CCompletionSound> m_sound;
    // The covers saveItemCover made, by item id, until their items end.
    std::map<uint32_t, std::string> m_tempCovers;
    // This window's conversion jobs by item id, until their end.
    std::map<unsigned long, Tier0::TSmartPtr<ConvItem>> m_convJobs;
    // Set while the free-space box is open: further reports only mark their items.
    bool m_freeSpaceBoxOpen = false;
    // The user has been told that the settings cannot be saved.
    bool m_settingsWarned = false;
    std::shared_ptr<struct SubtitleWorkState> m_subtitleWork;

    // Closing and the shutdown countdown.
    std::unique_ptr<SCloseState> m_close;
    // Progress filters, per item id and per row.
    CProgressFilter m_progress;
    // The clipboard text last seen by the watcher, or last written by the window itself.
    QString m_lastClipboardText;
};
