// The update-available dialog and the update download dialog, offscreen.
#include "online/download_update_dialog.h"
#include "online/update_available_form.h"

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include "../frame/gui_test_env.h"
#include "../frame/url_catcher.h"
#include "clipped_texts.h"
#include "foundation/product.h"
#include "frame/frame_decorator.h"
#include "language/translators.h"
#include "log_text.h"
#include "online/advertisement_banner.h"

namespace {

using qttest::waitFor;
using testlog::logText;

// Each case pairs raw notes with the lines expected back. For example, "a\nb\n" gives three
// entries, because the trailing line feed leaves a final empty one.
TEST(ReleaseNoteLines, LineBreakTable)
{
    struct Case {
        const char* notes;
        QStringList lines;
    };
    const Case cases[] = {
        {"one\r\n\r\ntwo", {"one", "two"}},            // a blank line written with CR LF goes
        {"one\n\n\ntwo", {"one", "", "two"}},          // three line feeds: the middle one empty
        {"one\n\n\n\ntwo", {"one", "", "two"}},        // four become two
        {"", {""}},                                    // empty notes: one empty paragraph
        {"a\nb\n", {"a", "b", ""}},
    };
    // Streaming c.notes makes a failing case name its own input.
    for (const Case& c : cases)
        EXPECT_EQ(releaseNoteLines(c.notes), c.lines) << c.notes;
}

// Runs the dialog and, once it shows, lets act press something.
int runDialog(UpdateAvailableForm& form, const QString& notes, const std::function<void()>& act)
{
    // The zero-delay timer queues act on the event loop, so it runs only once showForProduct has
    // been entered and is processing events. The visibility wait keeps clicks from reaching a form
    // that is not shown yet.
    QTimer::singleShot(0, [&] {
        waitFor([&] { return form.isVisible(); }, 30000);
        act();
    });
    // The returned code is what the tests compare: 2 after btnAskLater, 3 after btnInstallUpdate,
    // 0 after reject.
    return form.showForProduct(notes, kThisProductId);
}

// Each block builds a fresh form, so one run's result or server base cannot leak into the next.
TEST(UpdateAvailableForm, ResultsAndLinks)
{
    {
        UpdateAvailableForm form(nullptr);
        EXPECT_EQ(form.size(), QSize(402, 291));
        EXPECT_EQ(runDialog(form, "x", [&] { form.findChild<QPushButton*>("btnAskLater")->click(); }), 2);
    }
    {
        UpdateAvailableForm form(nullptr);
        EXPECT_EQ(runDialog(form, "x", [&] { form.findChild<QPushButton*>("btnInstallUpdate")->click(); }), 3);
    }
    {
        UpdateAvailableForm form(nullptr);
        EXPECT_EQ(runDialog(form, "x", [&] { form.reject(); }), 0);   // Escape, the close button
    }
    {
        UpdateAvailableForm form(nullptr);
        // With a server base set, activating the program name or clicking the icon asks to open
        // base + product identifier + ".tar.gz". The UrlCatcher records such requests instead of
        // opening them.
        form.setDownloadServerBase("http://127.0.0.1:9/");
        frametest::UrlCatcher opened;
        bool stillOpen = false;
        const int result = runDialog(form, "x", [&] {
            auto* name = form.findChild<QLabel*>("labelProgramName");
            // The link's own target is ignored; the URL is built from the server base, whatever
            // string is passed here.
            emit name->linkActivated("Saffrel");     // its own target is never opened
            QWidget* icon = form.findChild<QWidget*>("wgtIcon");
            // A press and release at the icon's centre, in global coordinates, count as one click
            // and make the second request.
            const QPoint at = icon->mapToGlobal(icon->rect().center());
            frametest::sendMouse(icon, QEvent::MouseButtonPress, at);
            frametest::sendMouse(icon, QEvent::MouseButtonRelease, at);
            // Activating labelURLVeltrano adds nothing, so the list holds exactly the two requests
            // from the name and the icon.
            emit form.findChild<QLabel*>("labelURLVeltrano")->linkActivated("x");   // placeholder site
            // Checked before the button is pressed, this records that none of the link activations
            // closed the dialog.
            stillOpen = form.isVisible();
            form.findChild<QPushButton*>("btnAskLater")->click();
        });
        EXPECT_EQ(result, 2);
        EXPECT_TRUE(stillOpen);
        const QString page = "http://127.0.0.1:9/" + QString::fromStdString(getProductIdentifier(kThisProductId))
            + ".tar.gz";
        // Two identical entries: one from the name label and one from the icon.
        EXPECT_EQ(opened.urls, QStringList({page, page}));
        EXPECT_TRUE(form.findChild<QLabel*>("labelProgramName")->text().contains(">Saffrel</span>"));
    }
    {
        // Without setDownloadServerBase, activating the name records no URL at all.
        UpdateAvailableForm form(nullptr);   // placeholder download server: nothing opens
        frametest::UrlCatcher opened;
        runDialog(form, "x", [&] {
            emit form.findChild<QLabel*>("labelProgramName")->linkActivated("x");
            form.reject();
        });
        EXPECT_TRUE(opened.urls.isEmpty());
    }
}

TEST(UpdateAvailableForm, NotesAreShownAsPlainText)
{
    UpdateAvailableForm form(nullptr);
    // The notes contain HTML markup and a CR LF blank line. Finding the markup verbatim in the
    // plain text shows the notes are not parsed as HTML.
    form.fillReleaseNotes("- <b>bold</b> & <a href=\"http://x/\">link</a>\r\n\r\n- second", "Saffrel");
    const QString shown = form.findChild<QTextBrowser*>("browsWhatsNew")->toPlainText();
    EXPECT_TRUE(shown.contains("- <b>bold</b> & <a href=\"http://x/\">link</a>")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("- second"));
    // A second fill appends after the earlier paragraphs.
    form.fillReleaseNotes("third", "Other");
    // The second fill appends, so the text now ends with its paragraph.
    EXPECT_TRUE(form.findChild<QTextBrowser*>("browsWhatsNew")->toPlainText().endsWith("third"));
    // The name passed with the second fill ("Other") does not replace the label's first name.
    EXPECT_TRUE(form.findChild<QLabel*>("labelProgramName")->text().contains(">Saffrel</span>"));
}

// A server's notes of any length: the newest part is shown, the rest cut with "…", and the
// text is laid out once (about 30 ms here; it took hours before).
TEST(UpdateAvailableForm, LongNotesAreCut)
{
    QString notes;
    // 100000 short lines, far more than kMaxShownNoteLines, so the cut must happen.
    for (int i = 0; i < 100000; ++i)
        notes += QStringLiteral("- %1\n").arg(i % 10);   // 256 KiB of short lines
    UpdateAvailableForm form(nullptr);
    QElapsedTimer took;
    took.start();
    form.fillReleaseNotes(notes, "Saffrel");
    const qint64 ms = took.elapsed();
    // The fill time is stored as a property in gtest's report, whatever the outcome.
    RecordProperty("fill_ms", static_cast<int>(ms));
    const QStringList shown =
        form.findChild<QTextBrowser*>("browsWhatsNew")->toPlainText().split(QLatin1Char('\n'));
    // The bound leaves room beyond kMaxShownNoteLines for the "…" line that ends the text, plus
    // one more.
    EXPECT_LE(shown.size(), kMaxShownNoteLines + 2);
    // The shown part begins at the top of the notes, so "- 0" appears within the first two lines.
    EXPECT_TRUE(shown.mid(0, 2).contains(QStringLiteral("- 0")));
    EXPECT_EQ(shown.back(), QStringLiteral("\u2026"));
    EXPECT_LT(ms, 30000);
}

// Scripted installer operations: each poll takes the next report.
struct Script {
    // One answer to a progress poll: percent, finished flag and error code.
    struct Report {
        double progress;
        bool finished;
        int error;
    };
    std::mutex mutex;
    std::deque<Report> reports;
    // Once reports is empty, every poll repeats last. Tests set it to hold a value steady.
    Report last{10.0, false, 0};
    int stops = 0;
    int polls = 0;

    SInstallerOps ops()
    {
        SInstallerOps o;
        // Start always succeeds and hands out task id 7.
        o.start = [](int, const std::string&, uint64_t& taskId, const std::atomic<bool>*) {
            taskId = 7;
            return 0;
        };
        // This runs on the dialog's worker thread, so reports, polls and stops are guarded by
        // mutex.
        o.progress = [this](uint64_t, double& progress, bool& finished, int& error) {
            std::lock_guard<std::mutex> lock(mutex);
            ++polls;
            Report r = last;
            if (!reports.empty()) {
                r = reports.front();
                reports.pop_front();
            }
            // After any stop, each poll answers a fixed error with zero progress, whatever was
            // queued.
            if (stops > 0)
                r = Report{0, false, 100010};
            progress = r.progress;
            finished = r.finished;
            error = r.error;
            return 0;
        };
        o.stop = [this](uint64_t) {
            std::lock_guard<std::mutex> lock(mutex);
            ++stops;
            return 0;
        };
        // The requested delay is ignored; a 1 ms sleep keeps polling loops fast.
        o.sleep = [](std::chrono::milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
        o.remoteSize = [] { return uint64_t(0); };
        return o;
    }
};

// Records the dialog's signals on the GUI thread (the worker emits them on its own).
struct Received {
    // These fields are changed only on the GUI thread, through connections whose receiver is
    // m_context.
    int complete = 0;
    int failed = 0;
    std::vector<int> progress;
};

class DownloadDialogTest : public ::testing::Test {
protected:
    void listen()
    {
        // With m_context as the context object, a signal emitted on the worker thread is queued to
        // the GUI thread. The lambdas disconnect when m_context is destroyed.
        QObject::connect(m_dialog.data(), &CDownloadUpdateDialog::downloadInstComplete, &m_context,
                         [this] { ++m_received.complete; });
        QObject::connect(m_dialog.data(), &CDownloadUpdateDialog::downloadInstError, &m_context,
                         [this] { ++m_received.failed; });
        QObject::connect(m_dialog.data(), &CDownloadUpdateDialog::downloadInstProgress, &m_context,
                         [this](int p, unsigned long long) { m_received.progress.push_back(p); });
    }
    QObject m_context;
    Received m_received;
    void SetUp() override
    {
        // The frame and dialog hang off m_window, so they share the lifetime of the test's own
        // widget.
        m_frame = new CFrameDecorator(&m_window);
        m_dialog = new CDownloadUpdateDialog(m_frame, &m_window);
        // Ops, archive path and message box must be set before init and startDownload use them.
        m_dialog->setInstallerOps(m_script.ops());
        m_dialog->setArchivePath(
            QDir::temp().filePath(QStringLiteral("dialog_archive.tar.gz")).toStdString());
        // Boxes are recorded as "title|text" instead of being shown, so a box never blocks the
        // test.
        m_dialog->setMessageBox([this](QWidget*, const QString& title, const QString& text) {
            m_boxes << title + "|" + text;
        });
    }
    // Deleting the dialog here, before members are destroyed, ensures its ops cannot call into
    // m_script, and its box hook into m_boxes, after they are gone.
    void TearDown() override { delete m_dialog; }

    QWidget m_window;
    CFrameDecorator* m_frame = nullptr;
    // A QPointer becomes null if the dialog is destroyed elsewhere, and deleting null does
    // nothing.
    QPointer<CDownloadUpdateDialog> m_dialog;
    Script m_script;
    QStringList m_boxes;
};

TEST_F(DownloadDialogTest, TenErrors200AreWaitedThroughThenItCompletes)
{
    // Ten reports with error 200, then completion. Per the test name, each is waited through
    // without failing.
    for (int i = 0; i < 10; ++i)
        m_script.reports.push_back({0, false, 200});
    m_script.reports.push_back({100, true, 0});
    m_dialog->init(kThisProductId, ":/brenlo/main_icon.ico");
    // init sets the product's display name both on the dialog and on the frame's title.
    EXPECT_EQ(m_dialog->windowTitle().toStdString(), getProductDisplayName(kThisProductId));
    EXPECT_EQ(m_frame->title().toStdString(), getProductDisplayName(kThisProductId));
    listen();
    m_dialog->startDownload();
    EXPECT_TRUE(m_frame->isVisible());
    ASSERT_TRUE(waitFor([&] { return m_received.complete == 1; }));
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_TRUE(m_frame->isVisible());   // the window stays open on success
}

TEST_F(DownloadDialogTest, TheEleventhError200Fails)
{
    // One more 200 error than the previous test. The log then shows nTryCount = 11, one box is
    // shown and the frame closes.
    for (int i = 0; i < 11; ++i)
        m_script.reports.push_back({0, false, 200});
    m_script.reports.push_back({100, true, 0});
    m_dialog->init(kThisProductId, ":/brenlo/main_icon.ico");
    listen();
    m_dialog->startDownload();
    ASSERT_TRUE(waitFor([&] { return m_received.failed == 1; }));
    ASSERT_TRUE(waitFor([&] { return !m_boxes.isEmpty(); }));
    EXPECT_EQ(m_boxes, QStringList({"Program update|Cannot check new version. The application will be closed"}));
    EXPECT_NE(logText().find("downloadUpdThread | nTryCount = 11"), std::string::npos);
    EXPECT_TRUE(waitFor([&] { return !m_frame->isVisible(); }));
}

TEST_F(DownloadDialogTest, ProgressShowsOnTheBarAndClosingStops)
{
    // The first poll reports 0, then every poll reports 99.9. The emitted percents are 0 and 99,
    // with the fraction truncated.
    m_script.reports.push_back({0.0, false, 0});
    m_script.last = {99.9, false, 0};
    m_dialog->init(kThisProductId, "");
    auto* bar = m_dialog->findChild<QProgressBar*>("prgBarDownNewVer");
    auto* label = m_dialog->findChild<QLabel*>("lblProgress");
    listen();
    m_dialog->startDownload();
    ASSERT_TRUE(waitFor([&] { return m_received.progress.size() >= 2; }));
    EXPECT_EQ(m_received.progress[0], 0);
    EXPECT_EQ(m_received.progress[1], 99);
    ASSERT_TRUE(waitFor([&] { return label->text() == "99%"; }));
    // The bar runs 3 above the percent: 99 is drawn at 102 on a maximum of 103, that is, 100 + 3.
    EXPECT_EQ(bar->value(), 102);
    EXPECT_EQ(bar->maximum(), 103);

    // Closing hides the frame at once and makes exactly one stop call. The polls that follow
    // return the stop error.
    m_frame->closeForm();
    EXPECT_FALSE(m_frame->isVisible());
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(m_script.mutex);
        return m_script.stops == 1;
    }));
    // The short wait lets queued signals arrive before the check that no box appeared.
    QTest::qWait(50);
    EXPECT_TRUE(m_boxes.isEmpty());   // the stop shows no box
}

TEST_F(DownloadDialogTest, FirstReportAtZeroShowsTheBarAtThree)
{
    // Every poll reports 0. The label shows "0%" and, with the offset of 3, the bar sits at 3.
    m_script.last = {0.0, false, 0};
    m_dialog->init(kThisProductId, "");
    m_dialog->startDownload();
    auto* label = m_dialog->findChild<QLabel*>("lblProgress");
    ASSERT_TRUE(waitFor([&] { return label->text() == "0%"; }));
    EXPECT_EQ(m_dialog->findChild<QProgressBar*>("prgBarDownNewVer")->value(), 3);
}

// The texts of a laid-out form that do not fit the room they got, across or from top to
// bottom.
std::string clippedTexts(QWidget& form)
{
    // Showing the form and processing events lays it out, so sizes are real when the texts are
    // measured.
    form.show();
    QApplication::processEvents();
    const std::string clipped = cliptest::clippedTexts(&form);
    form.hide();
    return clipped;
}

TEST(OnlineForms, NoTextIsCutOffInAnyLanguage)
{
    // The translators load the "brenlo_%1.qm" catalogues, with the language code substituted.
    lang::CTranslators translators({QStringLiteral("brenlo_%1.qm")}, nullptr);
    const char* codes[] = {"en", "dk", "de", "gr", "es", "fr", "it", "hu", "nl", "pl", "pt",
                           "br", "ru", "sk", "si", "fi", "sv", "vn", "tr", "th", "ja", "cn", "tw"};
    QWidget window;
    for (const char* code : codes) {
        // The loop asserts that each code switches language; otherwise the next checks would test
        // the previous language.
        ASSERT_TRUE(translators.setLanguage(std::string(code))) << code;
        UpdateAvailableForm available(&window);
        EXPECT_EQ(clippedTexts(available), "") << code;
        CDownloadUpdateDialog download(nullptr, &window);
        EXPECT_EQ(clippedTexts(download), "") << code;
        // Built on the heap with window as parent and deleted at the end of each round, so banners
        // do not pile up under window.
        auto* banner = new CAdvertisementBanner(code, "kwob_mac", &window);
        EXPECT_EQ(clippedTexts(*banner), "") << code;
        // A spot check that the German catalogue really changed the banner's text.
        if (std::string(code) == "de") {
            EXPECT_EQ(banner->findChild<QLabel*>("labelAds")->text(), "Anzeigen von Partnern");
        }
        delete banner;
    }
    // Restoring English leaves later tests, which compare English texts, unaffected.
    translators.setLanguage(std::string("en"));
}

TEST(OnlineForms, TheCrossImagesAreCompiledIn)
{
    QWidget window;
    CAdvertisementBanner banner("", "kwob_mac", &window);
    // ":/" paths resolve only for resources compiled into the binary, so a null pixmap means the
    // image is missing.
    EXPECT_FALSE(QPixmap(":/advertisement/ad_banner/grey_cross.png").isNull());
    EXPECT_FALSE(QPixmap(":/advertisement/ad_banner/black_cross_big.svg").isNull());
}

} // namespace
