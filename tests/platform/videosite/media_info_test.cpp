/*
 * Feeds yt-dlp JSON answers through convertMediaInfo and checks the document it builds, by parsing
 * SMediaInfo.json back and indexing its streams by itag. Each test picks a link type and asserts
 * either result 0 or an error code. It then compares which formats survive, the ids and
 * mediaFormat codes they get, and page fields such as title, duration and upload date. Side
 * outputs of the same conversion, the per-link request headers and the caption list, are read
 * straight from SMediaInfo. The last test turns a playlist answer into the two texts of
 * makePlaylistTexts, once with ids and once with whole links.
 */
#include "media_info.h"

#include <map>

#include <gtest/gtest.h>

#include "playlist_texts.h"
#include "videosite/error_codes.h"
#include "videosite/link_types.h"
#include "ytdlp.h"

using namespace videosite;

namespace {

// Loads text as JSON; on a parse error the failure shows the parser's message and the returned
// pointer is empty.
JsonPtr parse(const std::string& text)
{
    json_error_t e;
    JsonPtr j(json_loads(text.c_str(), 0, &e));
    EXPECT_TRUE(j) << e.text;
    return j;
}

// The stream fields the tests compare, copied out of the converted document so they outlive the
// parsed tree.
struct SStream {
    int width, height, mediaFormat;
    long long size;
    std::string url;
};

// itag -> stream of the converted document.
std::map<int, SStream> streamsOf(const SMediaInfo& info, JsonPtr& doc)
{
    // The parsed document goes back through doc so callers can read its top-level members, such as
    // title or duration, from the same tree.
    doc = parse(info.json);
    std::map<int, SStream> out;
    json_t* streams = json_object_get(doc.get(), "streams");
    // json_array_size gives 0 when "streams" is missing or not an array, so such a document yields
    // an empty map.
    for (size_t i = 0; i < json_array_size(streams); ++i) {
        json_t* s = json_array_get(streams, i);
        // Keyed by itag, so a later stream with the same id replaces an earlier one; missing
        // members read as 0 through json_integer_value.
        out[static_cast<int>(json_integer_value(json_object_get(s, "itag")))] = {
            static_cast<int>(json_integer_value(json_object_get(s, "width"))),
            static_cast<int>(json_integer_value(json_object_get(s, "height"))),
            static_cast<int>(json_integer_value(json_object_get(s, "mediaFormat"))),
            static_cast<long long>(json_integer_value(json_object_get(s, "size"))),
            json_string_value(json_object_get(s, "streamUrl"))};
    }
    return out;
}

// A site that is not the video service: ids are made up from what each stream is.
const char* kSiteAnswer = R"({
  "title": "A &amp; B", "uploader": "Someone", "uploader_url": "https://s.example/u/someone",
  "duration": 61.6, "upload_date": "20230102", "extractor_key": "Generic",
  "thumbnails": [{"url": "https://s.example/small.jpg"}, {"url": "https://s.example/big.jpg"}],
  "subtitles": {"en": [{"ext": "vtt", "url": "https://s.example/en.vtt"}],
                "de": [{"ext": "json", "url": "https://s.example/de.json"}, {"ext": "ttml", "url": "https://s.example/de.ttml"}]},
  "formats": [
    {"format_id": "a-low", "url": "https://s.example/a48.m4a", "ext": "m4a", "vcodec": "none", "acodec": "mp4a", "abr": 48},
    {"format_id": "a-opus", "url": "https://s.example/a160.webm", "ext": "webm", "vcodec": "none", "acodec": "opus", "abr": 160},
    {"format_id": "a-high", "url": "https://s.example/a128.m4a", "ext": "m4a", "vcodec": "none", "acodec": "mp4a", "abr": 128,
     "http_headers": {"User-Agent": "UA/1", "Referer": "https://s.example/page", "Cookie": "sid=42", "X-Evil": "a\r\nInjected: 1"}},
    {"format_id": "v480", "url": "https://s.example/v480.mp4", "ext": "mp4", "vcodec": "avc1.4d", "acodec": "none", "width": 854, "height": 480, "filesize": 1000},
    {"format_id": "v720", "url": "https://s.example/v720.mp4", "ext": "mp4", "vcodec": "avc1.4d", "acodec": "none", "width": 1280, "height": 720},
    {"format_id": "p360", "url": "https://s.example/p360.mp4", "ext": "mp4", "width": 640, "height": 360},
    {"format_id": "p720a", "url": "https://s.example/p720a.mp4", "ext": "mp4", "width": 1280, "height": 720, "tbr": 900},
    {"format_id": "p720b", "url": "https://s.example/p720b.mp4", "ext": "mp4", "width": 1280, "height": 720, "tbr": 1500},
    {"format_id": "h360", "url": "https://s.example/360.m3u8", "protocol": "m3u8_native", "ext": "mp4", "height": 360},
    {"format_id": "h1080", "url": "https://s.example/1080.m3u8", "protocol": "m3u8_native", "ext": "mp4", "height": 1080},
    {"format_id": "rtmp", "url": "rtmp://s.example/live", "protocol": "rtmp", "ext": "flv"},
    {"format_id": "dash-multi", "url": "https://s.example/d.mpd", "protocol": "http_dash_segments", "ext": "mp4",
     "fragments": [{"path": "a"}, {"path": "b"}]},
    {"format_id": "dash-one", "url": "https://s.example/d.mpd", "protocol": "http_dash_segments", "ext": "webm",
     "vcodec": "vp9", "acodec": "none", "height": 240, "fragment_base_url": "https://s.example/", "fragments": [{"path": "v240.webm"}]},
    {"format_id": "sb", "url": "https://s.example/sb.mhtml", "ext": "mhtml", "protocol": "mhtml"}
  ]})";

TEST(MediaInfo, PictureOnlyHlsVariantsAreOfferedAsTheirMasterOnce)
{
    // Variants without sound of their own: downloading one would give a silent file; the
    // master brings the separate sound along. A variant with its own sound stays as it is.
    JsonPtr answer = parse(R"({"title": "t", "formats": [
      {"format_id": "aud", "url": "https://h/a/index.m3u8", "manifest_url": "https://h/master.m3u8",
       "protocol": "m3u8_native", "ext": "mp4", "vcodec": "none"},
      {"format_id": "v240", "url": "https://h/v240/index.m3u8", "manifest_url": "https://h/master.m3u8",
       "protocol": "m3u8_native", "ext": "mp4", "vcodec": "avc1", "acodec": "none", "height": 240},
      {"format_id": "v720", "url": "https://h/v720/index.m3u8", "manifest_url": "https://h/master.m3u8",
       "protocol": "m3u8_native", "ext": "mp4", "vcodec": "avc1", "acodec": "none", "height": 720},
      {"format_id": "muxed", "url": "https://h/m/index.m3u8", "manifest_url": "https://h/other.m3u8",
       "protocol": "m3u8_native", "ext": "mp4", "vcodec": "avc1", "acodec": "mp4a", "height": 360}]})");
    // Converted as a site video; three of the four formats share master.m3u8 as manifest_url, the
    // muxed one has its own.
    const SMediaInfo info = convertMediaInfo(answer.get(), linktype::kSiteVideo);
    ASSERT_EQ(info.result, 0);
    JsonPtr doc;
    const auto s = streamsOf(info, doc);
    // The 240 and 720 picture-only variants both point at master.m3u8, so they become the single
    // stream 95, which carries the master link instead of a variant's own index.
    ASSERT_EQ(s.count(95), 1u);
    EXPECT_EQ(s.at(95).url, "https://h/master.m3u8");
    EXPECT_EQ(s.count(92) + s.count(132), 0u) << "the lower variant would fetch the same";
    // The variant with its own sound keeps its index link, under 93, the id a 360 HLS stream also
    // gets in the site test.
    ASSERT_EQ(s.count(93), 1u);
    EXPECT_EQ(s.at(93).url, "https://h/m/index.m3u8");
    // The sound-only variant is not folded into the master; it stays as stream 128 with its own
    // index link.
    ASSERT_EQ(s.count(128), 1u);
    EXPECT_EQ(s.at(128).url, "https://h/a/index.m3u8");
}

TEST(MediaInfo, SiteStreamsGetIdsThatThePreferencesUnderstand)
{
    JsonPtr answer = parse(kSiteAnswer);
    const SMediaInfo info = convertMediaInfo(answer.get(), linktype::kSiteVideo);
    ASSERT_EQ(info.result, 0);
    JsonPtr doc;
    const auto s = streamsOf(info, doc);

    // The best M4A is the one audio stream (140, format 11); the others are left out.
    int audioStreams = 0;
    for (const auto& e : s)
        audioStreams += e.second.mediaFormat == 11;
    EXPECT_EQ(audioStreams, 1);
    // a-high at 128 kbps beats a-low at 48; a-opus has the higher rate, 160, but is WebM, not M4A.
    ASSERT_TRUE(s.count(140));
    EXPECT_EQ(s.at(140).url, "https://s.example/a128.m4a");
    EXPECT_EQ(s.at(140).mediaFormat, 11);

    // Picture-only AVC by height, picture-only VP9 from a one-file DASH representation.
    EXPECT_EQ(s.at(135).url, "https://s.example/v480.mp4");
    // The format's filesize, 1000, is copied as the stream size.
    EXPECT_EQ(s.at(135).size, 1000);
    // v720 has no filesize but still gets 136 and picture-only format 10.
    EXPECT_EQ(s.at(136).mediaFormat, 10);
    // dash-one has a single fragment, so its link is fragment_base_url joined with the fragment
    // path.
    EXPECT_EQ(s.at(242).url, "https://s.example/v240.webm");
    EXPECT_EQ(s.at(242).mediaFormat, 10);

    // Progressive MP4: 360 -> 18, the better 720 -> 22, the other 720 a made-up id.
    EXPECT_EQ(s.at(18).url, "https://s.example/p360.mp4");
    // Both p720 formats are 1280x720 with no codecs; p720b has tbr 1500 against p720a's 900, so
    // p720b takes 22 with mediaFormat 1.
    EXPECT_EQ(s.at(22).url, "https://s.example/p720b.mp4");
    EXPECT_EQ(s.at(22).mediaFormat, 1);
    bool otherKept = false;
    for (const auto& e : s) {
        // 22222 is ruled out for every stream; p720a's id must be 10000 or more.
        EXPECT_NE(e.first, 22222);
        if (e.second.url == "https://s.example/p720a.mp4") {
            otherKept = true;
            EXPECT_GE(e.first, 10000);
        }
    }
    EXPECT_TRUE(otherKept);

    // HLS variants take the HLS ids and keep a real container (MP4).
    EXPECT_EQ(s.at(93).url, "https://s.example/360.m3u8");
    EXPECT_EQ(s.at(96).url, "https://s.example/1080.m3u8");
    EXPECT_EQ(s.at(96).mediaFormat, 1);
    EXPECT_TRUE(isHlsStreamId(93));

    // Nothing for RTMP, multi-fragment DASH or storyboards.
    for (const auto& e : s) {
        EXPECT_EQ(e.second.url.find("rtmp"), std::string::npos);
        // dash-multi, with two fragments, could only offer d.mpd; dash-one's d.mpd was replaced by
        // its fragment link, so no stream may point at d.mpd.
        EXPECT_NE(e.second.url, "https://s.example/d.mpd");
        EXPECT_EQ(e.second.url.find("mhtml"), std::string::npos);
    }

    json_t* d = doc.get();
    // The title keeps its HTML entity exactly as the answer gave it.
    EXPECT_STREQ(json_string_value(json_object_get(d, "title")), "A &amp; B"); // the engine decodes
    // Of the two thumbnails, the last one, big.jpg, becomes the image.
    EXPECT_STREQ(json_string_value(json_object_get(d, "image")), "https://s.example/big.jpg");
    // 61.6 seconds round to 62.
    EXPECT_EQ(json_integer_value(json_object_get(d, "duration")), 62);
    EXPECT_STREQ(json_string_value(json_object_get(d, "user")), "Someone");
    EXPECT_STREQ(json_string_value(json_object_get(d, "channel_url")), "https://s.example/u/someone");
    // The YYYYMMDD upload_date becomes seconds since the epoch; 1672617600 is exactly 19359 days,
    // so midnight UTC.
    EXPECT_EQ(json_integer_value(json_object_get(d, "pageUploadDate")), 1672617600);
    // isRtmp stays 0: the rtmp format is dropped and other streams remain.
    EXPECT_EQ(json_integer_value(json_object_get(d, "isRtmp")), 0);
    EXPECT_TRUE(json_is_false(json_object_get(d, "useCipherS")));
    // cookies takes the Cookie header of a-high, the only format with http_headers.
    EXPECT_STREQ(json_string_value(json_object_get(d, "cookies")), "sid=42");

    // What the stream download needs travels beside the document; a header carrying a
    // line break never does.
    const SStreamRequest& r = info.requests.at("https://s.example/a128.m4a");
    EXPECT_EQ(r.userAgent, "UA/1");
    EXPECT_EQ(r.referer, "https://s.example/page");
    // X-Evil in a-high holds \r\n in its value, the header this loop checks for.
    for (const std::string& h : r.headers)
        EXPECT_EQ(h.find('\n'), std::string::npos) << h;

    // Captions: VTT for en, TTML preferred over an unknown format for de.
    ASSERT_EQ(info.captions.size(), 2u);
    std::map<std::string, std::string> caps;
    for (const auto& c : info.captions)
        caps[c.lang] = c.ext;
    EXPECT_EQ(caps["en"], "vtt");
    EXPECT_EQ(caps["de"], "ttml");
}

TEST(MediaInfo, VideoServiceKeepsItsOwnIds)
{
    // The format_id values are the service's own itags; converting as kServiceVideo must keep them
    // instead of assigning ids by kind.
    JsonPtr answer = parse(R"({"title": "t", "extractor_key": "Youtube", "duration": 10, "formats": [
      {"format_id": "sb0", "url": "https://i.example/sb", "ext": "mhtml", "protocol": "mhtml"},
      {"format_id": "139", "url": "https://r.example/139", "ext": "m4a", "vcodec": "none", "acodec": "mp4a", "abr": 48},
      {"format_id": "140", "url": "https://r.example/140", "ext": "m4a", "vcodec": "none", "acodec": "mp4a", "abr": 129},
      {"format_id": "251", "url": "https://r.example/251", "ext": "webm", "vcodec": "none", "acodec": "opus", "abr": 140},
      {"format_id": "137", "url": "https://r.example/137", "ext": "mp4", "vcodec": "avc1", "acodec": "none", "width": 1920, "height": 1080},
      {"format_id": "248", "url": "https://r.example/248", "ext": "webm", "vcodec": "vp9", "acodec": "none", "height": 1080},
      {"format_id": "18", "url": "https://r.example/18", "ext": "mp4", "vcodec": "avc1", "acodec": "mp4a", "height": 360},
      {"format_id": "22", "url": "https://r.example/22", "ext": "mp4", "vcodec": "avc1", "acodec": "mp4a", "height": 720}]})");
    const SMediaInfo info = convertMediaInfo(answer.get(), linktype::kServiceVideo);
    ASSERT_EQ(info.result, 0);
    JsonPtr doc;
    const auto s = streamsOf(info, doc);
    EXPECT_EQ(s.size(), 5u); // 140, 137, 248, 18, 22
    EXPECT_EQ(s.at(140).mediaFormat, 11);
    // Only the best M4A survives: 139 at 48 kbps loses to 140 at 129, and 251 is Opus in WebM; the
    // storyboard sb0 is dropped too.
    EXPECT_EQ(s.count(139), 0u);
    EXPECT_EQ(s.count(251), 0u);
    // 137 (AVC) and 248 (VP9) are picture-only, code 10; 18 and 22 carry both picture and sound,
    // code 1.
    EXPECT_EQ(s.at(137).mediaFormat, 10);
    EXPECT_EQ(s.at(248).mediaFormat, 10);
    EXPECT_EQ(s.at(18).mediaFormat, 1);
    EXPECT_EQ(s.at(22).url, "https://r.example/22");
}

TEST(MediaInfo, AnswersWithoutUsableStreams)
{
    // Each case gives an answer, the expected result and, when that result is 0, the expected
    // isRtmp flag.
    struct SCase {
        const char* answer;
        int result;
        int isRtmp;
    };
    const SCase cases[] = {
        {R"({"title": "live", "formats": [{"url": "rtmp://x/live", "protocol": "rtmp", "ext": "flv"}]})", 0, 1},
        {R"({"title": "drm", "formats": [{"url": "https://x/a.mp4", "ext": "mp4", "has_drm": true}]})", err::kNoInfo, 0},
        {R"({"title": "none"})", err::kNoInfo, 0},
        {R"({"_type": "playlist", "entries": []})", err::kNoInfo, 0},
    };
    // An rtmp-only answer still succeeds but is flagged isRtmp 1; a DRM-only format, no formats at
    // all and an empty playlist each give err::kNoInfo.
    for (const SCase& c : cases) {
        // SCOPED_TRACE tags any failure inside the loop with the answer text.
        SCOPED_TRACE(c.answer);
        JsonPtr answer = parse(c.answer);
        const SMediaInfo info = convertMediaInfo(answer.get(), linktype::kSiteVideo);
        EXPECT_EQ(info.result, c.result);
        // A document exists only when the result is 0, so isRtmp is read only then.
        if (c.result == 0) {
            JsonPtr doc = parse(info.json);
            EXPECT_EQ(json_integer_value(json_object_get(doc.get(), "isRtmp")), c.isRtmp);
        }
    }
}

// Numbers beyond the integer types used to be cast as they came (undefined behaviour, in
// practice a negative size or height); now they count as unknown, as a missing one does.
TEST(MediaInfo, NumbersOutOfRangeCountAsUnknown)
{
    // Each case holds the format members to splice in and the size, width and height expected
    // back, 0 meaning unknown.
    struct SCase {
        const char* fields;
        long long size;
        int width, height;
    };
    // 1e40 and -5 are not usable sizes and 9.3e18 exceeds LLONG_MAX (about 9.22e18), all giving 0;
    // 3e9, -1e300 and 2147483648 lie outside int and also give 0, while 2147483647 (INT_MAX) is
    // kept; filesize_approx 5e9 fills in for a missing filesize and 1920.7 is cut to 1920.
    const SCase cases[] = {
        {R"("filesize": 1e40, "width": 640, "height": 3e9)", 0, 640, 0},
        {R"("filesize": -5, "width": -1e300, "height": 360)", 0, 0, 360},
        {R"("filesize": 9.3e18, "width": 2147483648, "height": 2147483647)", 0, 0, 2147483647},
        {R"("filesize_approx": 5e9, "width": 1920.7, "height": 1080)", 5000000000LL, 1920, 1080},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.fields);
        // timestamp -1e300 and duration 1e300 are out of range in every case, so pageUploadDate
        // and duration must come out 0 as well.
        JsonPtr answer = parse(std::string(R"({"title": "t", "timestamp": -1e300, "duration": 1e300,
            "formats": [{"url": "https://h/v.mp4", "ext": "mp4", "vcodec": "avc1", "acodec": "none", )")
                                + c.fields + "}]}");
        const SMediaInfo info = convertMediaInfo(answer.get(), linktype::kSiteVideo);
        ASSERT_EQ(info.result, 0);
        JsonPtr doc;
        const auto streams = streamsOf(info, doc);
        // The one picture-only format must yield exactly one stream, whatever id it receives.
        ASSERT_EQ(streams.size(), 1u);
        const SStream& s = streams.begin()->second;
        EXPECT_EQ(s.size, c.size);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(json_integer_value(json_object_get(doc.get(), "pageUploadDate")), 0);
        EXPECT_EQ(json_integer_value(json_object_get(doc.get(), "duration")), 0);
    }
}

// 0 marks an unknown duration: what the site leaves out, nulls, texts, zero and negative
// numbers; a clip of less than a second is a known one and gets a second.
TEST(MediaInfo, DurationZeroOnlyWhenUnknown)
{
    // Each case splices one duration member, ending in a comma, ahead of "formats".
    const struct {
        const char* field;  // the answer's "duration" member, empty for none
        long long seconds;
    } cases[] = {{"", 0},       {R"("duration": null,)", 0},   {R"("duration": "61",)", 0},
                 {R"("duration": 0,)", 0}, {R"("duration": -5,)", 0}, {R"("duration": 0.3,)", 1},
                 {R"("duration": 0.5,)", 1}, {R"("duration": 1.49,)", 1}, {R"("duration": 61.6,)", 62}};
    // Traced: 0.3 and 0.5 both come out 1, 1.49 rounds down to 1 and 61.6 up to 62; the text "61"
    // is not a number and counts as unknown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The trailing comma inside each field keeps the joined text valid JSON.
        JsonPtr answer = parse(std::string(R"({"title": "t", )") + c.field + R"(
            "formats": [{"url": "https://h/v.mp4", "ext": "mp4", "vcodec": "avc1", "acodec": "mp4a"}]})");
        const SMediaInfo info = convertMediaInfo(answer.get(), linktype::kSiteVideo);
        ASSERT_EQ(info.result, 0);
        JsonPtr doc = parse(info.json);
        EXPECT_EQ(json_integer_value(json_object_get(doc.get(), "duration")), c.seconds);
    }
}

TEST(MediaInfo, SingleFormatAnswerAndAudioSite)
{
    // A direct media link: the answer describes its one stream itself.
    JsonPtr direct = parse(R"({"title": "av", "url": "http://h/av.mp4", "ext": "mp4", "protocol": "http"})");
    // The http MP4 described at the top level takes id 18.
    SMediaInfo info = convertMediaInfo(direct.get(), linktype::kSiteVideo);
    ASSERT_EQ(info.result, 0);
    JsonPtr doc;
    auto s = streamsOf(info, doc);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s.at(18).url, "http://h/av.mp4");

    // The audio site: MP3 is the audio stream, HLS audio takes the audio-site HLS road (13).
    JsonPtr track = parse(R"({"title": "t", "formats": [
      {"url": "https://a/x.opus", "ext": "opus", "vcodec": "none", "abr": 64},
      {"url": "https://a/x.mp3", "ext": "mp3", "vcodec": "none", "abr": 128},
      {"url": "https://a/x.m3u8", "protocol": "m3u8_native", "ext": "mp3", "vcodec": "none"}]})");
    // The 64 kbps Opus is not offered; the 128 kbps MP3 takes 140.
    info = convertMediaInfo(track.get(), linktype::kAudioSiteTrack);
    ASSERT_EQ(info.result, 0);
    // Reassigning doc releases the first document; s now holds only the track's streams.
    s = streamsOf(info, doc);
    EXPECT_EQ(s.at(140).url, "https://a/x.mp3");
    int hlsAudio = 0;
    for (const auto& e : s)
        hlsAudio += e.second.mediaFormat == 13;
    EXPECT_EQ(hlsAudio, 1);
}

TEST(PlaylistTexts, IdsForTheVideoServiceAndWholeLinksElsewhere)
{
    // The listing has a title with a tab, two entries with ids and links, and a bare string entry
    // that neither output includes.
    JsonPtr listing = parse(R"({"_type": "playlist", "title": "My\tlist", "uploader": "Me",
      "thumbnails": [{"url": "https://t/1.jpg"}],
      "entries": [
        {"id": "dQw4w9WgXcQ", "url": "https://www.youtube.com/watch?v=dQw4w9WgXcQ", "title": "One\nline", "duration": 212.4,
         "thumbnails": [{"url": "https://t/a.jpg"}]},
        {"id": "not-an-id", "url": "https://site.example/v/2#__youtubedl_smuggle=%7B%22to_generic%22%3A+true%7D", "title": "Two"},
        "junk"]})");
    // false asks for ids: the tab in the title and the newline in the first title become spaces,
    // 212.4 seconds is written as 212, and the second entry, whose link is on another site, gives
    // no line.
    const SPlaylistTexts ids = makePlaylistTexts(listing.get(), false);
    EXPECT_EQ(ids.info, "$title=My list\n$author=Me\n$thumb=https://t/1.jpg\n");
    EXPECT_EQ(ids.links, "dQw4w9WgXcQ\tOne line\t212\thttps://t/a.jpg\n");

    // true asks for whole links: both entries appear, the second without its '#' fragment and with
    // empty duration and thumbnail fields.
    const SPlaylistTexts links = makePlaylistTexts(listing.get(), true);
    EXPECT_EQ(links.links, "https://www.youtube.com/watch?v=dQw4w9WgXcQ\tOne line\t212\thttps://t/a.jpg\n"
                           "https://site.example/v/2\tTwo\t\t\n");
}

} // namespace
