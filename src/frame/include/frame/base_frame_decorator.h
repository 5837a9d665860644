// The window-frame interface every top-level form is shown through, the data both frames
// share, the placement rule and the plain-frame factory.
#pragma once

#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class CBaseFrameDecorator {
public:
    virtual ~CBaseFrameDecorator() = default;

    // buttons: 0 all title-bar buttons, 1 no maximise, 2 close only. closeMode: 0 closing
    // closes form and frame, 1 closing hides the frame. embedOnly (plain frame only): the
    // form is only recorded and stays a window of its own.
    virtual void attachForm(QWidget* form, int buttons, bool resizable, bool deleteFormOnClose,
                            bool alignTop, bool active, Qt::WindowStates windowState, int closeMode,
                            bool titleLeft, bool embedOnly) = 0;
    virtual void showForm(bool modal) = 0;
    virtual bool closeForm() = 0;
    virtual QWidget* form() const { return m_form; }
    // The frame's own widget: the Qt parent of the form it hosts, so that deleting the
    // frame deletes the form too.
    virtual QWidget* hostWidget() = 0;
    virtual bool setTitle(const QString& text) = 0;
    virtual QString title() const = 0;
    virtual bool setIcon(const QIcon& icon) = 0;
    virtual bool isDummy() const = 0;
    virtual void resizeWindow(const QSize& size) = 0;
    virtual QSize windowSize() const = 0;
    // Hides the frame, waits ms milliseconds on the calling thread, shows it again.
    virtual void blink(int ms) = 0;
    virtual int decorationHeight() const = 0;
    virtual void adjustWindowSize() = 0;
    virtual void place(QWidget* anchor, bool alignTop) = 0;
    virtual void setCloseMode(int mode) { m_closeMode = mode; }
    virtual void setStoredPosition(QPoint pos) { m_storedPosition = pos; }
    virtual void setStoredSize(QSize size) { m_storedSize = size; }
    virtual QPoint storedPosition() const { return m_storedPosition; }
    virtual void incrementCloseCounter() { ++m_closeCounter; }

    static constexpr int kUnsetCoordinate = -10000;

protected:
    // What a close request does, by the nested close counter and the close mode.
    enum class CloseAction { Blink, Hide, CloseFormAndFrame, Nothing };
    CloseAction nextCloseAction();
    // Closes the hosted form and, when the frame was told to, schedules its deletion.
    void closeHostedForm();
    // Puts form into content's layout, takes over its minimum size, title and icon and
    // places frame (this frame's widget) against its parent.
    void takeForm(QWidget* frame, QWidget* content, QWidget* form, bool alignTop);

    // Guarded: a form deleted by its owner must not leave the frame with a dangling pointer.
    QPointer<QWidget> m_form;
    bool m_deleteFormOnClose = false;
    int m_closeMode = 0;
    QPoint m_storedPosition{kUnsetCoordinate, kUnsetCoordinate};
    QSize m_storedSize{0, 0};
    int m_closeCounter = 0;
    bool m_embedOnly = false;

    friend void placeWindow(QWidget* window, QWidget* anchor, bool alignTop);
};

// Base of every form shown inside a frame: the frame that hosts it (not owned, may be null).
class CDecorableForm {
public:
    CBaseFrameDecorator* m_decorator = nullptr;
};

// Centres window over the window the user sees behind anchor (the nearest shown top-level
// window among anchor and its ancestors other than window itself), or, without an anchor,
// puts it where it was placed last or centres it on the screen under the mouse. Either way
// the window stays within the available part of that screen, title bar included. window is
// usually a frame; any top-level widget can be placed.
void placeWindow(QWidget* window, QWidget* anchor, bool alignTop);

// Moves a shown window the least way that puts it wholly inside the available part of its
// screen, title bar included; a window already inside stays where it is.
void keepWindowOnScreen(QWidget* window);

// The window a window placed against anchor is placed over: the nearest shown top-level
// window among anchor and its ancestors other than window itself (the main window's own
// frame is never shown); the topmost ancestor while none is shown yet.
QWidget* placementAnchorWindow(const QWidget* window, QWidget* anchor);

// Hides window for ms milliseconds, blocking the GUI thread, then shows it again.
void blinkWindow(QWidget* window, int ms);

CBaseFrameDecorator* createDummyFrameDecorator(QWidget* parent);
