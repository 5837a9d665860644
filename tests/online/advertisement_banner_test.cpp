// The partner banner in an offscreen container against the local test site: what shows,
// what a click opens, the failure rows, and that the GUI thread never waits.
#include "online/advertisement_banner.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

#include "../frame/gui_test_env.h"
#include "../frame/url_catcher.h"
#include "foundation/folders.h"
#include "log_text.h"
#include "net/placeholder_guard.h"
#include "temp_dir.h"
#include "testsite/test_site.h"

namespace {

using frametest::sendMouse;
using qttest::waitFor;
using testlog::logText;

// Takes what the banner opens, for every scheme a click could hand over.
class OpenedUrls : public frametest::UrlCatcher {
public:
    // The catcher covers file and smb as well as the web schemes, so a refused redirect of either
    // kind would still appear in urls if the banner handed it over.
    OpenedUrls() : UrlCatcher({"http", "https", "file", "smb"}) {}
};

// Occurrences are counted with overlaps, because the search resumes one character after each hit:
// countOf("aaa", "aa") is 2.
int countOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

// The press and release go to the widget's own centre, mapped to global coordinates.
void click(QWidget* widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    sendMouse(widget, QEvent::MouseButtonPress, centre);
    sendMouse(widget, QEvent::MouseButtonRelease, centre);
}

// The site serves m_root, which holds four pictures: one at the banner's size, one far too wide,
// one that is text, and one just above 2 MiB. The container is shown so that a banner inside it
// can become visible.
class BannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_site.start(m_root.path()));
        QImage image(728, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(QString::fromStdString(m_root.file("ad.png")), "PNG"));
        QImage huge(3000, 90, QImage::Format_RGB32);
        huge.fill(Qt::red);
        ASSERT_TRUE(huge.save(QString::fromStdString(m_root.file("huge.png")), "PNG"));
        std::ofstream(m_root.file("not_image.png")) << "this is text, not a picture";
        // (2 << 20) + 1 is 2097153 bytes, one byte above 2 MiB, for the "image above 2 MiB" row.
        std::ofstream(m_root.file("heavy.png")) << std::string((2u << 20) + 1, 'h');
        // A child counts as visible only while its ancestors are, so without this shown container
        // isVisible on the banner would stay false.
        m_container = std::make_unique<QWidget>();
        m_container->resize(800, 300);
        m_container->show();
    }
    void TearDown() override
    {
        // Resetting the container deletes, as their Qt parent, any banner a failed test did not
        // delete itself.
        m_container.reset();
    }

    // Writes "ads.xml" whose first entry has the given attributes (after "<AdsUrl ").
    void writeAds(const std::string& firstEntry, int adsVisible = 1)
    {
        // Only the first entry is chosen by the test; the second always rotates and is the one the
        // rotation step moves to. An empty firstEntry still writes an entry, with no attributes.
        std::ofstream out(m_root.file("ads.xml"));
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ads>\n<AdsParams>\n"
            << "<AdsVisible>" << adsVisible << "</AdsVisible>\n"
            << "<AdsUrl " << firstEntry << " />\n"
            << "<AdsUrl img=\"@BASE_URL@/second.png\" redirect=\"http://second.example/\" rot=\"true\" />\n"
            << "</AdsParams>\n</Ads>\n";
    }

    // The banner's parent is the fixture's container, and its configuration comes from the local
    // site rather than its default address.
    CAdvertisementBanner* makeBanner(const std::string& language = "de")
    {
        auto* banner = new CAdvertisementBanner(language, "kwob_mac", m_container.get());
        banner->setAdsXmlUrl(m_site.url("ads.xml"));
        return banner;
    }

    // Each test expects this file never to appear, so the banner keeps no copy of its
    // configuration in the user's data folder.
    static std::string adsXmlInDataFolder() { return getAppFolder(kFolderUserData, -1) + "/ads.xml"; }

    testfiles::TempDir m_root;
    testsite::CTestSite m_site;
    std::unique_ptr<QWidget> m_container;
};

TEST_F(BannerTest, ShowsTheFirstEntryAtItsImageSizeAndOpensItsPage)
{
    // The first entry neither rotates, nor is for this system, nor for this language:
    // it is shown all the same.
    writeAds("img=\"@BASE_URL@/ad.png\" redirect=\"http://partner.example/landing?a=1\" rot=\"false\" "
             "os=\"win\" language=\"fr\"");
    // The language "de" differs from the entry's "fr", and its system is "win".
    CAdvertisementBanner* banner = makeBanner("de");
    QSignalSpy loaded(banner, &CAdvertisementBanner::loadFinished);
    QSignalSpy closed(banner, &CAdvertisementBanner::adBannerClose);
    banner->start();
    // The banner is hidden until its load has finished.
    EXPECT_FALSE(banner->isVisible());
    ASSERT_TRUE(waitFor([&] { return loaded.count() == 1; }, 30000));
    EXPECT_TRUE(banner->isVisible());

    auto* image = banner->findChild<QLabel*>("lblAdsImage");
    auto* hint = banner->findChild<QFrame*>("frameHint");
    ASSERT_TRUE(image && hint);
    // The wait's result is not checked; the next line reports a wrong size.
    waitFor([&] { return image->size() == QSize(728, 90); }, 30000);
    EXPECT_EQ(image->size(), QSize(728, 90));
    EXPECT_EQ(hint->height(), 33);
    // The height is the image's 90 plus the hint's 33, so 123.
    EXPECT_EQ(banner->height(), 90 + 33);
    // Only the shown entry's picture is fetched, never the second entry's.
    EXPECT_EQ(m_site.requestCount("second.png"), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(adsXmlInDataFolder())));

    OpenedUrls opened;
    click(image);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0], "http://partner.example/landing?a=1");

    auto* cross = banner->findChild<QWidget*>("wgtDelete");
    ASSERT_TRUE(cross);
    click(cross);
    click(cross);
    // Each click on the cross emits adBannerClose, and the banner does not hide itself.
    EXPECT_EQ(closed.count(), 2);          // once per click
    EXPECT_TRUE(banner->isVisible());      // the banner itself stays

    // The pause gives a second loadFinished time to arrive; none may.
    QTest::qWait(200);
    EXPECT_EQ(loaded.count(), 1);
    delete banner;
}

// The picture is read once into the banner: its temporary file goes at once, whether it
// showed or was refused, and nothing of the banner stays in the temporary folder.
TEST_F(BannerTest, ThePicturesFileGoesOnceRead)
{
    const QDir temp(QDir::tempPath());
    for (const char* picture : {"ad.png", "huge.png", "not_image.png"}) {
        SCOPED_TRACE(picture);
        // The temporary folder's files are taken before each picture, so files left by other
        // programs do not count.
        const QStringList before = temp.entryList(QDir::Files);
        writeAds(std::string("img=\"@BASE_URL@/") + picture + "\" redirect=\"http://p.example/\"");
        CAdvertisementBanner* banner = makeBanner();
        QSignalSpy fetched(banner, &CAdvertisementBanner::downloadFinished);
        banner->start();
        ASSERT_TRUE(waitFor([&] { return fetched.count() == 1; }, 30000));
        // Anything the banner queued after downloadFinished runs before the folder is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(temp.entryList(QDir::Files), before);
        EXPECT_TRUE(banner->imagePath().isEmpty());
        delete banner;
        EXPECT_EQ(temp.entryList(QDir::Files), before);
    }
}

TEST_F(BannerTest, LanguageSwitchFiltersAgainWithoutFetching)
{
    writeAds("img=\"@BASE_URL@/ad.png\" rot=\"true\" language=\"de\"");
    CAdvertisementBanner* banner = makeBanner("de");
    QSignalSpy loaded(banner, &CAdvertisementBanner::loadFinished);
    banner->start();
    ASSERT_TRUE(waitFor([&] { return loaded.count() == 1; }, 30000));
    ASSERT_TRUE(banner->currentItem());
    EXPECT_TRUE(banner->currentItem()->m_bRot);
    // Later steps must not add to this count of configuration fetches.
    const int fetches = m_site.requestCount("ads.xml");

    // Going from "de" to "fr" clears the entry's rotation flag without a new fetch.
    banner->setLanguage("fr");
    banner->retranslate();
    EXPECT_FALSE(banner->currentItem()->m_bRot);
    banner->setLanguage("de");
    // Switching back to "de" leaves the flag cleared.
    EXPECT_FALSE(banner->currentItem()->m_bRot);        // never set back
    EXPECT_EQ(m_site.requestCount("ads.xml"), fetches);
    EXPECT_EQ(banner->findChild<QLabel*>("labelAds")->text(), "Ads from partners");

    // The rotation step, reached by name only.
    ASSERT_TRUE(QMetaObject::invokeMethod(banner, "onChangeAdvOnTimer"));
    // The rotation step moves to the second entry, the one with rot set.
    EXPECT_EQ(banner->rotationIndex(), 2u);             // the second entry rotates
    delete banner;
}

// One failure case of the configuration or picture, and what the banner shows after it.
struct FailureRow {
    const char* name;
    const char* firstEntry;    // empty: "ads.xml" answers 404
    int adsVisible;
    bool shown;                // the banner is shown (with an empty image area)
    // The log line the failure writes; empty for the rows where the banner is shown.
    const char* logLine;
};

TEST_F(BannerTest, FailureRows)
{
    const FailureRow rows[] = {
        {"ads.xml answers 404", "", 1, false, "workerThread | m_pCurItemAdsUrlXml is null"},
        {"no entries", "img=\"@BASE_URL@/ad.png\"", 0, false, "workerThread | m_pCurItemAdsUrlXml is null"},
        {"empty img", "img=\"\"", 1, false, "workerThread | sImageUrl.size() == 0"},
        {"image answers 404", "img=\"@BASE_URL@/missing.png\"", 1, false,
         "workerThread | dlhpr_downloadSync return error:105404"},
        {"image above 2 MiB", "img=\"@BASE_URL@/heavy.png\"", 1, false,
         "workerThread | dlhpr_downloadSync return error:"},
        {"not an image", "img=\"@BASE_URL@/not_image.png\"", 1, true, ""},
        {"oversized image", "img=\"@BASE_URL@/huge.png\"", 1, true, ""},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        m_site.clearFaults();
        writeAds(row.firstEntry, row.adsVisible);
        // An empty firstEntry makes the site answer 404 for the configuration itself.
        if (!*row.firstEntry) {
            testsite::Fault notFound;
            notFound.status = 404;
            m_site.setFault("ads.xml", notFound);
        }
        // The log is shared with earlier rows and tests, so the lines already there are counted
        // and the wait is for one more.
        const int linesBefore = *row.logLine ? countOf(logText(), row.logLine) : 0;
        CAdvertisementBanner* banner = makeBanner();
        QSignalSpy loaded(banner, &CAdvertisementBanner::loadFinished);
        banner->start();
        if (row.shown) {
            ASSERT_TRUE(waitFor([&] { return banner->isVisible(); }, 30000));
        } else {
            ASSERT_TRUE(waitFor([&] { return countOf(logText(), row.logLine) > linesBefore; }, 30000));
            // After a short pause the line must have been written exactly once, and the banner
            // still hidden.
            QTest::qWait(50);
            EXPECT_FALSE(banner->isVisible());
            EXPECT_EQ(countOf(logText(), row.logLine), linesBefore + 1);
        }
        // No row emits loadFinished, not even the two where the banner is shown with an empty
        // image area.
        EXPECT_EQ(loaded.count(), 0);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(adsXmlInDataFolder())));
        delete banner;
    }
}

TEST_F(BannerTest, RedirectOutsideTheWebOpensNothing)
{
    // Each of these redirects, one of them an http address, must open nothing when the picture is
    // clicked.
    const char* refused[] = {"file:///etc/passwd", "smb://host/share", "http://tools.quarnex.invalid/x"};
    for (const char* redirect : refused) {
        SCOPED_TRACE(redirect);
        writeAds(std::string("img=\"@BASE_URL@/ad.png\" redirect=\"") + redirect + "\"");
        CAdvertisementBanner* banner = makeBanner();
        QSignalSpy loaded(banner, &CAdvertisementBanner::loadFinished);
        banner->start();
        ASSERT_TRUE(waitFor([&] { return loaded.count() == 1; }, 30000));
        OpenedUrls opened;
        click(banner->findChild<QLabel*>("lblAdsImage"));
        EXPECT_TRUE(opened.urls.isEmpty());
        delete banner;
    }
}

TEST_F(BannerTest, TheGuiThreadNeverWaitsForTheServer)
{
    writeAds("img=\"@BASE_URL@/ad.png\"");
    testsite::Fault hold;
    // The site holds its answer to ads.xml, so the configuration fetch stays unfinished.
    hold.hold = true;
    m_site.setFault("ads.xml", hold);
    CAdvertisementBanner* banner = makeBanner();
    QElapsedTimer clock;
    clock.start();
    banner->start();
    bool fired = false;
    // A zero-delay timer fires only once the GUI thread's event loop runs again, so this shows
    // start() did not block on the held request.
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE(waitFor([&] { return fired; }, 30000));
    EXPECT_LT(clock.elapsed(), 10000);
    // The held request has reached the server before the banner is deleted.
    ASSERT_TRUE(waitFor([&] { return m_site.requestCount("ads.xml") == 1; }, 30000));

    // Deleting it while the configuration answer is held returns at once.
    clock.restart();
    delete banner;
    EXPECT_LT(clock.elapsed(), 10000);
    // The held answer is released only after the delete, so the deletion is timed with the request
    // still open.
    m_site.releaseHeld();

    // Now hold the image instead: deleting mid-download also returns at once.
    m_site.clearFaults();
    // This time the configuration is answered and the picture's download is held.
    m_site.setFault("ad.png", hold);
    banner = makeBanner();
    banner->start();
    ASSERT_TRUE(waitFor([&] { return m_site.requestCount("ad.png") == 1; }, 30000));
    fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE(waitFor([&] { return fired; }, 30000));
    clock.restart();
    delete banner;
    EXPECT_LT(clock.elapsed(), 10000);
    m_site.releaseHeld();
}

TEST_F(BannerTest, PlaceholderAddressFetchesNothing)
{
    auto* banner = new CAdvertisementBanner("", "kwob_mac", m_container.get());   // default address
    QSignalSpy loaded(banner, &CAdvertisementBanner::loadFinished);
    // The refusal count is global, so it is read before start and only a rise counts.
    const uint64_t refusedBefore = net::placeholderRefusalCount();
    banner->start();
    ASSERT_TRUE(waitFor([&] { return net::placeholderRefusalCount() > refusedBefore; }, 30000));
    QTest::qWait(100);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(loaded.count(), 0);
    // Without a fetch the configuration stays empty, and the banner stays hidden with no
    // loadFinished.
    EXPECT_TRUE(banner->adsConfig().m_vItems.empty());
    delete banner;
}

} // namespace
