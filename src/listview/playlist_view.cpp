/*
 * Shows a playlist's entries as a window of reusable row widgets with its own vertical scroll bar.
 * Only as many rows exist as fit the view and have entries; scrolling rebinds them to the entries
 * starting at m_first, which equals the bar's value. setItems builds the rows for a new entry
 * list. updateView first reconciles the row count with the view height and entry count, may resync
 * the bar, then copies each visible entry into its row. The wheel and keys move the bar, and its
 * valueChanged drives scrollBy, while row signals are mapped back to entries by row position.
 */
#include "listview/playlist_view.h"

#include <algorithm>
#include <cmath>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "listview/playlist_view_item.h"

namespace {

constexpr int kRowHeight = PlaylistViewItem::kRowHeight;
constexpr int kScrollBarWidth = 16;
// One wheel notch in angle-delta units, and each notch scrolls one row.
constexpr int kWheelNotch = 120;

// What a row shows of one entry, read in one go under the entry's lock: the playlist-entry
// detector may be writing the entry on its worker meanwhile.
struct RowValues {
    unsigned id = 0;
    bool checked = false;
    qint64 duration = 0;
    int percent = 0;
    unsigned state = 0;
    bool failed = false;
    quint64 size = 0;
    QString title;
    QString note;
};

RowValues readRowValues(const SItem& child)
{
    RowValues v;
    const auto guard = child.lock();
    v.id = child.id;
    v.checked = child.checked != 0;
    v.state = child.state;
    // A failed entry shows its URL and error text instead of its title, with duration -1 and no
    // size or progress.
    v.failed = child.errorCode != 0;
    if (v.failed) {
        v.duration = -1;
        v.title = QString::fromStdString(child.url);
        v.note = QString::fromStdString(child.errorText);
        return v;
    }
    v.duration = child.duration;
    // Progress is truncated to a whole percent, so 99.9 shows as 99.
    v.percent = static_cast<int>(std::trunc(child.progress.load()));
    v.title = child.title;
    std::shared_ptr<StreamDef> stream;
    // Size stays 0 unless a selected stream with a positive size exists.
    if (getSelectedStreamDef(child, stream) && stream->size > 0)
        v.size = static_cast<quint64>(stream->size);
    return v;
}

} // namespace

PlayListView::PlayListView(QWidget* parent) : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("itemPanel"));
    m_panel->setStyleSheet(QStringLiteral("background-color: #ffffff"));
    m_panel->setContentsMargins(0, 0, 0, 0);
    // The rows follow the view's size, never the other way round: a view shrunk by the
    // user must not be held at the height or width of the rows it showed before.
    m_panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_formLayout = new QFormLayout(m_panel);
    m_formLayout->setSpacing(0);
    m_formLayout->setContentsMargins(0, 0, 0, 0);
    // The view keeps its own scroll bar rather than a scroll area: the panel never grows beyond
    // the view, and the bar's value is the index of the first shown entry.
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setFixedWidth(kScrollBarWidth);
    m_layout->addWidget(m_panel);
    m_layout->addWidget(m_scrollBar);
    connectSignals();
}

void PlayListView::connectSignals()
{
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &PlayListView::onSliderMoved);
}

int PlayListView::itemCount() const
{
    return m_items ? static_cast<int>(m_items->size()) : 0;
}

int PlayListView::rowWidth() const
{
    // Rows leave room for the scroll bar only while the bar is visible.
    return width() - (m_scrollBar->isHidden() ? 0 : kScrollBarWidth);
}

void PlayListView::appendRow(bool withBottomLine)
{
    // Each new row gets the current tick enablement and has its two signals connected here;
    // removeRowsFrom disconnects them again.
    auto* row = new PlaylistViewItem(withBottomLine, m_panel);
    m_formLayout->addRow(row);
    row->resize(rowWidth(), row->height());
    row->setCheckBoxEnabled(m_checkBoxesEnabled);
    connect(row, &PlaylistViewItem::selectionStatusOfItemChanged, this,
            &PlayListView::onSelectionStatusOfItemChanged);
    connect(row, &PlaylistViewItem::mouseRightButtonClicked, this,
            &PlayListView::onMouseRightButtonClicked);
    m_rows.push_back(row);
}

void PlayListView::removeRowsFrom(int position)
{
    // Removes rows from the back until position rows remain, so a negative position removes all of
    // them. QFormLayout::removeRow deletes the widget, so the pointer leaves m_rows first.
    while (static_cast<int>(m_rows.size()) > std::max(position, 0)) {
        PlaylistViewItem* row = m_rows.back();
        m_rows.pop_back();
        row->disconnect(this);
        m_formLayout->removeRow(row);
    }
}

void PlayListView::setItems(std::vector<SpSItem>* items, bool checkBoxesEnabled)
{
    removeRowsFrom(0);
    m_items = items;
    m_checkBoxesEnabled = checkBoxesEnabled;
    const int n = itemCount();
    m_knownCount = n;
    m_first = 0;
    m_wheelRemainder = 0;
    // The view is snapped to whole rows. Example: if rows were 30 pixels high, a 100-pixel view
    // would get 3 rows and be resized to 90 pixels.
    m_desiredRows = m_visibleRows = std::max(0, height() / kRowHeight);
    resize(width(), m_visibleRows * kRowHeight);
    {
        // Blocked so that setting the range and value does not call onSliderMoved while m_first is
        // being reset.
        const QSignalBlocker blocker(m_scrollBar);
        if (n > m_visibleRows) {
            // The range maximum is the last possible first entry. Example: 50 entries in 10 rows
            // give a range of 0 to 40, with a page of 10.
            m_scrollBar->setRange(0, n - m_visibleRows);
            m_scrollBar->setSingleStep(1);
            m_scrollBar->setPageStep(m_visibleRows);
            m_scrollBar->setValue(0);
            m_scrollBar->show();
        } else {
            m_scrollBar->setRange(0, 0);
            m_scrollBar->hide();
        }
    }
    for (int i = 0; i < m_visibleRows && i < n; ++i)
        appendRow(i != m_visibleRows - 1);
}

// Works in two steps. First the row count v follows the desired count d set by the last resize.
// Then a change in the entry count returns to the top and removes or adds rows.
void PlayListView::syncRowWidgets()
{
    const int n = itemCount();
    const int d = m_desiredRows;
    int& v = m_visibleRows;
    if (v != d) {
        if (d < v) {
            // When d is at least n, at most n rows exist already, so none need removing.
            if (d < n) {
                removeRowsFrom(d);
                if (d >= 1 && d - 1 < static_cast<int>(m_rows.size()))
                    m_rows[d - 1]->setHighlighted(false);
            }
        } else {
            if (v < n) {
                if (v >= 1 && v - 1 < static_cast<int>(m_rows.size()))
                    m_rows[v - 1]->setHighlighted(true);
                for (int k = v; k < d && k < n; ++k)
                    appendRow(k != d - 1 && k != n - 1);
            }
            // A grown view on the last page keeps the last entry on the last row.
            if (m_first + d > n)
                m_first = d <= n ? n - d : 0;
        }
        v = d;
    }
    // A changed entry list scrolls back to the top. A shorter list drops rows past the new count,
    // and a longer one adds rows up to the view's row count.
    if (n != m_knownCount) {
        m_first = 0;
        if (n < m_knownCount) {
            if (n < v)
                removeRowsFrom(n);
        } else if (m_knownCount < v) {
            if (m_knownCount >= 1 && m_knownCount - 1 < static_cast<int>(m_rows.size()))
                m_rows[m_knownCount - 1]->setHighlighted(true);
            // Appending starts at the rows that already exist, so none are duplicated.
            for (int k = static_cast<int>(m_rows.size()); k < v && k < n; ++k)
                appendRow(k != v - 1 && k != n - 1);
        }
        m_knownCount = n;
    }
}

// Mode 0 only rebinds rows. Mode 1 also resyncs the scroll bar to m_first, and mode 2 first jumps
// back to the top, as after a new search.
void PlayListView::updateView(int mode)
{
    if (!m_items)
        return;
    syncRowWidgets();
    const int n = itemCount();
    if (mode != 0) {
        const QSignalBlocker blocker(m_scrollBar);
        if (mode == 2)
            m_first = 0;
        if (n > m_visibleRows) {
            m_scrollBar->setRange(0, n - m_visibleRows);
            m_scrollBar->setPageStep(std::max(1, m_visibleRows));
            m_scrollBar->setValue(m_first);
            m_scrollBar->show();
        } else {
            m_scrollBar->setRange(0, 0);
            m_scrollBar->hide();
        }
    }
    if (n == 0)
        return;
    // last is clamped to n and positions beyond m_rows are skipped, so a short list binds only the
    // rows it has.
    const int last = std::min(m_first + m_visibleRows, n);
    for (int i = m_first; i < last; ++i) {
        const size_t position = static_cast<size_t>(i - m_first);
        if (position >= m_rows.size())
            continue;
        bindRow(m_rows[position], (*m_items)[static_cast<size_t>(i)]);
    }
}

void PlayListView::bindRow(PlaylistViewItem* row, const SpSItem& child)
{
    // Values are read once under the entry's lock and then applied to the row without it.
    const RowValues v = readRowValues(*child);
    row->resize(rowWidth(), row->height());
    // An entry the detector has not reached yet has no id of its own; its box shows its
    // own tick but stays disabled until it is detected.
    row->setCheckBoxEnabled(v.id != 0 && m_checkBoxesEnabled);
    row->setChecked(v.checked);
    row->setIndex(v.id);
    row->setDuration(v.duration);
    row->setSize(v.size);
    row->setTitle(v.title, v.note);
    row->setStatus(v.percent, v.state);
    row->show();
}

// Refreshes only progress and state, on every visible row whose shown id equals id.
void PlayListView::updateItem(unsigned id)
{
    if (!m_items)
        return;
    const int n = itemCount();
    for (size_t p = 0; p < m_rows.size(); ++p) {
        const int i = m_first + static_cast<int>(p);
        if (i >= n || static_cast<int>(p) >= m_visibleRows)
            break;
        if (m_rows[p]->index() != id)
            continue;
        const SItem& child = *(*m_items)[static_cast<size_t>(i)];
        const int percent = child.errorCode != 0 ? 0 : static_cast<int>(std::trunc(child.progress.load()));
        m_rows[p]->setStatus(percent, child.state);
    }
}

// delta counts rows toward the top and is clamped so the last page ends at the last entry.
// Example: 30 entries, 10 rows, first 18, delta -5: wanted is 23, and 23 + 10 >= 30, so first
// becomes 20.
void PlayListView::scrollBy(int delta)
{
    const int n = itemCount();
    const int wanted = m_first - delta;
    if (delta < 0) {
        if (m_first + m_visibleRows >= n)
            return;
        m_first = wanted + m_visibleRows >= n ? n - m_visibleRows : wanted;
    } else {
        // A move above the top is dropped outright rather than clamped.
        if (wanted < 0)
            return;
        m_first = wanted;
    }
    updateView(0);
}

void PlayListView::scrollSliderBy(int steps)
{
    if (steps == 0)
        return;
    // Steps count toward the top, so the bar value drops by steps, clamped to its range. setValue
    // reaches onSliderMoved only when the value changes.
    const int value = std::clamp(m_scrollBar->value() - steps, m_scrollBar->minimum(),
                                 m_scrollBar->maximum());
    m_scrollBar->setValue(value);
}

void PlayListView::onSliderMoved(int nScroll)
{
    // Turns the bar's new absolute value into a relative delta. Example: value 12 with first 10
    // gives delta -2, two rows down.
    scrollBy(m_first - nScroll);
}

// Finds the entry at the signalling row's position plus m_first. Returns an empty item when the
// caller is not a listed row or the index is out of range.
SpSItem PlayListView::childOfSendingRow() const
{
    auto* row = qobject_cast<PlaylistViewItem*>(sender());
    if (!row || !m_items)
        return {};
    const auto it = std::find(m_rows.begin(), m_rows.end(), row);
    if (it == m_rows.end())
        return {};
    const size_t i = static_cast<size_t>(m_first) + static_cast<size_t>(it - m_rows.begin());
    return i < m_items->size() ? (*m_items)[i] : SpSItem();
}

void PlayListView::onSelectionStatusOfItemChanged(uint nId, bool bState)
{
    // The row that sent the signal names its entry by position: entries not yet detected
    // all share the id 0.
    SpSItem child = childOfSendingRow();
    // Fallback when the sender is not a listed row: the visible entries are searched by id,
    // skipping id 0.
    if (!child && m_items && nId != 0) {
        const int last = std::min(m_first + m_visibleRows, itemCount());
        for (int i = m_first; i < last && !child; ++i)
            if ((*m_items)[static_cast<size_t>(i)]->lockedId() == nId)
                child = (*m_items)[static_cast<size_t>(i)];
    }
    if (!child)
        return;
    child->checked = bState ? 1 : 0;
    emit selectionStatusOfItemChanged();
}

void PlayListView::onMouseRightButtonClicked(uint nId)
{
    SpSItem child = childOfSendingRow();
    // The id search runs only when there is no sender at all. A sender that is not a listed row
    // yields an empty item.
    if (!child && !sender() && m_items && nId != 0) {
        const int last = std::min(m_first + m_visibleRows, itemCount());
        for (int i = m_first; i < last; ++i)
            if ((*m_items)[static_cast<size_t>(i)]->lockedId() == nId)
                child = (*m_items)[static_cast<size_t>(i)];
    }
    emitRightClick(child);
}

void PlayListView::emitRightClick(SpSItem item)
{
    emit mouseRightButtonClicked(item);
}

void PlayListView::mousePressEvent(QMouseEvent* event)
{
    // A press beside the rows concerns no entry.
    if (event->button() == Qt::RightButton)
        emitRightClick(SpSItem());
}

void PlayListView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A wheel event with no vertical movement is ignored, so it reaches the parent.
    if (delta == 0) {
        event->ignore();
        return;
    }
    // Fine-step wheels and touchpads send small deltas: they add up to whole rows, and a
    // turn the other way starts afresh.
    if ((m_wheelRemainder > 0 && delta < 0) || (m_wheelRemainder < 0 && delta > 0))
        m_wheelRemainder = 0;
    // Example: deltas of 40, 40 and 40 give 0, 0, then 1 step with remainder 0. A delta of -200
    // gives -1 step with remainder -80.
    const int total = m_wheelRemainder + delta;
    const int steps = total / kWheelNotch;
    m_wheelRemainder = total - steps * kWheelNotch;
    scrollSliderBy(steps);
    event->accept();
}

void PlayListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        // Home passes the whole range as steps, which clamps the bar to 0, the top; End does the
        // opposite.
        scrollSliderBy(m_scrollBar->maximum());
        break;
    case Qt::Key_End:
        scrollSliderBy(-m_scrollBar->maximum());
        break;
    case Qt::Key_Up:
        scrollSliderBy(m_scrollBar->singleStep());
        break;
    case Qt::Key_Down:
        scrollSliderBy(-m_scrollBar->singleStep());
        break;
    case Qt::Key_PageUp:
        scrollSliderBy(m_scrollBar->pageStep());
        break;
    case Qt::Key_PageDown:
        scrollSliderBy(-m_scrollBar->pageStep());
        break;
    default:
        // Other keys are ignored so they reach the parent.
        event->ignore();
        return;
    }
    event->accept();
}

void PlayListView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the new row count is recorded here. updateView(1) applies it through syncRowWidgets and
    // resyncs the scroll bar.
    m_desiredRows = std::max(0, height() / kRowHeight);
    updateView(1);
}
