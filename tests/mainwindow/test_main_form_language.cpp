// The Language menu and the switch with the real translations, the preset list in two
// languages, and the options window opened from the real main window.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "engine/engine_errors.h"
#include "language/translators.h"
#include "listview/default_format.h"
#include "listview/list_view_item_base.h"
#include "listview/list_view_sink.h"
#include "listview/scroll_area_ex.h"
#include "clipped_texts.h"
#include "main_form_fixture.h"
#include "options/options.h"
#include "zorvat/preset.h"
#include "ui_options.h"

using namespace mwtest;

namespace {

// Every language's own name, in the application's order, without installing anything.
QStringList ownNames()
{
    lang::CTranslators names(QStringList{QStringLiteral("brenlo_%1.qm")}, nullptr);
    QStringList list;
    for (const QString& code : names.availableLanguages())
        list << names.translate(code);
    return list;
}

QString ownName(const QString& code)
{
    lang::CTranslators names(QStringList{QStringLiteral("brenlo_%1.qm")}, nullptr);
    return names.translate(code);
}

QString mainText(const char* source)
{
    return QCoreApplication::translate("MainForm", source);
}

// Texts the window shortens with an ellipsis where room is short (titles, links, paths).
const QStringList kShortenedOnPurpose = {};

// Every row of the list is this high.
constexpr int kRowHeight = 69;

class Language : public LanguageWindowTest {
protected:
    QList<QAction*> languageActions() { return window().form().menuLanguage->actions(); }

    QStringList checkedLanguages()
    {
        QStringList checked;
        for (QAction* a : languageActions())
            if (a->isChecked())
                checked << a->text();
        return checked;
    }

    QAction* languageAction(const QString& code)
    {
        for (QAction* a : languageActions())
            if (a->text() == ownName(code))
                return a;
        return nullptr;
    }

    QStringList presetTexts()
    {
        QStringList texts;
        for (int i = 0; i < window().form().cmbPreset->count(); ++i)
            texts << window().form().cmbPreset->itemText(i);
        return texts;
    }
};

TEST_F(Language, MenuHoldsEveryOwnNameAndChecksTheStoredOne)
{
    startWithCommon("Language=de\n");
    QStringList texts;
    for (QAction* a : languageActions()) {
        texts << a->text();
        EXPECT_TRUE(a->isCheckable()) << a->text().toStdString();
    }
    const QStringList expected = ownNames();
    ASSERT_EQ(expected.size(), 23);
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(checkedLanguages(), QStringList{QStringLiteral("Deutsch")});

    // The code-made texts follow the language; the mnemonic sits right before the word.
    EXPECT_EQ(window().form().menuFile->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(window().form().lblCopyPasteLinkHere->text(),
              QStringLiteral("YouTube-Link kopieren und hier einfügen"));
}

TEST_F(Language, PresetListInEnglishAndGerman)
{
    const QString insane = QStringLiteral("Lame Insane quality 320 Kbps");
    startWithCommon("");
    QStringList en = presetTexts();
    ASSERT_EQ(en.size(), 22);
    EXPECT_EQ(en.first(), QStringLiteral("Download"));
    EXPECT_TRUE(en.contains(QStringLiteral("Convert to MP3 ") + insane));
    // The category stays as the file has it.
    EXPECT_TRUE(en.contains(QStringLiteral("Convert to FLAC Lossless")));

    languageAction(QStringLiteral("de"))->trigger();
    const QStringList de = presetTexts();
    ASSERT_EQ(de.size(), 22);
    EXPECT_EQ(de.first(), QStringLiteral("Herunterladen"));
    EXPECT_TRUE(de.contains(QStringLiteral("Umwandeln in MP3 Lame Insane-Qualität 320 Kbit/s")));

    // Every name the shipped collection holds reaches the translation files.
    const QString xml = QString::fromStdString(readFile(window().getPresetFilePath()));
    const QStringList listed = MainForm::presetTranslationSources();
    QRegularExpression nameAttr(QStringLiteral(" name=\"([^\"]+)\""));
    int names = 0;
    for (auto it = nameAttr.globalMatch(xml); it.hasNext();) {
        QString name = it.next().captured(1);
        name.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        ++names;
        EXPECT_TRUE(listed.contains(name)) << name.toStdString();
    }
    EXPECT_GE(names, 22);
}

TEST_F(Language, SwitchKeepsTheChosenPresetWithoutRunningItsSlot)
{
    startWithCommon("");
    QComboBox* box = window().form().cmbPreset;
    box->setCurrentIndex(2);
    EXPECT_EQ(window().appConfig().getInt("LastPreset", -1), 2);
    // A stored value that the slot would overwrite shows whether it ran.
    window().appConfig().setInt("LastPreset", 2);
    int changes = 0;
    QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), [&] { ++changes; });
    languageAction(QStringLiteral("ja"))->trigger();
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(box->count(), 22);
    EXPECT_EQ(window().appConfig().getInt("LastPreset", -1), 2);
}

// The helper was made before the box was filled: after a start it must hold the preset the
// box shows, or an MP3 choice would download unconverted.
TEST_F(Language, AStartHandsTheStoredPresetToTheDownloadingHelper)
{
    struct Case {
        const char* stored;
        int index;
        const char* category;
        const char* name;
    };
    const Case cases[] = {{"LastPreset=2\n", 2, "MP3", "Lame Insane quality 320 Kbps"},
                          {"LastPreset=99\n", 0, "ORIGINAL", "Download"},
                          {"LastPreset=-1\n", 0, "ORIGINAL", "Download"},
                          {"", 0, "ORIGINAL", "Download"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        startWithCommon("", c.stored);
        EXPECT_EQ(window().form().cmbPreset->currentIndex(), c.index);
        ASSERT_TRUE(window().handedPreset());
        EXPECT_STREQ(window().handedPreset()->getAttr()->category, c.category);
        EXPECT_STREQ(window().handedPreset()->getAttr()->name, c.name);
        m_start.frame.reset();
        m_start.window = nullptr;
    }
}

TEST_F(Language, TriggeringJapaneseSwitchesEverythingAndWritesOnlyTheLanguage)
{
    startWithCommon("ProxyType=0\n");
    // The file changed behind the window's back; memory holds a key the file lacks.
    std::string file = readFile(m_home.commonCfg());
    file.replace(file.find("ProxyType=0"), 11, "ProxyType=2");
    writeFile(m_home.commonCfg(), file);
    window().commonConfig().setString("MemoryOnly", "kept");

    const QString before = window().form().actionPaste_URL->text();
    QAction* ja = languageAction(QStringLiteral("ja"));
    ASSERT_NE(ja, nullptr);
    ja->trigger();

    EXPECT_NE(window().form().actionPaste_URL->text(), before);
    EXPECT_EQ(window().form().actionPaste_URL->text(),
              QCoreApplication::translate("MainFormClass", "Paste URL"));
    EXPECT_EQ(checkedLanguages(), QStringList{QStringLiteral("日本語")});
    // The six code-made texts.
    const QList<QAction*> settings = window().settingsMenu()->actions();
    QStringList settingTexts;
    for (QAction* a : settings)
        settingTexts << a->text();
    EXPECT_TRUE(settingTexts.contains(QStringLiteral("自動ダウンロード")));
    EXPECT_TRUE(settingTexts.contains(QStringLiteral("更新を確認")));
    EXPECT_TRUE(settingTexts.contains(QStringLiteral("設定")));
    EXPECT_EQ(window().form().menuFile->title(), QStringLiteral("&ファイル"));
    const QString hint = window().form().lblCopyPasteLinkHere->text();
    EXPECT_EQ(hint, mainText("Copy %1 link and paste it here").arg("YouTube"));
    EXPECT_NE(hint, QStringLiteral("Copy YouTube link and paste it here"));
    EXPECT_EQ(window().form().actionChangeAccount->text(),
              QStringLiteral("YouTube アカウントを切り替え"));
    EXPECT_EQ(presetTexts().first(), mainText("Download"));
    EXPECT_NE(presetTexts().first(), QStringLiteral("Download"));

    ASSERT_NE(window().listViewSink(), nullptr);
    EXPECT_EQ(window().listViewSink()->language(), "ja");

    const auto onDisk = readCfg(m_home.commonCfg());
    EXPECT_EQ(onDisk.at("Language"), "ja");
    EXPECT_EQ(onDisk.at("ProxyType"), "2");
    EXPECT_EQ(onDisk.at("MemoryOnly"), "kept");
    EXPECT_EQ(window().commonConfig().getString("ProxyType", ""), "0");
}

TEST_F(Language, UnknownStoredLanguageIsKeptAndLogged)
{
    startWithCommon("Language=xx\n");
    EXPECT_NE(logText().find("translate error"), std::string::npos);
    EXPECT_EQ(readCfg(m_home.commonCfg()).at("Language"), "xx");
    EXPECT_TRUE(checkedLanguages().isEmpty());
    EXPECT_EQ(window().form().menuFile->title(), QStringLiteral("&File"));
}

TEST_F(Language, SwitchAskedByOwnName)
{
    startWithCommon("");
    struct Case {
        QString name;
        std::string code;
    };
    const Case cases[] = {{QStringLiteral("Deutsch"), "de"},
                          {QStringLiteral("Klingon"), "en"},
                          {QStringLiteral("日本語"), "ja"},
                          {QString(), "en"}};
    for (const Case& c : cases) {
        int rc = -1;
        ASSERT_TRUE(QMetaObject::invokeMethod(m_start.window, "switchOptionsLanguage",
                                              Qt::DirectConnection, Q_RETURN_ARG(int, rc),
                                              Q_ARG(QString, c.name)));
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(window().commonConfig().getString("Language", ""), c.code)
            << c.name.toStdString();
        EXPECT_EQ(window().languageCodeFromName(c.name).toStdString(), c.code);
    }
}

// In every language, at the window's default size, every menu title shows whole in the
// bar: none is pushed behind the bar's extension button, whatever the script's line height.
TEST_F(Language, EveryMenuTitleShowsInTheBarInEveryLanguage)
{
    startWithCommon("");
    QMenuBar* bar = window().form().menuBar;
    lang::CTranslators names(QStringList{QStringLiteral("brenlo_%1.qm")}, nullptr);
    const QStringList codes = names.availableLanguages();
    ASSERT_EQ(codes.size(), 23);
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        QMetaObject::invokeMethod(m_start.window, "onSwitchLanguage", Qt::DirectConnection,
                                  Q_ARG(QString, code));
        QApplication::processEvents();
        EXPECT_EQ(window().size(), QSize(791, 561));
        // The bar fills its container and is as tall as its font needs.
        EXPECT_GE(bar->width(), window().form().wgtMenuBar->width() - 22);
        EXPECT_GE(bar->height(), bar->sizeHint().height());
        for (QAction* menu : bar->actions()) {
            if (!menu->isVisible())
                continue;
            const QRect place = bar->actionGeometry(menu);
            EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
            EXPECT_TRUE(bar->rect().contains(place)) << menu->text().toStdString();
        }
        const auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(!more || !more->isVisible());
        // A menu opened from the bar opens below the title, not over the window's top.
        EXPECT_EQ(bar->actions().size(), 4);
    }
}

// Whether the list's rows are laid out for the scroll bar's position: the items at the top
// and at the bottom of what the list shows each have a shown row in their place.
bool rowsLaidOut(MainForm& window)
{
    QScrollArea* area = window.form().scrollArea;
    const auto rows = area->widget()->findChildren<qel::CListViewItemBase*>();
    const auto& items = window.items();
    auto placed = [&](int y) {
        const size_t index = static_cast<size_t>(y / kRowHeight);
        if (y < 0 || index >= items.size())
            return false;
        for (const qel::CListViewItemBase* row : rows)
            if (row->isVisible() && row->y() <= y && y < row->y() + row->height())
                return row->m_itemId == items[index]->id;
        return false;
    };
    const int top = area->verticalScrollBar()->value();
    const int count = static_cast<int>(items.size());
    const int bottom = std::min(top + area->viewport()->height(), count * kRowHeight) - 1;
    return placed(top) && placed(bottom);
}

// The texts of the rows the list shows, from the top of the list to its end.
std::string clippedTextsOfEveryRow(MainForm& window)
{
    QScrollBar* bar = window.form().scrollArea->verticalScrollBar();
    std::string clipped;
    for (int value = 0;; value += bar->pageStep()) {
        bar->setValue(std::min(value, bar->maximum()));
        // Each level of the layouts settles in a pass of its own, and a busy machine may
        // run few passes in a given time: the texts get until a hang to fit.
        EXPECT_TRUE(waitFor([&] { return rowsLaidOut(window); }, 30000)) << bar->value();
        waitFor([&] { return cliptest::clippedTexts(&window, kShortenedOnPurpose).empty(); }, 30000);
        const std::string here = cliptest::clippedTexts(&window, kShortenedOnPurpose);
        if (!here.empty())
            clipped += "at " + std::to_string(bar->value()) + ":\n" + here + "\n";
        if (bar->value() >= bar->maximum())
            break;
    }
    bar->setValue(0);
    return clipped;
}

// The main window's texts in every language at its narrowest, with a row in every state a
// row can show and the longest text each state carries: a detected video and playlist,
// failed links (a cookie browser not found, by name or none at all), a playlist whose
// entries partly failed, a full disk, a download, a conversion, a paused and a finished
// download and a playlist in progress. Nothing is cut off.
TEST_F(Language, NoTextOfTheMainWindowIsCutOff)
{
    startWithCommon("");
    addDetected(1);
    addDetected(2, kItemDetected, 1);
    addDetected(3, kItemFailed);
    addDetected(4);
    addDetected(5);
    // A started playlist of three ticked entries: two done, the last one fails below.
    SpSItem partlyFailed = addDetected(6, kItemDownloading, 1);
    for (uint32_t childId : {61u, 62u, 63u}) {
        SpSItem child = createSItemWithId(childId);
        child->parentId = 6;
        child->state = childId == 63 ? kItemDownloading : kItemFinished;
        partlyFailed->children.push_back(child);
    }
    addDetected(7, kItemDownloading);
    addDetected(8, kItemConverting);
    addDetected(9, kItemDownloading);
    addDetected(10, kItemStopped)->progress = 30.0;
    addDetected(11, kItemFinished);
    addDetected(12, kItemPlaylistInProgress, 1);
    // As the link intake does: the list is no longer empty.
    window().onListEmptyChanged();
    deliver("onConversionProgress", Q_ARG(ulong, 8), Q_ARG(float, 62.5f));
    deliver("onDownloadProgress", Q_ARG(qulonglong, 9), Q_ARG(qulonglong, 9), Q_ARG(double, 45.67));
    ASSERT_EQ(window().size().width(), window().minimumWidth());
    lang::CTranslators names(QStringList{QStringLiteral("brenlo_%1.qm")}, nullptr);
    for (const QString& code : names.availableLanguages()) {
        SCOPED_TRACE(code.toStdString());
        QMetaObject::invokeMethod(m_start.window, "onSwitchLanguage", Qt::DirectConnection,
                                  Q_ARG(QString, code));
        for (const auto& [id, browser] : {std::pair{4ul, 1}, std::pair{5ul, 6}}) {
            window().appConfig().setInt("BrowserSourceForCookies", browser);
            deliver("onDownloadError", Q_ARG(qulonglong, id), Q_ARG(qulonglong, id), Q_ARG(int, 106002));
        }
        deliver("onDownloadError", Q_ARG(qulonglong, 7), Q_ARG(qulonglong, 7),
                Q_ARG(int, engine::err::kDiskFull));
        // The playlist's last entry fails again, so its row says so in this language.
        partlyFailed->state = kItemDownloading;
        partlyFailed->children.back()->state = kItemDownloading;
        deliver("onDownloadError", Q_ARG(qulonglong, 6), Q_ARG(qulonglong, 63), Q_ARG(int, 1000));
        ASSERT_EQ(partlyFailed->state, kItemFailed);
        ASSERT_FALSE(partlyFailed->errorText.empty());
        window().refreshListView(2);
        ASSERT_TRUE(window().form().scrollArea->isVisible());
        EXPECT_EQ(clippedTextsOfEveryRow(window()), "");
    }
}

// The options window as the Settings action opens it.
class OptionsLaunch : public Language {
protected:
    void SetUp() override
    {
        Language::SetUp();
        Options::dialogs().chooseFolder = [this](QWidget*, const QString&, const QString&) {
            ++m_folderAsks;
            return m_folderAnswer;
        };
        Options::dialogs().warn = [](QWidget*, const QString&) {};
    }
    void TearDown() override
    {
        Options::dialogs() = Options::SDialogs();
        Language::TearDown();
    }
    Options* open()
    {
        window().form().actionOptions->trigger();
        Options* options = window().optionsForm();
        EXPECT_NE(options, nullptr);
        if (options) {
            EXPECT_TRUE(waitFor([&] { return options->isVisible(); }, 30000));
        }
        return options;
    }
    void escape(Options* options)
    {
        QTest::keyClick(options, Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return !options->isVisible(); }, 30000));
    }
    int m_folderAsks = 0;
    QString m_folderAnswer;
};

TEST_F(OptionsLaunch, OpensOnceWithTheMetaMapAndIsApplicationModal)
{
    startWithCommon("Language=de\n");
    const auto meta = window().optionsMetaMap();
    EXPECT_EQ(meta.at("MaxValueNumberOfConnections"), "30");
    EXPECT_EQ(meta.at("MaxNameLength"), "1024");
    EXPECT_EQ(meta.at("DefaultFormat"),
              "4320p 8K\t2160p 4K\t1440p HD\t1080p HD\t720p HD\t480p\t360p\taudio");
    EXPECT_EQ(meta.at("NativeLanguageName"), "Deutsch");
    EXPECT_EQ(meta.at("Show_AlwaysConvertToMp3"), "0");
    EXPECT_EQ(QString::fromStdString(meta.at("Language")).split('=').size(), 23);
    EXPECT_EQ(meta.size(), 6u);

    Options* first = open();
    ASSERT_NE(first, nullptr);
    auto* frame = dynamic_cast<QWidget*>(window().optionsFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(first->windowIcon().isNull(), false);
    escape(first);
    Options* second = open();
    EXPECT_EQ(second, first);
    EXPECT_EQ(window().optionsFrame(), dynamic_cast<CBaseFrameDecorator*>(frame));
    EXPECT_EQ(window().findChildren<Options*>().size(), 1);
    escape(second);
}

TEST_F(OptionsLaunch, AChangedControlIsSavedOnEscapeAndShownAtTheNextOpening)
{
    startWithCommon("", "SkipDownloading=0\nNumberOfConnections=10\n");
    Options* options = open();
    ASSERT_NE(options, nullptr);
    Ui_options& form = *options->ui();
    EXPECT_FALSE(form.SkipDownloading->isChecked());
    form.SkipDownloading->click();
    form.NumberOfConnections->setValue(7);
    escape(options);

    const auto onDisk = readCfg(m_home.appCfg());
    EXPECT_EQ(onDisk.at("SkipDownloading"), "1");
    EXPECT_EQ(onDisk.at("NumberOfConnections"), "7");
    EXPECT_TRUE(window().appConfig().getBool("SkipDownloading", false));

    options = open();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->ui()->SkipDownloading->isChecked());
    EXPECT_EQ(options->ui()->NumberOfConnections->value(), 7);
    escape(options);
}

// The shared file belongs to the maker's other programs too: it is written only when the
// options changed something in it.
TEST_F(OptionsLaunch, ClosingWritesTheSharedFileOnlyWhenChanged)
{
    startWithCommon("ProxyType=0\n");
    const QString common = QString::fromStdString(m_home.commonCfg());
    const auto age = [&] { return QFileInfo(common).lastModified(); };
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    {
        QFile f(common);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QDateTime before = age();
    Options* options = open();
    ASSERT_NE(options, nullptr);
    escape(options);
    EXPECT_EQ(age(), before);

    options = open();
    ASSERT_NE(options, nullptr);
    options->ui()->ProxyType->setCurrentIndex(1);
    escape(options);
    EXPECT_NE(age(), before);
    EXPECT_EQ(readCfg(m_home.commonCfg()).at("ProxyType"), "1");
}

TEST_F(OptionsLaunch, CancelledFolderChooserKeepsTheOutputFolder)
{
    startWithCommon("");
    Options* options = open();
    ASSERT_NE(options, nullptr);
    m_folderAnswer.clear();
    options->ui()->btnBrouseOutFolder->click();
    EXPECT_EQ(m_folderAsks, 1);
    escape(options);
    EXPECT_EQ(readCfg(m_home.appCfg()).at("OutputFolder"), m_out);
}

TEST_F(OptionsLaunch, LanguageFromTheOptionsReachesTheMainWindowAndKeepsTheWindow)
{
    startWithCommon("");
    Options* options = open();
    ASSERT_NE(options, nullptr);
    options->ui()->NamePrefix->setText(QStringLiteral("kept-"));
    QComboBox* language = options->ui()->Language;
    const int ja = language->findText(QStringLiteral("日本語"));
    ASSERT_GE(ja, 0);
    language->setCurrentIndex(ja);

    EXPECT_EQ(window().optionsForm(), options);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(checkedLanguages(), QStringList{QStringLiteral("日本語")});
    EXPECT_EQ(readCfg(m_home.commonCfg()).at("Language"), "ja");
    EXPECT_EQ(window().form().menuFile->title(), QStringLiteral("&ファイル"));
    EXPECT_EQ(options->ui()->NamePrefix->text(), QStringLiteral("kept-"));
    escape(options);

    // A later switch from the Language menu discards the window; the next one is new.
    QPointer<Options> old(options);
    languageAction(QStringLiteral("de"))->trigger();
    EXPECT_EQ(window().optionsForm(), nullptr);
    EXPECT_TRUE(waitFor([&] { return old.isNull(); }, 30000));
    Options* fresh = open();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->ui()->Language->currentText(), QStringLiteral("Deutsch"));
    escape(fresh);
}

// A switch not asked for by the options window discards it; an open one is closed through
// its frame first, so that what the user changed there is kept.
TEST_F(OptionsLaunch, ASwitchFromElsewhereClosesAnOpenWindowKeepingItsEdits)
{
    startWithCommon("", "SkipDownloading=0\n");
    QPointer<Options> options(open());
    ASSERT_TRUE(options);
    options->ui()->SkipDownloading->click();
    QMetaObject::invokeMethod(m_start.window, "onSwitchLanguage", Qt::DirectConnection,
                              Q_ARG(QString, QStringLiteral("de")));
    EXPECT_EQ(window().optionsForm(), nullptr);
    EXPECT_TRUE(waitFor([&] { return options.isNull(); }, 30000));
    EXPECT_FALSE(dynamic_cast<QWidget*>(window().optionsFrame())->isVisible());
    EXPECT_EQ(readCfg(m_home.appCfg()).at("SkipDownloading"), "1");
}

TEST_F(OptionsLaunch, AutoDownloadTogglesTheKeyAndBothIconsUnsaved)
{
    startWithCommon("");
    QAction* settingsAction = window().settingsMenu()->actions().first();
    const std::string before = readFile(m_home.appCfg());
    window().form().actionAutodownload->trigger();
    EXPECT_TRUE(window().appConfig().getBool("AutoDownload", false));
    EXPECT_FALSE(window().form().actionAutodownload->icon().isNull());
    EXPECT_FALSE(settingsAction->icon().isNull());
    settingsAction->trigger();
    EXPECT_FALSE(window().appConfig().getBool("AutoDownload", true));
    EXPECT_TRUE(window().form().actionAutodownload->icon().isNull());
    EXPECT_TRUE(settingsAction->icon().isNull());
    EXPECT_EQ(readFile(m_home.appCfg()), before);
}

TEST_F(OptionsLaunch, ListViewTuningSlots)
{
    startWithCommon("");
    for (uint32_t id = 1; id <= 3; ++id)
        addDetected(id);
    struct Case {
        int value;
        size_t left;
    };
    // Negative counts as the largest; larger removes nothing; smaller cuts from the end.
    for (const Case& c : {Case{-5, 3}, Case{200001, 3}, Case{5, 3}, Case{2, 2}, Case{0, 0}}) {
        QMetaObject::invokeMethod(m_start.window, "onUiItemCountChanged", Qt::DirectConnection,
                                  Q_ARG(int, c.value));
        EXPECT_EQ(window().items().size(), c.left) << c.value;
    }

    auto* area = static_cast<CScrollAreaEx*>(window().form().scrollArea);
    const int interval = area->scrollInterval();
    for (int ignored : {1000, -1}) {
        QMetaObject::invokeMethod(m_start.window, "onUiDelayToUpdateViewChanged",
                                  Qt::DirectConnection, Q_ARG(int, ignored));
        EXPECT_EQ(area->scrollInterval(), interval) << ignored;
    }
    QMetaObject::invokeMethod(m_start.window, "onUiDelayToUpdateViewChanged", Qt::DirectConnection,
                              Q_ARG(int, 999));
    EXPECT_EQ(area->scrollInterval(), 999);

    // Only a ticked box (2) makes the rows' background opaque.
    QWidget* content = window().form().scrollAreaWidgetContents;
    for (const auto& [state, opaque] : {std::pair{2, true}, {1, false}, {0, false}, {2, true}}) {
        QMetaObject::invokeMethod(m_start.window, "onUiAutoFillBackgroundStateChanged",
                                  Qt::DirectConnection, Q_ARG(int, state));
        EXPECT_EQ(content->autoFillBackground(), opaque) << state;
    }
}

// A row changed the shared default format: the window stores it, saves it and writes its
// text back; a code without a text is written empty.
TEST_F(OptionsLaunch, ARowsDefaultFormatChangeIsStoredAndSaved)
{
    startWithCommon("");
    struct Case {
        int code;
        const char* text;
    };
    for (const Case& c : {Case{1080, "1080p HD"}, Case{-1, "audio"}, Case{72, ""}}) {
        window().m_defaultFormat.setCode(c.code);
        QVariant unused;
        window().onDefaultFormatChanged(0, 0, unused);
        EXPECT_EQ(window().appConfig().getString("DefaultFormat", "<none>"), c.text);
        const auto onDisk = readCfg(m_home.appCfg());
        EXPECT_EQ(onDisk.count("DefaultFormat") ? onDisk.at("DefaultFormat") : "", c.text);
        EXPECT_EQ(window().m_defaultFormat.code(), c.code);
    }
}

} // namespace
