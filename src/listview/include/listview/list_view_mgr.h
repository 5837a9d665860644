// The download list's engine: a pool of 30 rows of 69 pixels.
#pragma once

#include <vector>

#include "listview/list_view_base.h"
#include "listview/list_view_item.h"

class CDefaultFormat;

class CListViewMgr : public qel::CListViewBase<30u, CListViewItem> {
public:
    // defaultFormat: what every row's default-format menu shows and sets (not owned).
    CListViewMgr(QWidget* contentWidget, qel::IListViewItemDataProvider* provider,
                 qel::IListViewItemHandler* handler, qel::IListViewItemMouseCallback* mouseCallback,
                 CDefaultFormat* defaultFormat);

    int getItemHeight() override { return m_rowHeight; }
    int getItemMinWidth() override { return m_minRowWidth; }
    virtual std::vector<unsigned long long> getSelectedIds();

private:
    int m_rowHeight = 69;
    int m_minRowWidth = 100;
};
