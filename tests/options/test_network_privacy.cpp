// The proxy and the cookie source from the options window to yt-dlp: a fake yt-dlp records
// what it is given. The proxy password stays in files only the user can read, and never
// reaches the arguments, which any local user can list, nor the log.
#include <sys/stat.h>

#include <filesystem>

#include "foundation/data_buff.h"
#include "options/cookie_browser.h"
#include "options_test_env.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"

namespace {

using namespace optionstest;
namespace fs = std::filesystem;

const char kPassword[] = "Pa55 w#rd\"x";

class NetworkPrivacy : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home = getHomeFolder();
        m_out = m_home + "/fake-ytdlp";
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        m_script = m_home + "/fake-yt-dlp.sh";
        writeFile(m_script,
                  "#!/bin/sh\n"
                  "out=\"$HOME/fake-ytdlp\"\n"
                  ": > \"$out/args\"\n"
                  "prev=\n"
                  "for a in \"$@\"; do\n"
                  "  printf '%s\\n' \"$a\" >> \"$out/args\"\n"
                  "  if [ \"$prev\" = --config-locations ]; then cat \"$a\" > \"$out/conf\"; stat -c %a \"$a\" > \"$out/confmode\"; fi\n"
                  "  prev=$a\n"
                  "done\n"
                  "env > \"$out/env\"\n"
                  "echo '{}'\n");
        fs::permissions(m_script, fs::perms::owner_all);
        ASSERT_EQ(dlhpr_setProperty("ytdlp.path", m_script.c_str()), 0);
    }
    void TearDown() override
    {
        dlhpr_init("", "", "", "");
        dlhpr_setProperty("ytdlp.path", "");
    }

    // Asks for a link's media information, as the main window does for a new link.
    int detect()
    {
        fs::remove(m_out + "/args");
        sys::DataBuff link, json;
        int type = 0, flag = 0;
        uint64_t job = 0;
        EXPECT_EQ(dlhpr_addJob("http://127.0.0.1:9/watch?v=abc", &link, &type, &flag, &job), 0);
        const int rc = dlhpr_getMediaUrlInfo(job, &json);
        dlhpr_removeJob(job);
        return rc;
    }

    std::string m_home, m_out, m_script;
};

TEST_F(NetworkPrivacy, ManualProxyWithPassword)
{
    CHost host;
    writeFile(host.commonPath, "Language=en\nProxyType=0\n");
    chmod(host.commonPath.c_str(), 0644);
    host.load();
    host.show();
    host.open();
    Ui_options& ui = host.ui();
    clickOn(ui.wgtNetwork);
    ui.ProxyType->setCurrentIndex(2);
    for (auto [edit, text] : {std::pair{ui.ProxyAddress, "127.0.0.1"}, std::pair{ui.ProxyPort, "3128"},
                              std::pair{ui.ProxyUser, "ann"}, std::pair{ui.ProxyPw, kPassword}}) {
        edit->setFocus();
        typeText(edit, QString::fromUtf8(text));
    }
    QTest::keyClick(host.options, Qt::Key_Escape);
    ASSERT_EQ(host.closeCount, 1);
    EXPECT_EQ(fileMode(host.commonPath), 0600u);
    EXPECT_EQ(valueIn(readFile(host.commonPath), "ProxyPw"), kPassword);

    // What the main window hands the download library once the options are closed.
    ConfigFile& common = host.common;
    ASSERT_EQ(dlhpr_init(common.getString("ProxyAddress", "").c_str(), common.getString("ProxyPort", "").c_str(),
                         common.getString("ProxyUser", "").c_str(), common.getString("ProxyPw", "").c_str()),
              0);
    detect();
    const std::string args = readFile(m_out + "/args");
    ASSERT_FALSE(args.empty());
    EXPECT_EQ(args.find("Pa55"), std::string::npos) << args;
    EXPECT_EQ(args.find("--proxy\n"), std::string::npos);
    EXPECT_NE(args.find("--config-locations\n"), std::string::npos);
    EXPECT_EQ(readFile(m_out + "/confmode"), "600\n");
    // The proxy reaches yt-dlp, the credentials percent-encoded inside the quoted link.
    EXPECT_EQ(readFile(m_out + "/conf"), "--proxy \"http://ann:Pa55%20w%23rd%22x@127.0.0.1:3128\"\n");
    EXPECT_EQ(readFile(m_out + "/env").find("Pa55"), std::string::npos);

    // Nothing else the program wrote holds the password: the log included.
    for (const auto& entry : fs::recursive_directory_iterator(m_home)) {
        if (!entry.is_regular_file() || entry.path() == host.commonPath
            || entry.path().filename() == "ytdlp-proxy.conf" || entry.path().parent_path() == m_out)
            continue;
        EXPECT_EQ(readFile(entry.path().string()).find("Pa55"), std::string::npos) << entry.path();
    }

    // Back to no proxy: the file goes, and yt-dlp is told nothing of a proxy.
    host.open();
    host.ui().ProxyType->setCurrentIndex(0);
    host.frame->closeForm();
    ASSERT_EQ(dlhpr_init("", "", "", ""), 0);
    detect();
    EXPECT_EQ(readFile(m_out + "/args").find("--config-locations"), std::string::npos);
}

// Each entry of the cookie list, chosen in the window, reaches yt-dlp as its browser.
TEST_F(NetworkPrivacy, CookieSourcePerEntry)
{
    for (const char* profile : {".mozilla/firefox/p1/cookies.sqlite", ".config/google-chrome/Default/Cookies",
                                ".config/microsoft-edge/Default/Cookies", ".config/opera/Default/Cookies"}) {
        fs::create_directories(fs::path(m_home + "/" + profile).parent_path());
        writeFile(m_home + "/" + profile, "x");
    }
    // Firefox holds the newest cookies.
    fs::last_write_time(m_home + "/.config/opera/Default/Cookies", fs::file_time_type::clock::now() - std::chrono::hours(2));
    fs::last_write_time(m_home + "/.config/google-chrome/Default/Cookies", fs::file_time_type::clock::now() - std::chrono::hours(2));
    fs::last_write_time(m_home + "/.config/microsoft-edge/Default/Cookies", fs::file_time_type::clock::now() - std::chrono::hours(2));

    const struct {
        const char* entry;
        const char* browser;  // yt-dlp's name; "" none
        int result;
    } cases[] = {{"Default browser", "", 0}, {"Firefox", "firefox", 0},   {"Chrome", "chrome", 0},
                 {"IE", "", videosite::err::kCookieBrowserUnsupported},  {"Edge", "edge", 0},
                 {"Opera", "opera", 0},      {"Most recent cookies", "firefox", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        CHost host;
        host.load();
        host.open();
        QComboBox* combo = host.ui().BrowserSourceForCookies;
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(c.entry)));
        host.frame->closeForm();
        const int code = cookieBrowserFromIndex(host.settings.getInt("BrowserSourceForCookies", 0));
        ASSERT_EQ(dlhpr_setProperty("preferred.cookie.mode", std::to_string(code).c_str()), 0);
        const int rc = detect();
        if (c.result != 0) {
            EXPECT_EQ(rc, c.result);
            continue;
        }
        const std::string args = readFile(m_out + "/args");
        const size_t at = args.find("--cookies-from-browser\n");
        if (*c.browser == '\0') {
            EXPECT_EQ(at, std::string::npos) << args;
        } else {
            ASSERT_NE(at, std::string::npos) << args;
            EXPECT_EQ(args.substr(at + 23, args.find('\n', at + 23) - at - 23), c.browser);
        }
    }
}

} // namespace
