// The settings the window passes to the video download library and the caption fetch of the
// subtitle writer, so that the window reaches the library only through the engine.
#pragma once

#include <string>

class CSiteLibrary {
public:
    // The proxy for every later request; an empty address switches it off.
    static void setProxy(const std::string& address, int port, const std::string& user,
                         const std::string& password);
    // Downloads run at full speed (behind a proxy the window lifts the limit).
    static void clearSpeedLimit();
    // The browser whose cookies the site requests carry (the library's cookie mode number).
    static void setCookieBrowser(int browser);
    // Forgets the cookies read from the browser so far (the user changed accounts).
    static void forgetAccountCookies();
    // The watch-page link of a video service id (a playlist entry that is not a whole link).
    static std::string serviceWatchLink(const std::string& id);
    // A caption link handed out for a job, fetched as timed-text XML; false when it failed.
    static bool fetchCaptionTrack(const std::string& link, std::string& document);
};
