#include "frame/base_frame_decorator.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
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

void placeWindow(QWidget* window, QWidget* anchor, bool alignTop)
{
    if (!window)
        return;
    auto* frame = dynamic_cast<CBaseFrameDecorator*>(window);
    const int w = window->width();
    const int h = window->height();

    if (anchor) {
        QWidget* top = anchor;
        while (top->parentWidget())
            top = top->parentWidget();
        const QRect g = top->geometry();
        const QPoint c = g.center();
        const int x = c.x() - w / 2 - 1;
        const int y = alignTop ? g.top() : c.y() - h / 2 - 1;
        window->move(x, y);
        if (frame) {
            frame->m_storedPosition = QPoint(x, y);
            frame->m_storedSize = QSize(w, h);
        }
        return;
    }

    QPoint pos;
    const QPoint unset(CBaseFrameDecorator::kUnsetCoordinate,
                       CBaseFrameDecorator::kUnsetCoordinate);
    if (frame && (frame->m_storedPosition.x() != unset.x()
                  || frame->m_storedPosition.y() != unset.y())) {
        pos = frame->m_storedPosition;
    } else {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QPoint c = screen ? screen->geometry().center() : QPoint(0, 0);
        pos = QPoint(c.x() - w / 2 - 1, c.y() - h / 2 - 1);
    }
    QSize size(w, h);
    if (frame && (frame->m_storedSize.width() != 0 || frame->m_storedSize.height() != 0))
        size = frame->m_storedSize;
    window->setGeometry(QRect(pos, size));
    if (frame) {
        frame->m_storedPosition = pos;
        frame->m_storedSize = size;
    }
}

CBaseFrameDecorator* createDummyFrameDecorator(QWidget* parent)
{
    return new CDummyFrameDecorator(parent);
}
