// The pooled list-view engine: any number of items shown through a small pool of row
// widgets that are re-bound to whichever items are visible. Rows are children of one
// content widget as tall as the whole list; each bound row sits at its item's position.
//
// Per-item state (selection, hover, progress values) lives in a sparse map: an id without
// a record is shown as a fresh record, so listing an item costs the engine nothing and
// bringing the map in line with the provider can wait until a selection is read.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <vector>

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "listview/list_view_interfaces.h"

namespace qel {

// first is the index of the first row touching the viewport, y its top edge in content pixels, and
// count how many rows from there updateItems binds and places.
struct VisibleRange {
    int first = 0;
    int y = 0;
    int count = 0;
};

// The rows that intersect the viewport [scroll, scroll + viewportHeight), in whole pixels.
VisibleRange computeVisibleRange(int itemCount, int itemHeight, int spacing, int viewportHeight,
                                 int scroll, int contentHeight);

// Toggle flips the record's selected flag; clearOthers in selectItem only takes effect with
// Select.
enum class SelectMode { Select, Deselect, Toggle };

// Binds a pool of TItem row widgets, initially N of them, to the provider's visible items, and
// keeps the per-item records. It serves as the rows' mouse callback, updating selection and hover
// before forwarding each event to the outside callback.
template <unsigned N, typename TItem>
class CListViewBaseImpl : public IViewportSizeCallback, public IListViewItemMouseCallback {
public:
    CListViewBaseImpl(QWidget* content, IListViewItemDataProvider* provider,
                      IListViewItemHandler* handler, IListViewItemMouseCallback* outside,
                      IListViewItemSizeProvider* sizeProvider, IListViewItemPainter<TItem>* painter)
        : m_content(content), m_pItemDataProvider(provider), m_pItemHandler(handler),
          m_pOutsideCallback(outside), m_pItemSizeProvider(sizeProvider), m_pItemPainter(painter)
    {
        // These rows exist before any setup function is set; setRowSetup later runs it on them.
        growPool(N);
        if (m_content) {
            m_content->setAttribute(Qt::WA_MouseTracking, true);
            // Fixed size policy because the content size is set explicitly through setFixedSize
            // from the item count and the viewport width.
            m_content->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            setAutoFillBackground(false);
        }
    }

    // Rows are children of the content widget; if it already deleted them, their QPointers are
    // null and the delete does nothing.
    ~CListViewBaseImpl() override
    {
        for (auto& row : m_pool)
            delete row.data();
    }

    CListViewBaseImpl(const CListViewBaseImpl&) = delete;
    CListViewBaseImpl& operator=(const CListViewBaseImpl&) = delete;

    void onViewportGeometryChanged(int hValue, int hMax, int vValue, int vMax, int width,
                                   int height) override
    {
        if (!m_pItemSizeProvider)
            return;
        m_viewportWidth = width;
        m_viewportHeight = height;
        // The content is never narrower than an item's minimum width: with a minimum of 400 and a
        // viewport 300 wide, it is 400 wide and scrolls horizontally.
        m_contentWidth = std::max(m_pItemSizeProvider->getItemMinWidth(), width);
        m_hValue = hValue;
        m_hMax = hMax;
        m_vValue = vValue;
        m_vMax = vMax;
        // contentHeight reads m_viewportHeight, so this must follow the assignment above.
        m_contentHeight = contentHeight();
        if (m_content)
            m_content->setFixedSize(m_contentWidth, m_contentHeight);
        updateItems(1);
    }

    void onViewportScrolled(int hValue, int hMax, int vValue, int vMax) override
    {
        m_hValue = hValue;
        m_hMax = hMax;
        m_vValue = vValue;
        m_vMax = vMax;
        updateItems(1);
    }

    // Only resizes the content, for example after items are added or removed; rows are rebound by
    // a later updateItems.
    void updateViewportSize()
    {
        if (!m_content)
            return;
        m_contentHeight = contentHeight();
        if (m_content->size() != QSize(m_contentWidth, m_contentHeight))
            m_content->setFixedSize(m_contentWidth, m_contentHeight);
    }

    // reason 1: geometry or scroll changed (rows bound to the same item only repaint);
    // reason 2: the data changed (every visible row is refilled).
    void updateItems(int reason)
    {
        if (!m_pItemDataProvider || !m_pItemSizeProvider || !m_pItemPainter)
            return;
        // Until a geometry callback gives a non-empty viewport, nothing is bound.
        if (m_viewportWidth < 1 || m_viewportHeight < 1)
            return;
        const int h = m_pItemSizeProvider->getItemHeight();
        const VisibleRange range =
            computeVisibleRange(m_pItemDataProvider->getItemCount(), h, spacing, m_viewportHeight,
                                m_vValue, m_contentHeight);
        // A viewport taller than the pool grows the pool to what it shows, once.
        if (range.count > 0 && m_pool.size() < static_cast<size_t>(range.count))
            growPool(static_cast<size_t>(range.count));

        // Rows before cur in m_visible are those bound in this pass, in display order. For each
        // index, a row already showing that id is swapped into place, so scrolling by one row
        // moves rows rather than refilling them; otherwise a free row is taken, else the row at
        // cur is reused, else the pool grows.
        auto cur = m_visible.begin();
        int y = range.y;
        for (int i = range.first; i < range.first + range.count; ++i) {
            unsigned long long id = 0;
            // A failed id read ends the pass; the rows from cur on are hidden and freed below.
            if (!m_pItemDataProvider->getItemId(i, id))
                break;
            TItem* row = nullptr;
            bool refill = reason == 2;
            auto found = std::find_if(cur, m_visible.end(),
                                      [id](TItem* r) { return r->m_itemId == id; });
            if (found != m_visible.end()) {
                if (found != cur)
                    std::iter_swap(cur, found);
                row = *cur;
            } else if (!m_free.empty()) {
                // A row from the free list shows what its item is now, whatever id it kept.
                row = m_free.front();
                m_free.pop_front();
                cur = m_visible.insert(cur, row);
                refill = true;
            } else if (cur != m_visible.end()) {
                row = *cur;
                refill = true;
            } else {
                growPool(m_pool.size() + 1);
                row = m_free.front();
                m_free.pop_front();
                cur = m_visible.insert(cur, row);
                refill = true;
            }
            // Each row spans the content width; y then moves down by the item height plus spacing,
            // giving tops of 0, 42 and 84 for height 40 and spacing 2.
            const QRect geometry(0, y, m_contentWidth, h);
            if (row->geometry() != geometry)
                row->setGeometry(geometry);
            y += h + spacing;
            // A row still bound to the same id, with no refill asked for, is only repainted;
            // otherwise its data is read again and it gets the selection and hover of its record,
            // or of a fresh one.
            if (!refill && row->m_itemId == id) {
                row->update();
            } else {
                QVariant data;
                // A failed data read ends the pass before cur advances, so this row is hidden and
                // freed below with its old id kept.
                if (!m_pItemDataProvider->getItemData(i, data))
                    break;
                const ListViewItemState state = stateOf(id);
                if (state.selected != row->m_selected || state.hovered != row->m_hovered)
                    row->setSelectionState(state.selected, state.hovered);
                m_pItemPainter->paintItemData(row, data, &state, 1);
                row->m_itemId = id;
            }
            if (row->isHidden())
                row->show();
            ++cur;
        }
        // Leftover rows go back, hidden, to the free list; shrinking from 10 visible rows to 6
        // frees 4.
        while (cur != m_visible.end()) {
            (*cur)->hide();
            m_free.push_back(*cur);
            cur = m_visible.erase(cur);
        }
    }

    // Drops the records of items that are gone. Reconciled lazily: a missing record equals a
    // fresh one, so only records that exist can be stale.
    void syncRows()
    {
        if (!m_pItemDataProvider)
            return;
        // Only a flag: reconcile does the work when a selection is next read or changed, and with
        // no records nothing can be stale.
        m_syncPending = !m_states.empty();
    }

    void setItemValues(unsigned long long id, float value1, float value2, float value3)
    {
        if (!m_pItemPainter)
            return;
        // A late report for an item the list no longer holds leaves no record behind.
        auto it = m_states.find(id);
        if (it == m_states.end()) {
            // Records are only created for ids the provider still holds, and the row is repainted
            // with reason 2 only while it is visible.
            if (!m_pItemDataProvider || !m_pItemDataProvider->hasItem(id))
                return;
            it = m_states.emplace(id, ListViewItemState()).first;
        }
        ListViewItemState& record = it->second;
        record.values[0] = value1;
        record.values[1] = value2;
        record.values[2] = value3;
        if (TItem* row = visibleRow(id))
            m_pItemPainter->paintItemProgress(row, &record, 2);
    }

    // Opaque: the content widget fills its own ground (its palette or style sheet).
    // Transparent: what lies behind it shows through. The content widget never paints its
    // pixels itself, so it must never claim to (an "opaque paint" promise leaves the ground
    // unpainted: black, or whatever was there before).
    void setAutoFillBackground(bool on)
    {
        if (!m_content)
            return;
        m_content->setAutoFillBackground(on);
        m_content->setAttribute(Qt::WA_TranslucentBackground, !on);
        m_content->setAttribute(Qt::WA_OpaquePaintEvent, false);
        m_content->setAttribute(Qt::WA_NoSystemBackground, !on);
    }

    // Ids come out in ascending order, that of the map, after the records of removed items are
    // dropped.
    std::vector<unsigned long long> getSelectedIds()
    {
        reconcile();
        std::vector<unsigned long long> ids;
        for (const auto& [id, state] : m_states)
            if (state.selected)
                ids.push_back(id);
        return ids;
    }

    // Mouse events of the rows.
    void onItemHoverEnter(unsigned long long id) override
    {
        setHovered(id, true);
        if (m_pOutsideCallback)
            m_pOutsideCallback->onItemHoverEnter(id);
    }
    void onItemHoverLeave(unsigned long long id) override
    {
        setHovered(id, false);
        if (m_pOutsideCallback)
            m_pOutsideCallback->onItemHoverLeave(id);
    }
    void onItemClicked(unsigned long long id) override
    {
        // Shift alone selects a range; Ctrl, with or without Shift, toggles this item and keeps
        // the others; a plain click selects only this item.
        const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
        const bool ctrl = mods & Qt::ControlModifier;
        const bool shift = mods & Qt::ShiftModifier;
        if (shift && !ctrl)
            selectRange(id);
        else
            selectItem(id, ctrl ? SelectMode::Toggle : SelectMode::Select, !ctrl);
        if (m_pOutsideCallback)
            m_pOutsideCallback->onItemClicked(id);
    }
    void onItemReleased(unsigned long long id) override
    {
        if (m_pOutsideCallback)
            m_pOutsideCallback->onItemReleased(id);
    }

    void selectItem(unsigned long long id, SelectMode mode, bool clearOthers)
    {
        reconcile();
        if (mode == SelectMode::Select && clearOthers) {
            for (auto& entry : m_states)
                entry.second.selected = false;
        }
        // operator[] creates a fresh record when the id has none; prune drops it again if it ends
        // up default, as after deselecting an item without a record.
        ListViewItemState& record = m_states[id];
        if (mode == SelectMode::Select)
            record.selected = true;
        else if (mode == SelectMode::Deselect)
            record.selected = false;
        else
            record.selected = !record.selected;
        prune();
        refreshSelection();
    }

    // Shift-click: a range in ascending id order, anchored at the smallest selected id.
    void selectRange(unsigned long long clicked)
    {
        reconcile();
        unsigned long long first = 0, last = 0;
        bool any = false;
        for (const auto& [id, state] : m_states) {
            if (!state.selected)
                continue;
            if (!any)
                first = id;
            last = id;
            any = true;
        }
        // With ids 3 and 7 selected, clicking 5 gives 3 to 5, clicking 1 gives 1 to 7, and with
        // nothing selected only the clicked id is picked. Bounds are id values, not list
        // positions.
        unsigned long long lo = clicked, hi = clicked;
        if (any && clicked < first) {
            lo = clicked;
            hi = last;
        } else if (any && clicked > first) {
            lo = first;
            hi = clicked;
        }
        for (auto& entry : m_states)
            entry.second.selected = false;
        // Only ids the provider lists are selected inside the bounds; the clicked id is selected
        // below even if it is not listed.
        for (unsigned long long id : allIds()) {
            if (id >= lo && id <= hi)
                m_states[id].selected = true;
        }
        m_states[clicked].selected = true;
        prune();
        refreshSelection();
    }

    void refreshSelection()
    {
        // Only visible rows are touched, and only when their shown state differs from the record.
        for (TItem* row : m_visible) {
            const ListViewItemState state = stateOf(row->m_itemId);
            if (state.selected != row->m_selected || state.hovered != row->m_hovered)
                row->setSelectionState(state.selected, state.hovered);
        }
    }

    void setHovered(unsigned long long id, bool on)
    {
        // Entering clears every other hover, so at most one record is hovered after an enter;
        // leaving clears only that id.
        if (on) {
            for (auto& entry : m_states)
                entry.second.hovered = false;
        }
        m_states[id].hovered = on;
        prune();
        refreshSelection();
    }

    int contentHeight() const
    {
        if (!m_pItemDataProvider || !m_pItemSizeProvider)
            return 0;
        // Computed in long long so a large count cannot overflow int, then kept between the
        // viewport height and QWIDGETSIZE_MAX: height 40, spacing 2 and 1000 items give 42000,
        // while 3 items in a 500-pixel viewport give 500.
        const long long total =
            static_cast<long long>(m_pItemSizeProvider->getItemHeight() + spacing) *
            m_pItemDataProvider->getItemCount();
        return static_cast<int>(std::min<long long>(std::max<long long>(m_viewportHeight, total),
                                                     QWIDGETSIZE_MAX));
    }

    ListViewItemState stateOf(unsigned long long id) const
    {
        auto it = m_states.find(id);
        // A copy; an id without a record reads as a fresh record.
        return it == m_states.end() ? ListViewItemState() : it->second;
    }

    TItem* visibleRow(unsigned long long id) const
    {
        for (TItem* row : m_visible)
            if (row->m_itemId == id)
                return row;
        return nullptr;
    }

    // Runs setup on every row of the pool, now and on each row the pool grows by later:
    // what a row needs from its owner beyond the handler and callback the engine gives it.
    void setRowSetup(std::function<void(TItem*)> setup)
    {
        m_rowSetup = std::move(setup);
        if (!m_rowSetup)
            return;
        for (auto& row : m_pool)
            if (row)
                m_rowSetup(row.data());
    }

    const std::list<TItem*>& visibleRows() const { return m_visible; }
    size_t poolSize() const { return m_pool.size(); }
    size_t recordCount() const { return m_states.size(); }
    int contentWidth() const { return m_contentWidth; }

    // Pixels between rows; a change shows only after updateViewportSize and updateItems.
    int spacing = 0;

private:
    // New rows are children of the content widget, report mouse events to this engine, and start
    // hidden on the free list; the pool never shrinks.
    void growPool(size_t size)
    {
        while (m_pool.size() < size) {
            TItem* row = new TItem(m_content);
            row->m_pItemHandler = m_pItemHandler;
            row->m_pMouseCallback = this;
            if (m_rowSetup)
                m_rowSetup(row);
            row->hide();
            m_pool.push_back(row);
            m_free.push_back(row);
        }
    }

    // Sorted so reconcile can binary-search it and selectRange can walk it in ascending order; ids
    // that fail to read are left out.
    std::vector<unsigned long long> allIds() const
    {
        std::vector<unsigned long long> ids;
        const int n = m_pItemDataProvider ? m_pItemDataProvider->getItemCount() : 0;
        ids.reserve(static_cast<size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i) {
            unsigned long long id = 0;
            if (m_pItemDataProvider->getItemId(i, id))
                ids.push_back(id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    void reconcile()
    {
        // The flag is cleared first, then every record whose id the provider no longer lists is
        // erased.
        if (!m_syncPending)
            return;
        m_syncPending = false;
        const std::vector<unsigned long long> ids = allIds();
        for (auto it = m_states.begin(); it != m_states.end();) {
            if (std::binary_search(ids.begin(), ids.end(), it->first))
                ++it;
            else
                it = m_states.erase(it);
        }
    }

    void prune()
    {
        // Keeps the map sparse: records that isDefault reports equal to a fresh one are erased.
        for (auto it = m_states.begin(); it != m_states.end();) {
            if (it->second.isDefault())
                it = m_states.erase(it);
            else
                ++it;
        }
    }

    QWidget* m_content;
    IListViewItemDataProvider* m_pItemDataProvider;
    IListViewItemHandler* m_pItemHandler;
    IListViewItemMouseCallback* m_pOutsideCallback;
    IListViewItemSizeProvider* m_pItemSizeProvider;
    IListViewItemPainter<TItem>* m_pItemPainter;
    int m_viewportWidth = 0;
    int m_viewportHeight = 0;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    int m_hValue = 0;
    int m_vValue = 0;
    int m_hMax = 0;
    int m_vMax = 0;
    // growPool adds each row to m_free, and updateItems only moves rows between m_free and
    // m_visible, so those two lists together hold the pool's rows.
    std::vector<QPointer<TItem>> m_pool;
    std::function<void(TItem*)> m_rowSetup;
    std::map<unsigned long long, ListViewItemState> m_states;
    std::list<TItem*> m_visible;
    std::list<TItem*> m_free;
    // Set by syncRows, cleared by reconcile.
    bool m_syncPending = false;
};

// Serves as its own size provider and painter, handing this to the working object, and forwards
// row painting to the row's setItemData and paintProgress.
template <unsigned N, typename TItem>
class CListViewBase : public IViewportSizeCallback,
                      public IListViewItemSizeProvider,
                      public IListViewItemPainter<TItem> {
public:
    using Impl = CListViewBaseImpl<N, TItem>;

    CListViewBase(QWidget* content, IListViewItemDataProvider* provider,
                  IListViewItemHandler* handler, IListViewItemMouseCallback* mouseCallback)
        : m_pImpl(new Impl(content, provider, handler, mouseCallback, this, this))
    {
    }
    // Deleting the working object deletes the pool rows that still exist.
    ~CListViewBase() override { delete m_pImpl; }
    CListViewBase(const CListViewBase&) = delete;
    CListViewBase& operator=(const CListViewBase&) = delete;

    void onViewportGeometryChanged(int hValue, int hMax, int vValue, int vMax, int width,
                                   int height) override
    {
        m_pImpl->onViewportGeometryChanged(hValue, hMax, vValue, vMax, width, height);
    }
    void onViewportScrolled(int hValue, int hMax, int vValue, int vMax) override
    {
        m_pImpl->onViewportScrolled(hValue, hMax, vValue, vMax);
    }
    void paintItemData(TItem* row, const QVariant& data, const ListViewItemState* state,
                       int reason) override
    {
        if (row)
            row->setItemData(data, state, reason);
    }
    void paintItemProgress(TItem* row, const ListViewItemState* state, int reason) override
    {
        if (row)
            row->paintProgress(state, reason);
    }

    // The working object's operations, for the owner's convenience.
    Impl* impl() const { return m_pImpl; }
    void updateViewportSize() { m_pImpl->updateViewportSize(); }
    void updateItems(int reason) { m_pImpl->updateItems(reason); }
    void syncRows() { m_pImpl->syncRows(); }
    void setItemValues(unsigned long long id, float v1, float v2, float v3)
    {
        m_pImpl->setItemValues(id, v1, v2, v3);
    }
    void setAutoFillBackground(bool on) { m_pImpl->setAutoFillBackground(on); }
    // Does not resize or rebind; call updateViewportSize and updateItems afterwards.
    void setSpacing(int spacing) { m_pImpl->spacing = spacing; }

protected:
    Impl* m_pImpl;
};

} // namespace qel
