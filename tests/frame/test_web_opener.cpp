// The one guard every web address passes before the browser: only http(s) pages that are
// no placeholders are opened.
#include "frame/web_opener.h"

#include <gtest/gtest.h>

#include "gui_test_env.h"
#include "url_catcher.h"

namespace {

TEST(WebOpener, OnlyWebPagesOutsidePlaceholdersAreOpened)
{
    // The catcher also takes file, ftp and javascript, so an address of those schemes that slipped
    // past the guard would land in urls and fail the count check instead of going nowhere.
    frametest::UrlCatcher catcher({"http", "https", "file", "ftp", "javascript"});
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        {"http://127.0.0.1:8080/page.htm", true},
        {"https://127.0.0.2/guides/", true},
        {"http://www.quarnex.invalid/faq/youtube-blocked-video.htm", false},
        {"HTTP://WWW.QUARNEX.INVALID./x", false},
        {"http://invalid/", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/x", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        catcher.urls.clear();
        // The log keeps lines from earlier cases and tests, so only the change in the count across
        // this call tells whether this address was refused.
        const int before = frametest::refusalsOf(c.address);
        EXPECT_EQ(openWebAddress(QString::fromUtf8(c.address)), c.opened) << c.address;
        EXPECT_EQ(catcher.urls.size(), c.opened ? 1 : 0) << c.address;
        EXPECT_EQ(frametest::refusalsOf(c.address), before + (c.opened ? 0 : 1)) << c.address;
    }
}

} // namespace
