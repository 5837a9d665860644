// The event filters turn events into signals and never swallow one, but for the keys the
// key filter turns into a click.
#include "frame/event_filters.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include "gui_test_env.h"

namespace {

using frametest::sendMouse;

// Counts what reaches the watched widget itself, after the filters.
class CountingWidget : public QWidget {
public:
    // Counts press and release events only, whatever button caused them.
    int events = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)
            ++events;
        // The count is taken before the base handler, but only for events the filters passed on,
        // so a swallowed event would leave it short.
        return QWidget::event(e);
    }
};

TEST(ClickFilter, LeftButtonOnlyAndNothingSwallowed)
{
    CountingWidget widget;
    // The filter is parented to the widget, which deletes it; installing it as a filter is a
    // separate step.
    auto* filter = new CClickFilter(&widget);
    widget.installEventFilter(filter);
    QSignalSpy clicked(filter, SIGNAL(clicked()));
    QSignalSpy pressed(filter, SIGNAL(clickedPress()));

    // Right-button press and release emit neither signal, yet still reach the widget.
    sendMouse(&widget, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    sendMouse(&widget, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(clicked.count() + pressed.count(), 0);

    sendMouse(&widget, QEvent::MouseButtonPress, QPoint(5, 5));
    // clickedPress fires on the left press alone; clicked waits for the release.
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    // Released outside the widget: still delivered to it, still a click.
    sendMouse(&widget, QEvent::MouseButtonRelease, QPoint(5000, 5000));
    EXPECT_EQ(clicked.count(), 1);
    // Four: both right-button events and both left-button ones, so the filter swallowed none.
    EXPECT_EQ(widget.events, 4);
    // Even a null event gets false back, the pass-on answer.
    EXPECT_FALSE(filter->eventFilter(&widget, nullptr));
}

TEST(CursorEventFilter, ReportsTheWatchedObject)
{
    QWidget a, b;
    // One filter watches two widgets; every signal carries the watched object, so a receiver can
    // tell them apart.
    CCursorEventFilter filter(nullptr);
    a.installEventFilter(&filter);
    b.installEventFilter(&filter);
    QSignalSpy moved(&filter, SIGNAL(mouseMove(QObject*)));
    QSignalSpy left(&filter, SIGNAL(mouseLeft(QObject*)));
    QSignalSpy pressed(&filter, SIGNAL(mousePressed(QObject*)));
    QSignalSpy released(&filter, SIGNAL(mouseReleased(QObject*)));

    // The enter on a is reported as a move, so moved ends up with two entries, a then b.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&a, &enter);
    sendMouse(&b, QEvent::MouseMove, QPoint(2, 2));
    // Unlike the click filter, press and release are reported for the middle button too.
    sendMouse(&b, QEvent::MouseButtonPress, QPoint(2, 2), Qt::MiddleButton);
    sendMouse(&b, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::MiddleButton);
    // A plain Leave event, with no position, is enough for mouseLeft to name the widget.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&a, &leave);

    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.at(0).at(0).value<QObject*>(), &a);
    EXPECT_EQ(moved.at(1).at(0).value<QObject*>(), &b);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<QObject*>(), &b);
    EXPECT_EQ(released.count(), 1);
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left.at(0).at(0).value<QObject*>(), &a);
}

TEST(GetterAndTimerFilters, PassEventsOnAndSignal)
{
    QWidget widget;
    CGetterEventFilter getter(nullptr);
    CEventFilter timer(nullptr);
    widget.installEventFilter(&getter);
    // Both filters watch the same widget; neither swallows, so each sees every event sent.
    widget.installEventFilter(&timer);
    QList<QEvent::Type> seen;
    QObject::connect(&getter, &CGetterEventFilter::evtEvent,
                     [&](QEvent* e) { seen << e->type(); });
    // Only the timer event counts here: the User event leaves ticks alone, so it ends at 1.
    QSignalSpy ticks(&timer, SIGNAL(eventHappend()));

    QEvent custom(QEvent::User);
    QApplication::sendEvent(&widget, &custom);
    // The event is sent directly with timer id 1; no real timer is started.
    QTimerEvent tick(1);
    QApplication::sendEvent(&widget, &tick);
    EXPECT_TRUE(seen.contains(QEvent::User));
    EXPECT_TRUE(seen.contains(QEvent::Timer));
    EXPECT_EQ(ticks.count(), 1);
}

// Enter (either key) presses a watched button as Space does; on a link label Enter and
// Space activate. Other keys and keys with modifiers pass on untouched.
TEST(KeyClickFilter, EnterPressesAButtonEnterAndSpaceActivateALink)
{
    QPushButton button;
    QLabel link;
    CKeyClickFilter filter(nullptr);
    button.installEventFilter(&filter);
    link.installEventFilter(&filter);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    QSignalSpy activated(&filter, SIGNAL(activated()));
    const struct {
        QWidget* target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
        int activations;
    } cases[] = {
        {&button, Qt::Key_Return, Qt::NoModifier, 1, 0},
        {&button, Qt::Key_Enter, Qt::KeypadModifier, 1, 0},
        {&button, Qt::Key_Space, Qt::NoModifier, 1, 0},
        {&button, Qt::Key_Return, Qt::ControlModifier, 0, 0},
        {&button, Qt::Key_A, Qt::NoModifier, 0, 0},
        {&link, Qt::Key_Return, Qt::NoModifier, 0, 1},
        {&link, Qt::Key_Enter, Qt::KeypadModifier, 0, 1},
        {&link, Qt::Key_Space, Qt::NoModifier, 0, 1},
        {&link, Qt::Key_Space, Qt::AltModifier, 0, 0},
        {&link, Qt::Key_A, Qt::NoModifier, 0, 0},
    };
    for (const auto& c : cases) {
        // The trace names the key with its modifiers, such as "Ctrl+Return", so a failing case can
        // be told apart.
        SCOPED_TRACE(QKeySequence(c.key | int(c.modifiers)).toString().toStdString());
        // Each case starts from zero clicks and no activations, so one case's result cannot leak
        // into the next.
        clicks = 0;
        activated.clear();
        // keyClick sends both the press and the release to the target, and the filter sees both.
        QTest::keyClick(c.target, c.key, c.modifiers);
        // A button pressed by the keyboard shows itself down a moment before its click.
        QTest::qWait(300);
        // Only the button's own clicked signal counts here; activations come from the filter, and
        // each case expects at most one of the two.
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(activated.count(), c.activations);
    }
}

} // namespace
