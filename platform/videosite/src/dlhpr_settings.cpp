// Settings of the video download library (proxy, properties) and stream display names.
#include "videosite/dlhpr.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "foundation/log.h"
#include "job_table.h"
#include "net/download_properties.h"
#include "net/transfer.h"
#include "out_buffer.h"
#include "text_util.h"
#include "ytdlp.h"

using namespace videosite;

namespace {

// The whole text must be a decimal integer: "30" passes, while "30s", " 30" and "" fail. out is
// written whenever the text is non-empty, even when the result is false.
bool parseInt(const char* text, long& out)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return *end == '\0';
}

} // namespace

int dlhpr_init(const char* proxyAddress, const char* proxyPort, const char* proxyUser, const char* proxyPassword)
{
    std::string address = proxyAddress ? proxyAddress : "";
    // An empty address clears the proxy for both the transfer core and yt-dlp and returns 0. An
    // address containing whitespace clears it the same way but returns -1.
    if (address.empty() || address.find_first_of(" \t\r\n") != std::string::npos) {
        net::setDefaultProxy(std::string());
        setYtdlpProxy(std::string());
        return address.empty() ? 0 : -1;
    }
    std::string scheme = "http";
    const size_t sep = address.find("://");
    if (sep != std::string::npos) {
        scheme = address.substr(0, sep);
        address.erase(0, sep + 3);
    }
    // Trailing slashes are dropped so that ":port" attaches to the host, turning "host/" with port
    // "8080" into "host:8080".
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    long port = 0;
    // The port is kept only within 1..65535. "0", "70000" or a non-number leaves the host without
    // a port.
    const std::string hostPort = parseInt(proxyPort, port) && port > 0 && port < 65536
        ? address + ":" + std::to_string(port)
        : address;
    const std::string user = proxyUser ? proxyUser : "";
    const std::string password = proxyPassword ? proxyPassword : "";
    // The transfer core gets the credentials apart as "user:password". yt-dlp gets them
    // percent-encoded inside the link, where ':' or '@' in them would otherwise split it. With an
    // empty user, the password is ignored.
    net::setDefaultProxy(scheme + "://" + hostPort, user.empty() ? std::string() : user + ":" + password);
    const std::string credentials = user.empty() ? std::string() : percentEncode(user) + ":" + percentEncode(password) + "@";
    setYtdlpProxy(scheme + "://" + credentials + hostPort);
    SAFFREL_LOG(6, "DlHpr") << "dlhpr_init | proxy " << scheme << "://" << hostPort;
    return 0;
}

int dlhpr_setProperty(const char* name, const char* value)
{
    if (!name)
        return -1;
    const std::string key = name;
    const std::string text = value ? value : "";
    if (key == "preferred.cookie.mode") {
        long mode = 0;
        if (!parseInt(value, mode))
            return -1;
        setYtdlpCookieMode(static_cast<int>(mode));
        return 0;
    }
    if (key == "account.change") {
        // Makes the job table drop the cookies it holds, so later requests cannot reuse the former
        // account's cookies.
        CJobTable::instance().dropCookies();
        return 0;
    }
    if (key == "ytdlp.path") {
        setYtdlpProgram(text);
        return 0;
    }
    if (key == "ytdlp.timeLimit") {
        long seconds = 0;
        // Only whole seconds from 1 to 86400 are accepted. Anything else returns -1 and leaves the
        // limit as it was.
        if (!parseInt(value, seconds) || seconds <= 0 || seconds > 86400)
            return -1;
        setYtdlpTimeLimit(static_cast<int>(seconds));
        return 0;
    }
    // Every other key goes to the download properties, and their return value is passed through.
    return net::CDownloadProperties::instance().set(key, text);
}

int dlhpr_makeStreamFriendlyName(uint32_t itag, uint32_t width, uint32_t height, int64_t size, char* out,
                                 size_t outSize)
{
    static const std::set<uint32_t> kAudioIds = {127, 128, 139, 140, 141, 171, 172, 249, 250, 251};
    std::string name;
    // An itag in the set is named "Audio" whatever its height. Its dimensions are still appended
    // when both are non-zero.
    if (kAudioIds.count(itag))
        name = "Audio";
    else if (height > 0)
        name = std::to_string(height) + "p";
    else
        name = "Video";
    if (width > 0 && height > 0)
        name += " (" + std::to_string(width) + "x" + std::to_string(height) + ")";
    if (size > 0) {
        char buf[32];
        const double mb = static_cast<double>(size) / (1024.0 * 1024.0);
        // Sizes of 1024 MB and above switch to GB. For example, 1280x720 and 1572864 bytes give
        // "720p (1280x720), 1.5 MB", while 2147483648 bytes gives ", 2.00 GB".
        std::snprintf(buf, sizeof buf, mb >= 1024 ? ", %.2f GB" : ", %.1f MB", mb >= 1024 ? mb / 1024 : mb);
        name += buf;
    }
    copyText(name, out, outSize);
    return 0;
}
