// The real main window at the keyboard under a window manager: every stop of its Tab chain
// shows where the focus is (the window's picture at each stop differs from its picture with
// the focus drawn nowhere), with an empty list and with a video, a playlist and a failed
// link; Enter on the focused "or paste from clipboard" link pastes, as Space does.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "desktop_session.h"
#include "testsite/test_site.h"

using namespace desktop;

namespace {

const ::testing::Environment* const kSession =
    ::testing::AddGlobalTestEnvironment(new Session);

// Far more stops than a window with three rows has: a chain that never comes back to its
// first stop within this many is a failure of its own.
constexpr int kMostStops = 40;
// Detection against the local site and the rows' pictures.
constexpr int kRowsMs = 120000;

QImage pictureOf(const Window& w)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, w.client.x(), w.client.y(), w.client.width(), w.client.height())
        .toImage();
}

// The bounding box of the pixels in which two pictures of one size differ.
QRect differenceOf(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The window once nothing in it changes any more over a few looks a while apart (rows
// detected, pictures loaded, animations ended).
QImage settledPictureOf(const Window& w, int ms, int pauseMs = 300, int looks = 2)
{
    QImage last;
    QImage now = pictureOf(w);
    int same = 0;
    waitFor(
        [&] {
            QTest::qWait(pauseMs);
            last = now;
            now = pictureOf(w);
            same = now == last ? same + 1 : 0;
            return same >= looks;
        },
        ms);
    return now;
}

// A window of the test's own beside the program's, to take the activation away: an inactive
// window draws no focus.
class Elsewhere {
public:
    Elsewhere()
    {
        m_widget.setWindowTitle(QStringLiteral("elsewhere"));
        m_widget.setGeometry(kScreenWidth - 150, kScreenHeight - 120, 120, 80);
        m_widget.show();
        waitFor([&] { return X::describe(id()).valid(); }, kWindowMs);
    }
    QString id() const { return QString::number(m_widget.winId()); }

private:
    QWidget m_widget;
};

// The main window's Tab chain walked from outside, one picture per stop: the pictures with
// the focus on each stop in turn, until the walk is back at its first stop, and the picture
// with the focus drawn nowhere. The pointer stays off the window, so that nothing shows a
// hover.
struct TabWalk {
    QImage unfocused;
    std::vector<QImage> stops;
};

TabWalk walkTheTabChain(const Window& main, size_t fewest)
{
    TabWalk walk;
    // Not waited for: a pointer already there would never be seen to move.
    X::run(SAFFREL_XDOTOOL, {"mousemove", QString::number(kScreenWidth - 1),
                             QString::number(kScreenHeight - 1)});
    Elsewhere other;
    X::activate(other.id());
    walk.unfocused = settledPictureOf(main, kWindowMs);
    X::activate(main.id);
    // Walked until the pictures repeat: twice round a chain whose stops all look different,
    // and twice round the fewest stops it should have at least (stops that show nothing
    // would make the chain look shorter; they fail below).
    std::vector<QImage> seen;
    size_t period = 0;
    while (period == 0 && seen.size() < 2 * kMostStops) {
        X::keys({"Tab"});
        seen.push_back(settledPictureOf(main, kWindowMs));
        for (size_t p = 1; 2 * p <= seen.size() && seen.size() >= 2 * fewest && period == 0; ++p)
            if (std::equal(seen.end() - static_cast<long>(p), seen.end(),
                           seen.end() - static_cast<long>(2 * p)))
                period = p;
    }
    walk.stops.assign(seen.end() - static_cast<long>(period ? period : seen.size()), seen.end());
    return walk;
}

// Every stop looks different from the window with the focus nowhere. Gives the index of the
// stop whose mark lies lowest in the window, and where that mark is.
int expectEveryStopShown(const TabWalk& walk, size_t fewest, QRect* lowestMark = nullptr)
{
    EXPECT_LT(walk.stops.size(), static_cast<size_t>(kMostStops)) << "the walk never came back";
    EXPECT_GE(walk.stops.size(), fewest);
    int lowest = -1;
    QRect lowestSoFar;
    for (size_t i = 0; i < walk.stops.size(); ++i) {
        const QRect mark = differenceOf(walk.stops[i], walk.unfocused);
        EXPECT_FALSE(mark.isEmpty()) << "stop " << i + 1 << " of " << walk.stops.size()
                                     << " changes no pixel";
        std::printf("stop %zu: mark at %d,%d %dx%d\n", i + 1, mark.x(), mark.y(), mark.width(),
                    mark.height());
        if (!mark.isEmpty() && (lowest < 0 || mark.top() > lowestSoFar.top())) {
            lowest = static_cast<int>(i);
            lowestSoFar = mark;
        }
    }
    if (lowestMark)
        *lowestMark = lowestSoFar;
    return lowest;
}

TEST(DesktopFocus, EveryStopOfAnEmptyWindowShowsTheFocus)
{
    SAFFREL_NEED_DESKTOP();
    Program program;
    QProcess* p = program.start();
    const Window main = program.waitForMainWindow(p);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";
    expectEveryStopShown(walkTheTabChain(main, 3), 3);
}

// The local test site with its media, for links that become rows.
class DesktopFocusWithSite : public ::testing::Test {
protected:
    void SetUp() override
    {
        SAFFREL_NEED_DESKTOP();
        const std::string media = testsite::makeTempFolder("desktop_media");
        std::string error;
        ASSERT_TRUE(testsite::makeTestMedia(media, &error)) << error;
        ASSERT_TRUE(site.start(media));
    }
    testsite::CTestSite site;
};

TEST_F(DesktopFocusWithSite, EveryStopOfAWindowWithThreeRowsShowsTheFocus)
{
    Program program("en", "AutoDownload=0\n");
    QProcess* p = program.start();
    const Window main = program.waitForMainWindow(p);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";
    // One paste of the three links: pasted one by one, a slow window could read the
    // clipboard after it already held the next link, and ask about a duplicate.
    QGuiApplication::clipboard()->setText(QString::fromStdString(
        site.url(testsite::TestMediaFiles::kVideoPage) + "\n" + site.url(testsite::TestMediaFiles::kFeed)
        + "\n" + site.url("missing/gone.mp4")));
    X::activate(main.id);
    X::keys({"ctrl+v"});
    settledPictureOf(main, kRowsMs, 1000, 3);
    // Each row adds stops of its own to the window's.
    const size_t fewest = 3 + 3 * 2;
    expectEveryStopShown(walkTheTabChain(main, fewest), fewest);
}

// With the list empty, the paste link is the stop lowest in the window. Focused by Tab, it
// takes Enter (either key) as it takes Space: the link on the clipboard becomes a row, and
// the window no longer shows the empty list's hint there.
TEST_F(DesktopFocusWithSite, TheFocusedPasteLinkPastesWithEnterAsWithSpace)
{
    TabWalk walk;
    int link = -1;
    QRect linkMark;
    for (const char* key : {"Return", "KP_Enter", "space"}) {
        SCOPED_TRACE(key);
        Program program("en", "AutoDownload=0\n");
        QProcess* p = program.start();
        const Window main = program.waitForMainWindow(p);
        ASSERT_TRUE(main.valid()) << "the main window never mapped";
        // Every start looks alike: one walk finds the link for all.
        if (link < 0) {
            walk = walkTheTabChain(main, 3);
            link = expectEveryStopShown(walk, 3, &linkMark);
            ASSERT_GE(link, 0);
        } else {
            X::activate(main.id);
        }
        // From the first stop's neighbour round to the link (the walk ends where it began).
        for (int i = 0; i <= link; ++i)
            X::keys({"Tab"});
        const QImage focused = walk.stops[static_cast<size_t>(link)];
        ASSERT_EQ(settledPictureOf(main, kWindowMs), focused) << "the focus is not on the link";
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(site.url(testsite::TestMediaFiles::kAvMp4)));
        X::keys({key});
        EXPECT_TRUE(waitFor(
            [&] {
                const QImage there = pictureOf(main).copy(linkMark);
                return there != walk.unfocused.copy(linkMark) && there != focused.copy(linkMark);
            },
            kWindowMs))
            << "the list still shows its hint";
    }
}

} // namespace
