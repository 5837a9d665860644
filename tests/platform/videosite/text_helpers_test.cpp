/*
 * Checks the text helpers around the yt-dlp runs: copying lines and text into fixed C buffers,
 * naming streams for display, making HLS playlist links absolute, choosing a browser for cookies
 * and building the yt-dlp argument list. The cookie tests lay out fake browser profile files under
 * a fresh temporary home. The later cookie test also points HOME there through ScopedHome, because
 * prepareYtdlpRun is given no home of its own. The last test builds arguments from settings
 * directly and checks where the program, the end of options, the link and the proxy configuration
 * land.
 */
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "cookie_source.h"
#include "hls_playlist.h"
#include "out_buffer.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"
#include "ytdlp.h"

#include <cstdlib>
#include <fstream>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>

using namespace videosite;

namespace {

TEST(OutBuffer, CutsAtLineAndCharacterBoundariesAndAlwaysTerminates)
{
    // Filled with 'x' so a missing terminator would show up as stray characters.
    char buf[12];
    std::memset(buf, 'x', sizeof buf);
    // 12 bytes hold "abcd\nefgh" (9) plus NUL; adding "\nijkl" would need 15, so two lines are
    // copied.
    EXPECT_EQ(copyLines({"abcd", "efgh", "ijkl"}, buf, sizeof buf), 2u);
    EXPECT_STREQ(buf, "abcd\nefgh");
    // A first line that does not fit gives 0 lines and an empty string, never a cut line.
    EXPECT_EQ(copyLines({"this line is too long"}, buf, sizeof buf), 0u);
    EXPECT_STREQ(buf, "");

    // 6 bytes leave room for 5 plus NUL; "ab" and one é fill 4 and the second é would need 6, so
    // the cut falls before that character, not inside it.
    char small[6];
    copyText("ab\xC3\xA9\xC3\xA9", small, sizeof small); // "abéé" is 6 bytes
    EXPECT_STREQ(small, "ab\xC3\xA9");
    // A null buffer of size 0 is refused with kBufferTooSmall.
    EXPECT_EQ(dlhpr_getCcUrls(1, nullptr, 0), err::kBufferTooSmall);
}

TEST(FriendlyName, DescribesPictureSizeAndBytes)
{
    char name[100];
    // 12*1024*1024 + 300*1024 bytes is about 12.29 MiB, shown with one decimal as 12.3 MB.
    dlhpr_makeStreamFriendlyName(22, 1280, 720, 12 * 1024 * 1024 + 300 * 1024, name, sizeof name);
    EXPECT_STREQ(name, "720p (1280x720), 12.3 MB");
    // 140 with no picture size and no byte count gives plain "Audio".
    dlhpr_makeStreamFriendlyName(140, 0, 0, 0, name, sizeof name);
    EXPECT_STREQ(name, "Audio");
    char tiny[4];
    // A 4-byte buffer keeps the first 3 characters of the name and its terminator.
    dlhpr_makeStreamFriendlyName(22, 1280, 720, 0, tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "720");
}

TEST(HlsPlaylist, RelativeLinksBecomeAbsolute)
{
    // The query belongs to the base only; relative links resolve against the folder /a/b/.
    const std::string base = "http://h:1/a/b/index.m3u8?tok=1";
    const std::string text = "#EXTM3U\r\n#EXT-X-KEY:METHOD=AES-128,URI=\"key.bin\"\r\n#EXTINF:1,\r\nseg0.ts\r\n"
                             "/root/seg1.ts\r\n//cdn/seg2.ts\r\nhttps://x/seg3.ts\r\n";
    EXPECT_EQ(absolutizeHlsPlaylist(text, base),
              "#EXTM3U\r\n#EXT-X-KEY:METHOD=AES-128,URI=\"http://h:1/a/b/key.bin\"\r\n#EXTINF:1,\r\n"
              "http://h:1/a/b/seg0.ts\r\nhttp://h:1/root/seg1.ts\r\nhttp://cdn/seg2.ts\r\nhttps://x/seg3.ts\r\n");
    EXPECT_TRUE(isHlsPlaylist("#EXTM3U\n"));
    EXPECT_FALSE(isHlsPlaylist("<html>"));
}

// Links resolve as the transfer core resolves them: "." and ".." segments collapse; a
// key the resolver cannot read (a data: link) stays as the server wrote it.
TEST(HlsPlaylist, LinksResolveAsTheTransferCoreDoes)
{
    const std::string base = "http://h:1/a/b/index.m3u8?tok=1";
    // Surplus .. segments stop at the root; a query-only link keeps the base path and replaces its
    // query.
    const std::pair<const char*, const char*> lines[] = {
        {"../c/seg0.ts", "http://h:1/a/c/seg0.ts"},
        {"./seg1.ts", "http://h:1/a/b/seg1.ts"},
        {"../../../../seg2.ts", "http://h:1/seg2.ts"},
        {"/x/../seg3.ts", "http://h:1/seg3.ts"},
        {"?part=4", "http://h:1/a/b/index.m3u8?part=4"},
    };
    for (const auto& [ref, want] : lines)
        EXPECT_EQ(absolutizeHlsPlaylist(std::string("#EXTM3U\n") + ref + "\n", base),
                  std::string("#EXTM3U\n") + want + "\n")
            << ref;
    EXPECT_EQ(absolutizeHlsPlaylist("#EXT-X-KEY:METHOD=AES-128,URI=\"../k.bin\"\n", base),
              "#EXT-X-KEY:METHOD=AES-128,URI=\"http://h:1/a/k.bin\"\n");
    // A data: key is not resolved against the base.
    EXPECT_EQ(absolutizeHlsPlaylist("#EXT-X-KEY:METHOD=AES-128,URI=\"data:text/plain;base64,AAEC\"\n", base),
              "#EXT-X-KEY:METHOD=AES-128,URI=\"data:text/plain;base64,AAEC\"\n");
}

TEST(CookieSource, ModesMapOntoInstalledBrowsersOrAClearError)
{
    // A fresh home each run: browser profiles made by an earlier run must not count.
    std::string pattern = ::testing::TempDir() + "/cookie_home_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string home = pattern;
    struct {
        int mode;
        int result;
        const char* name;
    } empty[] = {
        {1, err::kCookieBrowserMissing, ""},  {2, err::kCookieBrowserMissing, ""},
        {3, err::kCookieBrowserUnsupported, ""}, {7, err::kCookieBrowserMissing, ""},
        {4, err::kCookieBrowserMissing, ""},  {100, err::kCookieBrowserMissing, ""},
        {0, 0, ""}, // no default browser here: no browser cookies, not an error
    };
    // With nothing installed, every mode but 0 is an error: mode 3 is unsupported and the others
    // are missing; mode 0 finds no default browser and gives no name and no error.
    for (const auto& c : empty) {
        const SCookieBrowser b = cookieBrowserForMode(c.mode, home);
        EXPECT_EQ(b.result, c.result) << c.mode;
        EXPECT_EQ(b.name, c.name) << c.mode;
    }

    // Firefox and Chromium installed; Chromium's cookies are the newer ones.
    ::mkdir((home + "/.mozilla").c_str(), 0700);
    ::mkdir((home + "/.mozilla/firefox").c_str(), 0700);
    ::mkdir((home + "/.mozilla/firefox/p.default").c_str(), 0700);
    std::ofstream(home + "/.mozilla/firefox/p.default/cookies.sqlite") << "x";
    ::mkdir((home + "/.config").c_str(), 0700);
    ::mkdir((home + "/.config/chromium").c_str(), 0700);
    ::mkdir((home + "/.config/chromium/Default").c_str(), 0700);
    std::ofstream(home + "/.config/chromium/Default/Cookies") << "x";
    // Sets the Firefox cookie file's access and modification times to second 1000 after the epoch,
    // so the Chromium file just written is the newer one.
    struct timespec times[2] = {{1000, 0}, {1000, 0}};
    ::utimensat(AT_FDCWD, (home + "/.mozilla/firefox/p.default/cookies.sqlite").c_str(), times, 0);
    // The https handler names firefox.desktop, which mode 0 takes as the default browser.
    std::ofstream(home + "/.config/mimeapps.list") << "[Default Applications]\nx-scheme-handler/https=firefox.desktop\n";

    // Mode 1 picks Firefox, mode 2 Chromium, mode 100 the newer cookies (Chromium) and mode 0 the
    // default browser; mode 7 stays missing even with both installed.
    EXPECT_EQ(cookieBrowserForMode(1, home).name, "firefox");
    EXPECT_EQ(cookieBrowserForMode(2, home).name, "chromium");
    EXPECT_EQ(cookieBrowserForMode(100, home).name, "chromium");
    EXPECT_EQ(cookieBrowserForMode(0, home).name, "firefox");
    EXPECT_EQ(cookieBrowserForMode(7, home).result, err::kCookieBrowserMissing);
}

// A fresh home for one case; HOME points at it until the case ends.
class ScopedHome {
public:
    // Makes a unique folder and saves the old HOME before pointing HOME at the new folder; the
    // destructor sets the saved value back.
    ScopedHome()
    {
        std::string pattern = ::testing::TempDir() + "/cookie_home_XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_home = pattern;
        if (const char* old = std::getenv("HOME"))
            m_old = old;
        ::setenv("HOME", m_home.c_str(), 1);
    }
    ~ScopedHome() { ::setenv("HOME", m_old.c_str(), 1); }
    const std::string& path() const { return m_home; }

    // Writes text to a file under the home, making its folders.
    void put(const std::string& relative, const std::string& text) const
    {
        // Makes each parent folder in turn, "a" and then "a/b" for "a/b/c", before writing the
        // file; mkdir on an existing folder fails and is ignored.
        size_t at = 0;
        while ((at = relative.find('/', at)) != std::string::npos) {
            ::mkdir((m_home + "/" + relative.substr(0, at)).c_str(), 0700);
            ++at;
        }
        std::ofstream(m_home + "/" + relative) << text;
    }

private:
    std::string m_home, m_old;
};

// Profiles as Debian's Firefox ESR and Chromium lay them out are found, also when they are
// made while the program runs: the run before found none, the next one uses them.
TEST(CookieSource, DebianProfilesAreFoundAlsoWhenMadeWhileRunning)
{
    // profiles.ini names the profile folder with its -esr suffix, and the cookie file sits inside
    // that folder.
    const std::vector<std::pair<std::string, std::string>> firefoxEsr = {
        {".mozilla/firefox/profiles.ini",
         "[Install3B6073811A6ABF12]\nDefault=k3x9a1b2.default-esr\nLocked=1\n\n[Profile0]\n"
         "Name=default-esr\nIsRelative=1\nPath=k3x9a1b2.default-esr\nDefault=1\n\n"
         "[General]\nStartWithLastProfile=1\nVersion=2\n"},
        {".mozilla/firefox/k3x9a1b2.default-esr/cookies.sqlite", "x"}};
    const std::vector<std::pair<std::string, std::string>> chromium = {
        {".config/chromium/Local State", "{}"}, {".config/chromium/Default/Cookies", "x"}};
    // The ESR profile plus an https handler of firefox-esr.desktop, which must still map to
    // "firefox".
    const std::vector<std::pair<std::string, std::string>> esrAsDefault = {
        firefoxEsr[0], firefoxEsr[1],
        {".config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=firefox-esr.desktop\n"}};
    const struct {
        const char* what;
        int mode;
        int before;  // the run's result before the profile is there
        // Refers to the vectors above, which live through the whole loop.
        const std::vector<std::pair<std::string, std::string>>& files;
        const char* browser;
    } cases[] = {
        {"Firefox ESR", 1, err::kCookieBrowserMissing, firefoxEsr, "firefox"},
        {"Chromium for Chrome", 2, err::kCookieBrowserMissing, chromium, "chromium"},
        {"most recent: Firefox ESR", 100, err::kCookieBrowserMissing, firefoxEsr, "firefox"},
        {"most recent: Chromium", 100, err::kCookieBrowserMissing, chromium, "chromium"},
        {"default browser: Firefox ESR", 0, 0, esrAsDefault, "firefox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new home per case, so files from one case cannot satisfy the next.
        ScopedHome home;
        ASSERT_EQ(dlhpr_setProperty("preferred.cookie.mode", std::to_string(c.mode).c_str()), 0);
        SYtdlpSettings settings;
        std::vector<std::string> argv;
        // First run, with no profile yet: the expected result and no cookie flag.
        EXPECT_EQ(prepareYtdlpRun({"-J"}, "http://127.0.0.1:9/v", settings, argv), c.before);
        EXPECT_EQ(std::find(argv.begin(), argv.end(), "--cookies-from-browser"), argv.end());

        // The profile appears after the first run; the second run, with the same settings, must
        // find it and pass the browser name after --cookies-from-browser.
        for (const auto& [file, text] : c.files)
            home.put(file, text);
        argv.clear();
        ASSERT_EQ(prepareYtdlpRun({"-J"}, "http://127.0.0.1:9/v", settings, argv), 0);
        const auto at = std::find(argv.begin(), argv.end(), "--cookies-from-browser");
        ASSERT_NE(at, argv.end());
        ASSERT_NE(at + 1, argv.end());
        EXPECT_EQ(*(at + 1), c.browser);
    }
    // Resets the cookie mode set above so later tests do not inherit it.
    setYtdlpCookieMode(-1);
}

TEST(YtdlpArgs, TheLinkComesLastAfterTheOptionsEnd)
{
    SYtdlpSettings s;
    s.program = "/opt/yt-dlp";
    s.proxy = "http://u:secret@p:1";
    s.proxyConfig = "/home/u/.config/proxy.conf";
    // The link has the form of an option; it must come last, after "--", so yt-dlp reads it as a
    // link and not as an option.
    const auto args = buildYtdlpArgs(s, "firefox", {"-J"}, "--exec=rm -rf ~");
    ASSERT_GE(args.size(), 4u);
    EXPECT_EQ(args.front(), "/opt/yt-dlp");
    EXPECT_EQ(args[args.size() - 2], "--");
    EXPECT_EQ(args.back(), "--exec=rm -rf ~");
    EXPECT_NE(std::find(args.begin(), args.end(), "--cookies-from-browser"), args.end());
    // The proxy comes from its private file, never from the arguments.
    EXPECT_EQ(std::find(args.begin(), args.end(), s.proxy), args.end());
    // --config-locations must be followed by the private proxy file.
    const auto config = std::find(args.begin(), args.end(), "--config-locations");
    ASSERT_NE(config, args.end());
    EXPECT_EQ(*(config + 1), s.proxyConfig);
}

} // namespace
