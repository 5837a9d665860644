// Starts Saffrel as the program does and saves a picture of the screen where the main window
// is, for looking at it under X:
//   mainwindow_screenshot <screenshot.png> [seconds] [menuFile|menuDownloads|menuTools|menuHelp]
// With a menu's name that menu is opened before the picture is taken.
#include <cstdio>

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "frame/base_frame_decorator.h"
#include "mainwindow/app_startup.h"
#include "main_form_widgets.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <screenshot.png> [seconds] [menu name]\n", argv[0]);
        return 2;
    }
    const QString shot = QString::fromLocal8Bit(argv[1]);
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2;
    const QString menuName = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    SAppStart start = startApplication({});
    if (start.otherInstance) {
        std::fprintf(stderr, "another instance runs\n");
        return 1;
    }
    start.window->move(40, 40);
    if (auto* menu = start.window->findChild<QMenu*>(menuName); menu && !menuName.isEmpty()) {
        QTimer::singleShot(seconds * 500, start.window, [&start, menu] {
            start.window->form().menuBar->setActiveAction(menu->menuAction());
        });
    }
    QTimer::singleShot(seconds * 1000, &app, [&app, &start, shot] {
        // The part of the screen the window covers.
        const QRect area = start.window->frameGeometry();
        if (!QGuiApplication::primaryScreen()
                 ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                 .save(shot))
            std::fprintf(stderr, "could not save %s\n", qPrintable(shot));
        app.quit();
    });
    const int rc = QApplication::exec();
    start.frame.reset();
    return rc;
}
