// One QApplication for every test of an executable, and small helpers for widget tests.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>

namespace frametest {

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "frame_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            m_app = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

inline const bool kEnvironmentAdded =
    (::testing::AddGlobalTestEnvironment(new QtAppEnvironment), true);

// Runs the event loop until pred holds or ms have passed; returns pred's last answer.
inline bool waitFor(const std::function<bool()>& pred, int ms = 5000)
{
    return QTest::qWaitFor(pred, ms);
}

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
