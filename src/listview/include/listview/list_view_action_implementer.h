// The operations the context menu of the download list and of the playlist window call.
#pragma once

#include <string>

#include "foundation/item.h"

// List-level and item-level actions; implemented by the main window.
class IListViewActionImplementer {
public:
    virtual void doCopyTitle(SpSItem& item) = 0;
    virtual void doCopyUrl(SpSItem& item) = 0;
    virtual int doDownload(const std::string& url) = 0;
    virtual void doJumpToCurrentItem() = 0;
    virtual void doOpenUrl(const std::string& url) = 0;
    virtual void openOutputFolder() = 0;
    virtual void pasteUrl() = 0;
    virtual void redownloadFailedVideo() = 0;
    virtual void removeAll() = 0;
    virtual void doRemoveItem(SpSItem& item) = 0;
    virtual void doSaveCurrentList() = 0;
    virtual void sortItems(int type) = 0;

protected:
    ~IListViewActionImplementer() = default;
};

// Tick actions of the playlist window.
class IContextActionCustomImplementer {
public:
    virtual void checkAllItems() = 0;
    virtual void checkAllItemsExceptState7() = 0;
    virtual void uncheckAllItems() = 0;
    virtual void invertItemChecks() = 0;
    virtual void checkFilteredItems() = 0;
    virtual bool isOptionChecked(const int& option) = 0;
    virtual void setOptionChecked(const int& option, const int& value) = 0;
    virtual void checkHighlightedItems() = 0;
    virtual void uncheckHighlightedItems() = 0;
    // Whether the tick actions may change the ticks now (not while the playlist runs).
    virtual bool areTicksEditable() = 0;

protected:
    ~IContextActionCustomImplementer() = default;
};
