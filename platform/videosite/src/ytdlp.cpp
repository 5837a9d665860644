/*
 * Keeps one process-wide set of yt-dlp settings behind a mutex and turns a copy of it into an
 * argument list for each run. The setters change the shared copy; prepareYtdlpRun takes a
 * snapshot, checks the proxy file and picks the cookie browser; runYtdlpJson runs the program and
 * maps its outcome to a failure number or a parsed JSON object. The proxy reaches yt-dlp only
 * through the file that setYtdlpProxy writes.
 */
#include "ytdlp.h"

#include <chrono>
#include <cstdlib>
#include <mutex>

#include <unistd.h>

#include "cookie_source.h"
#include "error_map.h"
#include "foundation/config_file.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "foundation/process.h"
#include "videosite/error_codes.h"

namespace videosite {

namespace {

// Guards g_settings; every reader and setter holds it.
std::mutex g_mutex;
SYtdlpSettings g_settings;

// Writes the proxy into a configuration file only the user can read ("" removes it) and
// returns its path; empty when there is no proxy or the file cannot be written.
std::string writeProxyConfig(const std::string& proxy)
{
    const std::string path = joinPath(getAppFolder(kFolderUserData, -1), "ytdlp-proxy.conf");
    // A new file is created private; an old one could have been made wider.
    unlink(path.c_str());
    if (proxy.empty())
        return std::string();
    // Each quote and backslash gets a backslash before it, so the proxy a"b is written as "a\"b".
    std::string quoted = "\"";
    for (const char c : proxy) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // The file's one line gives yt-dlp the option as if it stood in the argument list.
    if (writeStringToFile(path, "--proxy " + quoted + "\n") != kCfgOk) {
        SAFFREL_LOG(3, "DlHpr") << "writeProxyConfig | cannot write " << path;
        // An empty path with a non-empty proxy makes every later run fail with
        // err::kProxyNotResolved.
        return std::string();
    }
    return path;
}

} // namespace

SYtdlpSettings ytdlpSettings()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_settings;
}

void setYtdlpProgram(const std::string& program)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // An empty value restores the default name, so the argument list never starts with an empty
    // program.
    g_settings.program = program.empty() ? "yt-dlp" : program;
}

void setYtdlpTimeLimit(int seconds)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_settings.timeLimitSeconds = seconds;
}

void setYtdlpProxy(const std::string& proxy)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_settings.proxy = proxy;
    // The proxy and its file path change under one lock, so a snapshot never pairs a new proxy
    // with the old file.
    g_settings.proxyConfig = writeProxyConfig(proxy);
}

void setYtdlpCookieMode(int mode)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_settings.cookieMode = mode;
}

std::vector<std::string> buildYtdlpArgs(const SYtdlpSettings& settings,
                                        const std::string& cookieBrowserName,
                                        const std::vector<std::string>& modeArgs,
                                        const std::string& url)
{
    // --ignore-config keeps yt-dlp's own configuration files out of the run, so only the file
    // given by --config-locations below is read.
    std::vector<std::string> args = {settings.program, "--ignore-config", "--no-cache-dir",
                                     "--no-progress", "--no-warnings", "--socket-timeout", "20"};
    args.insert(args.end(), modeArgs.begin(), modeArgs.end());
    if (!cookieBrowserName.empty()) {
        args.push_back("--cookies-from-browser");
        args.push_back(cookieBrowserName);
    }
    if (!settings.proxy.empty()) {
        args.push_back("--config-locations");
        args.push_back(settings.proxyConfig);
    }
    // With a proxy set, the browser "firefox" and modeArgs {"-J"}, the list ends "-J",
    // "--cookies-from-browser", "firefox", "--config-locations", the file, "--", the link.
    args.push_back("--");
    args.push_back(url);
    return args;
}

int prepareYtdlpRun(const std::vector<std::string>& modeArgs, const std::string& url,
                    SYtdlpSettings& settings, std::vector<std::string>& argv)
{
    // The snapshot is handed back too, so the run uses the same program and time limit that this
    // list was built from.
    settings = ytdlpSettings();
    // Never past the proxy the user set: without its file yt-dlp would go direct.
    if (!settings.proxy.empty() && settings.proxyConfig.empty())
        return err::kProxyNotResolved;
    std::string browser;
    // A negative mode means no browser cookies and skips the lookup.
    if (settings.cookieMode >= 0) {
        // Chosen at every run: a browser installed or removed while the program runs counts.
        const SCookieBrowser cb = cookieBrowserForMode(settings.cookieMode, getHomeFolder());
        if (cb.result != 0) {
            SAFFREL_LOG(3, "DlHpr") << "runYtdlpJson | cookie browser for mode " << settings.cookieMode
                                    << " unavailable | " << cb.result;
            return cb.result;
        }
        browser = cb.name;
    }
    argv = buildYtdlpArgs(settings, browser, modeArgs, url);
    return 0;
}

int runYtdlpJson(const std::vector<std::string>& modeArgs, const std::string& url,
                 const std::atomic<bool>* stop, JsonPtr& out)
{
    SYtdlpSettings settings;
    std::vector<std::string> argv;
    if (const int rc = prepareYtdlpRun(modeArgs, url, settings, argv))
        return rc;
    SRunLimits limits;
    // A zero or negative limit falls back to 120 seconds.
    limits.timeLimit = std::chrono::seconds(settings.timeLimitSeconds > 0 ? settings.timeLimitSeconds : 120);
    const SRunResult run = runProcess(argv, limits, stop);
    if (!run.started) {
        SAFFREL_LOG(3, "DlHpr") << "runYtdlpJson | cannot start " << settings.program;
        return err::kProgramMissing;
    }
    // A stop is reported before a passed time limit when both are flagged.
    if (run.stopped)
        return err::kStopped;
    if (run.timedOut) {
        SAFFREL_LOG(3, "DlHpr") << "runYtdlpJson | time limit passed for " << url;
        return err::kTimedOut;
    }
    if (run.outputTooLarge)
        return err::kBadProgramOutput;
    json_error_t error;
    // Empty output is not parsed at all and counts as no answer.
    JsonPtr root(run.out.empty() ? nullptr : json_loadb(run.out.data(), run.out.size(), 0, &error));
    if (!root || !json_is_object(root.get())) {
        // Without a JSON object, a failed exit is mapped from yt-dlp's error text, while a
        // successful exit with unreadable output is err::kBadProgramOutput.
        const int code = run.exitCode != 0 ? errorFromYtdlpMessage(run.err) : err::kBadProgramOutput;
        SAFFREL_LOG(3, "DlHpr") << "runYtdlpJson | exit " << run.exitCode << " | " << code << " | "
                                << run.err.substr(run.err.size() > 600 ? run.err.size() - 600 : 0);
        return code;
    }
    // out changes only on success; every failure leaves it as it was.
    out = std::move(root);
    return 0;
}

} // namespace videosite
