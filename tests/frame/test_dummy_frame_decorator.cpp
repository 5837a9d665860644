// The plain frame: embedding, window flags and closing through the close event.
#include "frame/dummy_frame_decorator.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include "gui_test_env.h"

namespace {

QWidget* makeForm()
{
    auto* form = new QWidget;
    form->setWindowTitle("Plain");
    form->setMinimumSize(200, 100);
    return form;
}

TEST(DummyFrameDecorator, FactoryMakesAPlainFrame)
{
    std::unique_ptr<CBaseFrameDecorator> frame(createDummyFrameDecorator(nullptr));
    EXPECT_TRUE(frame->isDummy());
    EXPECT_EQ(frame->decorationHeight(), 0);
    auto* dialog = dynamic_cast<QDialog*>(frame.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->qt_metacast("CBaseFrameDecorator"), static_cast<void*>(frame.get()));
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
}

TEST(DummyFrameDecorator, EmbedOnlyRecordsTheFormAndShowsItInstead)
{
    CDummyFrameDecorator frame(nullptr);
    QWidget window;
    window.setWindowTitle("Main");
    frame.attachForm(&window, 0, true, false, false, true, Qt::WindowActive, 0, true, true);
    EXPECT_EQ(frame.form(), &window);
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_EQ(frame.title(), "CDummyFrameDecorator");
    frame.showForm(false);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(frame.isVisible());
}

// In embed-only mode the form is the window the user sees: the frame's title and icon
// must reach it, at attach and on every later change; the form parented to the frame's
// host widget goes when the frame goes.
TEST(DummyFrameDecorator, EmbedOnlyPassesTitleAndIconToTheForm)
{
    std::unique_ptr<CBaseFrameDecorator> frame(createDummyFrameDecorator(nullptr));
    frame->setTitle("First title");
    QPointer<QWidget> form = new QWidget(frame->hostWidget(), Qt::Window);
    form->setWindowIcon(QIcon(QPixmap(8, 8)));
    frame->attachForm(form, 0, true, false, false, true, Qt::WindowActive, 0, true, true);
    EXPECT_EQ(frame->form(), form.data());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("First title"));
    EXPECT_FALSE(form->windowIcon().isNull());  // the frame had no icon of its own

    frame->setTitle("Second title");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Second title"));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    frame->setIcon(QIcon(red));
    EXPECT_EQ(form->windowIcon().pixmap(16, 16).toImage().pixelColor(4, 4), QColor(Qt::red));

    EXPECT_EQ(frame->hostWidget(), dynamic_cast<QWidget*>(frame.get()));
    frame.reset();
    EXPECT_TRUE(form.isNull());
}

TEST(DummyFrameDecorator, WindowFlagsFollowButtonsAndResizable)
{
    const struct {
        int buttons;
        bool resizable;
        bool minimize;
        bool maximize;
        bool fixed;
    } cases[] = {
        {0, false, false, false, true}, {1, false, true, false, true},
        {0, true, true, true, false},   {1, true, true, true, false},
        {2, true, false, false, false}, {2, false, false, false, true},
    };
    for (const auto& c : cases) {
        CDummyFrameDecorator frame(nullptr);
        frame.attachForm(makeForm(), c.buttons, c.resizable, false, false, true,
                         Qt::WindowActive, 0, true, false);
        const Qt::WindowFlags flags = frame.windowFlags();
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimize) << c.buttons << c.resizable;
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximize) << c.buttons << c.resizable;
        EXPECT_EQ(bool(flags & Qt::MSWindowsFixedSizeDialogHint), c.fixed) << c.buttons << c.resizable;
        EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
        // Customised, so that the window manager gets exactly these buttons.
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << c.buttons << c.resizable;
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << c.buttons << c.resizable;
        // Without resize borders the size is fixed, so the window manager offers neither
        // resizing nor maximising.
        EXPECT_EQ(frame.minimumSize() == frame.maximumSize(), c.fixed) << c.buttons << c.resizable;
        EXPECT_EQ(frame.title(), "Plain");
        if (c.resizable)
            EXPECT_EQ(frame.minimumSize(), QSize(200, 100));
        else
            EXPECT_GE(frame.width(), 200);
    }
}

// The frame that hosts the main window is never shown: a frame opened from the main
// window is centred over the main window the user sees, and stays on the screen, title
// bar included, also where the main window is near an edge.
TEST(DummyFrameDecorator, PlacedOverTheShownMainWindowAndOnTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(available.width(), 700);
    ASSERT_GE(available.height(), 500);
    CDummyFrameDecorator host(nullptr);
    host.setGeometry(0, 0, 560, 269);
    QWidget main(&host, Qt::Window);
    const struct {
        QRect mainGeometry;
        QRect expected; // empty: centred over the main window
    } cases[] = {
        {QRect(available.left() + 100, available.top() + 80, 500, 400), QRect()},
        // Centred, the frame would start above and left of the screen.
        {QRect(available.left() - 50, available.top() - 60, 300, 200), QRect(available.topLeft(), QSize(1, 1))},
        // ... or beyond its right and bottom edges.
        {QRect(available.right() - 200, available.bottom() - 100, 300, 200),
         QRect(available.bottomRight(), QSize(1, 1))},
    };
    for (const auto& c : cases) {
        main.setGeometry(c.mainGeometry);
        main.show();
        auto* form = new QWidget;
        form->setFixedSize(400, 300);
        CDummyFrameDecorator frame(&main);
        frame.attachForm(form, 2, false, true, false, true, Qt::WindowActive, 0, true, false);
        ASSERT_EQ(frame.size(), QSize(400, 300));
        frame.show();
        EXPECT_EQ(frame.storedPosition(), frame.pos());
        // The outer edges, window manager's decoration included, are what the user sees.
        const QRect outer = frame.frameGeometry();
        if (c.expected.isEmpty()) {
            EXPECT_LE((outer.center() - main.frameGeometry().center()).manhattanLength(), 4)
                << outer.center().x() << "," << outer.center().y();
        } else {
            // Pushed into the screen's corner.
            EXPECT_TRUE(outer.contains(c.expected.topLeft())) << outer.x() << "," << outer.y();
        }
        EXPECT_TRUE(available.contains(outer)) << outer.x() << "," << outer.y();
        frame.hide();
        main.hide();
    }
}

TEST(DummyFrameDecorator, ClosingFollowsTheCloseMode)
{
    const struct {
        int mode;
        bool deleteForm;
        bool frameVisible;
        bool formAlive;
    } cases[] = {
        {0, true, false, false},
        {0, false, false, true},
        {1, true, false, true},
        {5, true, false, true}, // closes like any dialog
    };
    for (const auto& c : cases) {
        CDummyFrameDecorator frame(nullptr);
        QPointer<QWidget> form = makeForm();
        frame.attachForm(form, 2, true, c.deleteForm, false, true, Qt::WindowActive, c.mode,
                         true, false);
        frame.showForm(false);
        EXPECT_TRUE(frame.closeForm());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frame.isVisible(), c.frameVisible) << c.mode;
        EXPECT_EQ(!form.isNull(), c.formAlive) << c.mode;
    }
}

TEST(DummyFrameDecorator, SystemCloseWithHideModeKeepsTheFormForTheNextShowing)
{
    CDummyFrameDecorator frame(nullptr);
    QPointer<QWidget> form = makeForm();
    frame.attachForm(form, 2, false, false, false, true, Qt::WindowActive, 1, true, false);
    frame.show();
    QCloseEvent event;
    QApplication::sendEvent(&frame, &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_FALSE(frame.isVisible());
    frame.showForm(false);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.form(), form.data());
}

TEST(DummyFrameDecorator, CounterBlinksThenCloses)
{
    CDummyFrameDecorator frame(nullptr);
    frame.attachForm(makeForm(), 2, true, false, false, true, Qt::WindowActive, 0, true, false);
    frame.show();
    frame.incrementCloseCounter();
    frame.incrementCloseCounter();
    frame.closeForm();
    EXPECT_TRUE(frame.isVisible());
    frame.closeForm();
    EXPECT_FALSE(frame.isVisible());
}

TEST(DummyFrameDecorator, ResizeWindowFixesTheSizeAndEscapeCloses)
{
    CDummyFrameDecorator frame(nullptr);
    frame.attachForm(makeForm(), 2, true, false, false, true, Qt::WindowActive, 0, true, false);
    frame.resizeWindow(QSize(320, 240));
    EXPECT_EQ(frame.windowSize(), QSize(320, 240));
    EXPECT_EQ(frame.maximumSize(), QSize(320, 240));
    frame.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&frame, &escape);
    EXPECT_FALSE(frame.isVisible());
}

} // namespace
