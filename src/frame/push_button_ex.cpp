/*
 * Hands the mouse entering and leaving the button to the registered callback, tagged with the
 * button's id; without a callback nothing is reported.
 */
#include "frame/push_button_ex.h"

CPushButtonEx::CPushButtonEx(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_MouseTracking, true);
}

void CPushButtonEx::enterEvent(QEvent* /*event*/)
{
    if (m_callback)
        m_callback->onButtonEnter(m_id);
}

void CPushButtonEx::leaveEvent(QEvent* /*event*/)
{
    if (m_callback)
        m_callback->onButtonLeave(m_id);
}
