// The frameless frame: placement, close modes, the close counter, dragging and resizing.
#include "frame/frame_decorator.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "gui_test_env.h"

namespace {

using frametest::sendMouse;
using frametest::waitFor;

// Returns a new unparented widget. The frame tests read only its title and minimum size, and the
// drag tests take the frame's minimum back from the frame after attach rather than from this
// value.
QWidget* makeForm(const QString& title = "Hosted", QSize minimum = QSize(300, 120))
{
    auto* form = new QWidget;
    form->setWindowTitle(title);
    form->setMinimumSize(minimum);
    return form;
}

// Fixes the arguments the tests never vary, so each call spells only the ones it checks. The
// defaults run in order: no buttons, resizable, form kept on close, close mode 0, title on the
// left, active.
void attach(CFrameDecorator& frame, QWidget* form, int buttons = 0, bool resizable = true,
            bool deleteOnClose = false, int closeMode = 0, bool titleLeft = true,
            bool active = true)
{
    frame.attachForm(form, buttons, resizable, deleteOnClose, false, active, Qt::WindowActive,
                     closeMode, titleLeft, false);
}

// EXPECT_NE only records a failure and lets the test go on, so a missing child comes back as
// nullptr instead of stopping the test here.
template <class T = QWidget>
T* child(QObject& parent, const char* name)
{
    auto* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Presses and moves aim at the middle of a widget, so a drag starts well inside a thin border or
// corner and not on its outer pixel.
QPoint globalCentre(QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

// Before any form is attached, the decorator must already report its identity and fixed metrics.
TEST(FrameDecorator, AnswersToTheInterfaceNameAndIsNotPlain)
{
    CFrameDecorator frame(nullptr);
    // qt_metacast with the interface name must return the base subobject's address, so a lookup by
    // that name gets a usable CBaseFrameDecorator pointer.
    EXPECT_EQ(frame.qt_metacast("CBaseFrameDecorator"),
              static_cast<void*>(static_cast<CBaseFrameDecorator*>(&frame)));
    EXPECT_FALSE(frame.isDummy());
    EXPECT_EQ(frame.decorationHeight(), 31);
    EXPECT_EQ(frame.form(), nullptr);
}

// With a null form, attaching changes only window flags and stored state. The title set earlier
// survives, and the stored position keeps its initial value because no placement is computed.
TEST(FrameDecorator, NullFormOnlySetsFlagsAndState)
{
    CFrameDecorator frame(nullptr);
    frame.setWindowTitle("Before");
    attach(frame, nullptr);
    EXPECT_EQ(frame.title(), "Before");
    EXPECT_EQ(frame.storedPosition(), QPoint(-10000, -10000));
    EXPECT_TRUE(frame.windowFlags() & Qt::FramelessWindowHint);
}

// The first attach centres on the primary screen and stores that point. Later attaches reuse the
// stored point instead of recentring.
TEST(FrameDecorator, WithoutAnchorCentresOnTheScreenOnceThenKeepsThatPlace)
{
    CFrameDecorator frame(nullptr);
    QWidget* form = makeForm("First");
    attach(frame, form);
    EXPECT_EQ(frame.form(), form);
    EXPECT_EQ(frame.title(), "First");
    EXPECT_EQ(child<QLabel>(frame, "lblTitle")->text(), "First");

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = frame.size();
    // The formula is the screen centre minus half the frame size, minus one more pixel. For
    // example, a 1920x1080 screen has centre (959, 539), so a 400x200 frame goes to (758, 438).
    const QPoint expected(screen.center().x() - size.width() / 2 - 1,
                          screen.center().y() - size.height() / 2 - 1);
    EXPECT_EQ(frame.storedPosition(), expected);
    EXPECT_EQ(frame.pos(), expected);

    // Moving by hand does not change what the rule stored; the next attach goes back.
    frame.move(5, 7);
    frame.resize(size + QSize(40, 40));
    // Re-attaching applies the stored position and the form-derived size again. This undoes both
    // the move to (5, 7) and the 40-pixel growth.
    attach(frame, form);
    EXPECT_EQ(frame.pos(), expected);
    EXPECT_EQ(frame.size(), size);
}

// The frame's parent is an inner widget, but placement is measured against its top-level window at
// (100, 50), sized 800x600.
TEST(FrameDecorator, WithAnchorCentresOverTheTopmostWindowOrAlignsItsTop)
{
    QWidget window;
    window.setGeometry(100, 50, 800, 600);
    auto* inner = new QWidget(&window);
    for (bool alignTop : {false, true}) {
        auto* frame = new CFrameDecorator(inner);
        // The fifth argument is the one this loop flips. When it is true, the frame's top is put
        // on the window's top instead of centring vertically.
        frame->attachForm(makeForm(), 0, true, false, alignTop, true, Qt::WindowActive, 0, true,
                          false);
        const QPoint centre = window.geometry().center(); // (499, 349)
        // Horizontal centring uses the same minus-one rule as the screen case. For example, a
        // 320-wide frame lands at x = 499 - 160 - 1 = 338.
        EXPECT_EQ(frame->x(), centre.x() - frame->width() / 2 - 1);
        if (alignTop)
            EXPECT_EQ(frame->y(), 50);
        else
            EXPECT_EQ(frame->y(), centre.y() - frame->height() / 2 - 1);
        EXPECT_EQ(frame->storedPosition(), frame->pos());
        // Each pass deletes its frame, so the second pass starts from a fresh one.
        delete frame;
    }
}

TEST(FrameDecorator, CloseModes)
{
    // Close mode 0 closes form and frame (and deletes the form when asked), 1 hides the
    // frame and keeps the form, any other mode leaves everything as it is.
    const struct {
        // Each row gives the close mode and the delete flag. result is what closeForm returns, and
        // frameVisible and formAlive are checked only after deferred deletions have run.
        int mode;
        bool deleteForm;
        bool result;
        bool frameVisible;
        bool formAlive;
    } cases[] = {
        {0, true, true, false, false},
        {0, false, true, false, true},
        {1, true, false, false, true},
        {7, true, true, true, true},
    };
    for (const auto& c : cases) {
        CFrameDecorator frame(nullptr);
        QPointer<QWidget> form = makeForm();
        attach(frame, form, 0, true, c.deleteForm, c.mode);
        // Showing the frame first gives closeForm something to hide, which the ASSERT confirms.
        frame.showForm(false);
        ASSERT_TRUE(frame.isVisible());
        EXPECT_EQ(frame.closeForm(), c.result) << c.mode;
        // This flushes pending deleteLater calls, so a form deleted on close is really gone before
        // the QPointer is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frame.isVisible(), c.frameVisible) << c.mode;
        EXPECT_EQ(!form.isNull(), c.formAlive) << c.mode;
        // Mode 1 hides without detaching, so showing again brings back the same form in the same
        // frame.
        if (c.mode == 1) {
            frame.showForm(false);
            EXPECT_TRUE(frame.isVisible());
            EXPECT_EQ(frame.form(), form.data());
        }
    }
}

TEST(FrameDecorator, CloseCounterBlinksUntilTheLastIncrement)
{
    CFrameDecorator once(nullptr);
    attach(once, makeForm());
    once.show();
    // With a single increment, the next close hides the frame at once.
    once.incrementCloseCounter();
    once.closeForm();
    EXPECT_FALSE(once.isVisible());

    CFrameDecorator twice(nullptr);
    attach(twice, makeForm());
    twice.show();
    // With two increments, the first close returns true but leaves the frame shown (it blinks).
    // Only the close matching the last increment hides it.
    twice.incrementCloseCounter();
    twice.incrementCloseCounter();
    EXPECT_TRUE(twice.closeForm());
    EXPECT_TRUE(twice.isVisible()); // blinked, still open
    twice.closeForm();
    EXPECT_FALSE(twice.isVisible());
}

TEST(FrameDecorator, BlinkWithoutPauseShowsAgain)
{
    CFrameDecorator frame(nullptr);
    attach(frame, makeForm());
    frame.show();
    // A zero pause must still leave the frame shown after the blink.
    frame.blink(0);
    EXPECT_TRUE(frame.isVisible());
}

TEST(FrameDecorator, EscapeClosesByTheCloseMode)
{
    for (int mode : {0, 1}) {
        CFrameDecorator frame(nullptr);
        QPointer<QWidget> form = makeForm();
        attach(frame, form, 0, true, false, mode);
        frame.show();
        // Return is sent first to show that only Escape closes.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&frame, &enter);
        EXPECT_TRUE(frame.isVisible());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&frame, &escape);
        // Modes 0 and 1 both hide the frame on Escape. The form survives in both because the
        // delete-on-close flag is false here.
        EXPECT_FALSE(frame.isVisible()) << mode;
        EXPECT_TRUE(form) << mode;
    }
}

TEST(FrameDecorator, ButtonsAndWindowType)
{
    const struct {
        int buttons;
        bool minimize;
        bool maximize;
        bool splash;
    } cases[] = {{0, true, true, false}, {1, true, false, false}, {2, false, false, true}};
    // Per the table, buttons 0 shows minimize and maximize, 1 drops maximize, and 2 drops both and
    // turns the frame into a splash screen. Close stays visible in every case.
    for (const auto& c : cases) {
        CFrameDecorator frame(nullptr);
        attach(frame, makeForm(), c.buttons);
        EXPECT_EQ(child<QPushButton>(frame, "btnMinimize")->isVisibleTo(&frame), c.minimize);
        EXPECT_EQ(child<QPushButton>(frame, "btnMaximize")->isVisibleTo(&frame), c.maximize);
        EXPECT_TRUE(child<QPushButton>(frame, "btnClose")->isVisibleTo(&frame));
        EXPECT_EQ(frame.windowType() == Qt::SplashScreen, c.splash) << c.buttons;
    }
}

TEST(FrameDecorator, IconTitleAlignmentAndColours)
{
    for (bool titleLeft : {true, false}) {
        CFrameDecorator frame(nullptr);
        QWidget* form = makeForm();
        QPixmap big(64, 64);
        big.fill(Qt::red);
        form->setWindowIcon(QIcon(big));
        // titleLeft is passed both as the title alignment and as the active flag. The two change
        // together, so this loop cannot tell which one picks the stylesheet colour.
        attach(frame, form, 0, true, false, 0, titleLeft, titleLeft);
        const QPixmap shown = child<QLabel>(frame, "lblAppIcon")->pixmap(Qt::ReturnByValue);
        // The 64-pixel form icon is scaled to 16x16 in the title bar. The frame's own window icon
        // still carries the 64x64 size.
        EXPECT_EQ(shown.size(), QSize(16, 16));
        EXPECT_EQ(frame.windowIcon().availableSizes().value(0), QSize(64, 64));
        const Qt::Alignment align = child<QLabel>(frame, "lblTitle")->alignment();
        EXPECT_EQ(bool(align & Qt::AlignLeft), titleLeft);
        EXPECT_EQ(bool(align & Qt::AlignHCenter), !titleLeft);
        EXPECT_EQ(frame.styleSheet().contains("rgb(41, 143, 204)"), titleLeft);
        EXPECT_EQ(frame.styleSheet().contains("#3B3944"), !titleLeft);
    }
    // The two stylesheet variants are checked only by a known prefix and suffix, so edits in the
    // middle pass unnoticed.
    EXPECT_TRUE(getFrameDecoratorStyleSheet(true).startsWith(
        "QWidget[border], QWidget[corner]{background-color:#69BCEE;}"
        "#wgtTitle{background-color: rgb(41, 143, 204);}#wgtTitle QWidget{color:white;}"
        "#btnClose{image: url(:/frame_decorator/frame_decorator/window_cmd_close.png); "
        "border:0px;}"));
    EXPECT_TRUE(getFrameDecoratorStyleSheet(false).endsWith(
        "#btnMinimize:hover{background-color: #1A86DB;}"));
}

// The frame is as wide as its form; a title longer than the bar is shortened, not cut.
TEST(FrameDecorator, LongTitleIsShortenedToTheBar)
{
    // The 200-pixel minimum form keeps the frame narrow enough that the title cannot fit the bar.
    CFrameDecorator frame(nullptr);
    const QString title = QStringLiteral("A title far too long for a frame that is only as wide "
                                         "as its small form");
    attach(frame, makeForm(title, QSize(200, 80)));
    frame.show();
    ASSERT_TRUE(waitFor([&] { return frame.isVisible(); }));
    auto* label = child<QLabel>(frame, "lblTitle");
    EXPECT_EQ(frame.title(), title);
    // The label is polled until it ends in an ellipsis character, because shortening happens after
    // the shown frame is laid out, not during attach.
    ASSERT_TRUE(waitFor([&] { return label->text().endsWith(QChar(0x2026)); }))
        << label->text().toStdString();
    // The shortened text must fit within the label's contents width, measured with the label's own
    // font.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());

    // At 2000 pixels wide the full title fits again, so the label must return to the stored title
    // unshortened.
    frame.resize(2000, frame.height());
    EXPECT_TRUE(waitFor([&] { return label->text() == title; })) << label->text().toStdString();
}

// The fixture gives every drag test a shown frame at (200, 150), sized 400x250.
class FrameDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        attach(frame, makeForm("Drag", QSize(300, 120)));
        frame.setGeometry(200, 150, 400, 250);
        frame.show();
        ASSERT_TRUE(waitFor([&] { return frame.isVisible(); }));
        // The minimum is read back after attach, so the expectations follow whatever minimum the
        // frame derived from the form.
        min = frame.minimumSize();
    }
    // The frame is parentless and built before SetUp runs, and it is destroyed with the fixture.
    CFrameDecorator frame{nullptr};
    QSize min;
};

TEST_F(FrameDragTest, TitleBarMovesTheFrameUntilRelease)
{
    QWidget* title = child(frame, "wgtTitle");
    const QPoint start = frame.pos();
    const QPoint press = globalCentre(title);
    sendMouse(title, QEvent::MouseButtonPress, press);
    sendMouse(title, QEvent::MouseMove, press + QPoint(30, 20));
    // While the button is held, the frame moves by exactly the mouse's offset from the press
    // point.
    EXPECT_EQ(frame.pos(), start + QPoint(30, 20));
    sendMouse(title, QEvent::MouseMove, press + QPoint(-10, 5));
    EXPECT_EQ(frame.pos(), start + QPoint(-10, 5));
    sendMouse(title, QEvent::MouseButtonRelease, press + QPoint(-10, 5));
    // After release, moves no longer drag the frame.
    sendMouse(title, QEvent::MouseMove, press + QPoint(100, 100));
    EXPECT_EQ(frame.pos(), start + QPoint(-10, 5));
    // A right-button press drags as well: the frame looks at no button.
    sendMouse(title, QEvent::MouseButtonPress, press, Qt::RightButton);
    sendMouse(title, QEvent::MouseMove, press + QPoint(1, 1));
    // The new press resets the reference point, so the offset counts from this press again.
    EXPECT_EQ(frame.pos(), start + QPoint(-10, 5) + QPoint(1, 1));
}

TEST_F(FrameDragTest, RightBorderStopsAtMinimumAndKeepsTheMouseOffset)
{
    QWidget* border = child(frame, "wgtRightBorder");
    // A resizable border shows the horizontal sizing cursor.
    EXPECT_EQ(border->cursor().shape(), Qt::SizeHorCursor);
    const QPoint press = globalCentre(border);
    const int w = frame.width();
    sendMouse(border, QEvent::MouseButtonPress, press);
    sendMouse(border, QEvent::MouseMove, press + QPoint(25, 0));
    EXPECT_EQ(frame.width(), w + 25);
    // During the drag the maximum width is pinned to the current width, while the minimum stays at
    // the form-derived value.
    EXPECT_EQ(frame.maximumWidth(), w + 25);
    EXPECT_EQ(frame.minimumWidth(), min.width());

    // Past the minimum: clamped there.
    sendMouse(border, QEvent::MouseMove, press + QPoint(-300, 0));
    // A drag 300 pixels inward would go below the minimum, so the width stops at the minimum.
    EXPECT_EQ(frame.width(), min.width());
    // The edge would sit at the minimum width with the mouse at press + (min - w).
    const int threshold = press.x() + (min.width() - w);
    sendMouse(border, QEvent::MouseMove, QPoint(threshold - 5, press.y()));
    EXPECT_EQ(frame.width(), min.width());
    sendMouse(border, QEvent::MouseMove, QPoint(threshold + 12, press.y()));
    EXPECT_EQ(frame.width(), min.width() + 12);
    sendMouse(border, QEvent::MouseButtonRelease, QPoint(threshold + 12, press.y()));
    // After release, further moves do not resize.
    sendMouse(border, QEvent::MouseMove, QPoint(threshold + 50, press.y()));
    EXPECT_EQ(frame.width(), min.width() + 12);
}

TEST_F(FrameDragTest, LeftBorderMovesTheLeftEdgeAndKeepsTheRightOne)
{
    QWidget* border = child(frame, "wgtLeftBorder");
    const QPoint press = globalCentre(border);
    const int right = frame.x() + frame.width();
    sendMouse(border, QEvent::MouseButtonPress, press);
    sendMouse(border, QEvent::MouseMove, press + QPoint(-40, 3));
    EXPECT_EQ(frame.x() + frame.width(), right);
    // 440 is the 400 set in SetUp plus the 40 pixels the left edge moved outward.
    EXPECT_EQ(frame.width(), 440);
    sendMouse(border, QEvent::MouseMove, press + QPoint(500, 0));
    // A 500-pixel move to the right would shrink the frame below nothing, so the width clamps to
    // the minimum and the right edge stays put.
    EXPECT_EQ(frame.width(), min.width());
    EXPECT_EQ(frame.x() + frame.width(), right);
    const QPoint stopped = frame.pos();
    // Pushing further past the clamp must not slide the frame. The left edge stays where the
    // minimum put it.
    sendMouse(border, QEvent::MouseMove, press + QPoint(520, 0));
    EXPECT_EQ(frame.pos(), stopped);
    sendMouse(border, QEvent::MouseButtonRelease, press + QPoint(520, 0));
}

// Every border: it follows the mouse, stops at the minimum, follows again only once the
// mouse is back where the edge sits at the minimum, and the opposite edge never moves.
TEST_F(FrameDragTest, EveryBorderClampsAtTheMinimumAndKeepsTheOppositeEdge)
{
    // outward is the unit step that grows the frame when its border moves that way. Negative steps
    // belong to the left and top borders.
    const struct {
        const char* border;
        QPoint outward;
    } cases[] = {
        {"wgtRightBorder", {1, 0}}, {"wgtLeftBorder", {-1, 0}},
        {"wgtBottomBorder", {0, 1}}, {"wgtTopBorder", {0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.border);
        // The limits and geometry are reset each pass, because a drag pins the maximum size (as
        // the right-border test shows).
        frame.setMinimumSize(min);
        frame.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        frame.setGeometry(200, 150, 400, 250);
        const bool horizontal = c.outward.x() != 0;
        const auto extent = [&] { return horizontal ? frame.width() : frame.height(); };
        const int minExtent = horizontal ? min.width() : min.height();
        // The edge across from the dragged one.
        const auto opposite = [&] {
            // QRect right() and bottom() are one less than x+width and y+height. That is harmless
            // here because the edge is only compared with itself.
            const QRect g = frame.geometry();
            if (c.outward.x() > 0)
                return g.left();
            if (c.outward.x() < 0)
                return g.right();
            return c.outward.y() > 0 ? g.top() : g.bottom();
        };
        const int fixedEdge = opposite();
        const int start = extent();
        QWidget* border = child(frame, c.border);
        const QPoint press = globalCentre(border);

        sendMouse(border, QEvent::MouseButtonPress, press);
        sendMouse(border, QEvent::MouseMove, press + c.outward * 25);
        EXPECT_EQ(extent(), start + 25);
        EXPECT_EQ(opposite(), fixedEdge);
        // 1000 pixels inward is beyond any minimum here, so this move always reaches the clamp.
        sendMouse(border, QEvent::MouseMove, press - c.outward * 1000);
        EXPECT_EQ(extent(), minExtent);
        EXPECT_EQ(opposite(), fixedEdge);
        // The threshold is the press point moved by (minExtent - start) along outward. For
        // example, with the top border, start 250 and minimum 150, it is press + (0,-1)*(-100) =
        // press + (0, 100).
        const QPoint threshold = press + c.outward * (minExtent - start);
        sendMouse(border, QEvent::MouseMove, threshold - c.outward * 5);
        EXPECT_EQ(extent(), minExtent);
        sendMouse(border, QEvent::MouseMove, threshold + c.outward * 12);
        EXPECT_EQ(extent(), minExtent + 12);
        EXPECT_EQ(opposite(), fixedEdge);
        sendMouse(border, QEvent::MouseButtonRelease, threshold + c.outward * 12);
    }
}

TEST_F(FrameDragTest, CornersResizeBothWays)
{
    QWidget* corner = child(frame, "wgtBottomRightCorner");
    const QPoint press = globalCentre(corner);
    const QSize size = frame.size();
    sendMouse(corner, QEvent::MouseButtonPress, press);
    sendMouse(corner, QEvent::MouseMove, press + QPoint(10, 20));
    // The bottom-right corner grows the width and height by the two mouse offsets at once.
    EXPECT_EQ(frame.size(), size + QSize(10, 20));
    sendMouse(corner, QEvent::MouseButtonRelease, press + QPoint(10, 20));

    QWidget* topLeft = child(frame, "wgtTopLeftCorner");
    const QRect before = frame.geometry();
    const QPoint press2 = globalCentre(topLeft);
    sendMouse(topLeft, QEvent::MouseButtonPress, press2);
    sendMouse(topLeft, QEvent::MouseMove, press2 + QPoint(-15, -5));
    // The top-left corner moves the top and left edges, so the bottom-right corner stays fixed
    // while the size grows by (15, 5).
    EXPECT_EQ(frame.geometry().bottomRight(), before.bottomRight());
    EXPECT_EQ(frame.size(), before.size() + QSize(15, 5));
    sendMouse(topLeft, QEvent::MouseButtonRelease, press2 + QPoint(-15, -5));
}

// Attaching the same form twice more must not add extra resize steps. A 10-pixel move still gives
// 250 + 10 = 260.
TEST_F(FrameDragTest, AttachingAgainDoesNotDoubleTheResizeSteps)
{
    QWidget* form = frame.form();
    attach(frame, form);
    attach(frame, form);
    frame.setGeometry(200, 150, 400, 250);
    QWidget* border = child(frame, "wgtBottomBorder");
    const QPoint press = globalCentre(border);
    sendMouse(border, QEvent::MouseButtonPress, press);
    sendMouse(border, QEvent::MouseMove, press + QPoint(0, 10));
    EXPECT_EQ(frame.height(), 260);
    sendMouse(border, QEvent::MouseButtonRelease, press + QPoint(0, 10));
}

TEST(FrameDecorator, NotResizableIgnoresTheBorders)
{
    CFrameDecorator frame(nullptr);
    // Button set 2 with resizable set to false.
    attach(frame, makeForm(), 2, false);
    frame.setGeometry(100, 100, 400, 250);
    frame.show();
    QWidget* border = child(frame, "wgtRightBorder");
    // A non-resizable frame leaves its borders with the plain arrow cursor.
    EXPECT_EQ(border->cursor().shape(), Qt::ArrowCursor);
    const QPoint press = globalCentre(border);
    sendMouse(border, QEvent::MouseButtonPress, press);
    sendMouse(border, QEvent::MouseMove, press + QPoint(30, 0));
    // Dragging the border changes nothing; the width stays at the 400 set above.
    EXPECT_EQ(frame.width(), 400);
}

} // namespace
