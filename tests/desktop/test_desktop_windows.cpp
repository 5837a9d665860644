// The real program under a window manager: the main window maps on the screen, and every
// dialog opened from it (options, about, the hint, the playlist window) lies wholly on the
// screen, title bar included, centred over the main window, also after the main window was
// moved; the options window is fixed in size, offers no maximising and stays centred on
// every page, or where the user dragged it.
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "desktop_session.h"
#include "testsite/test_site.h"

using namespace desktop;

namespace {

const ::testing::Environment* const kSession =
    ::testing::AddGlobalTestEnvironment(new Session);

std::string describe(const Window& w)
{
    return QStringLiteral("%1 \"%2\" outer %3,%4 %5x%6")
        .arg(w.id, w.title)
        .arg(w.outer.x())
        .arg(w.outer.y())
        .arg(w.outer.width())
        .arg(w.outer.height())
        .toStdString();
}

// Centred within a few pixels: the outer edges, decoration included, as a person sees them.
void expectCentred(const Window& dialog, const Window& main)
{
    const QPoint offset = dialog.outer.center() - main.outer.center();
    EXPECT_LE(std::abs(offset.x()), 4) << describe(dialog) << " over " << describe(main);
    EXPECT_LE(std::abs(offset.y()), 4) << describe(dialog) << " over " << describe(main);
}

struct Dialog {
    const char* name;
    QStringList open;  // keys that open it on the main window
    QStringList close; // keys that close it
};

const Dialog kDialogs[] = {
    {"options", {"ctrl+shift+o"}, {"Escape"}},
    // Help > About through the keyboard: the bar, round to the last menu, its last entry.
    {"about", {"alt", "Left", "Down", "Up", "Return"}, {"Escape"}},
    // Download with an empty list.
    {"hint", {"ctrl+d"}, {"Escape"}},
};

TEST(DesktopWindows, DialogsOpenCentredOverTheMainWindowAndWhollyOnTheScreen)
{
    SAFFREL_NEED_DESKTOP();
    Program program;
    QProcess* p = program.start();
    Window main = program.waitForMainWindow(p);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";
    const QRect screen = X::workArea();
    EXPECT_TRUE(screen.contains(main.outer)) << describe(main);
    EXPECT_EQ(main.client.size(), QSize(791, 561));

    const struct {
        const char* where;
        QPoint moveTo; // (-1, -1): where the window manager put it
        bool room;     // a dialog centred over it fits on the screen
    } places[] = {
        {"where it opened", QPoint(-1, -1), true},
        {"moved to the top left", QPoint(12, 8), true},
        {"moved to the bottom right", QPoint(screen.right() - main.outer.width() - 10,
                                             screen.bottom() - main.outer.height() - 6), true},
        {"moved half off the screen", QPoint(-450, 420), false},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        if (place.moveTo != QPoint(-1, -1)) {
            X::move(main.id, place.moveTo.x(), place.moveTo.y());
            main = X::describe(main.id);
            ASSERT_TRUE(main.valid());
        }
        for (const Dialog& d : kDialogs) {
            SCOPED_TRACE(d.name);
            X::activate(main.id);
            X::keys(d.open);
            const Window w = program.waitForNewWindow(p, {main.id});
            ASSERT_TRUE(w.valid()) << "no window opened";
            EXPECT_TRUE(screen.contains(w.outer)) << describe(w);
            if (place.room)
                expectCentred(w, main);
            if (std::string(d.name) == "options") {
                // Fixed at its page's size: no resizing, no maximising.
                const QString hints = X::property(w.id, "WM_NORMAL_HINTS");
                const QString size = QStringLiteral("%1 by %2").arg(w.client.width()).arg(w.client.height());
                EXPECT_TRUE(hints.contains(QStringLiteral("minimum size: ") + size)) << hints.toStdString();
                EXPECT_TRUE(hints.contains(QStringLiteral("maximum size: ") + size)) << hints.toStdString();
                const QString actions = X::property(w.id, "_NET_WM_ALLOWED_ACTIONS");
                EXPECT_FALSE(actions.contains(QLatin1String("MAXIMIZE"))) << actions.toStdString();
                EXPECT_FALSE(actions.contains(QLatin1String("RESIZE"))) << actions.toStdString();
            }
            X::keys(d.close);
            ASSERT_TRUE(program.waitForOnly(p, {main.id})) << "the dialog did not close";
        }
    }
}

// Clicks a page button of the options window, found at opened (the window as it first
// showed) and clicked where it is now; the window once it has settled: two looks a while
// apart see the same place.
Window showPage(const Window& opened, const QPoint& button)
{
    const Window before = X::describe(opened.id);
    X::click(button.x() - opened.client.x() + before.client.x(),
             button.y() - opened.client.y() + before.client.y());
    Window now;
    EXPECT_TRUE(waitFor(
        [&] {
            const Window last = X::describe(opened.id);
            QTest::qWait(400);
            now = X::describe(opened.id);
            return now.valid() && now.outer == last.outer;
        },
        kWindowMs));
    return now;
}

// The options window changes its size with its page: after each change it is centred over
// the main window again and wholly on the screen, not hanging from its old top-left corner.
TEST(DesktopWindows, OptionsStaysCentredOnEveryPage)
{
    SAFFREL_NEED_DESKTOP();
    Program program;
    QProcess* p = program.start();
    Window main = program.waitForMainWindow(p);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";
    const QRect screen = X::workArea();
    X::activate(main.id);
    X::keys({"ctrl+shift+o"});
    Window options = program.waitForNewWindow(p, {main.id});
    ASSERT_TRUE(options.valid()) << "no options window opened";
    const std::vector<QPoint> buttons = pageButtons(options);
    ASSERT_EQ(buttons.size(), 5u) << describe(options);
    // Back to the first page last.
    std::vector<QPoint> order(buttons.begin() + 1, buttons.end());
    order.push_back(buttons.front());
    std::set<std::pair<int, int>> sizes;
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        const Window now = showPage(options, order[i]);
        ASSERT_TRUE(now.valid());
        sizes.insert({now.client.width(), now.client.height()});
        EXPECT_TRUE(screen.contains(now.outer)) << describe(now);
        expectCentred(now, main);
    }
    // The pages differ in size: a window that never moved could not pass.
    EXPECT_GT(sizes.size(), 1u);
    X::keys({"Escape"});
    ASSERT_TRUE(program.waitForOnly(p, {main.id})) << "the options did not close";
}

// Dragged aside by its title bar, the options window keeps the place the user gave it when
// a page of another height changes its size, pulled back only as far as the screen's edge
// needs; opened again, it starts centred over the main window as before.
TEST(DesktopWindows, OptionsMovedByTheUserKeepsItsPlaceOnEveryPage)
{
    SAFFREL_NEED_DESKTOP();
    Program program;
    QProcess* p = program.start();
    const Window main = program.waitForMainWindow(p);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";
    const QRect screen = X::workArea();
    X::activate(main.id);
    X::keys({"ctrl+shift+o"});
    const Window options = program.waitForNewWindow(p, {main.id});
    ASSERT_TRUE(options.valid()) << "no options window opened";
    const std::vector<QPoint> buttons = pageButtons(options);
    ASSERT_EQ(buttons.size(), 5u) << describe(options);

    // Up and to the left, by the title bar.
    X::dragTitleBar(options, QPoint(-200, -90));
    Window moved = X::describe(options.id);
    ASSERT_GT((moved.outer.topLeft() - options.outer.topLeft()).manhattanLength(), 100)
        << "the drag did not move the window: " << describe(moved);
    std::map<int, size_t> pageOfHeight;
    for (size_t i : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(i);
        const Window now = showPage(options, buttons[i]);
        pageOfHeight[now.outer.height()] = i;
        EXPECT_LE((now.outer.topLeft() - moved.outer.topLeft()).manhattanLength(), 2)
            << describe(now) << " was moved to " << describe(moved);
    }
    ASSERT_GT(pageOfHeight.size(), 1u) << "the pages do not differ in height";

    // On the lowest page, down to the screen's bottom edge: the highest page then has to
    // move up by what it adds, and no further, nor sideways.
    Window low = showPage(options, buttons[pageOfHeight.begin()->second]);
    X::dragTitleBar(low, QPoint(0, screen.bottom() - low.outer.bottom() - 3));
    low = X::describe(options.id);
    ASSERT_GT(low.outer.bottom(), screen.bottom() - 12) << describe(low);
    const Window high = showPage(options, buttons[pageOfHeight.rbegin()->second]);
    EXPECT_TRUE(screen.contains(high.outer)) << describe(high);
    EXPECT_LE(std::abs(high.outer.bottom() - screen.bottom()), 2) << describe(high);
    EXPECT_LE(std::abs(high.outer.left() - low.outer.left()), 2) << describe(high);

    X::keys({"Escape"});
    ASSERT_TRUE(program.waitForOnly(p, {main.id})) << "the options did not close";
    X::activate(main.id);
    X::keys({"ctrl+shift+o"});
    const Window again = program.waitForNewWindow(p, {main.id});
    ASSERT_TRUE(again.valid()) << "the options did not open again";
    expectCentred(again, main);
    const std::vector<QPoint> buttonsAgain = pageButtons(again);
    ASSERT_EQ(buttonsAgain.size(), 5u) << describe(again);
    expectCentred(showPage(again, buttonsAgain[pageOfHeight.rbegin()->second]), main);
    X::keys({"Escape"});
    ASSERT_TRUE(program.waitForOnly(p, {main.id})) << "the options did not close";
}

// The playlist window, opened from a playlist row's format link, has its own size and
// lies on the screen over the main window: centred across, its top on the main window's.
TEST(DesktopWindows, ThePlaylistWindowOpensOverTheMainWindowAtItsOwnSize)
{
    SAFFREL_NEED_DESKTOP();
    const std::string media = testsite::makeTempFolder("desktop_media");
    std::string error;
    ASSERT_TRUE(testsite::makeTestMedia(media, &error)) << error;
    testsite::CTestSite site;
    ASSERT_TRUE(site.start(media));

    Program program;
    QProcess* p = program.start();
    Window main = program.waitForMainWindow(p);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";
    const QRect screen = X::workArea();
    for (const QPoint moveTo : {QPoint(-1, -1), QPoint(30, 150)}) {
        SCOPED_TRACE(moveTo.x());
        if (moveTo != QPoint(-1, -1)) {
            X::move(main.id, moveTo.x(), moveTo.y());
            main = X::describe(main.id);
        } else {
            QGuiApplication::clipboard()->setText(
                QString::fromStdString(site.url(testsite::TestMediaFiles::kFeed)));
            X::activate(main.id);
            X::keys({"ctrl+v"});
        }
        // The row's format link, right of the row's picture and below the tool bar, once
        // the feed is read and the row stays as it is.
        const QRect rows(main.client.x() + 100, main.client.y() + 80, main.client.width() / 3,
                         main.client.height() - 80);
        QPoint link;
        QPoint before;
        ASSERT_TRUE(waitFor(
            [&] {
                before = link;
                link = findLinkIn(rows);
                QTest::qWait(500);
                return !link.isNull() && link == before;
            },
            120000))
            << "the playlist row never showed its link";
        X::activate(main.id);
        X::click(link.x() + 4, link.y() + 2);
        const Window w = program.waitForNewWindow(p, {main.id});
        ASSERT_TRUE(w.valid()) << "no playlist window opened";
        EXPECT_EQ(w.client.size(), QSize(715, 479)) << describe(w);
        EXPECT_TRUE(screen.contains(w.outer)) << describe(w);
        EXPECT_LE(std::abs(w.outer.center().x() - main.outer.center().x()), 4)
            << describe(w) << " over " << describe(main);
        EXPECT_LE(std::abs(w.outer.top() - main.outer.top()), 4)
            << describe(w) << " over " << describe(main);
        X::activate(w.id);
        X::keys({"alt+F4"});
        ASSERT_TRUE(program.waitForOnly(p, {main.id})) << "the playlist window did not close";
    }
}

} // namespace
