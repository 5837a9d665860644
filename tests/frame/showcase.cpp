// Shows one of the frame layer's dialogs in a real window, for looking at it under X:
//   frame_showcase about|hint|shutdown|wait|frame|plain [seconds] [screenshot.png]
// The program quits by itself after the given seconds (10 by default); with a file name it
// first saves a picture of the whole screen there.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/product.h"
#include "frame/about_dialog.h"
#include "frame/dummy_frame_decorator.h"
#include "frame/frame_decorator.h"
#include "frame/hint_dialog.h"
#include "frame/optimization_wait.h"
#include "frame/shutdown_dialog.h"
#include "showcase_window.h"

// The arguments are optional and positional: the dialog name (about by default), the seconds, then
// the screenshot file; an unknown name shows only the empty main window.
int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("about");
    // toInt gives 0 for text that is not a number, so a bad seconds argument passes 0 to
    // quitAfter.
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    const QString shot = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // The quit timer is armed before any window exists and only starts running once app.exec is
    // entered at the end.
    showcase::quitAfter(app, seconds, shot);

    // Every dialog below is parented to this window on main's stack, so all of them are destroyed
    // with it when main returns.
    QWidget window;
    showcase::dressAsMainWindow(window, 900, 640);
    window.show();

    if (what == QLatin1String("about")) {
        auto* about = new AboutDialog(&window);
        // setProduct comes before setLanguage, because the labels take the product and version
        // when setLanguage fills the texts, as the about dialog tests show.
        about->setProduct(kThisProductId, "4.1.50");
        about->connectSignals();
        about->moveToCenter();
        about->setLanguage("en");
        about->show();
    } else if (what == QLatin1String("hint")) {
        auto* frame = new CFrameDecorator(&window);
        // The hint dialog gets a frameless CFrameDecorator as its frame; only the hint is shown,
        // through showHint.
        auto* hint = new CHintDialog(frame, &window);
        hint->setHint(QStringLiteral("Link not added"),
                      QStringLiteral("Copy a video link from the browser address bar and click "
                                     "Paste."),
                      kThisProductId, "en");
        hint->showHint();
    } else if (what == QLatin1String("shutdown")) {
        CBaseFrameDecorator* frame = createDummyFrameDecorator(&window);
        auto* dialog = new CShutdownDialog(frame, &window);
        // A 60-second countdown outlasts the default 10-second run, so the dialog is still
        // counting when the program quits.
        dialog->setAction(CShutdownDialog::Shutdown, 60);
        dialog->startCountdown();
    } else if (what == QLatin1String("wait")) {
        auto* wait = new OptimizationWait(&window);
        wait->setProgress(0);
        wait->show();
    } else if (what == QLatin1String("frame") || what == QLatin1String("plain")) {
        const bool plain = what == QLatin1String("plain");
        // Both kinds share the CBaseFrameDecorator interface, so the same form and the same attach
        // call serve either.
        CBaseFrameDecorator* frame = plain ? createDummyFrameDecorator(&window)
                                           : new CFrameDecorator(&window);
        auto* form = new QWidget;
        form->setWindowTitle(plain ? QStringLiteral("Form in the plain frame")
                                   : QStringLiteral("Form in the frameless frame"));
        form->setWindowIcon(QIcon(QStringLiteral(":/shutdown_system_dialog/shutdown_system_dialog/warning.png")));
        form->setMinimumSize(420, 220);
        auto* layout = new QVBoxLayout(form);
        layout->addWidget(new QLabel(QStringLiteral("A form hosted by the frame.")));
        layout->addWidget(new QLineEdit(QStringLiteral("Some text")));
        layout->addStretch();
        layout->addWidget(new QPushButton(QStringLiteral("A button")));
        // Going by the frame tests: no extra buttons, resizable, the form deleted on close, close
        // mode 0, and a false last argument, so the frame is not in embed-only mode.
        frame->attachForm(form, 0, true, true, false, true, Qt::WindowActive, 0, true, false);
        frame->showForm(false);
    }
    return app.exec();
}
