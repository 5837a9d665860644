// The page stack: height for width over every counted page, and its signals.
#include "frame/stacked_widget.h"

#include <QSignalSpy>

#include "gui_test_env.h"

namespace {

// A page that needs a fixed area: narrower means taller.
class AreaPage : public QWidget {
public:
    explicit AreaPage(int area) : m_area(area) {}
    bool hasHeightForWidth() const override { return m_area > 0; }
    int heightForWidth(int w) const override { return m_area > 0 ? m_area / w : -1; }

private:
    int m_area;
};

TEST(StackedWidget, HeightForWidthIsTheTallestCountedPage)
{
    StackedWidget stack;
    auto* layout = static_cast<StackedLayout*>(stack.layout());
    const int minimum = layout->minimumSize().height();
    EXPECT_EQ(layout->heightForWidth(100), minimum); // empty

    auto* small = new AreaPage(10000);
    auto* big = new AreaPage(40000);
    auto* ignored = new AreaPage(900000);
    auto* plain = new AreaPage(0); // no height for width: -1
    ignored->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    stack.addWidget(small);
    stack.addWidget(big);
    stack.addWidget(ignored);
    stack.addWidget(plain);
    stack.setCurrentWidget(small); // hidden pages count as well

    const struct {
        int width;
        int height;
    } cases[] = {{100, 400}, {200, 200}, {400, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(layout->heightForWidth(c.width), std::max(c.height, minimum)) << c.width;
    // A huge width makes every page need less than the minimum.
    EXPECT_EQ(layout->heightForWidth(1000000), layout->minimumSize().height());
}

TEST(StackedWidget, ForwardsPagesAndSignals)
{
    StackedWidget stack;
    QSignalSpy changed(&stack, SIGNAL(currentChanged(int)));
    QSignalSpy removed(&stack, SIGNAL(widgetRemoved(int)));
    auto* a = new QWidget;
    auto* b = new QWidget;
    auto* c = new QWidget;
    EXPECT_EQ(stack.addWidget(a), 0);
    EXPECT_EQ(stack.addWidget(b), 1);
    EXPECT_EQ(stack.insertWidget(1, c), 1);
    EXPECT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.currentWidget(), a);
    EXPECT_EQ(stack.indexOf(b), 2);
    EXPECT_EQ(stack.widget(1), c);

    stack.setCurrentIndex(2);
    EXPECT_EQ(stack.currentIndex(), 2);
    EXPECT_EQ(stack.property("currentIndex").toInt(), 2);
    EXPECT_EQ(stack.property("count").toInt(), 3);
    stack.setCurrentIndex(7); // out of range: nothing changes
    EXPECT_EQ(stack.currentIndex(), 2);
    ASSERT_GE(changed.count(), 2);
    EXPECT_EQ(changed.last().at(0).toInt(), 2);

    stack.removeWidget(c);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 1);
    delete c;
}

} // namespace
