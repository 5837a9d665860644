#include "tier0/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "folders.h"
#include "tier0/ref_counted.h"
#include "tier0/logger.h"

namespace Tier0 {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Filled before any crash can happen: a signal handler may not allocate.
char g_reportPath[4096];
// The handler runs here, so a crash from a stack overflow still gets its report.
char g_altStack[64 * 1024];

void writeText(int fd, const char* text)
{
    size_t left = strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void onFatalSignal(int sig)
{
    const int fd = open(g_reportPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        // Formatted by hand: printf is not safe inside a signal handler.
        char number[16];
        char* p = number + sizeof number;
        *--p = '\0';
        *--p = '\n';
        int n = sig;
        do {
            *--p = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0 && p > number);
        writeText(fd, "Fatal signal ");
        writeText(fd, p);
        void* frames[128];
        const int count = backtrace(frames, 128);
        backtrace_symbols_fd(frames, count, fd);
        close(fd);
    }
    // Let the process die as it would have without us.
    signal(sig, SIG_DFL);
    raise(sig);
}

class CCrashHandler final : public TRefCounted<ICrashHandler> {
public:
    const char* reportPath() override { return g_reportPath; }
};

std::string logFolder()
{
    ILogger* logger = nullptr;
    if (createLogger(&logger) != 0 || !logger)
        return ".";
    char path[4096];
    logger->getLogFilePath(path, sizeof path);
    logger->release();
    std::string folder = path;
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos ? "." : folder.substr(0, slash);
}

} // namespace
} // namespace Tier0

extern "C" int createCrashHandler(Tier0::ICrashHandler** out)
{
    using namespace Tier0;
    if (!out)
        return 1;
    const std::string folder = logFolder();
    detail::makeFolders(folder);
    const std::string path = folder + "/crash_" + std::to_string(getpid()) + ".log";
    snprintf(g_reportPath, sizeof g_reportPath, "%s", path.c_str());
    // Load the unwinder now; the first backtrace() call may allocate.
    void* warmUp[1];
    backtrace(warmUp, 1);
    stack_t altStack {};
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof g_altStack;
    sigaltstack(&altStack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (int sig : kFatalSignals) {
        if (sigaction(sig, &action, nullptr) != 0)
            return 2;
    }
    *out = new CCrashHandler;
    return 0;
}
