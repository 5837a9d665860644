// The optimisation wait banner: placement, keys and the progress style.
#include "frame/optimization_wait.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>

#include "gui_test_env.h"

namespace {

// The banner is parented to an inner widget but centred on that widget's top-level window, here at
// (100, 50), sized 800x600.
TEST(OptimizationWait, IsAFramelessTranslucentBannerCentredOnTheTopWindow)
{
    QWidget window;
    window.setGeometry(100, 50, 800, 600);
    auto* inner = new QWidget(&window);
    OptimizationWait banner(inner);
    EXPECT_TRUE(banner.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(banner.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(banner.windowModality(), Qt::ApplicationModal);
    // The banner's frame centre must equal the window's centre.
    EXPECT_EQ(banner.frameGeometry().center(), window.geometry().center());
    EXPECT_FALSE(banner.findChild<QProgressBar*>("progressBar")->isVisibleTo(&banner));
    auto* label = banner.findChild<QLabel*>("label");
    EXPECT_EQ(label->text(), "Detecting optimal download speed. Please wait...");
    EXPECT_EQ(label->styleSheet(), "font: 13.3pt;");
    // The whole message shows, whatever the fonts.
    EXPECT_GE(banner.width(), banner.layout()->sizeHint().width());
    // This enforces a fixed floor on the width, in addition to the layout's size hint.
    EXPECT_GE(banner.width(), 388);
}

// The main window is a window of its own inside a frame that is never shown: the banner
// is centred on the main window the user sees.
TEST(OptimizationWait, CentredOnTheShownMainWindowNotItsHiddenHost)
{
    // The hidden host has a different geometry from the main window, so centring on the wrong
    // window would change the result.
    QWidget host;
    host.setGeometry(0, 0, 560, 269);
    // main is a separate window that is a child of host. It is the nearest shown window above the
    // banner's parent.
    QWidget main(&host, Qt::Window);
    main.setGeometry(150, 100, 700, 500);
    main.show();
    auto* inner = new QWidget(&main);
    OptimizationWait banner(inner);
    EXPECT_EQ(banner.frameGeometry().center(), main.geometry().center());
}

TEST(OptimizationWait, KeysNeverCloseIt)
{
    QWidget window;
    OptimizationWait banner(&window);
    banner.show();
    // No key hides the banner. Escape is the only key left unaccepted, while the others are
    // accepted.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&banner, &press);
        EXPECT_TRUE(banner.isVisible()) << key;
        EXPECT_EQ(press.isAccepted(), key != Qt::Key_Escape) << key;
    }
}

TEST(OptimizationWait, SmallProgressGetsTheNarrowChunkStyle)
{
    OptimizationWait banner(nullptr);
    auto* bar = banner.findChild<QProgressBar*>("progressBar");
    // Values below 5 get the narrow-chunk stylesheet, 5 clears it, and dropping back to 0 restores
    // it.
    banner.setProgress(4);
    EXPECT_EQ(bar->value(), 4);
    EXPECT_TRUE(bar->styleSheet().startsWith("QProgressBar {border: 0px solid grey; border-radius: 1px;"));
    EXPECT_TRUE(bar->styleSheet().endsWith("QProgressBar::chunk { background-color: #5EB6F4; border-radius:1px; }"));
    banner.setProgress(5);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_TRUE(bar->styleSheet().isEmpty());
    banner.setProgress(0);
    EXPECT_FALSE(bar->styleSheet().isEmpty());
}

} // namespace
