// Joins the owner's download list to the list-view engine: row data for the rows, and the
// rows' commands turned into calls of the owner.
#pragma once

#include <string>
#include <utility>

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include "foundation/item.h"
#include "listview/list_view_interfaces.h"

class IListViewForm;

using FormatList = QVector<QPair<int, QString>>;
Q_DECLARE_METATYPE(FormatList)

// Commands a row sends to its item handler.
namespace RowCommand {
enum {
    Remove = 100,
    Download = 300,
    Pause = 301,
    Play = 400,
    ShowInFolder = 502,
    CheckChanged = 600,
    ChooseFormat = 700,
    FormatClicked = 701,
    ContextMenu = 800,
    AddPlaylist = 900,
};
}

// Strict weak order of stream keys by the preference list; keys outside it come after,
// in ascending order.
bool compareFormatIds(const QPair<int, QString>& a, const QPair<int, QString>& b);

class ListViewSink : public qel::IListViewItemDataProvider,
                     public qel::IListViewItemHandler,
                     public qel::IListViewItemMouseCallback {
public:
    ListViewSink(IListViewForm* owner, const std::string& language);

    int getItemCount() override;
    bool getItemData(int index, QVariant& out) override;
    bool getItemId(int index, unsigned long long& out) override;
    bool getItemDataById(unsigned long long id, QVariant& out) override;
    bool hasItem(unsigned long long id) override;
    void onItemAction(int command, unsigned long long id, QVariant& value) override;
    void onItemHoverEnter(unsigned long long) override {}
    void onItemHoverLeave(unsigned long long) override {}
    void onItemClicked(unsigned long long) override {}
    void onItemReleased(unsigned long long) override {}
    virtual void setLanguage(const std::string& language);
    const std::string& language() const { return m_language; }

    // The row data map of one item; reads the engine-written fields under the item's lock.
    static QVariant makeItemData(const SItem& item);
    // The top-level index whose item (or child) has the id, -1 when none.
    int findItem(unsigned long long id, SpSItem& out);

private:
    IListViewForm* m_owner;
    std::string m_language;
};
