// The plain frame: embedding, window flags and closing through the close event.
#include "frame/dummy_frame_decorator.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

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
        EXPECT_EQ(frame.title(), "Plain");
        EXPECT_EQ(frame.minimumSize(), QSize(200, 100));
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
