// Debian's nginx as a benchmark's file server: started on 127.0.0.1 with its own
// configuration in the served folder, stopped (and waited for) when the object goes.
// Files are served under "/" as they are, and under "/slow/" with every connection
// limited to the given rate.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// posix_spawnp takes the environment explicitly; passing environ lets nginx inherit the run's
// seeded HOME and TMPDIR.
extern char** environ;

namespace bench {

class CNginx {
public:
    CNginx() = default;
    // Copying is forbidden: two copies would signal and reap the same child.
    CNginx(const CNginx&) = delete;
    CNginx& operator=(const CNginx&) = delete;
    ~CNginx() { stop(); }

    // Serves root on 127.0.0.1:port; true once it accepts connections.
    bool start(const std::string& root, int port, int64_t slowBytesPerSecond)
    {
        // The configuration, pid file, error log and temp folders all live here. A failing mkdir,
        // such as for an existing folder, is ignored.
        const std::string work = root + "/.nginx";
        ::mkdir(work.c_str(), 0755);
        const std::string conf = work + "/nginx.conf";
        std::ofstream(conf) << "daemon off;\nmaster_process on;\nworker_processes 4;\nuser root;\n"
                            << "pid " << work << "/nginx.pid;\nerror_log " << work << "/error.log warn;\n"
                            << "events { worker_connections 512; }\nhttp {\n  access_log off;\n"
                            << "  sendfile on;\n  tcp_nopush on;\n  keepalive_requests 1000;\n"
                            << "  default_type application/octet-stream;\n"
                            << "  types { application/vnd.apple.mpegurl m3u8; video/mp2t ts; }\n"
                            << "  client_body_temp_path " << work << ";\n  proxy_temp_path " << work << ";\n"
                            << "  fastcgi_temp_path " << work << ";\n  uwsgi_temp_path " << work << ";\n"
                            << "  scgi_temp_path " << work << ";\n"
                            << "  server {\n    listen 127.0.0.1:" << port << ";\n    root " << root << ";\n"
                            << "    location /slow/ { alias " << root << "/; limit_rate " << slowBytesPerSecond
                            << "; }\n  }\n}\n";
        // -p and -e point nginx at the work folder from the start, before it reads the
        // configuration.
        std::vector<std::string> args = {"nginx", "-p", work, "-c", conf, "-e", work + "/error.log"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // posix_spawnp looks "nginx" up on PATH.
        if (posix_spawnp(&m_pid, "nginx", nullptr, nullptr, argv.data(), environ) != 0) {
            m_pid = 0;
            return false;
        }
        // Polls up to 200 × 25 ms, about 5 s. It gives up early when nginx has already exited, for
        // example on a taken port, and reaps it.
        for (int i = 0; i < 200; ++i) {
            if (accepts(port))
                return true;
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        // A server that never accepts is stopped rather than left running.
        stop();
        return false;
    }

    void stop()
    {
        // Without a started child there is nothing to signal.
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        // Waits up to 400 × 25 ms, about 10 s, for the exit; afterwards the pid is forgotten
        // either way.
        for (int i = 0; i < 400 && waitpid(m_pid, &status, WNOHANG) != m_pid; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        m_pid = 0;
    }

private:
    static bool accepts(int port)
    {
        // If socket fails, connect on -1 fails too and the probe reports false.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return up;
    }

    pid_t m_pid = 0;
};

} // namespace bench
