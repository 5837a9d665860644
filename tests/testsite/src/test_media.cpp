// The test media: small real files made with the ffmpeg program, plus the hand-written
// manifests, pages and feed that point at them.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "testsite/test_site.h"

// Passes the test's own environment, PATH included, on to ffmpeg.
extern char** environ;

namespace testsite {

namespace {

// Written last by makeTestMedia, so its presence means every other file was made; a run that
// failed part-way leaves none, and the next call redoes every step.
constexpr const char* kStamp = ".media-complete";

// Runs args[0], looked up on PATH, and waits for it; stdin and stdout go to /dev/null while stderr
// stays the test's, so ffmpeg's own error lines show in the test output. True only on a normal
// exit with status 0.
bool run(const std::vector<std::string>& args, std::string* error)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // exec needs the argument list to end with a null pointer; the pointers into args stay valid
    // because args outlives the call.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A nonzero rc means no process was started, so there is no status to wait for.
    if (rc != 0) {
        if (error)
            *error = args[0] + " cannot be started (is it installed?)";
        return false;
    }
    int status = 0;
    // waitpid is repeated until it reports the child, so an interrupted wait does not lose its
    // status.
    while (waitpid(pid, &status, 0) < 0) {
    }
    // Death by a signal fails like a nonzero exit; the message lists the whole command line.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error) {
            *error = "failed:";
            for (const std::string& a : args)
                *error += " " + a;
        }
        return false;
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// Unlike the fixture header's page, this one adds og:title, a heading and a subtitles track; its
// "../media/" links resolve from page/, where it is written.
std::string videoPage(const std::string& title)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
           "</title>\n<meta property=\"og:title\" content=\"" + title + "\">\n</head><body>\n"
           "<h1>" + title + "</h1>\n"
           "<video controls width=\"320\" height=\"240\" poster=\"../media/poster.jpg\">\n"
           "  <source src=\"../media/av.mp4\" type=\"video/mp4\">\n"
           "  <track kind=\"subtitles\" src=\"../media/captions.vtt\" srclang=\"en\" "
           "label=\"English\" default>\n"
           "</video>\n</body></html>\n";
}

// Three cues covering 0 to 3 s, the length of the generated media, with an ampersand and italic
// markup in the text.
const char* kCaptions =
    "WEBVTT\n\n"
    "00:00:00.000 --> 00:00:01.200\nHello from the test site\n\n"
    "00:00:01.200 --> 00:00:02.500\nSecond line & more\n\n"
    "00:00:02.500 --> 00:00:03.000\n<i>Last</i> words\n";

// Its URIs are relative to hlsmaster/ and name the video/ and audio/ playlists the HLS steps write
// there; 320x240 matches the generated picture.
const char* kMaster =
    "#EXTM3U\n"
    "#EXT-X-VERSION:3\n"
    "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\",LANGUAGE=\"en\",DEFAULT=YES,"
    "AUTOSELECT=YES,URI=\"audio/index.m3u8\"\n"
    "#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=320x240,CODECS=\"avc1.42c01e,mp4a.40.2\","
    "AUDIO=\"aud\"\n"
    "video/index.m3u8\n";

// Describes the dash/ copies of video.mp4 and audio.m4a with the values the ffmpeg steps use: 3 s,
// 320x240 at 25 fps, one audio channel at 44100 Hz.
const char* kManifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" "
    "profiles=\"urn:mpeg:dash:profile:isoff-on-demand:2011\" type=\"static\" "
    "mediaPresentationDuration=\"PT3S\" minBufferTime=\"PT1S\">\n"
    "  <Period id=\"0\" duration=\"PT3S\">\n"
    "    <AdaptationSet id=\"0\" contentType=\"video\" mimeType=\"video/mp4\">\n"
    "      <Representation id=\"video-240\" bandwidth=\"300000\" width=\"320\" height=\"240\" "
    "codecs=\"avc1.42c01e\" frameRate=\"25\">\n"
    "        <BaseURL>video.mp4</BaseURL>\n"
    "      </Representation>\n"
    "    </AdaptationSet>\n"
    "    <AdaptationSet id=\"1\" contentType=\"audio\" mimeType=\"audio/mp4\" lang=\"en\">\n"
    "      <Representation id=\"audio-en\" bandwidth=\"64000\" codecs=\"mp4a.40.2\" "
    "audioSamplingRate=\"44100\">\n"
    "        <AudioChannelConfiguration "
    "schemeIdUri=\"urn:mpeg:dash:23003:3:audio_channel_configuration:2011\" value=\"1\"/>\n"
    "        <BaseURL>audio.m4a</BaseURL>\n"
    "      </Representation>\n"
    "    </AdaptationSet>\n"
    "  </Period>\n"
    "</MPD>\n";

// The site replaces the @BASE_URL@ marks when it serves .rss files; item N links page/itemN.html,
// which makeTestMedia writes next to video.html.
std::string feed()
{
    std::string items;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        items += "  <item>\n    <title>Feed item " + n + "</title>\n"
                 "    <link>@BASE_URL@/page/item" + n + ".html</link>\n"
                 "    <guid>@BASE_URL@/page/item" + n + ".html</guid>\n"
                 "    <pubDate>Mon, 0" + n + " May 2023 10:00:00 +0000</pubDate>\n  </item>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n"
           "  <title>Test feed</title>\n  <link>@BASE_URL@/</link>\n"
           "  <description>Three videos of the test site</description>\n" + items +
           "</channel>\n</rss>\n";
}

} // namespace

bool makeTestMedia(const std::string& folder, std::string* error)
{
    // An earlier finished call makes this a quick return; only the stamp is checked, not the
    // files.
    if (::access((folder + "/" + kStamp).c_str(), F_OK) == 0)
        return true;
    // mkdir's result is ignored, so folders left by an earlier, unfinished run are reused.
    for (const char* sub : {"", "/media", "/hls", "/hlsmaster", "/hlsmaster/video",
                            "/hlsmaster/audio", "/dash", "/page", "/feed"})
        ::mkdir((folder + sub).c_str(), 0755);
    const std::string m = folder + "/media/";
    // -y lets a rerun overwrite files left by a failed one.
    const std::vector<std::string> ff = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    auto cmd = [&ff](std::vector<std::string> rest) {
        std::vector<std::string> all = ff;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    const std::vector<std::string> picture = {"-f", "lavfi", "-i",
                                              "testsrc=size=320x240:rate=25:duration=3"};
    const std::vector<std::string> sound = {"-f", "lavfi", "-i",
                                            "sine=frequency=440:sample_rate=44100:duration=3"};
    // A keyframe every 25 frames, one per second at 25 fps, lets the 1-second HLS segments below
    // start on keyframes.
    const std::vector<std::string> h264 = {"-c:v", "libx264", "-preset", "ultrafast",
                                           "-profile:v", "baseline", "-pix_fmt", "yuv420p",
                                           "-g", "25"};
    const std::vector<std::string> aac = {"-c:a", "aac", "-b:a", "64k", "-ac", "1"};
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Order matters: the HLS and DASH steps read av.mp4, video.mp4 and audio.m4a from the first
    // three and copy their streams without re-encoding. -shortest ends av.mp4 with its shorter
    // input; +faststart puts the index at the front.
    const std::vector<std::vector<std::string>> steps = {
        cmd(join({picture, sound, h264, aac, {"-movflags", "+faststart", "-shortest", m + "av.mp4"}})),
        cmd(join({picture, h264, {"-movflags", "+faststart", m + "video.mp4"}})),
        cmd(join({sound, aac, {"-movflags", "+faststart", m + "audio.m4a"}})),
        cmd(join({picture, {"-frames:v", "1", "-q:v", "4", m + "poster.jpg"}})),
        cmd({"-i", m + "av.mp4", "-c", "copy", "-f", "hls", "-hls_time", "1",
             "-hls_playlist_type", "vod", "-hls_segment_filename", folder + "/hls/seg%03d.ts",
             folder + "/hls/index.m3u8"}),
        cmd({"-i", m + "video.mp4", "-c", "copy", "-f", "hls", "-hls_time", "1",
             "-hls_playlist_type", "vod", "-hls_segment_filename",
             folder + "/hlsmaster/video/seg%03d.ts", folder + "/hlsmaster/video/index.m3u8"}),
        cmd({"-i", m + "audio.m4a", "-c", "copy", "-f", "hls", "-hls_time", "1",
             "-hls_playlist_type", "vod", "-hls_segment_filename",
             folder + "/hlsmaster/audio/seg%03d.ts", folder + "/hlsmaster/audio/index.m3u8"}),
        cmd({"-i", m + "video.mp4", "-c", "copy", folder + "/dash/video.mp4"}),
        cmd({"-i", m + "audio.m4a", "-c", "copy", folder + "/dash/audio.m4a"}),
    };
    // The first failing step stops the work, leaving run's message in error.
    for (const auto& step : steps)
        if (!run(step, error))
            return false;
    bool ok = writeText(m + "captions.vtt", kCaptions) &&
              writeText(folder + "/hlsmaster/master.m3u8", kMaster) &&
              writeText(folder + "/dash/manifest.mpd", kManifest) &&
              writeText(folder + "/page/video.html", videoPage("Test video page")) &&
              writeText(folder + "/feed/feed.rss", feed());
    // Each item page is the same video page under the item's title, matching the feed's links.
    for (int i = 1; ok && i <= 3; ++i)
        ok = writeText(folder + "/page/item" + std::to_string(i) + ".html",
                       videoPage("Feed item " + std::to_string(i)));
    // The stamp goes last, only after every file was written.
    ok = ok && writeText(folder + "/" + kStamp, "1");
    // Only a failed write sets this message; a failed ffmpeg step returned earlier with its own.
    if (!ok && error)
        *error = "cannot write into " + folder;
    return ok;
}

} // namespace testsite
