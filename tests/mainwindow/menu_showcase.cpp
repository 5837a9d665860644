// Starts the main window with two listed entries, opens a row's context menu and saves a
// picture of the screen, for looking at it under X:
//   mainwindow_menu_showcase <screenshot.png>
#include <cstdio>

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTimer>

#include "frame/base_frame_decorator.h"
#include "mainwindow/app_startup.h"
#include "mainwindow/main_form.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The QApplication is built before the argument check so Qt can take out the switches it knows
    // from argc and argv; with no picture path left the program exits with 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <screenshot.png>\n", argv[0]);
        return 2;
    }
    const QString shot = QString::fromLocal8Bit(argv[1]);
    SAppStart start = startApplication({});
    // Exits with 1 when start-up reports another instance, before anything uses start.window.
    if (start.otherInstance)
        return 1;
    start.window->move(40, 40);
    // Ids 1 and 2 give two rows; the first is failed and the second detected, so the menu opened
    // below is the one for a failed entry.
    for (unsigned id = 1; id <= 2; ++id) {
        SpSItem item = createSItemWithId(id);
        item->url = "https://a.example/watch?v=" + std::to_string(id);
        item->title = QStringLiteral("Entry %1").arg(id);
        item->itemType = 2;
        item->state = id == 1 ? kItemFailed : kItemDetected;
        start.window->items().push_back(item);
    }
    // The entries were pushed straight into the window's list, so the view and its empty-list
    // state are refreshed by hand.
    start.window->refreshListView(2);
    start.window->onListEmptyChanged();
    QApplication::clipboard()->setText(QStringLiteral("some text"));
    // The menu opens at 1 s and the picture is taken at 2 s, giving the popup a second to show;
    // capturing start by reference holds because exec runs inside this scope.
    QTimer::singleShot(1000, start.window, [&start] {
        SpSItem item = start.window->items().front();
        start.window->showItemContextMenu(item);
    });
    QTimer::singleShot(2000, &app, [&app, &start, shot] {
        // The area is grown 200 px right and down so a menu reaching past the window's frame is in
        // the picture.
        const QRect area = start.window->frameGeometry().adjusted(0, 0, 200, 200);
        QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(shot);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        app.quit();
    });
    const int rc = QApplication::exec();
    // The frame is released after the event loop ends and before app is destroyed.
    start.frame.reset();
    return rc;
}
