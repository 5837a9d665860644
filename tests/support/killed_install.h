// An installation into root without the atomic exchange, stopped by its rename hook at its
// second move (right before it, or right after it) and killed there with SIGKILL, as a
// crash leaves it: deterministic, whatever the machine's speed.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "online/update_install.h"

namespace killedinstall {

// The archive is installed with installUpdate; true once the installation stood at that
// point and was killed there, else false with why.
inline bool killAtSecondMove(const std::string& root, const std::string& archive, bool afterIt, std::string& why)
{
    int stopped[2];
    if (pipe(stopped) != 0) {
        why = "no pipe";
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(stopped[0]);
        update::SInstallHooks hooks;
        hooks.forceTwoRenames = true;
        int calls = 0;
        // Tells the test where it stands and waits there to be killed.
        auto stopHere = [&] {
            if (write(stopped[1], "s", 1) == 1)
                pause();
            _exit(3);
        };
        hooks.rename = [&](const char* from, const char* to) {
            if (++calls == 2 && !afterIt)
                stopHere();
            const int rc = ::rename(from, to);
            if (calls == 2)
                stopHere();
            return rc;
        };
        std::string error;
        update::installUpdate(root, archive, error, hooks);
        _exit(4);   // never here: stopped at the second move
    }
    close(stopped[1]);
    char mark = 0;
    const bool reached = child > 0 && read(stopped[0], &mark, 1) == 1;
    close(stopped[0]);
    int status = 0;
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    if (!reached || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        why = "the installation ended before its second move (" + std::to_string(status) + ")";
        return false;
    }
    return true;
}

} // namespace killedinstall
