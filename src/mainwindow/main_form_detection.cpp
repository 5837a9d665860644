// Detection results from the engine: a detected video or playlist entry (automatic
// download, the cover beside the file, the playlist's picture collage), and a playlist whose
// entries are all detected.
#include "mainwindow/main_form.h"

#include <unistd.h>

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "foundation/file_names.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "listview/list_view_mgr.h"
#include "mainwindow/command_switches.h"
#include "mainwindow/graphic_utils.h"

namespace {

// Reacts to the engine finishing detection of a link or playlist entry. onDetectComplete refreshes
// the list and raises a playlist's duration, then passes the entry to autoDownload and
// makePlaylistCollage. onPlaylistDetectComplete records the task and sends the paste statistic.
// Cover copies made beside downloaded files are remembered in m_tempCovers by item id, so
// settleItemCover can later move them beside the kept file or delete them. Item fields are read
// under each item's lock and copied out before use.
const char* const kTag = "MainFormDl";

} // namespace

void MainForm::onDetectComplete(ulong taskID, ulong childId)
{
    if (m_pListView)
        m_pListView->syncRows();
    refreshListView(2);
    SAFFREL_LOG(7, kTag) << "--> onDetectComplete | taskID = " << taskID
                         << " | childId = " << childId;

    SpSItem entry;
    if (getItemById(taskID, entry) < 0 || !entry)
        return;
    // A detected link brings the partner banner (once; it shows when its picture came).
    createAdBanner();

    // A single link sends the paste statistic here; a playlist sends it from
    // onPlaylistDetectComplete.
    if (entry->itemKind == 0) {
        std::string url;
        {
            auto lock = entry->lock();
            url = entry->url;
        }
        sendPasteUrlStat(url, entry->duration);
    } else {
        int64_t sum = 0;
        {
            auto lock = entry->lock();
            for (const SpSItem& child : entry->children) {
                if (child)
                    sum += child->duration;
            }
        }
        // The playlist's duration only grows to the children's sum: children of 60 and 90 raise
        // 120 to 150, while 200 stays 200.
        if (sum > entry->duration)
            entry->duration = sum;
        updatePlaylistFormView();
    }

    autoDownload(entry, childId);
    makePlaylistCollage(entry, childId);
}

void MainForm::autoDownload(const SpSItem& entry, unsigned long childId)
{
    const bool enabled =
        m_switches->download
        || (m_settings.app.getBool("AutoDownload", false) && m_advVariant != 0);
    // Runs only when the command switch asks for downloads, or the setting is on and m_advVariant
    // is nonzero, and only for an entry still in the detected state.
    if (!enabled || entry->state != kItemDetected)
        return;
    if (entry->itemKind == 0) {
        onItemDownloadClicked(entry, 2);
        return;
    }
    SpSItem first;
    {
        auto lock = entry->lock();
        if (entry->children.empty())
            return;
        first = entry->children.front();
    }
    // When the entry just detected is the playlist's first child, the whole playlist goes to
    // onItemDownloadClicked; for any later child StartProcessing takes the playlist instead.
    if (first && first->id == childId)
        onItemDownloadClicked(entry, 2);
    else
        StartProcessing(entry);
}

void MainForm::saveItemCover(const SpSItem& item)
{
    if (!item || !m_settings.app.getBool("SaveCovers", false))
        return;
    QString thumbnail;
    std::string downloaded;
    {
        auto lock = item->lock();
        thumbnail = item->imagePath;
        downloaded = item->downloadedPath;
    }
    if (thumbnail.isEmpty() || downloaded.empty())
        return;
    const std::string name = "_tmp_cover_" + makeTimeBasedName() + ".jpg";
    std::string cover = replaceFileExtension(downloaded, name);
    // The dot before "_tmp_" is erased, so a path holding "._tmp_cover_" ends up with
    // "_tmp_cover_" instead.
    const size_t dot = cover.rfind("._tmp_");
    if (dot != std::string::npos)
        cover.erase(dot, 1);
    if (cover == downloaded)
        return;
    // Only a cover that was actually copied is recorded; settleItemCover finds it under the same
    // id.
    if (QFileInfo::exists(thumbnail) && QFile::copy(thumbnail, QString::fromStdString(cover)))
        m_tempCovers[item->lockedId()] = cover;
}

void MainForm::settleItemCover(const SItem& item, bool keep)
{
    const auto it = m_tempCovers.find(item.lockedId());
    if (it == m_tempCovers.end())
        return;
    const std::string cover = it->second;
    m_tempCovers.erase(it);
    std::string kept;
    if (keep) {
        auto lock = item.lock();
        // With keep set, the cover follows finalPath when that file exists, otherwise the
        // downloaded file; with keep false, kept stays empty and the cover is deleted.
        kept = !item.finalPath.empty() && QFileInfo::exists(QString::fromStdString(item.finalPath))
                   ? item.finalPath
                   : item.downloadedPath;
    }
    // The thumbnail the user asked for lies beside the kept file under its name; the
    // temporary cover never stays.
    const std::string picture = kept.empty() ? std::string() : replaceFileExtension(kept, "jpg");
    // A kept file whose path already ends in jpg would give the picture its own path, so the cover
    // is deleted instead; a failed rename to the name from makeUniqueFileName also deletes it.
    if (picture.empty() || picture == kept
        || ::rename(cover.c_str(), makeUniqueFileName(picture).c_str()) != 0)
        ::unlink(cover.c_str());
}

void MainForm::makePlaylistCollage(const SpSItem& playlist, unsigned long childId)
{
    QStringList images;
    std::vector<SpSItem> children;
    {
        auto lock = playlist->lock();
        children = playlist->children;
    }
    for (const SpSItem& child : children) {
        if (!child)
            continue;
        QString path;
        {
            auto lock = child->lock();
            path = child->imagePath;
        }
        if (!path.isEmpty())
            images << path;
        const int n = images.size();
        // Once five pictures are gathered, the walk ends and no further collage is made.
        if (n >= 5)
            return;
        // A collage is made only on reaching the child just detected, and only from two or more
        // pictures: with pictures from children one to three and childId the third, it holds
        // three.
        if (child->lockedId() != childId || n < 2)
            continue;
        // The pictures must come from files (a path with a folder).
        if (path.lastIndexOf(QLatin1Char('/')) <= 0)
            return;
        // A fresh, exclusively made file: nothing else can be in its place.
        const QString collage = makeTempFilePath(".jpg");
        if (collage.isEmpty())
            return;
        saveThumbnail(images, collage);
        QString replaced;
        {
            auto lock = playlist->lock();
            replaced = playlist->imagePath;
            playlist->imagePath = collage;
        }
        // The collage of fewer pictures, or the playlist's own picture, is needed no more.
        if (replaced != collage)
            removeTempFile(replaced);
        refreshListView(2);
        return;
    }
}

void MainForm::onPlaylistDetectComplete(ulong taskID)
{
    if (m_pListView)
        m_pListView->syncRows();
    refreshListView(2);
    // The task is recorded before the lookup, so this happens even when no item matches.
    pushTaskId(taskID);
    SpSItem entry;
    if (getItemById(taskID, entry) < 0 || !entry)
        return;
    std::string url;
    {
        auto lock = entry->lock();
        url = entry->url;
    }
    sendPasteUrlStat(url, entry->duration);
}

void MainForm::onCalcDownloadSpeed() {}
