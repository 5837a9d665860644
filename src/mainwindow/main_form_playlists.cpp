// Playlists: the parser's two texts turned into a playlist row with one entry per listed
// video, and the playlist window opened over the main window.
#include "mainwindow/main_form.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <set>

#include <QFile>
#include <QMetaObject>
#include <QStorageInfo>

#include "engine/download_helper.h"
#include "engine/download_utils.h"
#include "engine/site_library.h"
#include "foundation/folders.h"
#include "foundation/item_types.h"
#include "foundation/log.h"
#include "foundation/playlist_folder.h"
#include "foundation/text_split.h"
#include "frame/frame_decorator.h"
#include "listview/app_ctx_menu.h"
#include "listview/list_view_mgr.h"
#include "listview/playlist_form.h"
#include "window_state.h"

namespace {

const char* const kTag = "MainFormDl";

// A picture link that starts with "/" (host-relative or scheme-relative) gets "http:".
std::string pictureLink(const std::string& value)
{
    return !value.empty() && value.front() == '/' ? "http:" + value : value;
}

// The leading decimal number of text, as atoi reads it, clamped to int.
int leadingNumber(const std::string& text)
{
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool keepsWholeLinks(int itemType)
{
    return playlistEntriesAreLinks(itemType);
}

} // namespace

// The playlist pictures being fetched; the window waits for them when it goes, so no
// worker outlives it.
struct SPlaylistPictureFetches {
    // One picture fetch of a playlist, with the flag that ends its transfer.
    struct Fetch {
        uint32_t playlistId = 0;
        std::shared_ptr<std::atomic<bool>> stop;
        std::future<void> done;
    };
    std::mutex lock;
    std::list<Fetch> running;
    // Pictures fetched whose result the window has not taken yet.
    std::set<QString> undelivered;

    // The window's teardown: every fetch ends at once, then each is waited for; a picture
    // the window never took goes.
    ~SPlaylistPictureFetches()
    {
        std::list<Fetch> ending;
        {
            std::lock_guard<std::mutex> guard(lock);
            ending.swap(running);
        }
        for (Fetch& fetch : ending)
            *fetch.stop = true;
        // Unlocked: a fetch that ends reports its picture under the lock.
        for (Fetch& fetch : ending)
            fetch.done.wait();
        for (const QString& path : undelivered)
            QFile::remove(path);
    }

    void fetched(const QString& path)
    {
        std::lock_guard<std::mutex> guard(lock);
        undelivered.insert(path);
    }

    void taken(const QString& path)
    {
        std::lock_guard<std::mutex> guard(lock);
        undelivered.erase(path);
    }

    void add(Fetch fetch)
    {
        std::lock_guard<std::mutex> guard(lock);
        running.remove_if([](const Fetch& f) {
            return f.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running.push_back(std::move(fetch));
    }

    // Ends the fetches of one playlist, or of all (id 0).
    void stop(uint32_t playlistId)
    {
        std::lock_guard<std::mutex> guard(lock);
        for (Fetch& fetch : running)
            if (playlistId == 0 || fetch.playlistId == playlistId)
                *fetch.stop = true;
    }
};

void MainForm::stopPlaylistPictures(uint32_t playlistId)
{
    if (m_playlistWindow->pictures)
        m_playlistWindow->pictures->stop(playlistId);
}

PlaylistForm* MainForm::playlistForm() const
{
    return m_playlistWindow->form;
}

void MainForm::updatePlaylistFormView()
{
    if (m_playlistWindow->form)
        m_playlistWindow->form->onUpdateView();
}

void MainForm::onCompleteParsePlaylist(uint taskID, int nErrCode, QString buffOutInfo,
                                       QString buffOutUrls)
{
    SAFFREL_LOG(6, kTag) << "--> onCompleteParsePlaylist";
    SpSItem entry;
    if (getItemById(taskID, entry) < 0 || !entry) {
        SAFFREL_LOG(3, kTag) << "onCompleteParsePlaylist | getItemById return error";
        return;
    }
    std::string url;
    {
        auto lock = entry->lock();
        url = entry->url;
    }

    if (nErrCode != 0) {
        SAFFREL_LOG(3, kTag) << "onCompleteParsePlaylist | errCode = " << nErrCode;
        entry->state = kItemFailed;
        sendParsingErrorStat(url, std::to_string(nErrCode));
    } else {
        std::vector<std::string> infoLines;
        splitString(buffOutInfo.toUtf8().toStdString(), "\n", infoLines);
        if (infoLines.empty()) {
            SAFFREL_LOG(3, kTag)
                << "completeParsePlaylistCallback | vParts.size() = 0, err_code = " << nErrCode;
            entry->state = kItemFailed;
            sendParsingErrorStat(url, "playlist info is empty");
        } else {
            std::string title, author, thumb;
            for (const std::string& line : infoLines) {
                size_t at;
                if ((at = line.find("$title=")) != std::string::npos)
                    title = line.substr(at + 7);
                else if ((at = line.find("$author=")) != std::string::npos)
                    author = line.substr(at + 8);
                else if ((at = line.find("$thumb=")) != std::string::npos)
                    thumb = pictureLink(line.substr(at + 7));
            }
            {
                auto lock = entry->lock();
                entry->title = QString::fromStdString(title);
                entry->author = QString::fromStdString(author);
                entry->imageUrl = thumb;
            }
            fetchPlaylistPicture(entry);

            std::vector<std::string> lines;
            splitString(buffOutUrls.toUtf8().toStdString(), "\n", lines);
            if (lines.size() >= 2 && lines.back().empty())
                lines.pop_back();
            entry->entryCount = lines.size();
            // Lines that are all empty list no video: the playlist would wait for entries
            // that never come.
            const bool anyEntry = std::any_of(lines.begin(), lines.end(),
                                              [](const std::string& line) { return !line.empty(); });
            if (!anyEntry) {
                SAFFREL_LOG(3, kTag) << "onCompleteParsePlaylist | info is empty | vParts.size() = 0";
                entry->state = kItemFailed;
                sendParsingErrorStat(url, "playlist urls is empty");
            } else {
                entry->itemKind = 1;
                fillPlaylistVideosSimple(entry, lines);
                entry->state = kItemDetected;
            }
        }
    }

    if (entry->state == kItemFailed && entry->playlistFlag == 1) {
        const auto request = m_playlistWindow->requests.find(entry->id);
        if (request != m_playlistWindow->requests.end()) {
            const std::string link = request->second;
            m_playlistWindow->requests.erase(request);
            eraseItem(entry);
            if (m_pListView)
                m_pListView->syncRows();
            addItemFromPlaylist(link, true, false, 0);
        }
    }

    const int count = static_cast<int>(entry->childCount.load());
    send_stats(statSender(), 1, "&ea=plist&el=itmCounts&ev=" + std::to_string(count),
               "MainWindow");
    m_playlistWindow->itemCounts.push_back(count);
    refreshListView(2);
}

void MainForm::fillPlaylistVideosSimple(const SpSItem& playlist,
                                        const std::vector<std::string>& lines)
{
    if (!playlist)
        return;
    playlist->duration = 0;
    std::string folder, title;
    {
        auto lock = playlist->lock();
        title = playlist->title.toStdString();
        folder = playlist->outputFolder;
    }
    // The same safe name the start of the download gives the folder, so a site's title
    // never becomes part of a path as it is.
    const std::string name = makePlaylistFolderName(title);
    if (!name.empty())
        folder = folder.empty() ? name : joinPath(folder, name);

    const int itemType = playlist->itemType;
    int64_t total = 0;
    std::vector<SpSItem> children;
    children.reserve(lines.size());
    for (size_t index = 0; index < lines.size(); ++index) {
        std::vector<std::string> fields;
        splitString(lines[index], "\t", fields);
        if (fields.empty()) {
            SAFFREL_LOG(3, kTag) << "fillPlaylistVideosSimple | vParts.size() = 0";
            continue;
        }
        SpSItem child = createSItem(0);
        child->url = keepsWholeLinks(itemType) ? fields[0] : CSiteLibrary::serviceWatchLink(fields[0]);
        if (fields.size() > 1)
            child->title = QString::fromStdString(fields[1]);
        if (fields.size() > 2) {
            const int seconds = leadingNumber(fields[2]);
            if (seconds > 0) {
                child->duration = seconds;
                total += seconds;
            }
        }
        if (fields.size() > 3)
            child->imageUrl = pictureLink(fields[3]);
        child->state = kItemDetected;
        child->checked = 1;
        child->outputFolder = folder;
        child->position = static_cast<uint32_t>(index + 1);
        child->parentId = playlist->id;
        child->fromPlaylist = 1;
        child->listedFlag = 1;
        children.push_back(std::move(child));
    }

    const size_t count = children.size();
    {
        // The entries are complete before anyone else sees them; the window and the
        // detector copy the vector under this lock.
        auto lock = playlist->lock();
        playlist->outputFolder = folder;
        playlist->children = std::move(children);
        playlist->fillFlag = 0;
    }
    playlist->duration = total;
    playlist->childCount = count;

    CDownloadHelper* detector = getPlaylistDetectHelper();
    // Set before the detection is queued, so its worker reads the new value.
    detector->setCaptionFlag(m_settings.app.getBool("DownloadSubtitles", false));
    SpSItem target = playlist;
    detector->detect(target);

    if (m_playlistWindow->form && m_contextItemId == static_cast<int>(playlist->id)) {
        m_playlistWindow->form->applySearchFilter();
        m_playlistWindow->form->refreshList();
    }
}

void MainForm::fetchPlaylistPicture(const SpSItem& playlist)
{
    // A copy carries the link. The parser has removed the playlist's job by now, so the
    // fetch has a stop flag of its own: the playlist's removal and the window's teardown
    // end a stalled fetch.
    auto probe = createSItemWithId(playlist->id);
    {
        auto lock = playlist->lock();
        if (playlist->imageUrl.empty())
            return;
        probe->imageUrl = playlist->imageUrl;
        probe->cookies = playlist->cookies;
    }
    if (!m_playlistWindow->pictures)
        m_playlistWindow->pictures = std::make_shared<SPlaylistPictureFetches>();
    std::weak_ptr<SItem> weak = playlist;
    MainForm* window = this;
    SPlaylistPictureFetches* fetches = m_playlistWindow->pictures.get();
    SPlaylistPictureFetches::Fetch fetch;
    fetch.playlistId = playlist->id;
    fetch.stop = std::make_shared<std::atomic<bool>>(false);
    // The fetches outlive every worker: their destructor waits for each.
    fetch.done = std::async(std::launch::async, [probe, weak, window, fetches,
                                                 stop = fetch.stop]() mutable {
        downloadThumbnail(probe, stop.get());
        QString path;
        {
            auto lock = probe->lock();
            path = probe->imagePath;
        }
        if (path.isEmpty())
            return;
        fetches->fetched(path);
        // Queued to the window, which waits for this worker before it goes.
        QMetaObject::invokeMethod(
            window,
            [window, weak, path, fetches]() {
                fetches->taken(path);
                SpSItem listed;
                const SpSItem playlist = weak.lock();
                bool kept = playlist && window->getItemById(playlist->id, listed) >= 0
                            && listed == playlist;
                if (kept) {
                    // A collage of the entries' pictures made meanwhile stays.
                    auto lock = playlist->lock();
                    kept = playlist->imagePath.isEmpty();
                    if (kept)
                        playlist->imagePath = path;
                }
                if (!kept) {
                    if (!path.isEmpty())
                        QFile::remove(path);
                    return;
                }
                window->refreshListView(2);
            },
            Qt::QueuedConnection);
    });
    m_playlistWindow->pictures->add(std::move(fetch));
}

void MainForm::showPlaylistForm(SpSItem item)
{
    if (!item)
        return;
    if (m_playlistWindow->form) {
        // One playlist window at a time: the same playlist comes to the front, another
        // one takes the place of the open one.
        if (m_contextItemId == static_cast<int>(item->id) && m_playlistWindow->frame) {
            m_playlistWindow->frame->hostWidget()->raise();
            m_playlistWindow->frame->hostWidget()->activateWindow();
            return;
        }
        m_playlistWindow->form->on_closed();
        if (PlaylistForm* left = m_playlistWindow->form) {
            // The frame kept it open: it is let go all the same.
            on_playlistClosed();
            left->close();
            left->deleteLater();
        }
    }
    m_contextItemId = static_cast<int>(item->id);

    const QStorageInfo storage(
        QString::fromStdString(m_settings.app.getString("OutputFolder", "")));
    const qint64 freeBytes = storage.isValid() ? storage.bytesAvailable() : 0;

    m_playlistWindow->form = new PlaylistForm(static_cast<IListViewActionImplementer*>(this), this);
    m_playlistWindow->form->setOptionChecked(0, 0);
    for (unsigned long id : m_itemList.pendingTaskIds()) {
        if (id == item->id) {
            m_playlistWindow->form->setOptionChecked(0, 1);
            break;
        }
    }

    if (!m_playlistWindow->frame)
        m_playlistWindow->frame = m_frame && m_frame->isDummy() ? createDummyFrameDecorator(this)
                                                       : new CFrameDecorator(this);
    m_playlistWindow->form->m_decorator = m_playlistWindow->frame;
    // The window keeps its own size (715 x 479) rather than taking the main window's.
    m_playlistWindow->form->setPlaylist(item, freeBytes);
    m_playlistWindow->form->setContextMenuRunner(&CAppCtxMenu::run);
    connect(m_playlistWindow->form, &PlaylistForm::on_close, this, &MainForm::on_playlistClosed);
    // The main window stays usable while the playlist window is open; the frames' forms
    // are application-modal by default.
    m_playlistWindow->frame->hostWidget()->setWindowModality(Qt::NonModal);
    m_playlistWindow->frame->showForm(false);
}

bool MainForm::on_playlistClosed()
{
    if (m_playlistWindow->form)
        disconnect(m_playlistWindow->form, &PlaylistForm::on_close, this,
                   &MainForm::on_playlistClosed);
    m_playlistWindow->form = nullptr;
    m_contextItemId = -1;
    return true;
}

const std::vector<int>& MainForm::playlistItemCounts() const
{
    return m_playlistWindow->itemCounts;
}
