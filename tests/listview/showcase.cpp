// Shows the download list with rows in every state and kind for a look under X:
//   listview_showcase [seconds] [screenshot.png]
// After the given time (10 s by default) it saves a picture of the whole screen, if asked,
// and quits.
#include <cstdio>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "frame/form_styles.h"
#include "list_fixture.h"

using namespace listtest;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A first argument that is not a number gives 0 seconds.
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    const QString shot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    // The generated thumbnails live in a temporary directory, which is removed when dir goes out
    // of scope at the end of main.
    QTemporaryDir dir;
    QStringList pictures;
    // Each pair is a picture's ground colour and its stripe colour.
    const QColor colours[][2] = {{QColor(32, 96, 160), QColor(240, 180, 60)},
                                 {QColor(40, 140, 90), QColor(230, 230, 230)},
                                 {QColor(150, 50, 70), QColor(250, 210, 200)}};
    for (int i = 0; i < 3; ++i) {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(colours[i][0]);
        // The top 100 pixel rows keep the plain ground. In the lower 80 rows a pixel takes the
        // stripe colour when (x + y) mod 40 is below 20, giving diagonal bands 20 pixels wide.
        for (int y = 100; y < 180; ++y)
            for (int x = 0; x < 320; ++x)
                if ((x + y) % 40 < 20)
                    picture.setPixelColor(x, y, colours[i][1]);
        const QString path = dir.filePath(QStringLiteral("thumb%1.jpg").arg(i));
        picture.save(path, "JPG");
        pictures << path;
    }

    ListHarness list(1100, 790);
    list.window.setWindowTitle(QStringLiteral("Download list"));
    // The list's white ground comes from the main window's style sheet, by object name.
    list.content->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    list.window.setStyleSheet(getFormStyleSheet(FormKind::MainWindow, 0));
    auto add = [&](uint32_t state, const QString& title, unsigned kind, int type, int picture,
                   int64_t duration, float progress) {
        // Each id is one more than the current count, so the twelve calls below get ids 1 to 12 in
        // call order.
        const unsigned id = static_cast<unsigned>(list.form.items.size()) + 1;
        SpSItem item = makeItem(id, state, title, kind, type);
        // A picture of -1 leaves the item without an image path; 0 to 2 pick one of the thumbnails
        // made above.
        if (picture >= 0)
            item->imagePath = pictures[picture];
        item->duration = duration;
        // Every item gets four streams: 140 named "M4A 128 kbit/s", 137 "1080p MP4", 22 "720p MP4"
        // and 18 "360p MP4". Sizes are 180 MiB for 137, 90 MiB for 22 and 30 MiB for the other
        // two.
        for (int key : {18, 22, 137, 140}) {
            item->streams[key] = stream(key, key == 140 ? "M4A 128 kbit/s"
                                                        : key == 137 ? "1080p MP4"
                                                                     : key == 22 ? "720p MP4" : "360p MP4",
                                        (key == 137 ? 180 : key == 22 ? 90 : 30) * 1024 * 1024);
        }
        item->selectedItag = 22;
        if (state == kItemFailed)
            item->errorText = "The video is private or has been removed";
        // An item of non-zero kind drops its own streams and gets twelve children with ids 1000 +
        // id·100 + c. Item 8, for example, gets 1800–1811, each with one 40 MiB stream under key
        // 22.
        if (kind != 0) {
            item->streams.clear();
            for (unsigned c = 0; c < 12; ++c) {
                SpSItem child = makeItem(1000 + id * 100 + c, kItemDetected);
                child->streams[22] = stream(22, "720p", 40 * 1024 * 1024);
                child->selectedItag = 22;
                item->children.push_back(child);
            }
        }
        list.form.items.push_back(item);
        // Values are handed to the manager as each item is added, before the refresh below binds
        // any rows.
        list.mgr->setItemValues(id, progress, 0, 0);
    };
    add(kItemLinkAdded, QString(), 0, 0, -1, 0, 0);
    add(kItemDetected, QStringLiteral("Mountain railway in winter, filmed from the driver's cab"), 0, 7700, 0, 3725, 0);
    add(kItemDetected,
        QStringLiteral("An extremely long title that goes on and on, much longer than any row could show in one "
                       "line, so that it has to be shortened in its middle to fit between picture and buttons"),
        0, 7701, 0, 5, 0);
    add(kItemDownloading, QStringLiteral("How to bake sourdough bread at home"), 0, 0, 1, 754, 45.67f);
    add(kItemDownloading, QStringLiteral("Waiting for its turn"), 0, 0, 2, 65, 0);
    add(kItemStopped, QStringLiteral("Paused: a lecture on bridges"), 0, 0, 0, 5400, 30);
    add(kItemConverting, QStringLiteral("Converting this concert recording to MP3"), 0, 0, 1, 2712, 62.5f);
    add(kItemPlaylistInProgress, QStringLiteral("Garden birds of Europe"), 1, 7701, 2, 0, 20);
    add(kItemFailed, QString(), 0, 0, -1, 0, 0);
    add(kItemFinished, QStringLiteral("Finished: city timelapse at night"), 0, 0, 0, 35, 100);
    add(kItemDetected, QStringLiteral("Garden birds of Europe, the complete channel"), 2, 7700, 2, 0, 0);
    add(kItemDownloading, QStringLiteral("Default-format entry (type 70)"), 0, 70, 1, 90061, 80);
    // The railway video's site named its channel: its row offers the channel.
    list.form.items[1]->channelUrl = QStringLiteral("https://videos.example.invalid/c/railways");
    // One refresh, after all items and the channel URL are in place.
    list.refresh();
    // Selects item 3, the one with the long title.
    list.mgr->impl()->selectItem(3, qel::SelectMode::Select, true);

    QTimer::singleShot(seconds * 1000, [&] {
        // grabWindow(0) captures the whole screen. A failed save is reported on stderr, and the
        // application still quits.
        if (!shot.isEmpty() && !QGuiApplication::primaryScreen()->grabWindow(0).save(shot))
            std::fprintf(stderr, "could not save %s\n", qPrintable(shot));
        app.quit();
    });
    return app.exec();
}
