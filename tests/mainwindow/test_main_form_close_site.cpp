// Closing the main window while a download runs, with the real video download library,
// yt-dlp and the local test site: the window goes within seconds, nothing is left under the
// final name, and the unfinished-links file holds the link.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QClipboard>
#include <QTest>

#include <fstream>

#include <gtest/gtest.h>

#include "listview/list_view_sink.h"
#include "mainwindow/app_startup.h"
#include "mainwindow/main_form.h"
#include "mainwindow_test_env.h"
#include "media_suite.h"
#include "testsite/test_site.h"

using namespace mwtest;
using testsite::TestMediaFiles;

namespace {

constexpr int kDetectMs = 90000;
constexpr int kDownloadMs = 120000;

class CloseSite : public testfiles::MediaSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_site.start(s_media));
        m_out = m_home.file("out");
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_out)));
        writeFile(m_home.appCfg(), "OutputFolder=" + m_out + "\nAutoDownload=0\n");
        writeFile(m_home.commonCfg(),
                  "Location=DE\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n");
        m_start = startApplication({});
        ASSERT_NE(m_start.window, nullptr);
    }
    void TearDown() override { m_start.frame.reset(); }

    MainForm& window() { return *m_start.window; }

    testsite::CTestSite m_site;
    TestHome m_home;
    std::string m_out;
    SAppStart m_start;
};

TEST_F(CloseSite, CloseDuringADownloadLeavesNothingUnderTheFinalName)
{
    const std::string source = media(TestMediaFiles::kAvMp4);
    const qint64 size = QFileInfo(QString::fromStdString(source)).size();
    ASSERT_GT(size, 0);
    // About twenty seconds for the whole file.
    testsite::Fault slow;
    slow.bytesPerSecond = std::max<qint64>(size / 20, 1024);
    m_site.setFault(TestMediaFiles::kAvMp4, slow);

    const std::string link = m_site.url(TestMediaFiles::kAvMp4);
    QGuiApplication::clipboard()->setText(QString::fromStdString(link));
    QTest::mouseClick(window().form().addButton, Qt::LeftButton);
    ASSERT_EQ(window().items().size(), 1u);
    const SpSItem item = window().items().front();
    ASSERT_TRUE(waitFor([&] { return item->state == kItemDetected; }, kDetectMs));

    QVariant none;
    g_listViewSink->onItemAction(RowCommand::Download, item->id, none);
    ASSERT_TRUE(waitFor([&] { return item->progress >= 10.0; }, kDownloadMs));
    std::string finalPath;
    {
        auto lock = item->lock();
        finalPath = item->downloadedPath;
    }
    const std::string listPath = window().getUserListPath();

    QElapsedTimer timer;
    timer.start();
    window().form().actionExit->trigger();
    ASSERT_TRUE(waitFor([&] { return !window().isVisible(); }, 5000));
    // The stop report of the closed download does not fail the entry.
    QTest::qWait(200);
    EXPECT_EQ(item->state, kItemDownloading);
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_LT(timer.elapsed(), 8000);

    if (!finalPath.empty()) {
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(finalPath))) << finalPath;
    }
    for (const QFileInfo& file : QDir(QString::fromStdString(m_out)).entryInfoList(QDir::Files)) {
        EXPECT_TRUE(file.fileName().endsWith(QLatin1String(".part")))
            << "left under a final name: " << file.fileName().toStdString();
    }

    std::ifstream in(listPath, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, link + "\n");
    const QStringList left = QDir(QFileInfo(QString::fromStdString(listPath)).path())
                                 .entryList(QStringList{QStringLiteral("*userlist*")}, QDir::Files);
    EXPECT_EQ(left, QStringList{QStringLiteral("saffrel_userlist.txt")});
}

} // namespace
