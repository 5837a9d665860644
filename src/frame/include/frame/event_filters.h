// Event filters that turn events of a watched widget into signals. None of them but the
// key filter consumes an event: the watched widget still gets everything after the signal
// has been handled.
#pragma once

#include <QObject>

class QEvent;

class CClickFilter : public QObject {
    Q_OBJECT
public:
    explicit CClickFilter(QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
signals:
    void clicked();
    void clickedPress();
};

class CCursorEventFilter : public QObject {
    Q_OBJECT
public:
    explicit CCursorEventFilter(QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
signals:
    void mouseMove(QObject* watched);
    void mouseLeft(QObject* watched);
    void mousePressed(QObject* watched);
    void mouseReleased(QObject* watched);
};

class CGetterEventFilter : public QObject {
    Q_OBJECT
public:
    explicit CGetterEventFilter(QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
signals:
    void evtEvent(QEvent* evt);
};

class CEventFilter : public QObject {
    Q_OBJECT
public:
    explicit CEventFilter(QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
signals:
    void eventHappend();
};

// The keyboard's click. Enter and Return on a watched button press it as Space does; on
// any other watched widget (a link label) Enter, Return and Space emit activated(), as a
// click on the link would. Those keys go no further.
class CKeyClickFilter : public QObject {
    Q_OBJECT
public:
    explicit CKeyClickFilter(QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
signals:
    void activated();
};

// Disconnects every signal of receiver's children (filters, buttons, scroll bars…) from
// receiver. A window calls it last in its destructor: QWidget's destructor then deletes
// the children, and a child that still signalled would call into the window's members
// after the window's own part is gone.
void disconnectChildren(QObject* receiver);
