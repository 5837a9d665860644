// Which browser's cookies yt-dlp reads, from the cookie-source code the options give
// (0 default browser, 1 Firefox, 2 Chrome, 3 IE, 7 Edge, 4 Opera, 100 most recent).
#pragma once

#include <string>

namespace videosite {

struct SCookieBrowser {
    int result = 0;        // 0, err::kCookieBrowserUnsupported or err::kCookieBrowserMissing
    std::string name;      // yt-dlp's browser name; empty: no browser cookies
};

// home: the user's home folder, where the browsers keep their profiles.
SCookieBrowser cookieBrowserForMode(int mode, const std::string& home);

} // namespace videosite
