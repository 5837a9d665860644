// Helpers for the main window's tests: a fresh home per test (HOME, XDG_CONFIG_HOME and
// XDG_RUNTIME_DIR inside it), settings files written and read back, and a catcher of Qt's
// warnings (failed connections, missing images, style-sheet errors).
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include "qt_app_env.h"
#include "speed_test_hours.h"
#include "temp_dir.h"

namespace mwtest {

using qttest::waitFor;

// Qt's warnings since the last clear(), as their texts.
class QtWarnings {
public:
    QtWarnings() { s_self = this; m_previous = qInstallMessageHandler(&QtWarnings::handle); }
    ~QtWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_self = nullptr;
    }
    std::vector<std::string> texts()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_texts;
    }
    void clear()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_texts.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtDebugMsg || type == QtInfoMsg || !s_self)
            return;
        // The offscreen platform and the test's runtime folder say nothing about the window.
        if (text.contains(QLatin1String("XDG_RUNTIME_DIR"))
            || text.contains(QLatin1String("propagateSizeHints")))
            return;
        std::lock_guard<std::mutex> g(s_self->m_lock);
        s_self->m_texts.push_back(text.toStdString());
    }
    static inline QtWarnings* s_self = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::mutex m_lock;
    std::vector<std::string> m_texts;
};

// A home folder of the test's own, set for the whole process while the object lives. Its
// program settings say every speed test ran this hour, so no window on it fetches from the
// outside sites; writeAppCfg keeps those lines under a test's own settings.
class TestHome {
public:
    TestHome()
    {
        m_home = m_dir.file("home");
        m_runtime = m_dir.file("run");
        ::mkdir(m_home.c_str(), 0700);
        ::mkdir(m_runtime.c_str(), 0700);
        ::mkdir((m_home + "/.config").c_str(), 0700);
        ::mkdir(dataFolder().c_str(), 0700);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            const char* old = std::getenv(name);
            m_saved.emplace_back(name, old ? std::string(old) : std::string("\x01"));
        }
        setenv("HOME", m_home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home + "/.config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
        writeAppCfg("");
    }
    ~TestHome()
    {
        for (const auto& [name, value] : m_saved) {
            if (value == "\x01")
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
    }
    const std::string& home() const { return m_home; }
    const std::string& runtime() const { return m_runtime; }
    std::string dataFolder() const { return m_home + "/.Quarnex"; }
    std::string appCfg() const { return dataFolder() + "/Saffrel.cfg"; }
    std::string commonCfg() const { return dataFolder() + "/common.cfg"; }
    std::string videos() const { return m_home + "/Videos"; }
    // Writes the program settings: the speed-test hours, then text, whose own values win.
    void writeAppCfg(const std::string& text) const
    {
        std::ofstream(appCfg(), std::ios::binary | std::ios::trunc)
            << testhome::speedTestHours() + text;
    }
    std::string file(const std::string& name) const { return m_dir.file(name); }

private:
    testfiles::TempDir m_dir;
    std::string m_home;
    std::string m_runtime;
    std::vector<std::pair<std::string, std::string>> m_saved;
};

// While it lives, files this process writes are cut at bytes (RLIMIT_FSIZE, which binds
// root too) and a write past the limit fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &m_oldAction);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        ::sigaction(SIGXFSZ, &m_oldAction, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct sigaction m_oldAction {};
    rlimit m_saved {};
};

inline void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The key=value lines of a settings file.
inline std::map<std::string, std::string> readCfg(const std::string& path)
{
    std::map<std::string, std::string> values;
    std::istringstream in(readFile(path));
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

} // namespace mwtest
