// A local-socket listener run by another user, as on a machine shared with others: a
// child of the test (which runs as root) that has become that user, binds a socket and
// records everything any connection sends, to show that nothing was sent to it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace testsupport {

// A listening local socket at path; -1 when it cannot be made.
inline int listenAt(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 4) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

// A listener of another user, run in a child that has become that user: what it received,
// once told to stop. The child ends with the test, at the latest.
class ForeignListener {
public:
    // Listens at path, in a folder that user may write.
    ForeignListener(const std::string& path, uid_t user, gid_t group) : m_path(path)
    {
        int ready[2], stop[2], result[2];
        if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(stop, O_CLOEXEC) != 0 || pipe2(result, O_CLOEXEC) != 0)
            return;
        m_child = fork();
        if (m_child == 0) {
            close(ready[0]);
            close(stop[1]);
            close(result[0]);
            char ok = 0;
            if (setgid(group) == 0 && setuid(user) == 0) {
                // Open to every user, as a listener set up to catch others' messages is.
                const int fd = listenAt(m_path);
                ok = fd >= 0 && chmod(m_path.c_str(), 0777) == 0 ? 1 : 0;
                (void)!write(ready[1], &ok, 1);
                // Everything any connection sends, until told to stop.
                pollfd watch[2] = {{fd, POLLIN, 0}, {stop[0], POLLIN, 0}};
                while (ok && poll(watch, 2, -1) > 0 && !(watch[1].revents)) {
                    const int peer = accept(fd, nullptr, nullptr);
                    char buffer[4096];
                    pollfd in = {peer, POLLIN, 0};
                    while (peer >= 0 && poll(&in, 1, 3000) > 0) {
                        const ssize_t n = read(peer, buffer, sizeof(buffer));
                        if (n <= 0)
                            break;
                        (void)!write(result[1], buffer, static_cast<size_t>(n));
                    }
                    if (peer >= 0)
                        close(peer);
                }
            } else {
                (void)!write(ready[1], &ok, 1);
            }
            _exit(0);
        }
        close(ready[1]);
        close(stop[0]);
        close(result[1]);
        m_stop = stop[1];
        m_result = result[0];
        char ok = 0;
        m_listening = read(ready[0], &ok, 1) == 1 && ok == 1;
        close(ready[0]);
    }
    ~ForeignListener() { received(); }

    bool listening() const { return m_listening; }
    const std::string& path() const { return m_path; }

    // Stops the listener and returns what it received.
    std::string received()
    {
        if (m_child > 0) {
            close(m_stop);
            waitpid(m_child, nullptr, 0);
            m_child = 0;
            char buffer[4096];
            ssize_t n;
            while ((n = read(m_result, buffer, sizeof(buffer))) > 0)
                m_received.append(buffer, static_cast<size_t>(n));
            close(m_result);
        }
        return m_received;
    }

private:
    std::string m_path;
    pid_t m_child = -1;
    int m_stop = -1;
    int m_result = -1;
    bool m_listening = false;
    std::string m_received;
};

} // namespace testsupport
