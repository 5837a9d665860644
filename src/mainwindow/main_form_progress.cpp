// Progress and remaining time of the rows: the download and conversion reports go through
// updateTotalProgress, which filters changes too small to see, keeps a paused item paused,
// and shows a playlist entry's progress as that of its playlist.
#include "mainwindow/main_form.h"

#include <cmath>
#include <ctime>

#include "foundation/log.h"
#include "listview/list_view_mgr.h"
#include "listview/playlist_form.h"
#include "window_state.h"

namespace {

const char* const kTag = "MainForm";

} // namespace

void MainForm::onDownloadProgress(qulonglong taskID, qulonglong childID, double dProgress)
{
    (void)taskID;
    updateTotalProgress(childID, dProgress, kItemDownloading);
}

void MainForm::onConversionProgress(ulong id, float percent)
{
    updateTotalProgress(id, percent, kItemConverting);
}

MainForm::ShownProgress MainForm::shownProgress(unsigned long long id) const
{
    return m_progress.shown(id);
}

void MainForm::updateTotalProgress(unsigned long long id, double progress, int state)
{
    if (progress < 0.0 || progress > 100.0 || std::isnan(progress)) {
        SAFFREL_LOG(3, kTag) << "updateTotalProgress | id = " << id << " | dProgress = " << progress
                             << " | state = " << state;
        return;
    }
    SpSItem item;
    if (getItemById(id, item) < 0 || !item || item->state == kItemStopped)
        return;
    // The state a report carries is taken even when its value barely moved.
    const bool stateChanged = item->state != static_cast<uint32_t>(state);
    item->state = static_cast<uint32_t>(state);
    const double old = item->progress;
    item->progress = progress;
    const bool taken = m_progress.takeSeen(id, progress, stateChanged);
    if (stateChanged)
        refreshListView(2);
    if (!taken)
        return;
    if (!(std::fabs(progress - old) > 0.1 || progress == 0.0 || stateChanged))
        return;

    float shown = static_cast<float>(progress);
    unsigned long long reportId = id;
    float remaining = 0.f;
    const time_t now = std::time(nullptr);
    SpSItem playlist;
    if (item->parentId != 0) {
        SpSItem child;
        if (findItem(item->parentId, id, playlist, child) && playlist) {
            reportId = playlist->id;
            const std::vector<SpSItem> ticked = getCheckedChildren(*playlist);
            if (playlist->itemKind == 0 || ticked.empty()) {
                shown = -1.f;
            } else {
                float sum = 0.f;
                for (const SpSItem& entry : ticked) {
                    const float p = static_cast<float>(entry->progress.load());
                    if (p < 0.f)
                        continue;
                    sum += p * 0.5f;
                    const uint32_t s = entry->state;
                    if (s != kItemDetected && s != kItemDownloading)
                        sum += 50.f;
                }
                shown = sum / static_cast<float>(ticked.size());
            }
            // A paused playlist stays paused; progress of its late reports shows all the same.
            if (playlist->state != kItemStopped)
                playlist->state = kItemPlaylistInProgress;
        } else {
            playlist.reset();
        }
    }
    if (auto* form = qobject_cast<PlaylistForm*>(m_playlistWindow->form.data()))
        form->updateItem(static_cast<unsigned>(id));

    const time_t started = item->startTime;
    if (!playlist && started > 0 && std::difftime(now, started) > 4.0
        && m_progress.remainingDue(now)) {
        if (progress > 0.0)
            remaining = static_cast<float>((100.0 - progress) * std::difftime(now, started)
                                           / progress);
    }
    if (playlist) {
        const time_t playlistStart = playlist->startTime;
        // Without a meaningful share done, no time is promised.
        if (shown > 0.f && playlistStart > 0)
            remaining =
                (100.f - shown) * static_cast<float>(std::difftime(now, playlistStart)) / shown;
    }

    // The last value shown is kept per row.
    if (m_progress.takeShown(reportId, shown, remaining) && m_pListView)
        m_pListView->setItemValues(reportId, shown, 0.f, remaining);
}
