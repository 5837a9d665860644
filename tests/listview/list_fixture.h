// A download list as the main window builds it, with a stand-in window that records what
// the rows ask of it, and small makers of items.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QScrollBar>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "engine/item_list.h"
#include "foundation/item.h"
#include "listview/list_view_form.h"
#include "listview/list_view_mgr.h"
#include "listview/list_view_sink.h"
#include "listview/scroll_area_ex.h"
#include "qt_app_env.h"
#include "recording_opener.h"

namespace listtest {

using testfiles::RecordingOpener;

// The window side of the list: the default operations, with every other call recorded.
class RecordingForm : public IListViewForm {
public:
    // Points the base form's item list and file opener at this object's own members, so the rows
    // and the default operations work on itemList and opener, which the tests then inspect.
    RecordingForm()
    {
        m_pItems = &itemList;
        m_pOpener = &opener;
    }
    // Calls that carry no item record only their name, such as "refresh" or "checked".
    void onListEmptyChanged() override { calls.push_back("refresh"); }
    void removeItem(SpSItem item) override { record("remove", item); }
    void onItemDownloadClicked(SpSItem item, int source) override
    {
        // The source number becomes part of the name, so a download of item 5 from source 1
        // records "download1:5".
        record("download" + std::to_string(source), item);
    }
    void stopItem(SpSItem item) override { record("stop", item); }
    void showPlaylistForm(SpSItem item) override { record("playlist", item); }
    void showItemContextMenu(SpSItem item) override { record("menu", item); }
    void onAddPlaylistOrChannel(SpSItem item) override { record("addPlaylist", item); }
    void onItemCheckedChanged() override { calls.push_back("checked"); }
    void onDefaultFormatChanged(int command, unsigned long long id, QVariant& value) override
    {
        calls.push_back("defaultFormat");
        // Records first and then runs the base class's default operation, so its effect still
        // takes place. The format, play and show overrides below work the same way.
        IListViewForm::onDefaultFormatChanged(command, id, value);
    }
    void onItemAction(SpSItem item, int formatKey) override
    {
        record("format" + std::to_string(formatKey), item);
        IListViewForm::onItemAction(item, formatKey);
    }
    void openItemFile(SpSItem item) override
    {
        record("play", item);
        IListViewForm::openItemFile(item);
    }
    void showItemInFolder(SpSItem item) override
    {
        record("show", item);
        IListViewForm::showItemInFolder(item);
    }
    // Returns a fixed path instead of reading a folder from the system.
    QString defaultDownloadFolder() const override { return QStringLiteral("/home/user/Videos"); }

    CItemList itemList;
    // Bound to itemList's vector when the form is built. itemList is declared first, so it already
    // exists here. Tests push into and erase from this vector directly, then call refresh.
    std::vector<SpSItem>& items = itemList.items();
    std::vector<std::string> calls;
    RecordingOpener opener;

private:
    void record(const std::string& what, const SpSItem& item)
    {
        // A null item records id 0, for example "menu:0".
        calls.push_back(what + ":" + std::to_string(item ? item->id : 0));
    }
};

// Builds one stream entry with the given key, name and byte size. The size is 0 unless one is
// given.
inline std::shared_ptr<StreamDef> stream(int itag, const std::string& name, int64_t size = 0)
{
    auto def = std::make_shared<StreamDef>();
    def->itag = static_cast<uint32_t>(itag);
    def->friendlyName = name;
    def->size = size;
    return def;
}

inline SpSItem makeItem(unsigned id, uint32_t state, const QString& title = QString(),
                        unsigned kind = 0, int type = 0)
{
    SpSItem item = createSItemWithId(id);
    item->state = state;
    item->title = title;
    item->itemKind = kind;
    item->itemType = type;
    // The URL is derived from the id, so distinct ids give distinct URLs. For example, id 7 ends
    // in "watch?v=7".
    item->url = "https://videos.example.invalid/watch?v=" + std::to_string(id);
    return item;
}

// The list in a scroll area of the given size, shown, fed by the sink over a recording form.
class ListHarness {
public:
    // sink gets &form. form is declared before sink, so it is already constructed when sink's
    // constructor runs.
    ListHarness(int width, int height) : sink(&form, "en")
    {
        window.resize(width, height);
        auto* layout = new QVBoxLayout(&window);
        // Zero margins, together with the frameless scroll area, let the list fill the window. A
        // row is then as wide as the window whenever no scroll bar shows.
        layout->setContentsMargins(0, 0, 0, 0);
        area = new CScrollAreaEx(&window);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        content = new QWidget;
        area->setWidget(content);
        layout->addWidget(area);
        // The manager lays its rows into content and takes the sink in all three of its roles,
        // plus the form's default-format value.
        mgr = new CListViewMgr(content, &sink, &sink, &sink, &form.m_defaultFormat);
        form.m_pListView = mgr;
        // From here on the scroll area reports viewport geometry and scroll changes to the
        // manager.
        area->m_pViewportCallback = mgr;
        window.show();
        // The first refresh waits until the viewport has a real width, so the first layout uses
        // the actual size.
        qttest::waitFor([this] { return window.isVisible() && area->viewport()->width() > 0; });
        refresh();
    }
    ~ListHarness()
    {
        // Cleared before the manager is deleted. The scroll area lives on until window is
        // destroyed, and it must not report to a deleted manager.
        area->m_pViewportCallback = nullptr;
        delete mgr;
    }

    // What the window does after a change of its list.
    void refresh()
    {
        // Rows are synced to form.items first, then the viewport size is applied, then the bound
        // rows' contents are updated.
        mgr->syncRows();
        mgr->updateViewportSize();
        mgr->updateItems(2);
    }
    void addItems(unsigned count, uint32_t state = kItemDetected)
    {
        for (unsigned i = 0; i < count; ++i) {
            // Ids continue from the list's current length. On a list filled only by addItems they
            // run 1, 2, 3… in order: addItems(3) followed by addItems(2) gives ids 1–5 titled
            // "Video 1" to "Video 5".
            const unsigned id = static_cast<unsigned>(form.items.size()) + 1;
            form.items.push_back(makeItem(id, state, QStringLiteral("Video %1").arg(id)));
        }
        refresh();
    }
    // Scrolls and waits until the engine has laid the rows out for the new position.
    void scrollTo(int value)
    {
        area->verticalScrollBar()->setValue(value);
        // Done once the first visible row contains value: its top is at or above value and within
        // one 69-pixel row of it. For example, value 6072 is met by the row at 6072 (88 × 69), and
        // value 100 by the row at 69. The limit of 30000 gives long lists time to lay out.
        qttest::waitFor([this, value] {
            const auto& rows = mgr->impl()->visibleRows();
            return !rows.empty() && rows.front()->y() <= value &&
                   rows.front()->y() + 69 > value;
        }, 30000);
    }
    // Null when the item has no row bound at the moment, which is how tests tell that an item is
    // out of view.
    CListViewItem* rowFor(unsigned long long id) const { return mgr->impl()->visibleRow(id); }

    QWidget window;
    CScrollAreaEx* area = nullptr;
    QWidget* content = nullptr;
    RecordingForm form;
    ListViewSink sink;
    CListViewMgr* mgr = nullptr;
};

} // namespace listtest
