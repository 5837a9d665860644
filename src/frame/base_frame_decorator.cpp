#include "frame/base_frame_decorator.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include "frame/dummy_frame_decorator.h"

CBaseFrameDecorator::CloseAction CBaseFrameDecorator::nextCloseAction()
{
    // Each increment of the counter stands for one more close request to swallow: the
    // frame blinks instead of closing until the counter has come down to one.
    const int counter = m_closeCounter--;
    if (counter > 1)
        return CloseAction::Blink;
    switch (m_closeMode) {
    case 0:
        return CloseAction::CloseFormAndFrame;
    case 1:
        return CloseAction::Hide;
    default:
        return CloseAction::Nothing;
    }
}

void CBaseFrameDecorator::closeHostedForm()
{
    if (!m_form)
        return;
    m_form->close();
    // The form may have gone already in its own close handling.
    if (m_deleteFormOnClose && m_form) {
        m_form->deleteLater();
        m_form = nullptr;
    }
}

void CBaseFrameDecorator::takeForm(QWidget* frame, QWidget* content, QWidget* form,
                                   bool alignTop)
{
    frame->setMinimumSize(form->minimumSize());
    // A frame kept for reuse is attached again for every showing; the form stays put.
    if (content->layout()->indexOf(form) < 0)
        content->layout()->addWidget(form);
    adjustWindowSize();
    setTitle(form->windowTitle());
    placeWindow(frame, frame->parentWidget(), alignTop);
    setIcon(form->windowIcon());
    m_form = form;
}

void blinkWindow(QWidget* window, int ms)
{
    window->setVisible(false);
    window->repaint();
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
    window->setVisible(true);
}

QWidget* placementAnchorWindow(const QWidget* window, QWidget* anchor)
{
    // The main window's own frame is never shown, and a form's frame is among the form's
    // ancestors: neither is what the user looks at.
    QWidget* topmost = nullptr;
    for (QWidget* w = anchor; w; w = w->parentWidget()) {
        topmost = w;
        if (w != window && w->isWindow() && w->isVisible())
            return w;
    }
    return topmost;
}

namespace {

QRect keepOnScreen(const QRect& frame, const QRect& available)
{
    if (available.isEmpty())
        return frame;
    QRect r = frame;
    // The right and bottom edges give way first, so that a frame larger than the screen
    // keeps its title bar and its left edge on it.
    if (r.right() > available.right())
        r.moveRight(available.right());
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    if (r.left() < available.left())
        r.moveLeft(available.left());
    if (r.top() < available.top())
        r.moveTop(available.top());
    return r;
}

// The room the window manager adds around a window: known once the window is shown and the
// manager has told it, otherwise taken from the decorated window it is placed against.
QMargins decorationOf(const QWidget* window, const QWidget* shownDecorated)
{
    auto margins = [](const QWidget* w) {
        const QRect inner = w->geometry();
        const QRect outer = w->frameGeometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    };
    if (window->windowFlags() & Qt::FramelessWindowHint
        || window->windowType() == Qt::SplashScreen)
        return QMargins();
    if (window->isVisible() && window->frameGeometry() != window->geometry())
        return margins(window);
    return shownDecorated ? margins(shownDecorated) : QMargins();
}

QRect availableAround(const QWidget* window, const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void placeWindow(QWidget* window, QWidget* anchor, bool alignTop)
{
    if (!window)
        return;
    auto* frame = dynamic_cast<CBaseFrameDecorator*>(window);
    const int w = window->width();
    const int h = window->height();

    if (anchor) {
        QWidget* top = placementAnchorWindow(window, anchor);
        const bool shown = top->isVisible();
        // The outer edges of both windows, title bars included, are centred on each other.
        const QRect g = shown ? top->frameGeometry() : top->geometry();
        const QMargins extra = decorationOf(window, shown ? top : nullptr);
        const QPoint c = g.center();
        const int fw = w + extra.left() + extra.right();
        const int fh = h + extra.top() + extra.bottom();
        QRect wanted(c.x() - fw / 2 - 1, alignTop ? g.top() : c.y() - fh / 2 - 1, fw, fh);
        if (shown)
            wanted = keepOnScreen(wanted, availableAround(top, c));
        const int x = wanted.x();
        const int y = wanted.y();
        // The inner rectangle is given: where the outer edge goes on a move depends on
        // whether the window manager has told the decoration yet, which may come later.
        window->setGeometry(QRect(QPoint(x + extra.left(), y + extra.top()), QSize(w, h)));
        if (frame) {
            frame->m_storedPosition = QPoint(x, y);
            frame->m_storedSize = QSize(w, h);
        }
        return;
    }

    QPoint pos;
    const QPoint unset(CBaseFrameDecorator::kUnsetCoordinate,
                       CBaseFrameDecorator::kUnsetCoordinate);
    QRect available;
    if (frame && (frame->m_storedPosition.x() != unset.x()
                  || frame->m_storedPosition.y() != unset.y())) {
        pos = frame->m_storedPosition;
    } else {
        available = availableAround(window, QCursor::pos());
        const QPoint c = available.isEmpty() ? QPoint(0, 0) : available.center();
        pos = QPoint(c.x() - w / 2 - 1, c.y() - h / 2 - 1);
    }
    QSize size(w, h);
    if (frame && (frame->m_storedSize.width() != 0 || frame->m_storedSize.height() != 0))
        size = frame->m_storedSize;
    if (!available.isEmpty())
        pos = keepOnScreen(QRect(pos, size), available).topLeft();
    window->setGeometry(QRect(pos, size));
    if (frame) {
        frame->m_storedPosition = pos;
        frame->m_storedSize = size;
    }
}

void keepWindowOnScreen(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    const QMargins extra = decorationOf(window, nullptr);
    const QRect inner = window->geometry();
    const QRect outer = inner.marginsAdded(extra);
    const QRect wanted = keepOnScreen(outer, availableAround(window, outer.center()));
    if (wanted != outer)
        window->setGeometry(QRect(wanted.topLeft() + QPoint(extra.left(), extra.top()), inner.size()));
}

CBaseFrameDecorator* createDummyFrameDecorator(QWidget* parent)
{
    return new CDummyFrameDecorator(parent);
}
