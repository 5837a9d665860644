/*
 * Builds the main window inside a frame decorator titled with the product's display name, and
 * initialises it only when no other instance is running. The caller reads otherInstance to decide
 * what to do next.
 */
#include "mainwindow/app_startup.h"

#include <QString>

#include "foundation/product.h"
#include "frame/base_frame_decorator.h"
#include "mainwindow/main_form.h"

static void registerMainWindowImages()
{
    Q_INIT_RESOURCE(mainwindow);
}

void initMainWindowResources()
{
    // A function-local static registers the images on the first call only.
    static const bool registered = (registerMainWindowImages(), true);
    (void)registered;
}

std::vector<std::string> commandLineWords(int argc, char** argv)
{
    std::vector<std::string> words;
    // Skips the program name and stops at the first null entry.
    for (int i = 1; i < argc && argv[i]; ++i)
        words.emplace_back(argv[i]);
    return words;
}

SAppStart startApplication(const std::vector<std::string>& args)
{
    initMainWindowResources();
    SAppStart start;
    start.frame.reset(createDummyFrameDecorator(nullptr));
    const int productId = getProductId();
    start.frame->setTitle(QString::fromLatin1((getProductDisplayName(productId) + " v. ").c_str()));
    start.window = new MainForm(args, start.frame.get());
    start.otherInstance = start.window->isOtherInstanceRunning();
    if (!start.otherInstance) {
        start.window->init();
        start.window->afterInit();
    }
    return start;
}
