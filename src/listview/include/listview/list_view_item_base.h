// The pooled row base: the id a row is bound to, where its commands go, and the mouse
// events it reports to the engine.
#pragma once

#include <QFrame>

#include "listview/list_view_interfaces.h"

namespace qel {

class CListViewItemBase : public QFrame {
    Q_OBJECT
public:
    explicit CListViewItemBase(QWidget* parent = nullptr);

    virtual void setSelectionState(bool selected, bool hovered);
    virtual void paintProgress(const ListViewItemState* state, int reason) = 0;
    virtual void setItemData(const QVariant& data, const ListViewItemState* state, int reason) = 0;

    unsigned long long m_itemId = 0;
    IListViewItemHandler* m_pItemHandler = nullptr;
    IListViewItemMouseCallback* m_pMouseCallback = nullptr;
    bool m_selected = false;
    bool m_hovered = false;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    // Sends a command for the bound item while a handler is set.
    void sendCommand(int command, QVariant& value);
    void sendCommand(int command, unsigned long long id, QVariant& value);
};

} // namespace qel
