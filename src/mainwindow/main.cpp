// The entry of the application program.
#include <QApplication>
#include <QGuiApplication>

#include "foundation/log.h"
#include "mainwindow/app_startup.h"
#include "mainwindow/main_form.h"
#include "online/update_check_job.h"
#include "tier0/crash_handler.h"

int main(int argc, char** argv)
{
    Tier0::TSmartPtr<Tier0::ICrashHandler> crashHandler;
    const int crashRc = createCrashHandler(&crashHandler);
    if (crashRc != 0)
        SAFFREL_LOG(3, "Main") << "Error While Creating Crash Handler: " << crashRc;

    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    // Ties the window to the installed saffrel.desktop (task bar icon and grouping).
    QGuiApplication::setDesktopFileName(QStringLiteral("saffrel"));

    int result = 0;
    {
        SAppStart start = startApplication(commandLineWords(argc, argv));
        if (!start.otherInstance)
            result = QApplication::exec();
        // Deletes the frame and with it the main window, before the application goes.
        start.frame.reset();
    }
    // The conversion queue refuses new jobs from here on and its jobs end before the
    // application object goes.
    MainForm::shutdownConversionQueue();
    // After "Restart Now?" the installed update starts, now that this instance has let go of
    // the single-instance lock.
    const std::string restartRoot = MainForm::takeRestartRoot();
    if (!restartRoot.empty() && !update::startInstalledProgram(restartRoot))
        SAFFREL_LOG(3, "Main") << "cannot start the updated program in " << restartRoot;
    return result;
}
