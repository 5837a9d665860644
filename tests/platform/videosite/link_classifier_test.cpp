/*
 * Checks link handling. One part covers classifyLink's result code, item type, playlist flag and
 * normalised link for video-service, site and badly formed URLs. Another covers which link types
 * count as playlists. The rest covers the dlhpr entry points for adding and removing jobs, turning
 * a video-in-playlist link into its playlist link, and pulling links out of free text into a
 * caller's fixed buffer, where only whole links are written.
 */
#include "link_classifier.h"

#include <cstring>

#include <gtest/gtest.h>

#include "foundation/data_buff.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"
#include "videosite/link_types.h"

using namespace videosite;

namespace {

// One classification row. type, flag and link are checked only when result is 0, so the failing
// rows leave them zero or empty.
struct SCase {
    const char* url;
    int result;
    int type;
    int flag;
    const char* link;
};

TEST(LinkClassifier, ClassifiesAndNormalises)
{
    // Normalising drops extras such as &t=10, rewrites youtu.be and shorts links as watch links,
    // and ends channel links in /videos. A watch link carrying a list gets flag 1 and keeps its
    // list. Surrounding spaces and a newline are trimmed. Other schemes, links without a scheme or
    // host, spaces inside the link and a bad port are refused.
    const SCase cases[] = {
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=10", 0, linktype::kServiceVideo, 0,
         "https://www.youtube.com/watch?v=dQw4w9WgXcQ"},
        {"http://youtu.be/dQw4w9WgXcQ", 0, linktype::kServiceVideo, 0, "https://www.youtube.com/watch?v=dQw4w9WgXcQ"},
        {"https://m.youtube.com/shorts/dQw4w9WgXcQ", 0, linktype::kServiceVideo, 0,
         "https://www.youtube.com/watch?v=dQw4w9WgXcQ"},
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1234abcd", 0, linktype::kServiceVideoInPlaylist, 1,
         "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1234abcd"},
        {"https://youtube.com/playlist?list=PL1234abcd", 0, linktype::kServicePlaylist, 0,
         "https://www.youtube.com/playlist?list=PL1234abcd"},
        {"https://www.youtube.com/@somebody", 0, linktype::kServiceChannel, 0, "https://www.youtube.com/@somebody/videos"},
        {"https://www.youtube.com/channel/UCabc_DEF-123/featured", 0, linktype::kServiceChannel, 0,
         "https://www.youtube.com/channel/UCabc_DEF-123/videos"},
        {"https://www.youtube.com/results?search_query=x", err::kUnsupportedUrl, 0, 0, ""},
        {"https://www.youtube.com/watch?v=short", err::kUnsupportedUrl, 0, 0, ""},
        {"http://127.0.0.1:8080/page/video.html", 0, linktype::kSiteVideo, 0, "http://127.0.0.1:8080/page/video.html"},
        {"http://127.0.0.1:8080/feed/feed.rss", 0, linktype::kSiteFeed, 0, "http://127.0.0.1:8080/feed/feed.rss"},
        {"https://example.com/user/someone", 0, linktype::kSiteChannel, 0, "https://example.com/user/someone"},
        {"https://example.com/playlist/42", 0, linktype::kSitePlaylist, 0, "https://example.com/playlist/42"},
        {"https://soundcloud.com/artist/track-name", 0, linktype::kAudioSiteTrack, 0,
         "https://soundcloud.com/artist/track-name"},
        {"  https://example.com/v.mp4\n", 0, linktype::kSiteVideo, 0, "https://example.com/v.mp4"},
        {"ftp://example.com/a.mp4", err::kUnsupportedUrl, 0, 0, ""},
        {"file:///etc/passwd", err::kUnsupportedUrl, 0, 0, ""},
        {"example.com/a.mp4", err::kUnsupportedUrl, 0, 0, ""},
        {"http:///nohost", err::kUnsupportedUrl, 0, 0, ""},
        {"https://example.com/a b", err::kUnsupportedUrl, 0, 0, ""},
        {"https://example.com:80x/", err::kUnsupportedUrl, 0, 0, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.url);
        const SLinkClass got = classifyLink(c.url);
        EXPECT_EQ(got.result, c.result);
        // A refused link has no type, flag or link worth checking.
        if (c.result != 0)
            continue;
        EXPECT_EQ(got.itemType, c.type);
        EXPECT_EQ(got.linkFlag, c.flag);
        EXPECT_EQ(got.link, c.link);
    }
}

TEST(LinkClassifier, PlaylistTypesAreTheMainWindowsSet)
{
    for (int t : {linktype::kServicePlaylist, linktype::kServiceVideoInPlaylist, linktype::kServiceChannel,
                  linktype::kSiteFeed, linktype::kSitePlaylist, linktype::kSiteChannel})
        EXPECT_TRUE(linktype::isPlaylistType(t)) << t;
    // 7600 and 7601 stand here only as values that must not count as playlist types.
    for (int t : {linktype::kServiceVideo, linktype::kSiteVideo, linktype::kAudioSiteTrack, 7600, 7601,
                  linktype::kPageWithEmbeddedLinks})
        EXPECT_FALSE(linktype::isPlaylistType(t)) << t;
}

TEST(AddJob, GivesDistinctNonZeroIdsAndTheNormalisedLink)
{
    sys::DataBuff link;
    // type and flag start at -1 so the test can tell that the call wrote them.
    int type = -1, flag = -1;
    uint64_t first = 0, second = 0;
    ASSERT_EQ(dlhpr_addJob("https://youtu.be/dQw4w9WgXcQ?list=PLxyz12", &link, &type, &flag, &first), 0);
    EXPECT_EQ(link.toString(), "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLxyz12");
    // The flag is 1 because the link carries a list.
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(dlhpr_addJob("http://127.0.0.1/x.mp4", &link, &type, &flag, &second), 0);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    // Ids fit in 32 bits even though the out-parameter is 64-bit.
    EXPECT_LE(second, 0xFFFFFFFFu);
    EXPECT_EQ(dlhpr_addJob("javascript:alert(1)", &link, &type, &flag, &second), err::kUnsupportedUrl);

    // "Yes, the whole playlist": the video link becomes its playlist.
    sys::DataBuff playlist;
    // With the job's id and its watch link, the call gives back the playlist link and switches the
    // type to kServicePlaylist.
    ASSERT_EQ(dlhpr_normalizePlaylistUrls(first, "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLxyz12", &type,
                                          &flag, &playlist),
              0);
    EXPECT_EQ(playlist.toString(), "https://www.youtube.com/playlist?list=PLxyz12");
    EXPECT_EQ(type, linktype::kServicePlaylist);
    EXPECT_EQ(dlhpr_removeJob(first), 0);
    // Removing the same job twice fails the second time with kUnknownJob.
    EXPECT_EQ(dlhpr_removeJob(first), err::kUnknownJob);
}

TEST(ParseUrlsFromText, FindsLinksInOrderAndNeverOverrunsTheBuffer)
{
    // The expected output keeps the links in first-seen order, one per line. The repeated link is
    // dropped, the ftp link is skipped, and the trailing comma, parenthesis and angle bracket are
    // left out.
    const char* text = "see https://a.example/x?y=1, and (http://b.example/p). again https://a.example/x?y=1\n"
                       "ftp://c.example/no <https://d.example/q>";
    char out[200];
    ASSERT_EQ(dlhpr_parseUrlsFromText(text, out, sizeof out), 0);
    EXPECT_STREQ(out, "https://a.example/x?y=1\nhttp://b.example/p\nhttps://d.example/q");

    // A buffer that holds only the first link whole gets only that link, terminated.
    char small[30];
    // Filling with 'x' first proves that the call itself writes the terminator.
    std::memset(small, 'x', sizeof small);
    ASSERT_EQ(dlhpr_parseUrlsFromText(text, small, sizeof small), 0);
    // The first link is 23 characters plus its terminator, which fits in 30. Adding a newline and
    // the 18-character second link would need 43, so only the first link is written.
    EXPECT_STREQ(small, "https://a.example/x?y=1");
}

} // namespace
