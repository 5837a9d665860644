// The program's start between the QApplication and the event loop, shared by main, the
// tests and the screenshot tool: the argument list, the frame with its first title, the
// main window, and, unless another instance runs, its initialisation and showing.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CBaseFrameDecorator;
class MainForm;

struct SAppStart {
    // Owns the window: releasing the frame destroys it.
    std::shared_ptr<CBaseFrameDecorator> frame;
    MainForm* window = nullptr;
    bool otherInstance = false;
};

// The command-line words after the program path.
std::vector<std::string> commandLineWords(int argc, char** argv);

SAppStart startApplication(const std::vector<std::string>& args);

// Registers the window's compiled-in images (the library is static).
void initMainWindowResources();
