/*
 * A frame for list rows that stores the selection and hover flags, passes mouse press, release,
 * enter and leave to a mouse callback with the row's item id, and passes commands to an item
 * handler; with no callback or handler set, these calls do nothing.
 */
#include "listview/list_view_item_base.h"

namespace qel {

CListViewItemBase::CListViewItemBase(QWidget* parent) : QFrame(parent) {}

void CListViewItemBase::setSelectionState(bool selected, bool hovered)
{
    m_selected = selected;
    m_hovered = hovered;
}

void CListViewItemBase::mousePressEvent(QMouseEvent*)
{
    if (m_pMouseCallback)
        m_pMouseCallback->onItemClicked(m_itemId);
}

void CListViewItemBase::mouseReleaseEvent(QMouseEvent*)
{
    if (m_pMouseCallback)
        m_pMouseCallback->onItemReleased(m_itemId);
}

void CListViewItemBase::enterEvent(QEvent*)
{
    if (m_pMouseCallback)
        m_pMouseCallback->onItemHoverEnter(m_itemId);
}

void CListViewItemBase::leaveEvent(QEvent*)
{
    if (m_pMouseCallback)
        m_pMouseCallback->onItemHoverLeave(m_itemId);
}

// Sends for this row's own item id.
void CListViewItemBase::sendCommand(int command, QVariant& value)
{
    sendCommand(command, m_itemId, value);
}

void CListViewItemBase::sendCommand(int command, unsigned long long id, QVariant& value)
{
    if (m_pItemHandler)
        m_pItemHandler->onItemAction(command, id, value);
}

} // namespace qel
