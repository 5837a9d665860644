/*
 * Small event filters report mouse, key and timer events through signals, and a helper cuts
 * children's connections to a receiver. Every filter except the key filter lets each event go on
 * to the watched object. The key filter swallows the keys it acts on.
 */
#include "frame/event_filters.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

CClickFilter::CClickFilter(QObject* parent) : QObject(parent) {}

bool CClickFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (!event)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        // Only the left button counts: a press emits clickedPress and a release emits clicked.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (type == QEvent::MouseButtonPress)
                emit clickedPress();
            else
                emit clicked();
        }
    }
    return false;
}

CCursorEventFilter::CCursorEventFilter(QObject* parent) : QObject(parent) {}

bool CCursorEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!event)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit mousePressed(watched);
        break;
    case QEvent::MouseButtonRelease:
        emit mouseReleased(watched);
        break;
    case QEvent::MouseMove:
    // Entering is reported the same way as a move, so one slot handles both.
    case QEvent::Enter:
        emit mouseMove(watched);
        break;
    case QEvent::Leave:
        emit mouseLeft(watched);
        break;
    default:
        break;
    }
    return false;
}

CGetterEventFilter::CGetterEventFilter(QObject* parent) : QObject(parent) {}

bool CGetterEventFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (!event)
        return false;
    // The event pointer is valid only while the event is being delivered, so receivers must use it
    // in a direct connection.
    emit evtEvent(event);
    return false;
}

CEventFilter::CEventFilter(QObject* parent) : QObject(parent) {}

bool CEventFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event && event->type() == QEvent::Timer)
        emit eventHappend();
    return false;
}

CKeyClickFilter::CKeyClickFilter(QObject* parent) : QObject(parent) {}

bool CKeyClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!event || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Any modifier other than the keypad one lets the key through untouched: numpad Enter is
    // handled, but Shift+Enter is not.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
        // Space is the button's own key already.
        if (!enter)
            return false;
        if (!key->isAutoRepeat())
            button->animateClick();
        // The key is consumed even on auto-repeat, so holding Enter clicks the button only once.
        return true;
    }
    if (!enter && key->key() != Qt::Key_Space)
        return false;
    if (!key->isAutoRepeat())
        emit activated();
    return true;
}

void disconnectChildren(QObject* receiver)
{
    // findChildren searches all descendants, not just direct children. Each of them loses every
    // connection it has to the receiver.
    for (QObject* child : receiver->findChildren<QObject*>())
        child->disconnect(receiver);
}
