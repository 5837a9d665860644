// Small helpers for widget tests, on the shared QApplication.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "qt_app_env.h"

namespace frametest {

using qttest::waitFor;

// Delivers a mouse event with the given global position to widget, as the window system
// would: through the widget's event filters first.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint global,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint local = widget->mapFromGlobal(global);
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
    QMouseEvent event(type, local, local, global, type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace frametest
