// The frameless frame's mouse handling: dragging by the title bar and resizing by the
// borders and corners.
#include "frame/frame_decorator.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

// Gives the phase of a mouse press, release or move and writes its global position. Any other
// event, or null, gives Other and leaves globalPos untouched.
CFrameDecorator::Phase CFrameDecorator::phaseOf(QEvent* event, QPoint* globalPos)
{
    if (!event)
        return Phase::Other;
    Phase phase;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        phase = Phase::Press;
        break;
    case QEvent::MouseButtonRelease:
        phase = Phase::Release;
        break;
    case QEvent::MouseMove:
        phase = Phase::Move;
        break;
    default:
        return Phase::Other;
    }
    *globalPos = static_cast<QMouseEvent*>(event)->globalPos();
    return phase;
}

// Returns true only when the compositor took the gesture. On other platforms, or before the frame
// has a native window, the handlers move and resize the frame themselves. Empty edges means a
// move.
bool CFrameDecorator::startSystemGesture(Qt::Edges edges)
{
    // Under Wayland a client cannot place its own window; the compositor moves or resizes
    // it for us instead, starting from the press that is being handled.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    QWindow* window = windowHandle();
    if (!window)
        return false;
    return edges ? window->startSystemResize(edges) : window->startSystemMove();
}

// Example: a press at (500,300) with the frame at (400,250), then a move to (520,310), puts the
// frame at (420,260).
void CFrameDecorator::on_wgtTitleFilterEvent(QEvent* event)
{
    QPoint global;
    switch (phaseOf(event, &global)) {
    case Phase::Press:
        if (startSystemGesture({}))
            return;
        // m_dragging is shared with the border handlers; a release on the title bar ends it.
        m_dragging = true;
        m_pressPos = global;
        m_posAtPress = pos();
        break;
    case Phase::Move:
        if (m_dragging)
            move(m_posAtPress + (global - m_pressPos));
        break;
    case Phase::Release:
        m_dragging = false;
        break;
    case Phase::Other:
        break;
    }
}

// Example for the right edge: width 400, press at x 500, move to x 530. Then d is 30, the width
// becomes 430 and the press point becomes 530. On the left edge, a move from 100 to 90 widens the
// frame by 10 and moves it 10 to the left.
void CFrameDecorator::edgeRule(Qt::Edge edge, Phase phase, QPoint global)
{
    // The right and bottom edges only resize; the left and top edges move the frame as well,
    // so that the opposite edge stays where it is.
    const bool horizontal = edge == Qt::LeftEdge || edge == Qt::RightEdge;
    const bool moves = edge == Qt::LeftEdge || edge == Qt::TopEdge;
    const auto along = [horizontal](QPoint p) { return horizontal ? p.x() : p.y(); };
    const auto setAlong = [horizontal](QPoint& p, int value) {
        if (horizontal)
            p.setX(value);
        else
            p.setY(value);
    };

    if (phase == Phase::Release) {
        m_dragging = false;
        return;
    }
    if (phase == Phase::Press) {
        m_dragging = true;
        // Only the coordinate along this edge's axis is recorded, so each of a corner's two rules
        // sets one coordinate.
        setAlong(m_pressPos, along(global));
        if (moves)
            m_posAtPress = pos();
        return;
    }
    // Moves count only after a press on this widget has started a drag.
    if (phase != Phase::Move || !m_dragging)
        return;

    const int size = horizontal ? width() : height();
    const int minSize = horizontal ? minimumWidth() : minimumHeight();
    // d is positive when the mouse moved right or down.
    const int d = along(global) - along(m_pressPos);
    const int newSize = moves ? size - d : size + d;
    const auto setSize = [this, horizontal](int value) {
        if (horizontal)
            setFixedWidth(value);
        else
            setFixedHeight(value);
    };
    // Moves the frame along the axis from its last position, then reads the position back, so that
    // the next move and a corner's second rule start from where the frame really is.
    const auto moveBy = [this, &setAlong, &along](int by) {
        QPoint to = m_posAtPress;
        setAlong(to, along(m_posAtPress) + by);
        move(to);
        m_posAtPress = pos();
    };
    if (newSize >= minSize) {
        setSize(newSize);
        if (moves)
            moveBy(d);
        setAlong(m_pressPos, along(global));
    } else if (size > minSize) {
        // Past the minimum the frame stops at it, and the mouse has to come back as far
        // before the edge follows again.
        setSize(minSize);
        if (moves) {
            moveBy(size - minSize);
            setAlong(m_pressPos, along(m_pressPos) + size - minSize);
        } else {
            // Example: width 210, minimum 200, right edge, d of -30. The new size would be 180, so
            // the width stops at 200 and the press point is placed 20 px to the right of the
            // mouse.
            setAlong(m_pressPos, along(global) + (minSize - newSize));
        }
    }
    // setFixedWidth and setFixedHeight also raise the minimum to the new size; restoring the
    // minimum read above lets the frame shrink again on the next move.
    if (horizontal)
        setMinimumWidth(minSize);
    else
        setMinimumHeight(minSize);
}

// Runs the rules for one event. On a press the edges are combined into one set and offered to the
// compositor first.
void CFrameDecorator::runEdgeRules(QEvent* event, std::initializer_list<Qt::Edge> edges)
{
    QPoint global;
    const Phase phase = phaseOf(event, &global);
    if (phase == Phase::Other)
        return;
    Qt::Edges all;
    for (Qt::Edge edge : edges)
        all |= edge;
    // Only a press can start a system gesture. When the compositor takes it, m_dragging stays
    // unset, so the later moves are ignored here.
    if (phase == Phase::Press && startSystemGesture(all))
        return;
    for (Qt::Edge edge : edges)
        edgeRule(edge, phase, global);
}

void CFrameDecorator::on_wgtRightBorderFilterEvent(QEvent* event)
{
    runEdgeRules(event, {Qt::RightEdge});
}

void CFrameDecorator::on_wgtLeftBorderFilterEvent(QEvent* event)
{
    runEdgeRules(event, {Qt::LeftEdge});
}

void CFrameDecorator::on_wgtBottomBorderFilterEvent(QEvent* event)
{
    runEdgeRules(event, {Qt::BottomEdge});
}

void CFrameDecorator::on_wgtTopBorderFilterEvent(QEvent* event)
{
    runEdgeRules(event, {Qt::TopEdge});
}

// The top rule runs first and updates m_posAtPress, so the left rule's move starts from the
// position the top rule left.
void CFrameDecorator::on_wgtTopLeftCorner(QEvent* event)
{
    runEdgeRules(event, {Qt::TopEdge, Qt::LeftEdge});
}

void CFrameDecorator::on_wgtTopRightCorner(QEvent* event)
{
    runEdgeRules(event, {Qt::TopEdge, Qt::RightEdge});
}

void CFrameDecorator::on_wgtBottomLeftCorner(QEvent* event)
{
    runEdgeRules(event, {Qt::BottomEdge, Qt::LeftEdge});
}

void CFrameDecorator::on_wgtBottomRightCorner(QEvent* event)
{
    runEdgeRules(event, {Qt::BottomEdge, Qt::RightEdge});
}
