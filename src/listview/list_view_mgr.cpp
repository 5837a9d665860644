/*
 * Specialises the generic list view for CListViewItem rows, registers a row-setup callback that
 * hands rows the shared default format, and passes selection queries through to the
 * implementation.
 */
#include "listview/list_view_mgr.h"

CListViewMgr::CListViewMgr(QWidget* contentWidget, qel::IListViewItemDataProvider* provider,
                           qel::IListViewItemHandler* handler,
                           qel::IListViewItemMouseCallback* mouseCallback,
                           CDefaultFormat* defaultFormat)
    : qel::CListViewBase<30u, CListViewItem>(contentWidget, provider, handler, mouseCallback)
{
    m_pImpl->setRowSetup(
        [defaultFormat](CListViewItem* row) { row->setDefaultFormat(defaultFormat); });
}

std::vector<unsigned long long> CListViewMgr::getSelectedIds()
{
    return m_pImpl->getSelectedIds();
}
