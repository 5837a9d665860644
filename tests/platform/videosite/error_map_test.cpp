/*
 * Checks that errorFromYtdlpMessage turns yt-dlp's error text into the integer codes the rest of
 * the program uses. It covers known message kinds, malformed HTTP statuses and empty input. Each
 * row is fed in on its own, and its message is streamed into the failure output so a failing row
 * names itself.
 */
#include "error_map.h"

#include <gtest/gtest.h>

#include "videosite/error_codes.h"

using namespace videosite;

namespace {

TEST(ErrorMap, YtdlpMessagesBecomeTheNumbersTheMainWindowKnows)
{
    // Each row pairs one message with its expected code. HTTP rows expect a code ending in the
    // status, so 404 gives 105404 and 503 gives 105503. Text the mapper cannot place, including a
    // status that is not plain three digits, falls back to err::kNoInfo.
    const struct {
        const char* message;
        int code;
    } cases[] = {
        {"ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found", 105404},
        {"ERROR: [generic] Unable to download webpage: HTTP Error 503: Service Unavailable", 105503},
        {"ERROR: Unsupported URL: http://x/", err::kUnsupportedUrl},
        {"ERROR: [youtube] abc: Sign in to confirm your age. This video may be inappropriate", err::kAgeRestricted},
        {"ERROR: [youtube] abc: The uploader has not made this video available in your country", err::kNotInCountry},
        {"ERROR: [youtube] abc: Private video. Sign in if you've been granted access", err::kLoginRequired},
        {"ERROR: [youtube] abc: Video unavailable", err::kUnavailable},
        {"ERROR: [youtube] abc: This video has been removed by the uploader", err::kRemoved},
        {"ERROR: [youtube] abc: This video is no longer available because the YouTube account associated "
         "with this video has been terminated.", err::kAccountGone},
        {"ERROR: [generic] Unable to download webpage: <urlopen error [Errno -2] Name or service not known>",
         err::kHostNotResolved},
        {"ERROR: Unable to download webpage: <urlopen error Tunnel connection failed: 407>", err::kProxyNotResolved},
        {"ERROR: [generic] Unable to download webpage: <urlopen error [Errno 111] Connection refused>",
         err::kConnectionRefused},
        {"ERROR: unable to download: The read operation timed out", err::kTimedOut},
        {"ERROR: could not find firefox cookies database in /root/.mozilla", err::kCookiesUnreadable},
        {"ERROR: [Errno 28] No space left on device", 100024},
        {"WARNING: something\nERROR: something odd happened", err::kNoInfo},
        // A status is three digits: longer numbers never wrap into one.
        {"ERROR: HTTP Error 4294967700: Odd", err::kNoInfo},
        {"ERROR: HTTP Error 4040: Odd", err::kNoInfo},
        {"ERROR: HTTP Error 99999999999999999999: Odd", err::kNoInfo},
        {"ERROR: HTTP Error -404: Odd", err::kNoInfo},
        {"", err::kNoInfo},
    };
    // Every row is checked even after one fails, since EXPECT_EQ does not stop the loop.
    for (const auto& c : cases)
        EXPECT_EQ(errorFromYtdlpMessage(c.message), c.code) << c.message;
}

TEST(ErrorMap, TheErrorLineWinsOverWarnings)
{
    // The WARNING line comes first, yet the expected code is the one for the ERROR line's 404. So
    // the mapper must pick the ERROR line rather than the first line of the text.
    EXPECT_EQ(errorFromYtdlpMessage("WARNING: sign in for more formats\nERROR: HTTP Error 404: Not Found"), 105404);
}

} // namespace
