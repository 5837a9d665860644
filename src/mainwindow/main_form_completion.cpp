// A finished download: kept as it is or handed to the conversion queue with the chosen
// preset and the tags, the finish step of an item and of a playlist, and the completion sound.
#include "mainwindow/main_form.h"

#include <ctime>
#include <unistd.h>


#include "engine/conv_helper.h"
#include "engine/media_utils.h"
#include "foundation/constants.h"
#include "foundation/file_names.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "listview/playlist_form.h"
#include "zorvat/zorvat.h"
#include "completion_sound.h"
#include "window_state.h"

namespace {

// Handles a finished download: it either completes the item at once or picks a preset and queues a
// conversion job, then finishes single items and playlists. onDownloadComplete finds the entry, or
// its child, and uses isConversionNeeded, adjustPresetForStream and createCustomPreset to choose a
// preset. It renames the target's final path to that preset's extension and hands a tagged job to
// the conversion queue. completeDownloadedItem marks an item finished and either asks its parent
// playlist, through finishPlaylistIfDone, whether it is done, or plays the sound and starts the
// shutdown countdown. Item strings are read and written only under the item's lock.
const char* const kTag = "MainFormDl";

// True only for the listed stream codes; such a stream is converted to MP3 even when the current
// preset is "ORIGINAL".
bool isAudioOnlyItag(int64_t itag)
{
    switch (itag) {
    case 127: case 128: case 139: case 140: case 141: case 171: case 172: case 251:
        return true;
    default:
        return false;
    }
}

// An empty path counts as missing, so access is never called with an empty name.
bool fileExists(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

// Wraps a preset attribute so it can be compared case-insensitively with Qt.
QString attrText(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// A failed or null preset lookup means no conversion. Any category other than "ORIGINAL" always
// converts; under "ORIGINAL", item type 7900 never does, and other items convert only for the
// listed stream codes.
bool MainForm::isConversionNeeded(const SpSItem& item)
{
    Tier0::TSmartPtr<Zorvat::IPreset> preset;
    if (getCurrentPreset(preset) != 0 || !preset)
        return false;
    if (std::string(preset->getAttr()->category) != "ORIGINAL")
        return true;
    if (item->itemType == 7900)
        return false;
    return isAudioOnlyItag(item->selectedItag);
}

bool MainForm::adjustPresetForStream(const SpSItem& item,
                                     const Tier0::TSmartPtr<Zorvat::IPreset>& in,
                                     Tier0::TSmartPtr<Zorvat::IPreset>& out)
{
    // out starts as in. An "ORIGINAL" preset with a sound-only stream is swapped for a new MP3
    // preset. If that cannot be made, out is emptied and false returned, which onDownloadComplete
    // treats as a failed preset.
    out = in;
    if (in && std::string(in->getAttr()->category) == "ORIGINAL"
        && isAudioOnlyItag(item->selectedItag)) {
        Tier0::TSmartPtr<Zorvat::IPreset> mp3;
        if (!createMp3Preset(&mp3) || !mp3) {
            SAFFREL_LOG(3, kTag) << "adjustPresetForStream | createMp3Preset returned false";
            out.reset();
            return false;
        }
        out = mp3;
    }
    std::shared_ptr<StreamDef> stream;
    {
        // Without a selected stream, out is returned as chosen so far and no bit rate is set.
        auto lock = item->lock();
        if (!getSelectedStreamDef(*item, stream) || !stream)
            return true;
    }
    if (!out)
        return true;
    const bool mp3Original =
        attrText(out->getAttr()->category).compare(QLatin1String("MP3"), Qt::CaseInsensitive) == 0
        && attrText(out->getAttr()->name).compare(QLatin1String("Original Quality"),
                                                  Qt::CaseInsensitive) == 0;
    const bool originalDownload =
        in
        && attrText(in->getAttr()->category).compare(QLatin1String("ORIGINAL"),
                                                     Qt::CaseInsensitive) == 0
        && attrText(in->getAttr()->name).compare(QLatin1String("Download"), Qt::CaseInsensitive)
               == 0;
    // Example: stream 22 with an MP3 "Original Quality" preset gives 256000. Stream 251 with that
    // preset, or with an input of ORIGINAL/"Download", gives 160000. Any other pair keeps the
    // preset's own rate.
    int bitrate = 0;
    if (stream->itag == 22 && mp3Original)
        bitrate = 256000;
    else if (stream->itag == 251 && (mp3Original || originalDownload))
        bitrate = 160000;
    if (bitrate == 0)
        return true;
    // The bit rate goes only on a copy: the collection's own preset is shared by every
    // later conversion.
    Tier0::TSmartPtr<Zorvat::IPreset> copy;
    // A failed clone falls back to the uncloned preset rather than cancelling the conversion.
    if (!clonePreset(out.get(), &copy) || !copy) {
        SAFFREL_LOG(3, kTag) << "adjustPresetForStream | clonePreset returned false; "
                                "converting with the preset unchanged";
        return true;
    }
    setPresetBitrate(bitrate, copy.get());
    out = copy;
    return true;
}

bool MainForm::createCustomPreset(const SpSItem& item, Tier0::TSmartPtr<Zorvat::IPreset>& out)
{
    SAFFREL_LOG(6, kTag) << "--> createCustomPreset";
    // Runs only with this setting on. No preset is made when the file's format cannot be read or
    // when checkFormatCodecs returns true for its format and codecs.
    if (!m_settings.app.getBool("ConvertMaximizeCompability", false))
        return false;
    std::string downloaded;
    {
        // The path is copied under the lock so that the media probe runs without holding it.
        auto lock = item->lock();
        downloaded = item->downloadedPath;
    }
    int format = 0, audio = 0, video = 0;
    bool audioOnly = false;
    if (!getMediaFormat(downloaded, format, audio, video, audioOnly)
        || checkFormatCodecs(format, audio, video))
        return false;
    out.reset();
    if (createDefaultPreset(&out, audioOnly) && out)
        return true;
    SAFFREL_LOG(3, kTag) << "createCustomPreset | createMacPreset returned false";
    out.reset();
    item->state = kItemFinished;
    return false;
}

void MainForm::onDownloadComplete(ulong taskID, ulong childId)
{
    SAFFREL_LOG(6, kTag) << "--> onDownloadComplete";
    SpSItem entry, child;
    // An unknown task or child only refreshes the list.
    if (!findItem(taskID, childId, entry, child) || !entry) {
        refreshListView(2);
        return;
    }
    // The file has its name now: the cover goes beside it.
    saveItemCover(entry);
    // For an entry whose itemKind is nonzero and whose child was found, the child is what
    // finished; otherwise the entry itself is.
    const SpSItem target = (entry->itemKind != 0 && child) ? child : entry;
    if (target != entry)
        saveItemCover(target);
    const time_t started = target->startTime;
    // Seconds since the start, e.g. started at 1000 and now 1090 gives 90. A start time of 0 or
    // less gives 0.
    target->downloadDuration = started > 0 ? static_cast<int64_t>(std::time(nullptr) - started) : 0;

    std::string finalPath;
    {
        auto lock = target->lock();
        finalPath = target->finalPath;
    }
    const int type = target->itemType;
    // Only a file that was there before the download is skipped, never the download itself
    // (with an extension-less preset the final path is the download's own).
    const bool skip = m_settings.app.getBool("SkipDownloading", false) && target->skippedExisting
                      && fileExists(finalPath);
    // Skipped files and item types 7601 and 7600 bypass conversion and are completed at the end.
    if (!skip && type != 7601 && type != 7600) {
        Tier0::TSmartPtr<Zorvat::IPreset> preset;
        bool convert = false;
        bool presetFailed = false;
        if (isConversionNeeded(target)) {
            Tier0::TSmartPtr<Zorvat::IPreset> current;
            const int r = getCurrentPreset(current);
            if (r == 0) {
                convert = adjustPresetForStream(target, current, preset) && preset;
                // No preset to hand a job: the download stays as it is.
                presetFailed = !convert;
                if (presetFailed)
                    SAFFREL_LOG(3, kTag) << "onDownloadComplete | no preset for the sound-only "
                                            "stream; the download is kept unconverted";
            } else {
                SAFFREL_LOG(3, kTag) << "conversion_needed | getCurrentPreset returned error!";
                IPrompts fallback;
                // Without injected prompts, a local IPrompts shows the error.
                IPrompts& prompts = m_prompts ? *m_prompts : fallback;
                prompts.inform(this, tr("Download URL"),
                               tr("An error occurred: ") + QString::number(r));
            }
        }
        // The custom preset is tried when no conversion was chosen: either the check said none was
        // needed or the current preset could not be read.
        if (!convert && !presetFailed && createCustomPreset(target, preset))
            convert = true;
        if (!convert) {
            downloadSubtitles(target);
            completeDownloadedItem(target);
            if (auto* playlistForm = qobject_cast<PlaylistForm*>(m_playlistWindow->form))
                playlistForm->updateItem(target->id);
            refreshListView(2);
            return;
        }

        std::string downloaded, title, thumbnail;
        {
            auto lock = target->lock();
            // The final path takes the preset's extension. If a file already exists there, the
            // name is replaced through makeUniqueFileName.
            target->finalPath =
                replaceFileExtension(target->finalPath, preset->getAttr()->extension);
            if (fileExists(target->finalPath))
                target->finalPath = makeUniqueFileName(target->finalPath);
            finalPath = target->finalPath;
            downloaded = target->downloadedPath;
            title = target->title.toStdString();
            thumbnail = target->imagePath.toStdString();
        }
        ConvHelper* queue = getConvHelper();
        // If the queue refuses the job, the item is completed with the download as it is.
        ConvHelper::ItemPtr job = queue->createItem(childId, downloaded, finalPath, preset.get());
        if (!job) {
            SAFFREL_LOG(3, kTag) << "onDownloadComplete | the conversion queue refused the job";
            completeDownloadedItem(target);
            refreshListView(2);
            return;
        }
        job->setTagTitle(title);
        job->setTagArtwork(thumbnail);
        job->setTagComments(kSiteBase);
        // The job is kept under childId. This path returns without completing the item, so the
        // item keeps its state while the job is queued.
        m_convJobs[childId] = job;
        queue->addItem(job, false);
        return;
    }
    completeDownloadedItem(target);
    refreshListView(2);
}

void MainForm::completeDownloadedItem(const SpSItem& item)
{
    // The parent is looked up before the item's final path is cleared and its state changes.
    SpSItem parent;
    if (item->parentId != 0)
        getItemById(item->parentId, parent);
    {
        auto lock = item->lock();
        item->finalPath.clear();
    }
    item->state = kItemFinished;
    itemFullComplete(item);
    // A playlist entry only lets its parent check whether it is done. The sound and the shutdown
    // countdown follow only for top-level items, so a playlist sounds once, from
    // finishPlaylistIfDone.
    if (item->parentId != 0) {
        if (parent)
            finishPlaylistIfDone(parent);
        return;
    }
    playCompletionSound();
    startShutdownCountdown();
}

void MainForm::onPlaylistDownloadComplete(ulong taskID)
{
    SAFFREL_LOG(6, kTag) << "--> onPlaylistDownloadComplete";
    SpSItem playlist;
    // A negative result or a null item is logged and nothing else happens.
    if (getItemById(taskID, playlist) < 0 || !playlist) {
        SAFFREL_LOG(3, kTag) << "onPlaylistDownloadComplete | getItemById returned error";
        return;
    }
    // The playlist ends with its last ticked entry, converted or failed; entries still
    // converting finish it from the conversion slots.
    finishPlaylistIfDone(playlist);
}

bool MainForm::finishPlaylistIfDone(const SpSItem& playlist)
{
    // Only a playlist still downloading or in progress can finish. Once it is marked finished or
    // failed, later calls return false, so it never finishes twice.
    if (!playlist || playlist->itemKind == 0)
        return false;
    const uint32_t state = playlist->state;
    if (state != kItemDownloading && state != kItemPlaylistInProgress)
        return false;
    // An entry still downloading or converting keeps the playlist open, ticked or not: its
    // tick may have been taken away while it ran.
    {
        const auto guard = playlist->lock();
        for (const SpSItem& child : playlist->children) {
            // A null child counts as new, so it does not hold the playlist open.
            const uint32_t childState = child ? child->state.load() : kItemNew;
            if (childState == kItemDownloading || childState == kItemConverting)
                return false;
        }
    }
    const std::vector<SpSItem> checked = getCheckedChildren(*playlist);
    size_t completed = 0, failed = 0;
    for (const SpSItem& child : checked) {
        if (child->state == kItemFinished)
            ++completed;
        else if (child->state == kItemFailed)
            ++failed;
    }
    SAFFREL_LOG(6, kTag) << "onConversionComplete: nCompletedItems=" << completed
                         << " nFailedItems=" << failed
                         << " checkedItems.size()=" << checked.size();
    // Example: 5 ticked entries with 3 finished, 1 failed and 1 still new give 4 against 5, so the
    // playlist stays open.
    if (completed + failed != checked.size())
        return false;
    // A playlist whose entries partly failed is no success: its row says how many failed,
    // in the plural form their number takes.
    {
        const auto guard = playlist->lock();
        // Example: 2 of 5 failed gives the text "2 of 5 videos failed" and the state kItemFailed.
        // With no failures, the text is emptied and the state is kItemFinished.
        playlist->errorText =
            failed == 0 ? std::string()
                        : tr("%n of %1 videos failed", nullptr, static_cast<int>(failed))
                              .arg(static_cast<qulonglong>(checked.size()))
                              .toStdString();
    }
    playlist->state = failed == 0 ? kItemFinished : kItemFailed;
    refreshListView(2);
    playCompletionSound();
    startShutdownCountdown();
    return true;
}

void MainForm::recountParentPlaylist(const SpSItem& child)
{
    // A null child or a top-level item has no playlist to recount.
    if (!child || child->parentId == 0)
        return;
    SpSItem parent;
    if (getItemById(child->parentId, parent) >= 0 && parent)
        finishPlaylistIfDone(parent);
}

void MainForm::playCompletionSound()
{
    // Sounds are on unless the setting turns them off. A missing chimes.wav skips the sound
    // silently.
    if (!m_settings.app.getBool("Sounds", true))
        return;
    const std::string folder = getAppFolder(kFolderResources, -1);
    const std::string path = joinPath(folder, "chimes.wav");
    if (::access(path.c_str(), F_OK) != 0)
        return;
    m_sound->play(path);
}

int MainForm::soundRequests() const
{
    return m_sound->requests();
}
