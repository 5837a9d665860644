// The hover button and the overlay view.
#include "frame/graphics_view_ex.h"
#include "frame/push_button_ex.h"

#include <QEnterEvent>
#include <QGraphicsScene>
#include <QImage>

#include "gui_test_env.h"

namespace {

// Records each callback as text, in order, so the test can compare the whole sequence.
class RecordingCallback : public IButtonHoverCallback {
public:
    void onButtonEnter(int id) override { calls << QStringLiteral("enter %1").arg(id); }
    void onButtonLeave(int id) override { calls << QStringLiteral("leave %1").arg(id); }
    QStringList calls;
};

TEST(PushButtonEx, ReportsEnterAndLeaveWithItsId)
{
    CPushButtonEx button(nullptr);
    // Mouse tracking is on right after construction.
    EXPECT_TRUE(button.hasMouseTracking());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &enter); // no callback: ignored
    RecordingCallback callback;
    button.setCallback(&callback);
    button.setId(42);
    // With a callback and id 42 set, enter and leave are reported once each, in that order.
    QApplication::sendEvent(&button, &enter);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(callback.calls, QStringList({"enter 42", "leave 42"}));
}

// Per the table, the box is textWidth + 8 wide and 16 high, flush with the bottom-right corner. It
// is empty when the view is under 33 wide or 17 high.
TEST(GraphicsViewEx, HintBoxSitsInTheBottomRightCorner)
{
    CGraphicsViewEx view(nullptr);
    const struct {
        QSize size;
        int textWidth;
        QRect box;
    } cases[] = {
        {QSize(32, 100), 10, QRect()},                    // too narrow
        {QSize(100, 16), 10, QRect()},                    // too low
        {QSize(33, 17), 10, QRect(15, 1, 18, 16)},        // smallest that draws
        {QSize(300, 200), 50, QRect(242, 184, 58, 16)},
        {QSize(60, 40), 50, QRect(8, 24, 52, 16)},        // narrow: from 8 to the edge
    };
    for (const auto& c : cases) {
        view.resize(c.size);
        // For example, a 300x200 view with width 50 gives x = 300 - 58 = 242 and y = 200 - 16 =
        // 184. In the 60x40 view, 58 would start at 2, so the box starts at 8 and narrows to 52.
        EXPECT_EQ(view.hintBox(c.textWidth), c.box) << c.size.width() << "x" << c.size.height();
    }
}

TEST(GraphicsViewEx, DrawsTheHintOnlyWhenItHasText)
{
    QGraphicsScene scene;
    CGraphicsViewEx view(nullptr);
    view.setScene(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(200, 120);
    view.setBackgroundBrush(Qt::white);
    // Without hint text, the bottom-right corner shows only the white background.
    const QColor corner = view.grab().toImage().pixelColor(195, 115);
    EXPECT_EQ(corner, QColor(Qt::white));
    view.setHintText("0:42");
    // The viewport is asked to repaint so the next grab includes the hint.
    view.viewport()->update();
    const QImage image = view.grab().toImage();
    // A pixel inside the bottom-right box is now painted, while the top-left area stays white.
    EXPECT_NE(image.pixelColor(197, 117), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
}

} // namespace
