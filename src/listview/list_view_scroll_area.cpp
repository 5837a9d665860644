/*
 * Reports a scroll area's viewport to a callback. A resize of the area or of the viewport is
 * reported at once, with the scroll positions and the viewport size. Scrolling is only recorded,
 * then reported when a short single-shot timer fires. Each scroll step restarts that timer, so a
 * burst of steps yields one report carrying the latest values. With no callback set, nothing is
 * reported.
 */
#include "listview/list_view_scroll_area.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include "frame/event_filters.h"
#include "listview/scroll_area_ex.h"

namespace qel {

CListViewScrollArea::CListViewScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    // The timer has no parent and the destructor deletes it. Its interval, 1 ms here, is the
    // scroll report delay that setScrollInterval changes.
    m_timer = new QTimer();
    m_timer->setInterval(1);
    m_timer->setSingleShot(true);
    connectSignals();
}

void CListViewScrollArea::connectSignals()
{
    connect(m_timer, &QTimer::timeout, this, &CListViewScrollArea::updateWindow);
}

CListViewScrollArea::~CListViewScrollArea()
{
    m_timer->stop();
    delete m_timer;
    disconnectChildren(this);
}

void CListViewScrollArea::scrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void CListViewScrollArea::setScrollInterval(int ms)
{
    m_timer->setInterval(ms);
}

int CListViewScrollArea::scrollInterval() const
{
    return m_timer->interval();
}

void CListViewScrollArea::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    reportGeometry();
}

// Rows are as wide as the viewport, so a scroll bar that appears or goes away (which
// resizes the viewport, not the area) is a geometry change too.
bool CListViewScrollArea::viewportEvent(QEvent* e)
{
    const bool handled = QScrollArea::viewportEvent(e);
    if (e->type() == QEvent::Resize)
        reportGeometry();
    return handled;
}

void CListViewScrollArea::reportGeometry()
{
    if (!m_pViewportCallback)
        return;
    const QSize size = viewport()->size();
    m_pViewportCallback->onViewportGeometryChanged(
        horizontalScrollBar()->value(), horizontalScrollBar()->maximum(),
        verticalScrollBar()->value(), verticalScrollBar()->maximum(), size.width(), size.height());
}

void CListViewScrollArea::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    m_hValue = horizontalScrollBar()->value();
    m_vValue = verticalScrollBar()->value();
    m_hMax = horizontalScrollBar()->maximum();
    m_vMax = verticalScrollBar()->maximum();
    // Stop followed by start restarts the countdown, so only the last of a run of rapid scroll
    // steps reaches updateWindow.
    m_timer->stop();
    m_timer->start();
}

// Sends the values recorded by the last scrollContentsBy, not the scroll bars' current values.
void CListViewScrollArea::updateWindow()
{
    if (m_pViewportCallback)
        m_pViewportCallback->onViewportScrolled(m_hValue, m_hMax, m_vValue, m_vMax);
}

} // namespace qel

CScrollAreaEx::CScrollAreaEx(QWidget* parent) : qel::CListViewScrollArea(parent) {}
