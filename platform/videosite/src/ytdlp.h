// The one place that runs yt-dlp: its settings (program path, time limit, proxy, cookie
// browser), its argument list, and reading its JSON answer.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <jansson.h>

namespace videosite {

struct JsonDeleter {
    void operator()(json_t* j) const { json_decref(j); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

struct SYtdlpSettings {
    std::string program = "yt-dlp";
    int timeLimitSeconds = 120;
    std::string proxy;        // a proxy link for yt-dlp's --proxy, or empty
    std::string proxyConfig;  // the private configuration file that gives yt-dlp the proxy
    int cookieMode = -1;      // -1: no browser cookies
};

// Process-wide settings, set from any thread; each run takes a copy.
SYtdlpSettings ytdlpSettings();
void setYtdlpProgram(const std::string& program);
void setYtdlpTimeLimit(int seconds);
void setYtdlpProxy(const std::string& proxy);
void setYtdlpCookieMode(int mode);

// The whole argument list: program, fixed options, the mode's options, cookies and the
// proxy's configuration file, then "--" and the link, so that a link can never be read as
// an option. The proxy link itself, credentials and all, never stands among the arguments,
// which every local user can read.
std::vector<std::string> buildYtdlpArgs(const SYtdlpSettings& settings,
                                        const std::string& cookieBrowser,
                                        const std::vector<std::string>& modeArgs,
                                        const std::string& url);

// The whole argument list for a run on url with the current settings (the cookie browser
// chosen, the proxy's file checked), and the settings it was made from; 0, or the failure
// number a run would report. The link is the last argument, after "--", so that further
// links for the same run may follow it.
int prepareYtdlpRun(const std::vector<std::string>& modeArgs, const std::string& url,
                    SYtdlpSettings& settings, std::vector<std::string>& argv);

// Runs yt-dlp with the mode's options on url and parses its JSON answer into out.
// 0, or the failure number (err::kStopped when stop turned true).
int runYtdlpJson(const std::vector<std::string>& modeArgs, const std::string& url,
                 const std::atomic<bool>* stop, JsonPtr& out);

} // namespace videosite
