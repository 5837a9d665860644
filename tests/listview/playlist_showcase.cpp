// Shows the playlist window in its own frame over a stand-in main window, for looking at it
// under X:  playlist_showcase [seconds] [screenshot.png] [search text]
// It quits by itself after the given seconds (10 by default); with a file name it first saves
// a picture of the whole screen there.
#include <QApplication>
#include <QLineEdit>

#include "frame/frame_decorator.h"
#include "listview/playlist_form.h"
#include "listview/simple_plist_view.h"
#include "playlist_fixture.h"
#include "showcase_window.h"

using namespace playlisttest;

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    // A first argument that is not a number gives 0 seconds.
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    const QString shot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString search = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // shot stays empty when no second argument is given.
    showcase::quitAfter(app, seconds, shot);

    QWidget window;
    // A 1000×700 backdrop behind the playlist window.
    showcase::dressAsMainWindow(window, 1000, 700);
    window.show();

    const char* titles[] = {
        "Morning walk through the old harbour, filmed in one take",
        "Interview: <the band> & friends talk about the new record",
        "Live session at the community hall (full concert, 2 hours and a bit more than that)",
        "Cat learns to open the kitchen door",
        "Cooking with leftovers - episode 12",
        "Guitar lesson 4: barre chords without pain",
        "Timelapse of a thunderstorm over the plains",
        "Not yet detected entry",
        "Another entry waiting for detection",
        "Drone flight over the autumn forest",
        "How to fix a bicycle chain in five minutes",
        "Q&A with the audience",
    };
    std::vector<SpSItem> children;
    for (size_t i = 0; i < std::size(titles); ++i) {
        // Sizes grow with position as (i·37 + 11)/3 MiB. Entry 0 gets about 3.7 MiB and entry 11
        // about 139.3 MiB.
        SpSItem child = makeChild(static_cast<unsigned>(i + 1), QString::fromUtf8(titles[i]),
                                  (static_cast<int64_t>(i) * 37 + 11) * kMiB / 3);
        // Durations are 95 + 431·i, from 95 for the first entry up to 4836 for the last.
        child->duration = 95 + static_cast<int64_t>(i) * 431;
        children.push_back(child);
    }
    // Entries 0 to 5 each get one distinct case: finished, downloading part way, downloading at
    // 100, converting, an error code with text, and unchecked.
    children[0]->state = kItemFinished;
    children[1]->state = kItemDownloading;
    children[1]->progress = 37.4;
    children[2]->state = kItemDownloading;
    children[2]->progress = 100;
    children[3]->state = kItemConverting;
    children[3]->progress = 64;
    children[4]->errorCode = 1003;
    children[4]->errorText = "This video is not available";
    children[5]->checked = 0;
    // Entries 7 and 8, whose titles call them not yet detected, get id 0; one is checked and one
    // is not.
    children[7]->id = 0;
    children[7]->checked = 1;
    children[8]->id = 0;
    children[8]->checked = 0;
    SpSItem playlist = makePlaylist(children);
    playlist->title = QStringLiteral("Test feed");

    StandInActions actions;
    auto* frame = new CFrameDecorator(&window);
    auto* form = new PlaylistForm(&actions, &window);
    form->m_decorator = frame;
    form->setMinimumSize(715, 479);
    form->resize(715, 479);
    // Free space of 123 GiB plus 400 MiB.
    form->setPlaylist(playlist, 123LL * 1024 * 1024 * 1024 + 400 * kMiB);
    frame->showForm(false);
    // The search text is typed in only after the playlist has been set and shown.
    if (!search.isEmpty())
        form->ui->leSearchDownloads->setText(search);
    return app.exec();
}
