/*
 * Decides which browser's cookies yt-dlp should read, given a cookie-source mode code and the
 * user's home folder. A static table lists each supported browser's yt-dlp name, its desktop-file
 * prefix, where its profile folders may sit under home, and how it stores cookies. A browser
 * counts as installed when one of its profile folders exists. Mode 100 compares the modification
 * times of the browsers' cookie files, and mode 0 reads the desktop's https handler from
 * mimeapps.list. Each result carries an error code and a browser name, and an empty name means no
 * browser cookies.
 */
#include "cookie_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include "foundation/log.h"
#include "videosite/error_codes.h"

namespace videosite {

namespace {

// One row of the browser table. profileDirs are tried in order and the first that exists is the
// browser's profile folder.
struct SBrowser {
    const char* name;       // yt-dlp's name
    const char* desktopKey; // how its .desktop file name begins
    std::vector<const char*> profileDirs; // relative to the home folder
    bool firefoxLayout;     // profiles hold cookies.sqlite; else Chromium's Cookies files
};

// Built once, on first call, and never changed afterwards, so pointers into it stay valid. Its
// order decides ties in mode 100 and which row matches first in defaultBrowser.
const std::vector<SBrowser>& browsers()
{
    static const std::vector<SBrowser> kBrowsers = {
        {"firefox", "firefox", {".mozilla/firefox", "snap/firefox/common/.mozilla/firefox"}, true},
        {"chrome", "google-chrome", {".config/google-chrome"}, false},
        {"chromium", "chromium", {".config/chromium", "snap/chromium/common/chromium"}, false},
        {"edge", "microsoft-edge", {".config/microsoft-edge"}, false},
        {"opera", "opera", {".config/opera"}, false},
        {"brave", "brave", {".config/BraveSoftware/Brave-Browser"}, false},
        {"vivaldi", "vivaldi", {".config/vivaldi"}, false},
    };
    return kBrowsers;
}

// Exact, case-sensitive match on the yt-dlp name. An unknown name gives null, which installed
// reports as kCookieBrowserMissing.
const SBrowser* browserByName(const std::string& name)
{
    for (const SBrowser& b : browsers())
        if (name == b.name)
            return &b;
    return nullptr;
}

bool isDir(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Gives -1 when stat fails, for example for an absent file, so a missing cookie file never beats
// an existing one in newestCookies' max.
long long mtimeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_mtime) : -1;
}

// Gives the full paths of the child folders, in the order readdir returns them, skipping "." and
// "..". A folder that cannot be opened gives an empty list.
std::vector<std::string> subDirs(const std::string& dir)
{
    std::vector<std::string> out;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != ".." && isDir(dir + "/" + n))
                out.push_back(dir + "/" + n);
        }
        ::closedir(d);
    }
    return out;
}

// An empty string means none of the browser's profile folders exists, and every caller reads that
// as "not installed".
std::string installedProfileDir(const SBrowser& b, const std::string& home)
{
    for (const char* rel : b.profileDirs) {
        const std::string dir = home + "/" + rel;
        if (isDir(dir))
            return dir;
    }
    return std::string();
}

// The newest change of any cookie store of the browser; -1 when it has none.
long long newestCookies(const SBrowser& b, const std::string& home)
{
    const std::string dir = installedProfileDir(b, home);
    long long newest = -1;
    if (dir.empty())
        return newest;
    // Every child folder of the profile folder counts as a profile. In the Chromium layout both
    // <profile>/Cookies and <profile>/Network/Cookies are checked, and the newest time found
    // anywhere wins.
    for (const std::string& profile : subDirs(dir)) {
        const std::vector<std::string> files = b.firefoxLayout
            ? std::vector<std::string>{profile + "/cookies.sqlite"}
            : std::vector<std::string>{profile + "/Cookies", profile + "/Network/Cookies"};
        for (const std::string& f : files)
            newest = std::max(newest, mtimeOf(f));
    }
    return newest;
}

// The browser that handles https links, from the desktop's MIME associations.
const SBrowser* defaultBrowser(const std::string& home)
{
    // The two files are read in order, and the first matching line in either decides. A file that
    // is absent simply yields no lines.
    for (const std::string& file : {home + "/.config/mimeapps.list", home + "/.local/share/applications/mimeapps.list"}) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            const std::string key = "x-scheme-handler/https=";
            // The line must begin with the key exactly. Surrounding spaces or another
            // capitalisation make it skip.
            if (line.compare(0, key.size(), key) != 0)
                continue;
            const std::string desktop = line.substr(key.size());
            // A prefix match of the handler's value: "google-chrome.desktop" starts with the
            // desktopKey "google-chrome" and picks that row. The first row that matches wins.
            for (const SBrowser& b : browsers())
                if (desktop.compare(0, std::char_traits<char>::length(b.desktopKey), b.desktopKey) == 0)
                    return &b;
        }
    }
    return nullptr;
}

// A name is set only when the browser is known and has a profile folder. Otherwise the result is
// kCookieBrowserMissing with an empty name.
SCookieBrowser installed(const SBrowser* b, const std::string& home)
{
    SCookieBrowser r;
    if (!b || installedProfileDir(*b, home).empty()) {
        r.result = err::kCookieBrowserMissing;
        return r;
    }
    r.name = b->name;
    return r;
}

} // namespace

SCookieBrowser cookieBrowserForMode(int mode, const std::string& home)
{
    SCookieBrowser r;
    switch (mode) {
    case 1:
        return installed(browserByName("firefox"), home);
    case 2: {
        // Chromium is Chrome's open-source build and keeps its cookies the same way.
        SCookieBrowser chrome = installed(browserByName("chrome"), home);
        // Chrome is tried first. When neither is installed, the caller gets Chromium's
        // kCookieBrowserMissing.
        return chrome.result == 0 ? chrome : installed(browserByName("chromium"), home);
    }
    case 7:
        return installed(browserByName("edge"), home);
    case 4:
        return installed(browserByName("opera"), home);
    case 3:
        r.result = err::kCookieBrowserUnsupported; // no such browser on this system
        return r;
    case 100: {
        const SBrowser* best = nullptr;
        long long bestTime = -1;
        // The strict > keeps the earlier table row on equal times. A browser whose cookie files
        // are all absent stays at -1 and can never be chosen.
        for (const SBrowser& b : browsers()) {
            const long long t = newestCookies(b, home);
            if (t > bestTime) {
                bestTime = t;
                best = &b;
            }
        }
        // Null only when every browser gave -1, that is, no cookie file of any browser exists.
        if (!best) {
            r.result = err::kCookieBrowserMissing;
            return r;
        }
        r.name = best->name;
        return r;
    }
    case 0: {
        // The default choice of a fresh installation: use the desktop's browser when it has
        // a profile here, and go without browser cookies when there is none to read.
        const SBrowser* b = defaultBrowser(home);
        // Unlike modes 1, 2, 4 and 7, a missing browser here is no error: the result stays 0 with
        // an empty name.
        if (b && !installedProfileDir(*b, home).empty()) {
            r.name = b->name;
            return r;
        }
        SAFFREL_LOG(6, "DlHpr") << "cookieBrowserForMode | no default browser profile, no browser cookies";
        return r;
    }
    default:
        // Any unlisted mode gives result 0 and an empty name, the same as "no browser cookies".
        return r; // not set: no browser cookies
    }
}

} // namespace videosite
