// A playlist end to end with the real video download library, yt-dlp and ffmpeg against the
// local test site: the feed link becomes a playlist row with its entries, the playlist
// window picks two of them, and only those two are downloaded into the playlist's folder.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>

#include <gtest/gtest.h>

#include "engine/download_helper.h"
#include "frame/form_styles.h"
#include "listview/list_view_item_base.h"
#include "listview/playlist_form.h"
#include "listview/playlist_view.h"
#include "listview/playlist_view_item.h"
#include "main_form_site_fixture.h"
#include "window_rows.h"

using namespace mwtest;
using testsite::TestMediaFiles;

namespace {

class PlaylistSite : public SiteWindowTest {
protected:
    std::vector<SpSItem> children(const SpSItem& playlist)
    {
        auto lock = playlist->lock();
        return playlist->children;
    }
};

TEST_F(PlaylistSite, TheTickedEntriesOfAFeedLandInItsFolder)
{
    // About two seconds per entry, so the window can be opened while the download runs.
    throttle(TestMediaFiles::kAvMp4, 2);
    paste(m_site.url(TestMediaFiles::kFeed));
    ASSERT_EQ(window().items().size(), 1u);
    const SpSItem playlist = window().items().front();
    EXPECT_EQ(playlist->itemKind, 1u);

    // Parsed: the row is the playlist, its entries are the feed's items in order.
    ASSERT_TRUE(waitFor([&] { return playlist->childCount == 3; }, kSiteDetectMs))
        << "state " << playlist->state;
    {
        auto lock = playlist->lock();
        EXPECT_EQ(playlist->title, QStringLiteral("Test feed"));
    }
    std::vector<SpSItem> entries = children(playlist);
    ASSERT_EQ(entries.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto lock = entries[i]->lock();
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(entries[i]->url, m_site.url("page/item" + n + ".html"));
        EXPECT_EQ(entries[i]->title.toStdString(), "Feed item " + n);
        EXPECT_EQ(entries[i]->position, static_cast<uint32_t>(i + 1));
        EXPECT_EQ(entries[i]->parentId, playlist->id);
    }

    // Detected one by one: each has its job and a stream (the site's pages give no size).
    const auto streamSize = [](const SpSItem& child) -> int64_t {
        std::shared_ptr<StreamDef> stream;
        return getSelectedStreamDef(*child, stream) ? stream->size : 0;
    };
    ASSERT_TRUE(waitFor([&] {
        const auto& pending = window().pendingTaskIds();
        return std::find(pending.begin(), pending.end(), playlist->id) != pending.end();
    }, kSiteDetectMs));
    for (const SpSItem& child : entries) {
        EXPECT_EQ(child->state, kItemDetected);
        EXPECT_NE(child->id, 0u);
        std::shared_ptr<StreamDef> stream;
        EXPECT_TRUE(getSelectedStreamDef(*child, stream));
    }

    // The format link opens the playlist window; entry 2 is unticked there.
    clickFormatLink(window(), playlist->id);
    QPointer<PlaylistForm> form = window().playlistForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }, 30000));
    EXPECT_TRUE(form->isOptionChecked(0));
    PlayListView* view = form->view();
    ASSERT_GE(view->rows().size(), 3u);
    auto* box = view->rows()[1]->findChild<QCheckBox*>(QStringLiteral("chbItemSelection"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(entries[1]->checked, 0);

    auto* counters = form->findChild<QLabel*>(QStringLiteral("lblPlaylistHeader"));
    ASSERT_NE(counters, nullptr);
    const std::string chosen =
        formatFileSize(static_cast<uint64_t>(streamSize(entries[0]) + streamSize(entries[2])), false);
    const QString expected = QStringLiteral("2 of 3 videos %1 (disk space: ").arg(QString::fromStdString(chosen));
    EXPECT_TRUE(counters->text().startsWith(expected)) << counters->text().toStdString();
    EXPECT_NE(counters->text(), expected + QStringLiteral("0 B)"));
    const qint64 free = QStorageInfo(QString::fromStdString(m_out)).bytesAvailable();
    EXPECT_GT(free, 0);

    // The wildcard search: "*3" leaves one row, an empty search shows all three.
    auto* search = form->findChild<QLineEdit*>(QStringLiteral("leSearchDownloads"));
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search, QStringLiteral("*3"));
    EXPECT_EQ(form->shownChildren().size(), 1u);
    search->clear();
    EXPECT_EQ(form->shownChildren().size(), 3u);

    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnPlaylistClose")), Qt::LeftButton);
    EXPECT_EQ(window().playlistForm(), nullptr);
    EXPECT_EQ(window().contextItemId(), -1);

    // The main action starts the playlist; the window opened again while the second
    // ticked entry downloads shows the first one finished.
    QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return entries[0]->state == kItemFinished; }, kSiteDownloadMs))
        << "entry 1 in " << entries[0]->state;
    clickFormatLink(window(), playlist->id);
    form = window().playlistForm();
    ASSERT_TRUE(form);
    ASSERT_GE(form->view()->rows().size(), 1u);
    EXPECT_TRUE(form->view()->rows()[0]->statusHtml().contains(QChar(0x2714)))
        << form->view()->rows()[0]->statusHtml().toStdString();

    ASSERT_TRUE(waitFor([&] { return entries[2]->state == kItemFinished; }, kSiteDownloadMs))
        << "entry 3 in " << entries[2]->state;
    // The open window follows the completion.
    EXPECT_TRUE(waitFor([&] { return form && form->view()->rows()[2]->statusHtml().contains(QChar(0x2714)); },
                        30000));
    EXPECT_NE(entries[1]->state, kItemFinished);
    {
        auto lock = entries[1]->lock();
        EXPECT_TRUE(entries[1]->downloadedPath.empty());
    }

    const QDir folder(QString::fromStdString(m_out + "/Test feed"));
    ASSERT_TRUE(folder.exists());
    ASSERT_TRUE(waitFor([&] { return folder.entryList(QDir::Files).size() == 2; }, 30000))
        << folder.entryList(QDir::Files).join(QLatin1Char(',')).toStdString();
    const QStringList files = folder.entryList(QDir::Files);
    EXPECT_EQ(files.filter(QStringLiteral("Feed item 1")).size(), 1) << files.join(',').toStdString();
    EXPECT_EQ(files.filter(QStringLiteral("Feed item 3")).size(), 1) << files.join(',').toStdString();
    EXPECT_TRUE(files.filter(QStringLiteral("Feed item 2")).isEmpty());
    for (const QString& name : files)
        EXPECT_NEAR(probeMedia(folder.filePath(name).toStdString()).duration, 3.0, 0.5) << name.toStdString();
}

// A feed whose second page cannot be fetched: the playlist ends failed, its row saying in
// red how many of how many entries failed, and its window counts the ticked failed entry as
// chosen but not among the videos. With the page back, "Re-download failed videos only" in
// the list's menu takes the entry again in the same playlist row, and starting the playlist
// fetches that one only.
TEST_F(PlaylistSite, APartlyFailedFeedSaysSoAndItsRetryFetchesOnlyTheFailedEntry)
{
    testsite::Fault missing;
    missing.status = 404;
    m_site.setFault("page/item2.html", missing);
    paste(m_site.url(TestMediaFiles::kFeed));
    ASSERT_EQ(window().items().size(), 1u);
    const SpSItem playlist = window().items().front();
    ASSERT_TRUE(waitFor([&] { return playlist->childCount == 3; }, kSiteDetectMs))
        << "state " << playlist->state;
    const std::vector<SpSItem> entries = children(playlist);
    ASSERT_EQ(entries.size(), 3u);
    ASSERT_TRUE(waitFor([&] {
        const auto& pending = window().pendingTaskIds();
        return std::find(pending.begin(), pending.end(), playlist->id) != pending.end();
    }, kSiteDetectMs));

    QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
    const auto ended = [&] {
        return playlist->state == kItemFailed || playlist->state == kItemFinished;
    };
    ASSERT_TRUE(waitFor(ended, kSiteDownloadMs)) << "playlist in " << playlist->state;
    EXPECT_EQ(playlist->state, kItemFailed);
    EXPECT_EQ(entries[0]->state, kItemFinished);
    EXPECT_EQ(entries[1]->state, kItemFailed);
    EXPECT_EQ(entries[2]->state, kItemFinished);
    EXPECT_EQ(row(playlist->id)["error"].toString(), QStringLiteral("1 of 3 videos failed"));
    QLabel* status = nullptr;
    for (auto* shown : window().form().scrollAreaWidgetContents->findChildren<qel::CListViewItemBase*>())
        if (shown->isVisible() && shown->m_itemId == playlist->id)
            status = shown->findChild<QLabel*>(QStringLiteral("lblStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(waitFor([&] { return status->isVisible(); }, 30000));
    EXPECT_EQ(status->text(), QStringLiteral("1 of 3 videos failed"));

    // Its window: three ticked, two of the videos still good.
    clickFormatLink(window(), playlist->id);
    QPointer<PlaylistForm> form = window().playlistForm();
    ASSERT_TRUE(form);
    auto* counters = form->findChild<QLabel*>(QStringLiteral("lblPlaylistHeader"));
    ASSERT_NE(counters, nullptr);
    EXPECT_TRUE(counters->text().startsWith(QStringLiteral("3 of 2 videos")))
        << counters->text().toStdString();
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnPlaylistClose")), Qt::LeftButton);
    ASSERT_EQ(window().playlistForm(), nullptr);

    m_site.clearFaults();
    const auto menu = chooseInNextMenu(9);
    QTest::mousePress(&window(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(window().items().size(), 1u);
    EXPECT_EQ(window().items().front(), playlist);
    EXPECT_EQ(playlist->state, kItemDetected);
    EXPECT_EQ(entries[1]->state, kItemDetected);
    EXPECT_TRUE(row(playlist->id)["error"].toString().isEmpty());

    QTest::mouseClick(window().form().mainActionButton, Qt::LeftButton);
    ASSERT_TRUE(waitFor(ended, kSiteDownloadMs))
        << "playlist in " << playlist->state << ", entry 2 in " << entries[1]->state;
    EXPECT_EQ(playlist->state, kItemFinished);
    EXPECT_TRUE(row(playlist->id)["error"].toString().isEmpty());
    EXPECT_EQ(window().items().size(), 1u);
    const QDir folder(QString::fromStdString(m_out + "/Test feed"));
    const QStringList files = folder.entryList(QDir::Files);
    EXPECT_EQ(files.size(), 3) << files.join(',').toStdString();
    for (const char* name : {"Feed item 1", "Feed item 2", "Feed item 3"})
        EXPECT_EQ(files.filter(QLatin1String(name)).size(), 1) << name << ": " << files.join(',').toStdString();
}

} // namespace
