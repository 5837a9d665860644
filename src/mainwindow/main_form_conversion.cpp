// The conversion queue's reports: a job started, its progress, its error and its end (the
// original removed unless kept, subtitles beside the converted file, the playlist's end and
// the sound), and the window's share of the queue's life.
#include "mainwindow/main_form.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

#include "engine/conv_helper.h"
#include "engine/engine_errors.h"
#include "foundation/log.h"
#include "listview/list_view_mgr.h"
#include "listview/playlist_form.h"
#include "window_state.h"

namespace {

const char* const kTag = "MainFormDl";

bool fileExists(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

} // namespace

std::vector<SpSItem> MainForm::getCheckedChildren(const SItem& playlist)
{
    std::vector<SpSItem> checked;
    auto lock = playlist.lock();
    for (const SpSItem& child : playlist.children) {
        if (child && child->checked)
            checked.push_back(child);
    }
    return checked;
}

void MainForm::onConversionStart(ulong id)
{
    SpSItem item;
    if (getItemById(id, item) < 0 || !item)
        return;
    item->progress = 0;
    item->state = kItemConverting;
    refreshListView(2);
    if (m_pListView)
        m_pListView->setItemValues(id, 0.f, 0.f, 0.f);
}

void MainForm::onConversionError(ulong id, int code)
{
    m_convJobs.erase(id);
    SpSItem item;
    if (getItemById(id, item) < 0 || !item)
        return;
    item->state = kItemFailed;
    item->errorCode = static_cast<uint32_t>(code);
    settleItemCover(*item, false);
    // A full disk is told as the download path tells it: the user can act on it.
    QString boxText;
    const QString text = code == engine::err::kDiskFull
                             ? diskFullRowText(*item, boxText)
                             : tr("Conversion error") + QStringLiteral(" %1").arg(code);
    {
        auto lock = item->lock();
        item->errorText = text.toStdString();
    }
    refreshListView(2);
    // A failed last open entry ends its playlist too.
    recountParentPlaylist(item);
    if (!boxText.isEmpty())
        showFreeSpaceBox(boxText);
}

void MainForm::onConversionComplete(ulong id)
{
    send_stats(statSender(), 1, "&ea=conv&el=end", "MainWindow");
    std::string written;
    const auto job = m_convJobs.find(id);
    if (job != m_convJobs.end()) {
        // The job may have taken the next free name when its own was taken meanwhile.
        written = job->second->outputPath();
        m_convJobs.erase(job);
    }
    SpSItem item;
    if (getItemById(id, item) < 0 || !item) {
        SAFFREL_LOG(6, kTag) << "No Id Found! id=" << id;
        return;
    }
    std::string downloaded, converted;
    {
        auto lock = item->lock();
        if (!written.empty())
            item->finalPath = written;
        downloaded = item->downloadedPath;
        converted = item->finalPath;
    }
    SAFFREL_LOG(6, kTag) << "--> onConversionComplete id=" << id << " item= '" << downloaded
                         << "' converted= '" << converted << "'";
    item->state = kItemFinished;
    refreshListView(2);
    if (!m_settings.app.getBool("KeepOriginalFiles", false) && fileExists(converted)
        && fileExists(downloaded) && converted != downloaded) {
        if (std::remove(downloaded.c_str()) != 0)
            SAFFREL_LOG(3, kTag) << "Couldn't delete original file: " << downloaded;
    }
    downloadSubtitles(item);
    if (auto* playlistForm = qobject_cast<PlaylistForm*>(m_playlistWindow->form))
        playlistForm->updateItem(item->id);
    itemFullComplete(item);

    bool soundDue = true;
    if (item->parentId != 0) {
        SpSItem parent;
        if (getItemById(item->parentId, parent) >= 0 && parent && parent->itemKind != 0) {
            // The playlist's own end brings its one sound.
            finishPlaylistIfDone(parent);
            soundDue = false;
        }
    }
    if (soundDue)
        playCompletionSound();
    startShutdownCountdown();
}

// The queue and the downloading helper ran out of work; nothing follows from it.
void MainForm::onConversionFullComplete()
{
    SAFFREL_LOG(6, kTag) << "--> onConversionFullComplete";
}

void MainForm::onDownloadFullComplete()
{
    SAFFREL_LOG(6, kTag) << "--> onDownloadFullComplete";
}

void MainForm::cancelConversions()
{
    if (m_convJobs.empty())
        return;
    ConvHelper* queue = getConvHelper();
    for (const auto& entry : m_convJobs)
        queue->cancelItem(entry.first);
    m_convJobs.clear();
    // The stopped jobs end on the library's threads; a later window converts again.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!queue->isIdle() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!queue->isIdle())
        SAFFREL_LOG(3, kTag) << "conversions still running after the window closed";
}
