/*
 * Forwards proxy, speed-limit, cookie and caption requests to the download library, most of them
 * as named properties given as text.
 */
#include "engine/site_library.h"

#include <vector>

#include "foundation/data_buff.h"
#include "videosite/dlhpr.h"
#include "videosite/link_types.h"

void CSiteLibrary::setProxy(const std::string& address, int port, const std::string& user,
                            const std::string& password)
{
    // The port goes to the library as decimal text, so 8080 is passed as "8080".
    dlhpr_init(address.c_str(), std::to_string(port).c_str(), user.c_str(), password.c_str());
}

void CSiteLibrary::clearSpeedLimit()
{
    dlhpr_setProperty("options.maxDownloadSpeed", "0");
}

void CSiteLibrary::setCookieBrowser(int browser)
{
    dlhpr_setProperty("preferred.cookie.mode", std::to_string(browser).c_str());
}

void CSiteLibrary::forgetAccountCookies()
{
    dlhpr_setProperty("account.change", "");
}

std::string CSiteLibrary::serviceWatchLink(const std::string& id)
{
    return videosite::serviceWatchLink(id);
}

bool CSiteLibrary::fetchCaptionTrack(const std::string& link, std::string& document)
{
    sys::DataBuff buffer;
    std::vector<char> headers;
    // On a nonzero result, document is left untouched and false is returned.
    if (dlhpr_downloadToMemory(link, &buffer, headers, std::string()) != 0)
        return false;
    document = buffer.toString();
    return true;
}
