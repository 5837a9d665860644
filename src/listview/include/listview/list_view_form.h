// What the download list needs of the window that owns it: the item list, the list-view
// engine, and the operations the row data sink calls for the rows' commands.
#pragma once

#include <map>
#include <vector>

#include <QString>
#include <QUrl>
#include <QVariant>

#include "foundation/item.h"
#include "listview/default_format.h"
#include "listview/list_view_interfaces.h"

class CItemList;
class CListViewMgr;

// The key/value table embedded in the list form; ordered by key.
class CListViewDataProvider : public qel::IListViewDataProvider {
public:
    int count() override;
    bool getData(int index, QVariant& out) override;
    bool getKey(int index, QString& out) override;
    QVariant value(const QString& key) override;
    bool contains(const QString& key) override;
    void insert(const QString& key, const QVariant& value) { m_map[key] = value; }

private:
    std::map<QString, QVariant> m_map;
};

// The one seam through which the list opens pages and files or reveals a file; tests
// replace it so that nothing starts a browser or a file manager.
class CDesktopOpener {
public:
    virtual ~CDesktopOpener() = default;
    virtual void openUrl(const QUrl& url);
    // Shows the file selected in the file manager (org.freedesktop.FileManager1), else
    // opens its folder.
    virtual void revealFile(const QString& path);
    static CDesktopOpener* instance();
};

class IListViewForm {
public:
    IListViewForm() = default;
    virtual ~IListViewForm() = default;

    virtual void onListEmptyChanged() {}
    virtual void removeItem(SpSItem item) { (void)item; }
    virtual void onItemDownloadClicked(SpSItem item, int source) { (void)item, (void)source; }
    virtual void StartProcessing(SpSItem item) { (void)item; }
    virtual void onAddPlaylistOrChannel(SpSItem item) { (void)item; }
    virtual void stopItem(SpSItem item) { (void)item; }
    virtual void openFolderUrl() {}
    virtual void showPlaylistForm(SpSItem item) { (void)item; }
    virtual void showItemContextMenu(SpSItem item) { (void)item; }
    virtual void onItemCheckedChanged() {}
    // Re-chooses the stream of every detected item for the default format, then re-lays out.
    virtual void onDefaultFormatChanged(int command, unsigned long long id, QVariant& value);
    // Chooses the item's stream (each child's, for a playlist) for formatKey and re-lays out.
    virtual void onItemAction(SpSItem item, int formatKey);
    virtual void openItemUrl(SpSItem item);
    virtual void openItemFile(SpSItem item);
    virtual void showItemInFolder(SpSItem item);

    // Chooses the selected stream for formatKey; reads the streams under the item's lock.
    void applyDefaultFormatToItem(const SpSItem& item, int formatKey, bool relayout);
    // The folder a playlist's output goes to: its own, else the default download folder.
    virtual QString defaultDownloadFolder() const;

    CItemList* m_pItems = nullptr;             // the owner's download list
    CListViewMgr* m_pListView = nullptr;       // the list's engine; deleted by the owner
    CListViewDataProvider m_dataProvider;
    CDefaultFormat m_defaultFormat;            // what the rows' default-format menu shows and sets
    CDesktopOpener* m_pOpener = CDesktopOpener::instance();
};
