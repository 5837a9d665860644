// The retry of failed entries: each failed entry is taken again in its own row, so a link
// never shows twice.
#include "mainwindow/main_form.h"

#include "foundation/log.h"
#include "listview/playlist_form.h"
#include "window_state.h"

namespace {

const char* const kTag = "MainForm";

// An entry as a new listing leaves it: ticked, ready, with nothing of its failed attempt.
void resetFailedEntry(SItem& entry)
{
    entry.errorCode = 0;
    entry.progress = 0;
    entry.audioProgressBase = 0;
    entry.skippedExisting = false;
    entry.checked = 1;
    {
        const auto guard = entry.lock();
        entry.errorText.clear();
        entry.downloadedPath.clear();
        entry.finalPath.clear();
    }
    entry.state = kItemDetected;
}

} // namespace

void MainForm::retryFailedEntry(const SpSItem& entry)
{
    if (!entry)
        return;
    bool listed;
    std::string url;
    {
        const auto guard = entry->lock();
        listed = entry->itemKind != 0 && !entry->children.empty();
        url = entry->url;
    }
    if (listed) {
        retryPlaylistEntries(entry);
        return;
    }
    if (url.empty())
        return;
    // Anything else goes through the intake again, as a pasted link does: the fresh entry is
    // placed just before the failed one, which then goes, so it takes the failed one's row.
    // A video stays a video even when its link names a playlist too.
    uint64_t id = 0;
    if (addItem(url, &id, entry->itemKind == 0, true, entry, 1) != 0)
        return;
    SpSItem fresh;
    if (id == 0 || getItemById(id, fresh) < 0 || !fresh || fresh == entry) {
        SAFFREL_LOG(3, kTag) << "retryFailedEntry | the link took no row: " << url;
        return;
    }
    removeItem(entry);
}

void MainForm::retryPlaylistEntries(const SpSItem& playlist)
{
    if (!playlist)
        return;
    std::vector<SpSItem> children;
    {
        const auto guard = playlist->lock();
        children = playlist->children;
    }
    PlaylistForm* form = m_playlistWindow->form;
    const bool windowShowsIt = form && m_contextItemId == static_cast<int>(playlist->id);
    for (const SpSItem& child : children) {
        if (!child || child->state != kItemFailed)
            continue;
        resetFailedEntry(*child);
        if (windowShowsIt)
            form->updateItem(child->lockedId());
    }
    const uint32_t state = playlist->state;
    if (state == kItemDownloading || state == kItemPlaylistInProgress) {
        // The running download has passed these entries: it goes over the playlist again,
        // where finished entries are skipped.
        StartProcessing(playlist);
    } else if (state == kItemFailed || state == kItemFinished) {
        playlist->errorCode = 0;
        playlist->progress = 0;
        {
            const auto guard = playlist->lock();
            playlist->errorText.clear();
        }
        // Ready again, and started as a newly listed playlist would be.
        playlist->state = kItemDetected;
        autoDownload(playlist, 0);
    }
    refreshListView(2);
    if (windowShowsIt)
        form->onUpdateView();
}
