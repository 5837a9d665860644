// The options window as a window: pages, clickable rows, check-box sizes, opening twice,
// the rows it hides, the proxy fields, the keyboard and its modality.
#include <QSignalSpy>
#include <QTranslator>

#include "../frame/url_catcher.h"
#include "options_test_env.h"

namespace {

using namespace optionstest;

TEST(OptionsWindow, AnswersBothBases)
{
    CHost host;
    Options options(&host);
    EXPECT_EQ(options.qt_metacast("Options"), static_cast<void*>(&options));
    EXPECT_EQ(options.qt_metacast("CDecorableForm"),
              static_cast<void*>(static_cast<CDecorableForm*>(&options)));
    EXPECT_EQ(options.qt_metacast("QWidget"), static_cast<void*>(static_cast<QWidget*>(&options)));
}

TEST(OptionsWindow, EveryCheckBoxIsDoubled)
{
    CHost host;
    Options options(&host);
    const QList<QCheckBox*> boxes = options.findChildren<QCheckBox*>();
    EXPECT_EQ(boxes.size(), 32);
    for (QCheckBox* box : boxes) {
        EXPECT_EQ(box->size(), QSize(26, 26)) << box->objectName().toStdString();
        EXPECT_EQ(box->minimumSize(), QSize(26, 26));
        EXPECT_EQ(box->maximumSize(), QSize(26, 26));
    }
}

// Each page button shows its page and alone carries the selected look; the Tags page has
// no button a user can see; btnGeneralClicked is never emitted.
TEST(OptionsWindow, PageButtons)
{
    CHost host;
    host.load();
    host.show();
    Options* options = host.open();
    QSignalSpy general(options, SIGNAL(btnGeneralClicked()));
    EXPECT_TRUE(host.ui().wgtTags->isHidden());
    const struct {
        const char* button;
        const char* page;
    } pages[] = {{"wgtOutput", "stkPOutput"}, {"wgtFilename", "page"}, {"wgtNetwork", "stkPNetwork"},
                 {"wgtAdvanced", "stkPAdvanced"}, {"wgtGeneral", "stkPGeneral"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.button);
        clickOn(child<QWidget>(options, p.button));
        EXPECT_EQ(host.ui().tabWidget->currentWidget()->objectName(), p.page);
        const QString sheet = host.ui().wgtReleaseNotesItems->styleSheet();
        EXPECT_TRUE(sheet.startsWith(QLatin1Char('#') + QLatin1String(p.button) + QLatin1Char('{'))) << sheet.toStdString();
        EXPECT_EQ(sheet.count(QLatin1Char('#')), 3);  // the selector and the two colours
        for (QWidget* page : host.ui().tabWidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_EQ(page->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored,
                      page != host.ui().tabWidget->currentWidget());
    }
    EXPECT_EQ(general.count(), 0);
}

// A click on a row's label or empty area toggles its box once; a click on the box too.
TEST(OptionsWindow, RowsToggleOnce)
{
    CHost host;
    host.load();
    host.show();
    host.open();
    clickOn(host.ui().wgtAdvanced);
    QCheckBox* box = host.ui().Sounds;
    ASSERT_FALSE(box->isChecked());
    clickOn(host.ui().lblSounds);
    EXPECT_TRUE(box->isChecked());
    clickOn(box);
    EXPECT_FALSE(box->isChecked());
    QWidget* row = host.ui().wgtSounds;
    clickOn(row, QPoint(row->width() - 2, row->height() / 2));
    EXPECT_TRUE(box->isChecked());
    // A right click does nothing.
    QTest::mouseClick(host.ui().lblSounds, Qt::RightButton);
    EXPECT_TRUE(box->isChecked());
}

// A label as wide as 421 pixels keeps two lines' room in its row; 420 does not.
TEST(OptionsWindow, TwoLineRowsFromLabelWidth)
{
    QWidget probe;
    QLabel label(&probe);
    const QFontMetrics metrics(label.font());
    // Texts of exactly 420 and 421 pixels, put into the form before the window measures.
    const auto textOfWidth = [&metrics](int width) {
        for (const QChar wide : QStringLiteral("xmwoae"))
            for (const QChar thin : QStringLiteral("il.,:'|!"))
                for (int n = 0; n < 80; ++n) {
                    QString text(n, wide);
                    while (metrics.horizontalAdvance(text) < width)
                        text += thin;
                    if (metrics.horizontalAdvance(text) == width)
                        return text;
                }
        return QString();
    };
    const QString text = textOfWidth(421);
    const QString narrow = textOfWidth(420);
    if (text.isEmpty() || narrow.isEmpty())
        GTEST_SKIP() << "the font has no texts of exactly 420 and 421 pixels";

    // The form's texts come from the installed translation: a test translator gives them.
    class CFixedTexts : public QTranslator {
    public:
        QString wide, narrow;
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (qstrcmp(context, "options") != 0)
                return QString();
            if (qstrcmp(source, "Enable sounds") == 0)
                return wide;
            if (qstrcmp(source, "Auto-download") == 0)
                return narrow;
            return QString();
        }
        bool isEmpty() const override { return false; }
    } texts;
    texts.wide = text;
    texts.narrow = narrow;
    QCoreApplication::installTranslator(&texts);
    CHost host;
    Options options(&host);
    QCoreApplication::removeTranslator(&texts);
    EXPECT_EQ(options.ui()->wgtSounds->minimumHeight(), 34);
    EXPECT_LT(options.ui()->wgtAutoDownload->minimumHeight(), 34);
}

// Every opening reconnects the language combo once: one choice, one switch.
TEST(OptionsWindow, OpenTwiceOneSwitchPerChoice)
{
    CHost host;
    host.load();
    host.show();
    Options* options = host.open();
    host.open();
    QSignalSpy switches(options, SIGNAL(sendLang(QString)));
    host.ui().Language->setCurrentIndex(1);
    EXPECT_EQ(switches.count(), 1);
    host.frame->closeForm();
    host.open();
    host.ui().Language->setCurrentIndex(2);
    EXPECT_EQ(switches.count(), 2);
    EXPECT_EQ(host.switches.size(), 2) << host.switches.join(QLatin1Char(',')).toStdString();
}

TEST(OptionsWindow, AdvTypeHidesAutoDownloadForGood)
{
    const struct {
        const char* advType;
        bool hidden;
    } cases[] = {{"t06b", false}, {"", false}, {nullptr, false}, {"t06a", true}};
    for (const auto& c : cases) {
        CHost host;
        host.load();
        if (c.advType)
            host.settings.setString("AdvType", c.advType);
        host.open();
        EXPECT_EQ(host.ui().wgtAutoDownload->isHidden(), c.hidden) << (c.advType ? c.advType : "absent");
    }
    CHost host;
    host.load();
    host.settings.setString("AdvType", "t06a");
    host.open();
    host.frame->closeForm();
    host.settings.setString("AdvType", "t06b");
    host.open();
    EXPECT_TRUE(host.ui().wgtAutoDownload->isHidden());
}

// The rows the window always hides or shows, and those the meta options choose.
TEST(OptionsWindow, ShowFlags)
{
    const struct {
        const char* flag;  // value of Show_AlwaysConvertToMp3; nullptr: absent
        bool shown;
    } cases[] = {{"0", false}, {"1", true}, {"", true}, {nullptr, true}};
    for (const auto& c : cases) {
        CHost host;
        host.load();
        auto meta = CHost::defaultMeta();
        meta.erase("Show_AlwaysConvertToMp3");
        if (c.flag)
            meta["Show_AlwaysConvertToMp3"] = c.flag;
        meta["Show_ConvertMaximizeCompability"] = "0";
        host.open(meta);
        Ui_options& ui = host.ui();
        EXPECT_EQ(ui.wgtAlwaysConvertToMp3->isHidden(), !c.shown);
        EXPECT_TRUE(ui.wgtConvertMaximizeCompability->isHidden());
        for (QWidget* w : {static_cast<QWidget*>(ui.btnShowSystemSettings), static_cast<QWidget*>(ui.CreateITunesPlaylist),
                           static_cast<QWidget*>(ui.lblCreateITunesPlaylist),
                           ui.wgtUploadDateOutputName, ui.wgtAuthorNameOutputName, ui.wgtOverrideExistingFiles,
                           ui.wgtCreateFolderForPlaylist, ui.wgtCreateM3UPlaylist, ui.wgtSeparateEnumeration,
                           ui.wgtReverseEnumeration, ui.wgtReplaceUmlauts, ui.wgtTags,
                           static_cast<QWidget*>(ui.lnFilename), static_cast<QWidget*>(ui.lineBeginDebug),
                           static_cast<QWidget*>(ui.lineEndDebug)})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_FALSE(ui.wgtCreateITunesPlaylist->isHidden());
        EXPECT_FALSE(ui.wgtMaxItemsInPlaylist->isHidden());
        EXPECT_FALSE(ui.wgtAutoUpdate->isHidden());
    }
}

// The hidden "CreateITunesPlaylist" shows no label either, and a click where its label
// would stand leaves the settings file as a close without the click leaves it.
TEST(OptionsWindow, AHiddenSwitchCannotBeFlipped)
{
    const auto closedFile = [](bool click) {
        CHost host;
        writeFile(host.programPath, "CreateITunesPlaylist=0\n");
        host.load();
        host.show();
        host.open();
        Ui_options& ui = host.ui();
        clickOn(ui.wgtOutput);
        QWidget* row = ui.wgtCreateITunesPlaylist;
        EXPECT_TRUE(row->isVisible());
        EXPECT_FALSE(ui.CreateITunesPlaylist->isVisible());
        EXPECT_FALSE(ui.lblCreateITunesPlaylist->isVisible());
        if (click) {
            // Right of the box, where the form puts the label, and at the row's far end.
            clickOn(row, QPoint(ui.CreateITunesPlaylist->geometry().right() + 20, row->height() / 2));
            clickOn(row, QPoint(row->width() - 2, row->height() / 2));
            clickOn(row, QPoint(row->width() / 2, row->height() / 2));
        }
        QTest::keyClick(host.options, Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return host.closeCount > 0; }));
        return readFile(host.programPath);
    };
    const std::string untouched = closedFile(false);
    EXPECT_EQ(valueIn(untouched, "CreateITunesPlaylist"), "0");
    EXPECT_EQ(closedFile(true), untouched);
}

TEST(OptionsWindow, AdaptiveAlgorithmHidesConnections)
{
    CHost host;
    host.load();
    host.settings.setString("AdaptiveAlgoritm", "1");
    host.show();
    host.open();
    Ui_options& ui = host.ui();
    EXPECT_TRUE(ui.wgtNumberOfConnections->isHidden());
    clickOn(ui.lblAdaptiveAlgoritm);
    EXPECT_FALSE(ui.wgtNumberOfConnections->isHidden());
    ui.AdaptiveAlgoritm->setCheckState(Qt::Checked);
    EXPECT_TRUE(ui.wgtNumberOfConnections->isHidden());
    ui.AdaptiveAlgoritm->setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(ui.wgtNumberOfConnections->isHidden());
}

// Which proxy fields take input, by proxy type; a disabled field keeps its text.
TEST(OptionsWindow, ProxyFieldsFollowTheType)
{
    CHost host;
    host.load();
    host.common.setString("ProxyType", "2");
    host.common.setString("ProxyAddress", "proxy.example");
    host.open();
    Ui_options& ui = host.ui();
    const struct {
        int type;
        bool address, port, user, password;
    } rows[] = {{1, false, false, true, true}, {0, false, false, false, false}, {2, true, true, true, true}};
    for (const auto& r : rows) {
        ui.ProxyType->setCurrentIndex(r.type);
        EXPECT_EQ(ui.ProxyAddress->isEnabled(), r.address) << r.type;
        EXPECT_EQ(ui.ProxyPort->isEnabled(), r.port) << r.type;
        EXPECT_EQ(ui.ProxyUser->isEnabled(), r.user) << r.type;
        EXPECT_EQ(ui.ProxyPw->isEnabled(), r.password) << r.type;
        EXPECT_TRUE(ui.NumberOfConnectionsThroughProxy->isEnabled());
        EXPECT_EQ(ui.ProxyAddress->text(), "proxy.example");
    }
    EXPECT_EQ(ui.ProxyPw->echoMode(), QLineEdit::Password);
}

TEST(OptionsWindow, TabOrderFromPassword)
{
    CHost host;
    host.load();
    host.common.setString("ProxyType", "2");
    host.show();
    host.open();
    Ui_options& ui = host.ui();
    clickOn(ui.wgtNetwork);
    host.frameWidget()->activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == host.frameWidget(); }));
    ui.ProxyPw->setFocus();
    QTest::keyClick(ui.ProxyPw, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget() == ui.NumberOfConnectionsThroughProxy
                  || QApplication::focusWidget()->parentWidget() == ui.NumberOfConnectionsThroughProxy,
              true);
    // Next in the chain after the spin box (and its own editor): the cookie source.
    QWidget* next = ui.NumberOfConnectionsThroughProxy->nextInFocusChain();
    while (next->parentWidget() == ui.NumberOfConnectionsThroughProxy)
        next = next->nextInFocusChain();
    EXPECT_EQ(next, ui.BrowserSourceForCookies);
}

// The frame is application-modal while it shows, so the main window takes no input.
TEST(OptionsWindow, ModalWhileOpen)
{
    CHost host;
    host.load();
    host.show();
    host.open();
    ASSERT_TRUE(waitFor([&] { return host.frameWidget()->isVisible(); }));
    EXPECT_EQ(QApplication::activeModalWidget(), host.frameWidget());
    EXPECT_EQ(host.frame->title(), "Options");
    host.frame->closeForm();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The window manager is told: close only, no minimise or maximise button, and a size
// fixed at what each page needs (so the window cannot be maximised or resized), also
// when the window opens again.
TEST(OptionsWindow, FixedAtEveryPageAndCloseOnly)
{
    CHost host;
    host.load();
    host.show();
    for (int opening = 0; opening < 2; ++opening) {
        host.open();
        Ui_options& ui = host.ui();
        QWidget* frame = host.frameWidget();
        ASSERT_TRUE(waitFor([&] { return frame->isVisible(); }));
        const Qt::WindowFlags flags = frame->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        for (QWidget* button : {ui.wgtGeneral, ui.wgtOutput, ui.wgtFilename, ui.wgtNetwork,
                                ui.wgtAdvanced, ui.wgtGeneral}) {
            clickOn(button);
            QApplication::processEvents();
            EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << button->objectName().toStdString();
            EXPECT_EQ(frame->size(), frame->maximumSize()) << button->objectName().toStdString();
            EXPECT_EQ(frame->windowState() & Qt::WindowMaximized, 0);
        }
        host.frame->closeForm();
    }
}

// Escape closes; other keys neither close nor reach the main window.
TEST(OptionsWindow, OnlyEscapeCloses)
{
    CHost host;
    host.load();
    host.show();
    Options* options = host.open();
    QTest::keyClick(options, Qt::Key_Return);
    QTest::keyClick(options, Qt::Key_A);
    EXPECT_TRUE(host.frameWidget()->isVisible());
    EXPECT_EQ(host.closeCount, 0);
    QTest::keyClick(options, Qt::Key_Escape);
    EXPECT_FALSE(host.frameWidget()->isVisible());
    EXPECT_EQ(host.closeCount, 1);
}

// The help link goes to the site's page for the language; the code is percent-encoded.
TEST(OptionsWindow, HelpLinkPerLanguage)
{
    const struct {
        const char* language;  // nullptr: absent
        const char* path;
    } cases[] = {{"en", "/guides/"}, {"", "/guides/"}, {nullptr, "/guides/"}, {"de", "/de/guides/"},
                 {"x y", "/x%20y/guides/"}};
    for (const auto& c : cases) {
        CHost host;
        host.load();
        if (c.language)
            host.common.setString("Language", c.language);
        host.open();
        const QString text = host.ui().lnklHowToFind->text();
        const int start = text.indexOf(QLatin1String("href=\"")) + 6;
        const QString link = text.mid(start, text.indexOf(QLatin1Char('"'), start) - start);
        EXPECT_EQ(link, QStringLiteral("http://www.quarnex.invalid%1faq/youtube-blocked-video-not-available-in-your-country.htm")
                            .arg(QLatin1String(c.path)));
        // A click hands the page to the guard: a placeholder is never opened.
        frametest::UrlCatcher opened;
        const int before = frametest::refusalsOf(link.toStdString());
        emit host.ui().lnklHowToFind->linkActivated(link);
        EXPECT_TRUE(opened.urls.isEmpty());
        EXPECT_EQ(frametest::refusalsOf(link.toStdString()), before + 1);
    }
}

} // namespace

namespace {

using namespace optionstest;

// The main window going away with the options open: its settings are gone before its
// children, so the last hide of the frame commits nothing and tells nobody.
TEST(OptionsWindow, OwnerDestroyedWhileOpen)
{
    auto* host = new optionstest::CHost;
    writeFile(host->programPath, "AutoUpdate=1\n");
    host->load();
    host->show();
    host->open();
    host->ui().AutoUpdate->setChecked(false);
    const std::string path = host->programPath;
    delete host;
    EXPECT_EQ(readFile(path), "AutoUpdate=1\n");
}

} // namespace
