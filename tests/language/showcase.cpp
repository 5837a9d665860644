// Shows the about box and the shutdown countdown in several scripts side by side, each in
// its own window, for a screenshot under X:
//   language_showcase [seconds] [screenshot.png]
// Quits after the seconds given (default 30); with a file name it first saves a picture of
// the whole screen there.
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "frame/about_dialog.h"
#include "frame/base_frame_decorator.h"
#include "frame/shutdown_dialog.h"
#include "language/translators.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 30;
    lang::CTranslators translators({QStringLiteral("brenlo_%1.qm")}, nullptr);

    QWidget anchor;
    anchor.setGeometry(0, 0, 10, 10);
    std::vector<std::unique_ptr<AboutDialog>> abouts;
    std::vector<std::unique_ptr<CBaseFrameDecorator>> frames;
    const char* const codes[] = {"de", "ru", "ja", "th"};
    int column = 0;
    for (const char* code : codes) {
        translators.setLanguage(std::string(code));
        auto about = std::make_unique<AboutDialog>(&anchor);
        about->setProduct(0, "4.1.50");
        about->setLanguage(code);
        about->move(10 + column * 470, 10);
        about->show();
        abouts.push_back(std::move(about));

        std::unique_ptr<CBaseFrameDecorator> frame(createDummyFrameDecorator(nullptr));
        auto* shutdown = new CShutdownDialog(frame.get(), nullptr);
        shutdown->setAction(CShutdownDialog::Reboot, 60);
        if (auto* window = dynamic_cast<QWidget*>(frame.get())) {
            window->move(10 + column * 470, 500);
            window->show();
        }
        frames.push_back(std::move(frame));
        ++column;
    }
    QTimer::singleShot(500, [] { std::puts("ready"); std::fflush(stdout); });
    const QString shot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTimer::singleShot(seconds * 1000, &app, [&app, shot] {
        if (!shot.isEmpty() && !QGuiApplication::primaryScreen()->grabWindow(0).save(shot))
            std::fprintf(stderr, "could not save %s\n", qPrintable(shot));
        app.quit();
    });
    return app.exec();
}
