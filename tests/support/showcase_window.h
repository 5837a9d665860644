// For the showcase programs, which show windows for a look under X: the timer that ends the
// program (saving a screenshot first) and the stand-in main window the windows are shown over.
#pragma once

#include <cstdio>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "frame/form_styles.h"

namespace showcase {

// Quits app after seconds; with a file name in shot it first saves a picture of the whole
// screen there.
inline void quitAfter(QApplication& app, int seconds, const QString& shot)
{
    QTimer::singleShot(seconds * 1000, &app, [&app, shot] {
        if (!shot.isEmpty() && !QGuiApplication::primaryScreen()->grabWindow(0).save(shot))
            std::fprintf(stderr, "could not save %s\n", qPrintable(shot));
        app.quit();
    });
}

// Dresses window as the main window at (40, 40) in the given size. The main window's own
// sheet cascades into every dialog it parents, so dialogs shown under it look as they do
// in the program.
inline void dressAsMainWindow(QWidget& window, int width, int height)
{
    window.setWindowTitle(QStringLiteral("Saffrel"));
    window.setObjectName(QStringLiteral("mainWidget"));
    window.setStyleSheet(getFormStyleSheet(FormKind::MainWindow, 0));
    window.setGeometry(40, 40, width, height);
}

} // namespace showcase
