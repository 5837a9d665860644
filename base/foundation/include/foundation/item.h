// The download item record: one entry of the download list (a video, a playlist or
// channel, or one entry of a playlist), shared by the main window, the engine's workers
// and the list views.
//
// Numeric fields that a worker and the GUI thread both touch are atomic. The strings,
// Qt strings, vectors and the stream map are guarded by the item's lock: take lock()
// around every read or write of them that may race with another thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QString>

struct StreamDef {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t itag = 0;
    std::string streamUrl;
    std::string friendlyName;
    uint32_t mediaFormat = 0;
    int64_t size = 0;
};

struct SItem;
using SpSItem = std::shared_ptr<SItem>;
using StreamMap = std::map<int, std::shared_ptr<StreamDef>>;

// Item states as stored in SItem::state.
enum ItemState : uint32_t {
    kItemNew = 0,
    kItemLinkAdded = 1,
    kItemDetected = 2,
    kItemDownloading = 4,
    kItemStopped = 5,
    kItemConverting = 6,
    kItemPlaylistInProgress = 7,
    kItemFailed = 8,
    kItemFinished = 11,
};

struct SItem {
    SItem() = default;
    SItem(const SItem&) = delete;
    SItem& operator=(const SItem&) = delete;

    std::unique_lock<std::recursive_mutex> lock() const
    {
        return std::unique_lock<std::recursive_mutex>(m_lock);
    }
    // The id under the item's lock: a playlist entry gets its id on the detector's worker.
    uint32_t lockedId() const
    {
        const auto guard = lock();
        return id;
    }

    uint32_t id = 0;
    std::atomic<uint32_t> parentId{0};
    std::atomic<uint32_t> nDownloadVideoId{0};
    std::atomic<uint32_t> nDownloadAudioId{0};
    uint64_t reserved2 = 0;
    uint8_t reserved3 = 0;
    std::atomic<uint8_t> useCipherS{0};
    uint32_t playlistParam = 0;
    uint32_t playlistFlag = 0;
    std::atomic<uint32_t> position{0};
    std::atomic<int64_t> duration{0};
    std::atomic<double> progress{0};
    std::atomic<double> audioProgressBase{0};
    std::atomic<uint64_t> childCount{0};
    std::atomic<int64_t> selectedItag{0};
    std::atomic<uint32_t> errorCode{0};
    std::string errorText;
    std::vector<SpSItem> children;
    std::vector<std::string> ccUrls;
    StreamMap streams;
    std::string url;
    QString title;
    std::string imageUrl;
    QString author;
    std::atomic<int32_t> uploadDate{0};
    QString channelUrl;
    std::string outputFolder;
    std::string downloadedPath;
    std::string finalPath;
    QString imagePath;
    std::string cookies;
    std::atomic<int32_t> itemType{-2};
    std::atomic<uint32_t> itemKind{0};
    std::atomic<uint32_t> state{kItemNew};
    std::atomic<time_t> startTime{0};
    std::atomic<int64_t> downloadDuration{0};
    std::atomic<uint8_t> fromPlaylist{0};
    uint8_t listedFlag = 0;
    uint8_t fillFlag = 0;
    std::atomic<uint8_t> checked{1};
    std::atomic<uint8_t> active{1};
    std::atomic<uint64_t> entryCount{0};
    // Set by the last download step when "SkipDownloading" found the file there before it
    // and nothing was downloaded; the completion then finishes the item as it is.
    std::atomic<bool> skippedExisting{false};

private:
    mutable std::recursive_mutex m_lock;
};

SpSItem createSItem(unsigned kind);
SpSItem createSItemWithId(unsigned id);

// Looks the selected stream up without changing the stream table; true when found.
bool getSelectedStreamDef(const SItem& item, std::shared_ptr<StreamDef>& out);
