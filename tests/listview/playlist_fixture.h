// A playlist as the parsing flow leaves it, a stand-in for the main window's list actions,
// and a playlist window opened on it at its smallest size.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "foundation/item.h"
#include "listview/list_view_action_implementer.h"
#include "listview/playlist_form.h"
#include "listview/playlist_view.h"
#include "listview/playlist_view_item.h"
#include "qt_app_env.h"
#include "ui_playlist_form.h"
#include "ui_playlist_view_item.h"

// Readable texts in the test output.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace playlisttest {

// makeChild stores its single stream under this key and selects it.
constexpr int kStreamKey = 22;
// 1,048,576 bytes. It is the default child size and the unit of OpenWindow's default free space.
constexpr int64_t kMiB = 1024 * 1024;

// The main window's list actions, recorded.
class StandInActions : public IListViewActionImplementer {
public:
    void doCopyTitle(SpSItem& item) override { record("copyTitle", item); }
    void doCopyUrl(SpSItem& item) override { record("copyUrl", item); }
    int doDownload(const std::string& url) override
    {
        calls.push_back("download " + url);
        return 0;
    }
    void doJumpToCurrentItem() override { calls.push_back("jump"); }
    void doOpenUrl(const std::string& url) override { calls.push_back("open " + url); }
    void openOutputFolder() override { calls.push_back("openFolder"); }
    void pasteUrl() override { calls.push_back("paste"); }
    void redownloadFailedVideo() override { calls.push_back("redownload"); }
    void removeAll() override { calls.push_back("removeAll"); }
    void doRemoveItem(SpSItem& item) override { record("remove", item); }
    void doSaveCurrentList() override { calls.push_back("save"); }
    // The sort type is appended as a number, for example "sort 2".
    void sortItems(int type) override { calls.push_back("sort " + std::to_string(type)); }

    std::vector<std::string> calls;

private:
    void record(const std::string& what, const SpSItem& item)
    {
        // Item entries are the action name, a space and the item's URL. A null item records "-",
        // as in "remove -".
        calls.push_back(what + " " + (item ? item->url : std::string("-")));
    }
};

// One entry as detection leaves it: id, title, duration, one stream of size bytes chosen.
inline SpSItem makeChild(unsigned id, const QString& title, int64_t size = kMiB,
                         uint32_t state = kItemDetected)
{
    // The id is set separately after creation.
    SpSItem child = createSItem(0);
    child->id = id;
    child->title = title;
    child->url = "https://videos.example.invalid/watch?v=" + std::to_string(id);
    // Durations differ by id, for example 63 for id 3.
    child->duration = 60 + id;
    child->state = state;
    child->fromPlaylist = 1;
    auto stream = std::make_shared<StreamDef>();
    stream->itag = kStreamKey;
    stream->size = size;
    // This is the child's only stream, and selectedItag points at it, so the chosen stream's size
    // is exactly size.
    child->streams[kStreamKey] = stream;
    child->selectedItag = kStreamKey;
    return child;
}

inline SpSItem makePlaylist(const std::vector<SpSItem>& children, uint32_t state = kItemDetected)
{
    // Every playlist built here has id 1000 and title "Test feed", and each child's parentId is
    // set to 1000.
    SpSItem playlist = createSItem(1);
    playlist->id = 1000;
    playlist->title = QStringLiteral("Test feed");
    playlist->state = state;
    playlist->children = children;
    // childCount follows the vector given, so an empty vector gives a count of 0.
    playlist->childCount = children.size();
    for (const SpSItem& child : children)
        child->parentId = playlist->id;
    return playlist;
}

// Ids run from 1 while titles count from 0. makePlaylist(3) yields ids 1–3 titled "Entry 0" to
// "Entry 2".
inline SpSItem makePlaylist(int count, uint32_t state = kItemDetected)
{
    std::vector<SpSItem> children;
    for (int i = 0; i < count; ++i)
        children.push_back(makeChild(static_cast<unsigned>(i + 1),
                                     QStringLiteral("Entry %1").arg(i)));
    return makePlaylist(children, state);
}

// A context menu that only remembers what it was opened for.
struct MenuRecord {
    // runs counts how often the runner fired. The other fields hold the arguments of the latest
    // run only.
    int runs = 0;
    SpSItem item;
    bool listMode = false;
    IListViewActionImplementer* actions = nullptr;
    IContextActionCustomImplementer* custom = nullptr;
};

// The playlist window at its smallest size on a playlist, shown, without a frame.
struct OpenWindow {
    // Default free space is 50 × 1024 MiB, that is 50 GiB. The default size 715×479 equals the
    // minimum size the playlist showcase sets.
    explicit OpenWindow(const SpSItem& item, qint64 freeBytes = 50LL * 1024 * kMiB,
                        QSize size = QSize(715, 479))
        : playlist(item)
    {
        // Built without a parent, so the destructor deletes it.
        form = new PlaylistForm(&actions, nullptr);
        // Installed before setPlaylist and show, so any context menu opened from then on only
        // fills menu. The lambda captures this, which is why copying is deleted.
        form->setContextMenuRunner([this](PlaylistForm*, IListViewActionImplementer* a,
                                          const SpSItem& it, bool listMode,
                                          IContextActionCustomImplementer* c) {
            ++menu.runs;
            menu.item = it;
            menu.listMode = listMode;
            menu.actions = a;
            menu.custom = c;
        });
        form->resize(size);
        form->setPlaylist(item, freeBytes);
        form->show();
        // A window that is never exposed is reported as a non-fatal test failure, and construction
        // continues.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    ~OpenWindow() { delete form; }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    PlayListView* view() const { return form->view(); }
    // position counts rows from 0, top to bottom.
    PlaylistViewItem* row(size_t position) const { return view()->rows().at(position); }
    QString header() const { return form->ui->lblPlaylistHeader->text(); }
    // The titles the rows show, top to bottom.
    QStringList shownTitles() const
    {
        QStringList titles;
        // Trimmed, so surrounding whitespace in a row's title text does not affect comparisons.
        for (PlaylistViewItem* row : view()->rows())
            titles << row->titleText().trimmed();
        return titles;
    }

    StandInActions actions;
    MenuRecord menu;
    SpSItem playlist;
    PlaylistForm* form = nullptr;
};

} // namespace playlisttest
