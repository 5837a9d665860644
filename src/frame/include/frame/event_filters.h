// Event filters that turn events of a watched widget into signals. None of them consumes
// an event: the watched widget still gets everything after the signal has been handled.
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

// Disconnects every signal of receiver's children (filters, buttons, scroll bars…) from
// receiver. A window calls it last in its destructor: QWidget's destructor then deletes
// the children, and a child that still signalled would call into the window's members
// after the window's own part is gone.
void disconnectChildren(QObject* receiver);
