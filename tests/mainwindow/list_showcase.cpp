// Starts Saffrel against the local test site, pastes a few of its links, lets them be
// detected, starts one and saves a picture of the window, for looking at the list under X:
//   mainwindow_list_showcase <screenshot.png>
#include <cstdio>

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>

#include "frame/base_frame_decorator.h"
#include "listview/list_view_sink.h"
#include "mainwindow/app_startup.h"
#include "main_form_widgets.h"
#include "testsite/test_site.h"

// Exits 2 on missing arguments and 1 if the media, the site or the start fail. Otherwise it
// returns 0 only if the screenshot is saved.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <screenshot.png>\n", argv[0]);
        return 2;
    }
    const std::string media = testsite::makeTempFolder("showcase_media");
    std::string error;
    if (!testsite::makeTestMedia(media, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    testsite::CTestSite site;
    if (!site.start(media))
        return 1;
    const std::string base = site.baseUrl();
    // The page embeds a JSON-LD VideoObject with a name, a thumbnail, a duration of PT3S (three
    // seconds) and a content URL on the same site.
    site.addText("page/clip.html",
                 "<html><head><script type=\"application/ld+json\">{\"@context\":\"https://"
                 "schema.org\",\"@type\":\"VideoObject\",\"name\":\"A blue clip from the test site\","
                 "\"thumbnailUrl\":\"" + base + "/media/poster.jpg\",\"duration\":\"PT3S\","
                 "\"contentUrl\":\"" + base + "/media/av.mp4\"}</script></head><body></body></html>",
                 "text/html");
    // The file is served at 20000 bytes per second, so it is still downloading when the picture is
    // taken.
    testsite::Fault slow;
    slow.bytesPerSecond = 20000;
    site.setFault(testsite::TestMediaFiles::kAvMp4, slow);

    SAppStart start = startApplication({});
    // If another instance is already running, no window of this program can be shown.
    if (start.otherInstance)
        return 1;
    MainForm& window = *start.window;
    window.move(40, 40);
    // Four links in one clipboard text: the clip page, a video file, a page the site was not
    // given, and the slowed file.
    QApplication::clipboard()->setText(QString::fromStdString(
        "Links: " + site.url("page/clip.html") + " " + site.url("media/video.mp4") + " "
        + site.url("page/missing.html") + " " + site.url(testsite::TestMediaFiles::kAvMp4)));
    window.form().addButton->setFocus();
    QMetaObject::invokeMethod(&window, "on_addButtonClicked", Q_ARG(bool, true));
    // Waits up to 90 seconds for at least three detected items. The picture is still taken if that
    // time runs out.
    const bool detected = QTest::qWaitFor([&] {
        int detected = 0;
        for (const SpSItem& item : window.items())
            detected += item->state == kItemDetected;
        return detected >= 3;
    }, 90000);
    if (!detected)
        std::fprintf(stderr, "not every link was detected in time\n");
    // The direct file downloads slowly, so it shows its progress.
    QVariant none;
    // Runs row action 300 on the first item's id with an empty value.
    window.listViewSink()->onItemAction(300, window.items().front()->id, none);
    // Gives the slowed download 2.5 seconds to show progress.
    QTest::qWait(2500);
    const QRect area = window.frameGeometry();
    // Grabs the screen area under the window's frame. Window id 0 means the whole screen, cut to
    // that rectangle.
    const bool saved = QGuiApplication::primaryScreen()
                           ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                           .save(QString::fromLocal8Bit(argv[1]));
    // The frame is released before returning, while the application object still exists.
    start.frame.reset();
    return saved ? 0 : 1;
}
